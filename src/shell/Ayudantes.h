#pragma once
// Small helpers every window calls.
#include <QString>
#include <cstdint>

class QLineEdit;
struct ConversionTexto;
class QSqlDatabase;

namespace modTesmora {

// Replaces the first "," of the text by "." in the caller's variable and
// returns the text trimmed.
QString CambiarComaPorPunto(QString &texto);
QString CambiarComaPorPunto(const QString &texto);
// Converts the number in the source box from one unit to another into the
// target box ("0.0#", or "Scientific" for small values; "Error" on failure).
void ConvertirTexto(QLineEdit *origen, QLineEdit *destino, const QString &unidadOrigen, const QString &unidadDestino);
// Writes a conversion's text into the target box, after its message (a
// critical message box) when it failed.
void MostrarConversion(const ConversionTexto &conversion, QLineEdit *destino);
// The status hint of a field of an input or economic window.
QString TextoAyudaCampo(const QString &ventana, std::int16_t indice, const QString &unidadCombustible);
// Looks a surface finish up by its code on the caller's connection; fills the
// emissivity box and returns the finish's name in capitals, or a message.
QString ConsultarMaterial(QSqlDatabase &conexion, std::int32_t codigo, QLineEdit *emisividad);
// True when the path names an existing regular, visible file.
bool ExisteArchivo(const QString &ruta);
// Refreshes the main window's command states.
void ActualizarMDI();
void setActualizarMDI(void (*funcion)());
// Trims blanks, tabs and line breaks at both ends and removes every
// occurrence of `quitar` (ignoring case).
QString LimpiarTexto(const QString &texto, const QString &quitar);
// The text without its control characters (NUL, BEL, BS, ESC, DEL and the
// like) and its bidirectional embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069), which no box of the program takes and no page
// or file shows; right-to-left letters and the marks LRM, RLM and ALM stay,
// and so do tabs and line breaks unless `conSaltos` is false.
QString QuitarControles(const QString &texto, bool conSaltos = true);
void ProcedimientoVacio(std::int32_t);

}  // namespace modTesmora
