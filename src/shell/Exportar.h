#pragma once
// Windows saved as plain text: results, economic-analysis, report and
// chart-table grids written one grid row per line, the columns aligned with
// blanks for a fixed-pitch font.
#include "platform/AnchoColumnas.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

class Formulario;
class GridModel;

namespace modTesmora {

// The font the columns are measured in: a fixed-pitch font, so that a
// text's width is its length times the width of "A".
QFont FuenteMedicion();

// One cell of an export line: the text (line breaks made blanks, trimmed)
// filled with blanks on the right to `ancho` / `anchoA` characters (the
// nearest whole number), or cut to that length when `cortar` is set. Only
// the left alignment (2) is used. When the characters cannot be counted (no
// width of "A") the text comes back trimmed, unfilled.
QString AjustarTextoCelda(const QString &texto, float ancho, std::int32_t alineacion, bool cortar, double anchoA);

// The kind codes whose windows are exported as text.
bool EsExportacionTexto(const QString &tipoVentana);

// The text export of a grid for a window kind ("2", "6", "10", "13" results;
// "3", "7" economic; "4", "8", "11", "14" reports; "16" chart table, headed
// by the caption up to its "[" in capitals). Every line ends with CR LF.
// Raises ErrorEjecucion 9 when a row points at a field the grid's tag text
// does not have.
QString TextoExportacion(const GridModel &grid, const QString &tipoVentana, const QString &caption, const MedirTexto &medir);
// The same, measured in FuenteMedicion().
QString TextoExportacion(const GridModel &grid, const QString &tipoVentana, const QString &caption);

// Services of the reports: the data report of an economic window, whose grid
// is what the economic windows export. Registered by the reports.
struct ServiciosExportacion {
    // Builds (without showing) the data report window of the given window;
    // nullptr when it cannot.
    std::function<Formulario *(Formulario *)> GenerarInformeDatos;
};
ServiciosExportacion &ServiciosDeExportacion();

}  // namespace modTesmora
