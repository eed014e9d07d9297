#pragma once
// The rules of the catalogue window and of the material editor, without any
// widget: what a key does in their value boxes, when their accept buttons are
// enabled, the checks before a finish is saved, and how the list of finishes
// is laid out in the grid and read back from it.
#include "catalogue/SentenciasEmisividad.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class GridModel;

namespace ReglasCatalogo {

// ---- Key filter of the value boxes -------------------------------------------

// What a box lets in.
struct ReglaCaja {
    // Only digits and one point (a typed "," becomes "."); every other key is
    // refused. Otherwise any other key passes (a text box).
    bool SoloNumeros = true;
    // A number box that takes a minus sign, only as the first character and
    // only once (a temperature).
    bool ConSigno = false;
    // A point typed into a box that holds only "-" gives "-0." (the editor).
    bool CeroTrasSigno = false;
};

// The boxes of both windows.
inline constexpr ReglaCaja CajaNumeroConsulta{true, false, false};   // catalogue: first and second value
inline constexpr ReglaCaja CajaTextoConsulta{false, false, false};   // catalogue: description search
inline constexpr ReglaCaja CajaDescripcion{false, false, true};      // editor: description
inline constexpr ReglaCaja CajaEmisividad{true, false, true};        // editor: emissivity
inline constexpr ReglaCaja CajaTemperatura{true, true, true};        // editor: temperature

// The outcome of one key.
struct ResultadoTecla {
    enum Tipo {
        Pasar,      // the box takes the key as usual
        Rechazar,   // the key is dropped
        Tabular,    // the key is dropped and a Tab key press moves the focus on
        Teclear,    // the box takes Texto at the selection in place of the key
        Escribir,   // the key is dropped and the box's whole text becomes Texto, caret at Cursor
    };
    Tipo Accion = Pasar;
    QString Texto;
    int Cursor = 0;
};

// `tecla`: the character of the key as typed; Enter is '\r', Backspace '\b'.
// The box holds `texto` with the selection [inicio, inicio + largo) (the caret
// at `inicio` when nothing is selected).
//  - digits pass;
//  - "." and "," type "." ("0." into an empty box); refused when the box
//    already holds a point;
//  - Backspace passes;
//  - Enter moves on (Tab) when the box holds a number, and is never typed;
//  - a minus sign passes in a box with ConSigno when it ends up as the only
//    one and the first character (CajaTexto::AdmiteSigno);
//  - any other key is refused in a number box and passes in a text box.
ResultadoTecla Tecla(const ReglaCaja &regla, const QString &texto, int inicio, int largo, QChar tecla);

// ---- Catalogue ----------------------------------------------------------------

// "C&onsultar" is enabled when no visible value box fails: a number box that
// does not hold a number, or a blank search text. Hidden boxes are not tested.
struct CajasConsulta {
    bool Visible1 = false;
    QString Valor1;
    bool Visible2 = false;
    QString Valor2;
    bool Visible3 = false;
    QString Valor3;
};
bool ConsultaValida(const CajasConsulta &cajas);

// Header of the list of finishes.
inline const QString FormatoEncabezado = QStringLiteral("^ Código |^ Descripción |^ Emisividad |^ Temperatura (°F) ");

// The four cells of a finish in the list: the code as a plain number, the
// description, the emissivity "0.0#" and the temperature "0.0##" (empty when
// there is none), with "." as decimal point.
QStringList TextosFila(const SentenciasEmisividad::Acabado &acabado);

// Empties the list: four columns, the header row and the code column fixed.
void LimpiarGrilla(GridModel &grid);
// Appends the finishes to an emptied list, one row each (the description
// left-aligned). The list holds at most 32767 finishes: a longer result fills
// that many and then raises error 6 (overflow).
void LlenarGrilla(GridModel &grid, const QList<SentenciasEmisividad::Acabado> &acabados);

// Exactly one finish is selected: the current row is a data row and the
// selection ends on it.
bool UnaFilaSeleccionada(const GridModel &grid);
// The code of a row as it is handed to the caller's box: the number the code
// cell holds, as plain number text.
QString CodigoDeFila(const GridModel &grid, int fila);
// The four cells of a row: code, description, emissivity and temperature.
SentenciasEmisividad::TextosAcabado TextosDeFila(const GridModel &grid, int fila);

// The rows of a deletion: from the current row to the selection's end row, in
// ascending order; none when the current row is the header.
struct FilasEliminar {
    int Desde = 0;
    int Hasta = -1;
    bool Vacia() const { return Hasta < Desde; }
};
FilasEliminar FilasAEliminar(const GridModel &grid);
QString PreguntaEliminar(const FilasEliminar &filas);
QString MensajeAccesoDenegado(const QString &codigo);

// Width of the description column (twips): what the grid leaves beside the
// other three columns, less 100, but never narrower than the emissivity column.
int AnchoDescripcion(int anchoGrilla, int ancho0, int ancho2, int ancho3);

// ---- Material editor -----------------------------------------------------------

// The accept button is enabled when the code and the emissivity hold numbers,
// the description is not blank and the temperature is blank or a number.
bool CamposCompletos(const SentenciasEmisividad::TextosAcabado &campos);

// A check that stops the save: the message and the box (1 to 4) that gets
// the focus.
struct Reparo {
    int Caja = 0;
    QString Mensaje;
};
// The checks before a save, in order: description, emissivity (a number from
// 0 to 1), temperature (blank or a number).
std::optional<Reparo> RevisarAcabado(const SentenciasEmisividad::TextosAcabado &campos);

// "Los datos se han insertado con éxito." / "... modificado ...".
QString MensajeGuardado(bool modificar);

// Captions of the editor by its mode: the button and the window (the window's
// caption is also the button's tooltip).
QString BotonEditor(bool modificar);
QString TituloEditor(bool modificar);

}  // namespace ReglasCatalogo
