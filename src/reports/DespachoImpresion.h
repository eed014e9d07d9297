#pragma once
// Print and preview of the main window's active document window, by the
// window's kind code (its Tag).
//
// A table maps kind codes to the document a window gives to print:
//   "2" "6" "10" "13"   results windows: their own grid
//   "4" "8" "11" "14"   technical report windows: their own grid
//   "1" "5" "9" "12"    input windows: their data report, built hidden by the
//                       shell's GenerarInformeDatos service (the input
//                       window's product type copied into it) and closed
//                       after the output
//   "3" "7" "16"        economic windows and chart tables: their report,
//                       built the same way
//   "15"                chart windows: registered by the charts with
//                       RegistrarDocumento (the chart picture, its left
//                       margin and the caption; see DisponerGrafica)
// Any other code prints and previews nothing. A kind whose report is built
// elsewhere registers its own entry with RegistrarDocumento; a later entry
// for a code replaces the earlier one.
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Formulario;
class GridModel;

namespace modImprimir {

// What a window hands on to be printed or previewed.
struct DocumentoImprimible {
    // Report grid (nullptr for a chart) and the caption of the window that
    // holds it.
    GridModel *grid = nullptr;
    QString caption;
    // Chart page: the chart as drawn (96 pixels per inch) and its left margin
    // in twips.
    bool esGrafica = false;
    QImage grafica;
    double margenGraficaTwips = 0;
    // Run after the output (closes a report window built for it).
    std::function<void()> liberar;
};

// Builds the document of a window; nothing when it cannot (it has shown
// its own message then).
using FuenteDocumento = std::function<std::optional<DocumentoImprimible>(Formulario *)>;
void RegistrarDocumento(const QStringList &tiposVentana, FuenteDocumento fuente);

// The document of a window by its kind code.
std::optional<DocumentoImprimible> DocumentoDeVentana(Formulario *ventana);

// Print (printer dialog, unless from the toolbar) and preview (modal; returns
// when the preview is closed).
void Imprimir(Formulario *ventana);
void VistaPreliminar(Formulario *ventana);

// The table's own entries (grids of results and report windows, reports
// built by GenerarInformeDatos).
void RegistrarDocumentosPredeterminados();

}  // namespace modImprimir
