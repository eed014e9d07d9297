#pragma once
// The data report of a window that has no report grid of its own: an input
// window (kinds "1" hot flat, "5" hot pipe), or the economic analysis of a
// hot flat surface (kind "3"). The report is built in a new hidden report
// window that carries the source window's caption, for one print, preview or
// text export; the caller unloads it right after. Its grid is never
// formatted for the screen.
//
// Input report: the maker, the case title with "Datos de Entrada", the
// product, then one row per value box (label, value and unit in one text)
// and, after each finish code, the finish's name row (tag field 1 for the
// insulation's outer finish, 2 for the bare surface's).
//
// Economic report: asks for the report header first (a cancel keeps the
// header the window holds), then the title block, one row per header field
// given, the input data, one block per orientation and the yearly totals.
#include <QString>

class Formulario;
class GridModel;
class frmAnalisisEconomicoSuperficiesPlanas;
class frmDatosEntradaBase;

namespace InformeDatos {

// Fills the report grid of an input window of kind "1" or "5". Error 5 for
// another kind.
void LlenarEntrada(GridModel &MSFG, const frmDatosEntradaBase &frm, const QString &tipo);
// Fills the economic report of a flat economic window (its header as it
// stands; no prompt here). A label caption without its ")" or ":" raises
// error 5.
void LlenarEconomicoPlano(GridModel &MSFG, const frmAnalisisEconomicoSuperficiesPlanas &frm);

}  // namespace InformeDatos

// Builds the data report of a window and returns it loaded but hidden; a
// window of a kind without a data report gives a report window with the
// caption and an empty grid. On a failure it shows "Error inesperado: " with
// the description, discards the partly built window and returns nullptr.
Formulario *GenerarInformeDatos(Formulario *frm);

// Hands the builder to the shell's text export of economic windows.
void RegistrarInformeDatos();
