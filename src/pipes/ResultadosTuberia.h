#pragma once
// What the pipe results windows (hot and cold) show and hand on, without
// widgets: their captions, the description of their results grid (title,
// block captions, labels and units; the cold window differs only in its
// title and five labels) and, for the hot window, the 19 values its economic
// analysis is opened with, read from the results grid as it shows them.
//
// The grid has 70 rows: row 0 the maker, row 1 the calculation and the
// product, then four blocks of 17 rows (vertical pipe at the ideal and at
// the practical thickness, horizontal pipe at the ideal and at the practical
// thickness), each a title row followed by items 1 to 16 of the pipe result
// record; item i of block b is in row 2 + 17·(b − 1) + i, its label in
// column 0, its unit in column 1 and its value in column 2.
#include "forms/GrillaResultados.h"

#include <QString>

class GridModel;

namespace ResultadosTuberia {

inline const QString TituloCaliente =
    QStringLiteral("Resultados - Transferencia de Calor para Superficies Cilíndricas (Calor)");
inline const QString TituloFrio = QStringLiteral("Resultados - Transferencia de Calor para Superficies Cilíndricas (Frío)");
inline const QString ClaseEconomico = QStringLiteral("frmAnalisisEconomicoSuperficiesCilindricas");
inline const QString TituloAnalisisEconomico = QStringLiteral("Análisis Económico en Superficies Cilíndricas");

// Hot: heat loss (products 8 to 12); cold: heat gain (product 14).
enum class Caso { Caliente, Frio };

// The results grid of a pipe window: 70 × 3, four blocks.
const GrillaResultados::Descripcion &DescripcionGrilla(Caso caso);

// The values the economic analysis of a hot pipe takes, in the order of its
// setVariables: the practical-thickness rows of both runs, the operating
// data of the first block, and the window's own TS, DM, MaterialSA, unitTS.
// A number read from the grid is the leading number of the cell's text, so
// it has the precision the grid shows.
struct ValoresEconomicos {
    double V1 = 0;   // bare-pipe loss per foot, vertical (row 34)
    double V2 = 0;   // total loss per foot at the practical thickness, vertical (row 33)
    double V3 = 0;   // the same two, horizontal (rows 68, 67)
    double V4 = 0;
    double V5 = 0;   // practical thickness, vertical and horizontal (rows 30, 64)
    double V6 = 0;
    double V7 = 0;   // efficiency, vertical and horizontal (rows 35, 69)
    double V8 = 0;
    double V9 = 0;   // interior temperature in the user's unit (row 3)
    double V10 = 0;  // TS, in unitTS
    double V11 = 0;  // ambient temperature in the user's unit (row 5)
    double V12 = 0;  // air speed, mi/h (row 6)
    double V13 = 0;  // nominal diameter, plg (row 7)
    double V14 = 0;  // DM: outer diameter of the bare pipe, plg
    QString V15;     // MaterialSA
    double V16 = 0;  // emissivity (row 9)
    QString V17;     // unit of the interior temperature (row 3, column 1)
    QString V18;     // unitTS
    QString V19;     // unit of the ambient temperature (row 5, column 1)
};
ValoresEconomicos ValoresAnalisisEconomico(const GridModel &MSFG, double TS, double DM, const QString &MaterialSA,
                                           const QString &unitTS);

}  // namespace ResultadosTuberia
