#include "flat/ResultadosPlanaCaliente.h"

#include "platform/GridModel.h"
#include "runtime/TextoNumero.h"
#include "shell/Productos.h"

#include <cmath>

namespace ResultadosPlana {

ValoresEconomicos ValoresAnalisisEconomico(const GridModel &MSFG, double TS, const QString &unitTS,
                                           const QString &MaterialSA, const QString &MaterialSD)
{
    // Each value as the grid shows it: the number read from the value cell.
    auto fila = [&](int r) { return rt::Val(MSFG.TextMatrix(r, 2)); };
    ValoresEconomicos v;
    v.V1 = fila(34);   // bare-surface loss, facing up
    v.V2 = fila(33);   // total loss, facing up
    v.V3 = fila(68);   // bare-surface loss, vertical
    v.V4 = fila(67);   // total loss, vertical
    v.V5 = fila(102);  // bare-surface loss, facing down
    v.V6 = fila(101);  // total loss, facing down
    v.V7 = fila(35);   // efficiencies: facing up, vertical, facing down
    v.V8 = fila(69);
    v.V9 = fila(103);
    v.V10 = fila(3);   // interior temperature, user's unit
    v.V11 = TS;
    v.V12 = fila(5);   // ambient temperature, user's unit
    v.V13 = fila(6);   // air speed, mi/h
    v.V14 = MaterialSA;
    v.V15 = fila(8);   // emissivity of the insulation's finish
    v.V16 = MaterialSD;
    v.V17 = fila(9);   // emissivity of the bare surface
    v.V18 = fila(30);  // practical thickness, plg
    v.V19 = MSFG.TextMatrix(3, 1);
    v.V20 = unitTS;
    v.V21 = MSFG.TextMatrix(5, 1);
    return v;
}

QString CaptionAnalisisEconomico(const QString &captionDiseno, std::int32_t tipoAnalisis)
{
    return captionDiseno.trimmed() + QStringLiteral(" - ") +
           modTesmora::NombreProducto(static_cast<std::int16_t>(tipoAnalisis), false);
}

Disposicion Disponer(int W, int H, const Medidas &m)
{
    Medidas cuatro = m;
    cuatro.Botones = 4;
    return GrillaResultados::Disponer(W, H, cuatro);
}

}  // namespace ResultadosPlana
