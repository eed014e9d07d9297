#pragma once
// The results grid of a flat calculation: 104 rows × 3 columns (label, unit,
// value). Row 0 names the maker, row 1 the calculation and the product;
// each of the six blocks of the flat result record has a title row followed
// by its 16 items. Row data: a finish row carries its own row number, a
// thickness row minus its row number (printed bold), every other row 0.
#include "flat/RegistroResultadosPlana.h"

#include <QString>
#include <array>
#include <cstdint>

class GridModel;

// Hot: heat loss; cold: heat gain (other title and labels, same layout).
enum class CasoPlana { Caliente, Frio };

// The row of item i (1 to 16) of block b (1 to 6), and the title row of block b.
constexpr int FilaItemPlana(int b, int i) { return 2 + 17 * (b - 1) + i; }
constexpr int FilaTituloBloquePlana(int b) { return 2 + 17 * (b - 1); }

// Fills the grid from a flat result record: sizes, texts, row data, merging,
// colours (the shared colour table), weights, alignments, and the title rows
// 2.5 times their current height (give the grid its font, Courier New,
// first). unitTemp holds the units the user chose for items 1 to 3
// (interior, surface, ambient temperature): the record holds them in °F and
// the shared unit service converts them. tipoAnalisis names the product in
// row 1. A unit the service cannot convert to raises its ErrorEjecucion and
// ends the filling with the rows filled so far.
void LlenarGrillaResultadosPlana(GridModel &MSFG, const RegistroResultadosPlana &registro,
                                 const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis,
                                 CasoPlana caso = CasoPlana::Caliente);
