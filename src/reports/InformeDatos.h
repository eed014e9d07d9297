#pragma once
// The data report of a window that has no report grid of its own, built in a
// new hidden report window that carries the source window's caption, for one
// print, preview or text export; the caller unloads it right after. Its grid
// is never formatted for the screen. By the source window's kind code:
//
// Input report ("1" hot flat, "5" hot pipe, "9" cold flat, "12" cold pipe):
// the maker, the case title with "Datos de Entrada", the product, then one
// row per value box (label, value and unit in one text) and, after each
// finish code, the finish's name row (tag field 1 for the insulation's outer
// finish, 2 for the bare surface's). Hot reports show a box's text as typed;
// cold reports its leading number in general format with "." as separator.
//
// Economic report ("3" flat, "7" pipe): asks for the report header first (a
// cancel keeps the header the window holds), then the title block, one row
// per header field given, the input data, one block per orientation and the
// yearly totals. Columns: label, unit or currency symbol or name, value.
//
// Chart-table report ("16"): the maker, the chart's heading taken from the
// chart window's caption, a blank row, then the chart table as it stands.
#include <QString>

class Formulario;
class GridModel;
class frmAnalisisEconomico;
class frmDatosEntradaBase;

namespace InformeDatos {

// Fills the report grid of an input window of kind "1", "5", "9" or "12".
// Error 5 for another kind.
void LlenarEntrada(GridModel &MSFG, const frmDatosEntradaBase &frm, const QString &tipo);
// Fills the economic report of a flat or pipe economic window (its header as
// it stands; no prompt here). A label caption without its ")" or ":" raises
// error 5; a window of neither kind error 438.
void LlenarEconomico(GridModel &MSFG, const frmAnalisisEconomico &frm);
// Fills the report of a chart table from the table and the caption of the
// chart window. A caption without "[" (or starting with it) raises error 5.
void LlenarTablaGrafica(GridModel &MSFG, const GridModel &tabla, const QString &caption);

}  // namespace InformeDatos

// Builds the data report of a window and returns it loaded but hidden; a
// window of a kind without a data report gives a report window with the
// caption and an empty grid. On a failure it shows "Error inesperado: " with
// the description, discards the partly built window and returns nullptr.
Formulario *GenerarInformeDatos(Formulario *frm);

// Hands the builder to the shell's text export of economic windows and to
// the print and preview dispatch.
void RegistrarInformeDatos();
