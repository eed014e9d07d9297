#include "flat/ResultadosPlanaCaliente.h"

#include "platform/GridModel.h"
#include "runtime/TextoNumero.h"
#include "shell/Productos.h"

#include <cmath>

namespace ResultadosPlana {

QString TooltipCelda(const GridModel &MSFG, int fila, int columna, const QString &MaterialSA)
{
    if (fila < 0 || columna < 0 || fila >= MSFG.Rows() || columna >= MSFG.Cols())
        return QString();
    const QString texto = MSFG.TextMatrix(fila, columna);
    if (MSFG.TextWidth(texto + QStringLiteral("    ")) > MSFG.ColWidth(columna) && !MSFG.MergeRow(fila))
        return texto;
    const QString etiqueta = MSFG.TextMatrix(fila, 0);
    if (MSFG.RowData(fila) != 0 && etiqueta.startsWith(QStringLiteral("Material"), Qt::CaseInsensitive))
        return etiqueta + QStringLiteral(": ") + MaterialSA;
    return QString();
}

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
    Disposicion d;
    const int bajoLogo = m.LogoTop + m.LogoHeight;
    d.fraTabla = {120, bajoLogo + 120, W - 240, H - 360 - m.BotonHeight - (bajoLogo + m.InfoHeight)};
    d.MSFG = {120, 240, d.fraTabla.Width - 240, d.fraTabla.Height - 360};
    const double G = d.MSFG.Width - 360;
    d.AnchoColumna = {static_cast<int>(std::lround(0.5 * G)), static_cast<int>(std::lround(0.25 * G)),
                      static_cast<int>(std::lround(0.25 * G))};
    const int B = m.BotonWidth;
    const int g = (W - 4 * B) / 5;
    d.LeftBoton = {g, 2 * g + B, 2 * B + 3 * g, 3 * B + 4 * g};
    d.TopBotones = d.fraTabla.Top + d.fraTabla.Height + 120;
    d.LeftLogo = (W - m.LogoWidth) / 2;
    d.LineaY = H - m.InfoHeight - 10;
    d.LineaX2 = W + 200;
    d.TopInfo = d.LineaY + 10;
    d.WidthInfo = d.LineaX2;
    return d;
}

}  // namespace ResultadosPlana
