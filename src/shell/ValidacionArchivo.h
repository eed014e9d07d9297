#pragma once
// Checking what was read from a project data file before an input window is
// opened with it: the required values must be there, a missing unit gets a
// default, and two lists are collected: notes (values or units assumed) and
// errors (values without which the window cannot work).
#include <QString>
#include <QStringList>
#include <cstdint>

class classUnidades;

namespace modTesmora {

struct RevisionDatosLeidos {
    bool tipoValido = false;  // the product type is 1 to 14; nothing else is checked otherwise
    QString notas;            // each "* ..." entry followed by CR LF, in check order
    QString errores;          // each "- ..." entry followed by CR LF, in check order
};

// Runs the checks of a product type on the registry of values read. Writes
// the default unit of every temperature ("°F"), air speed ("mi/h") and pipe
// diameter ("plg") whose unit is missing into the registry. `invalidas` names
// the keys whose number in the file did not fit (read as 0): each checked one
// is an error "- El Valor de ... es Inválido.". `sinValor` names the
// variables the registry holds only because the file gave their unit: their
// value counts as missing (assumed, or refused where it is required).
RevisionDatosLeidos RevisarDatosLeidos(std::int16_t tipo, classUnidades &registro,
                                       const QStringList &invalidas = {}, const QStringList &sinValor = {});

// The whole decision on the application-wide scratch registry Unidades():
// the checks, then the message of an unknown product type, of the errors or
// of the notes (OK opens, Cancel refuses). True when the window may be
// opened.
bool ValidarDatosLeidos(std::int16_t tipo, const QStringList &invalidas = {}, const QStringList &sinValor = {});

}  // namespace modTesmora
