#pragma once
// The rules of the hot flat results window, without widgets: the values
// handed to the economic analysis (read from the grid as it shows them), the
// captions; the grid's tooltip and the layout are those every results window
// shares (forms/GrillaResultados.h).
#include "forms/GrillaResultados.h"

#include <QString>
#include <array>
#include <cstdint>

class GridModel;

namespace ResultadosPlana {

inline const QString Titulo = QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Calor)");
inline const QString TituloAnalisisEconomico = QStringLiteral("Análisis Económico en Superficies Planas");

// The tooltip of the results grid (see GrillaResultados::TooltipCelda).
using GrillaResultados::TooltipCelda;

// The 21 values of the economic analysis, from the practical-thickness rows
// of the grid as shown and the window's own values.
struct ValoresEconomicos {
    double V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0, V11 = 0, V12 = 0,
           V13 = 0;
    QString V14;
    double V15 = 0;
    QString V16;
    double V17 = 0, V18 = 0;
    QString V19, V20, V21;
};
ValoresEconomicos ValoresAnalisisEconomico(const GridModel &MSFG, double TS, const QString &unitTS,
                                           const QString &MaterialSA, const QString &MaterialSD);

// The caption of an economic window opened from results of a product, before
// its number: "Análisis Económico en Superficies Planas - <product>".
QString CaptionAnalisisEconomico(const QString &captionDiseno, std::int32_t tipoAnalisis);

// Layout of the window for an inner size W × H (twips), four buttons.
using GrillaResultados::Disposicion;
using GrillaResultados::Medidas;
using GrillaResultados::Rectangulo;
Disposicion Disponer(int W, int H, const Medidas &m);

}  // namespace ResultadosPlana
