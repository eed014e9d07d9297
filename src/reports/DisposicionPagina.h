#pragma once
// The page layout of reports and charts: a report grid cut into column bands
// and framed pages, or a chart page; the result is a list of pages of drawing
// operations (LienzoPagina.h) that the preview, the printer, a PDF file or an
// image draws alike.
//
// Report grid (platform/GridModel.h, report rows as the report builders make
// them):
//   - columns are measured with the report font plus 2 blanks; a band holds
//     the columns that fit between the margins (a column may reach into the
//     right margin by half its width when that half is no wider than the
//     margin); a column hidden on screen (width 0) takes no room; every band
//     starts on a new page and repeats all rows for its own columns;
//   - a title row (merged, row data 0) is centred between the margins, bold,
//     line by line, preceded by an empty line unless it is the first row; it
//     moves to the next page when it and one more line do not fit above the
//     break limit; one that does not fit even on an empty page is printed
//     there all the same; a title line wider than the sheet (a small sheet
//     of a print job) is broken at blanks to the printable width, each
//     piece centred;
//   - a tag-field cell (row data × column data > 0) prints field `row data`
//     of the grid's tag fields, wrapped at the right margin; a missing field is
//     runtime error 9; its lines go on over the next pages, line by line,
//     each page taking the lines that end above the break limit (a header
//     text of many lines never reaches the footer band);
//   - a row with negative row data is bold, and so are "EXACTO" and
//     "RECOMENDADO" (any letter case) in columns 2 and later;
//   - columns 0 and 1 follow the page setup's alignment, the others are
//     right-aligned;
//   - a row starts a new page when the position is below the break limit
//     (on paper: at or below it), and, with a report font taller than the
//     top margin, also when its line would reach the footer band; a row
//     with a tag-field cell goes on the next page when its first line would
//     not end above the break limit, as every further line of the cell.
//     A line that does not fit even at the body top is printed there.
//
// Chart page (for the chart window): the company name centred on the paper,
// an empty line, the chart's title lines centred and bold, two empty lines,
// and the chart picture, combined with the page below it by a bitwise AND of
// the colours so the white parts of the chart let the background show.
#include "reports/GeometriaPagina.h"
#include "reports/ImagenesPagina.h"
#include "reports/LienzoPagina.h"

#include <QImage>
#include <QStringList>

class GridModel;

struct OpcionesDisposicion {
    ConfiguracionPagina pagina;
    const ImagenesPagina *imagenes = nullptr;  // the program's pictures when null
    const MedidorTexto *medidor = nullptr;      // the reference measurer when null
    // Printed pages: a row at the break limit already goes on a new page,
    // and `ajusteLinea` mm are added after every printed line.
    bool enPapel = false;
    double ajusteLinea = 0;
    // Height of the drawing surface (the printable height of a printer);
    // the paper height when 0.
    double altoSuperficie = 0;
    // The sheet printed on (mm, as it lies: landscape is wider than high);
    // the page setup's paper and orientation when empty.
    QSizeF papel;

    // The program's page setup, pictures and measurer.
    static OpcionesDisposicion Programa();
};

// The tag fields of a report grid: field 0 is ".", field k the k-th text.
QStringList CamposEtiqueta(const GridModel &grid);

// Why the sheet of `o` cannot hold framed pages, or empty when it can: the
// area between the margins must hold the frame (header logo, footer lines)
// across, and the body must hold one line of the report font between its top
// and the break limit. A sheet chosen for a print job may be smaller than
// any the page setup offers.
QString HojaInsuficiente(const OpcionesDisposicion &o);

// The pages of a report grid held by the window captioned `caption`.
// Raises ErrorEjecucion (9 when a row asks for a tag field the grid lacks).
DocumentoPaginas DisponerInforme(const GridModel &grid, const QString &caption, const OpcionesDisposicion &o);

// The chart page of a chart window: `grafica` is the chart as drawn at 96
// pixels per inch, `margenIzquierdoTwips` the chart's left margin inside
// that picture in twips (a third of it is cut off on the page), `caption`
// the chart window's caption ("title - product [n]"; each part between "-"
// becomes a centred title line, the window number is left out).
DocumentoPaginas DisponerGrafica(const QImage &grafica, double margenIzquierdoTwips, const QString &caption,
                                 const OpcionesDisposicion &o);

// Writes "Página i de n" on every page (n the page count).
void NumerarPaginas(DocumentoPaginas &documento, const OpcionesDisposicion &o);

// The title lines of a chart window's caption.
QStringList LineasTituloGrafica(const QString &caption);

// The picture `encima` laid over `debajo` (same size) by a bitwise AND of
// their colours.
QImage CombinarAnd(const QImage &encima, const QImage &debajo);
