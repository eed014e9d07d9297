#pragma once
// The results grid of a flat calculation: 104 rows × 3 columns (label, unit,
// value). Row 0 names the maker, row 1 the calculation and the product;
// each of the six blocks of the flat result record has a title row followed
// by its 16 items. Row data: a finish row carries its own row number, a
// thickness row minus its row number (printed bold), every other row 0.
// The filling itself is the one every results grid shares
// (forms/GrillaResultados.h); this file holds the flat grid's description.
#include "flat/RegistroResultadosPlana.h"
#include "forms/GrillaResultados.h"

#include <QString>
#include <array>
#include <cstdint>

class GridModel;

// Hot: heat loss; cold: heat gain (other title and labels, same layout).
enum class CasoPlana { Caliente, Frio };

// The row of item i (1 to 16) of block b (1 to 6), and the title row of block b.
constexpr int FilaItemPlana(int b, int i) { return GrillaResultados::FilaItem(b, i); }
constexpr int FilaTituloBloquePlana(int b) { return GrillaResultados::FilaTituloBloque(b); }

// The description of the flat grid of either case.
const GrillaResultados::Descripcion &DescripcionGrillaPlana(CasoPlana caso);

// Fills the grid from a flat result record (see GrillaResultados::Llenar).
// unitTemp holds the units the user chose for items 1 to 3 (interior,
// surface, ambient temperature); tipoAnalisis names the product in row 1.
void LlenarGrillaResultadosPlana(GridModel &MSFG, const RegistroResultadosPlana &registro,
                                 const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis,
                                 CasoPlana caso = CasoPlana::Caliente);
