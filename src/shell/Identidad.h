#pragma once
// Window identity: the kind tests on which saving, printing and charting
// dispatch, the save prompt, and the numbering of windows of one title.
#include <QString>
#include <QVector>
#include <cstdint>

class Formulario;

namespace modTesmora {

bool EsVentanaGuardable(const Formulario *ventana);
bool EsVentanaImprimible(const Formulario *ventana);
bool EsVentanaGraficable(const Formulario *ventana);
// True when the window may be closed; asks to save a changed window.
bool PreguntarGuardarCambios(Formulario *ventana);
// The smallest number from 1 not carried by another loaded window whose
// caption starts with the key (the caption up to and including "[").
std::int16_t NumeroVentana(const QString &clave);
void OrdenarEnteros(QVector<std::int16_t> &valores);
// Captions a new document window "title [n]" with its number.
void NumerarVentana(Formulario *ventana, const QString &titulo);

}  // namespace modTesmora
