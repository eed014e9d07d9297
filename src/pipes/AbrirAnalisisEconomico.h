#pragma once
// How a hot pipe results window opens its economic analysis (its button
// "&Análisis Económico"): a new economic window, created by its class name,
// captioned with the product and numbered, given the product type, shown,
// and handed the 19 values read from the results grid and four members of
// the results window (CalculoEconomicoTuberia::ValoresAnalisisEconomico).
#include <QString>
#include <cstdint>

class Formulario;
class GridModel;

// The new economic window, or nullptr when the economic window is not
// registered. TS in the user's unit unitTS, DM the real outer diameter.
Formulario *AbrirAnalisisEconomicoTuberia(std::int32_t tipoAnalisis, const GridModel &MSFG, double TS, double DM,
                                          const QString &MaterialSA, const QString &unitTS);
