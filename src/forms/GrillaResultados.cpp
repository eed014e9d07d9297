/*
 * Fills a results window's grid from a result record, answers the grid's tooltips and lays the
 * window out. Llenar sizes the grid and sets default alignments, then writes the two heading rows
 * and each block's title and item rows through Titulo. TooltipCelda reads back the texts and the
 * row data Llenar stored: a row with nonzero data whose label begins with "Material" gets the
 * finish's name. AnchoVentana calls Disponer at growing widths until column 0 holds the widest
 * label.
 */
#include "forms/GrillaResultados.h"

#include "platform/GridModel.h"
#include "platform/Twips.h"
#include "runtime/Aritmetica.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <algorithm>
#include <cmath>

namespace GrillaResultados {

namespace {

const QString kSalto = QStringLiteral("\r\n");

// A title row: the same text in its three cells, bold, centred, in the title
// colours; the row 2.5 times as high and merged into one cell.
void Titulo(GridModel &g, int fila, const QString &texto)
{
    using modTesmora::Colores;
    // The three cells carry the same text so that the merged row shows it as one cell.
    for (int c = 0; c < 3; ++c) {
        g.setCellFontBold(fila, c, true);
        g.setTextMatrix(fila, c, texto);
        g.setCellBackColor(fila, c, Colores[5]);
        g.setCellForeColor(fila, c, Colores[4]);
        g.setCellAlignment(fila, c, GridModel::AlignCenterCenter);
    }
    // The height is scaled from its current value, so titling a row twice leaves it 6.25 times as
    // high.
    g.setRowHeight(fila, rt::CLng(2.5 * g.RowHeight(fila)));
    g.setMergeRow(fila, true);
}

}  // namespace

void Llenar(GridModel &MSFG, const Descripcion &descripcion, std::span<const double> valores,
            const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis)
{
    using modTesmora::Colores;
    const Descripcion &d = descripcion;
    GridModel &g = MSFG;
    g.setCols(3);
    // Flat record: 6 blocks give 2 + 17 · 6 = 104 rows.
    g.setRows(d.Filas());
    g.setMergeCells(GridModel::MergeFree);

    // Labels left, everything else centred; Titulo later centres its title rows.
    for (int f = 0; f < g.Rows(); ++f)
        for (int c = 0; c < g.Cols(); ++c)
            g.setCellAlignment(f, c, c == 0 ? GridModel::AlignLeftCenter : GridModel::AlignCenterCenter);

    Titulo(g, 0, modTesmora::NombreEmpresa.toUpper());
    // The product's unit "kg/m³" stays in lower case.
    QString producto = modTesmora::NombreProducto(rt::CInt(tipoAnalisis), false).toUpper();
    producto.replace(QStringLiteral("KG/M³"), QStringLiteral("kg/m³"), Qt::CaseInsensitive);
    Titulo(g, 1, d.Titulo.toUpper() + kSalto + producto);

    // Odd blocks are ideal: block 3 reads "CALCULOS PARA ESPESOR IDEAL", block 4 "PRACTICO".
    for (int b = 1; b <= d.NumeroBloques(); ++b) {
        Titulo(g, FilaTituloBloque(b),
               d.Bloques[b - 1] + kSalto +
                   (b % 2 == 1 ? QStringLiteral("CALCULOS PARA ESPESOR IDEAL")
                               : QStringLiteral("CALCULOS PARA ESPESOR PRACTICO")));
        // Only items 1 to 16 get rows; item 17 of each block is skipped.
        for (int i = 1; i <= 16; ++i) {
            const int fila = FilaItem(b, i);
            g.setTextMatrix(fila, 0, d.Etiquetas[i - 1]);
            g.setCellBackColor(fila, 0, Colores[1]);
            g.setCellFontBold(fila, 0, true);
            g.setTextMatrix(fila, 1, i <= 3 ? unitTemp[i - 1] : d.Unidades[i - 1]);
            g.setCellBackColor(fila, 1, Colores[1]);

            // Block 2, item 1 reads valores[17]; a record too short for an index shows 0.
            const std::size_t n = static_cast<std::size_t>(ItemsPorBloque * (b - 1) + i - 1);
            double valor = n < valores.size() ? valores[n] : 0.0;
            // The record holds °F; a unit Convert cannot reach raises and ends the filling here.
            if (i <= 3)
                valor = Unidades().Convert(QStringLiteral("°F"), unitTemp[i - 1], valor);
            const bool tres = std::find(d.ItemsTresDecimales.begin(), d.ItemsTresDecimales.end(), i) !=
                              d.ItemsTresDecimales.end();
            g.setTextMatrix(fila, 2,
                            modTesmora::CambiarComaPorPunto(
                                rt::Formato(valor, tres ? QStringLiteral("0.0##") : QStringLiteral("0.0#"))));
            g.setCellBackColor(fila, 2, Colores[2]);
            // Row data tells the rows apart: block 1's code item (5) sits on row 7 with data 7;
            // its thickness item (11) on row 13 with data −13.
            if (i == d.ItemCodigo) {
                g.setRowData(fila, fila);
                g.setTextMatrix(fila, 2, rt::TextoGeneral(valor));
            } else if (i == d.ItemEspesor) {
                g.setRowData(fila, -fila);
            }
        }
    }
}

QString TooltipCelda(const GridModel &MSFG, int fila, int columna, const QString &MaterialSA)
{
    // Outside the grid there is no tooltip.
    if (fila < 0 || columna < 0 || fila >= MSFG.Rows() || columna >= MSFG.Cols())
        return QString();
    const QString texto = MSFG.TextMatrix(fila, columna);
    if (MSFG.TextWidth(texto + QStringLiteral("    ")) > MSFG.ColWidth(columna) && !MSFG.MergeRow(fila))
        return texto;
    const QString etiqueta = MSFG.TextMatrix(fila, 0);
    // Nonzero row data plus a "Material" label marks the finish row.
    if (MSFG.RowData(fila) != 0 && etiqueta.startsWith(QStringLiteral("Material"), Qt::CaseInsensitive))
        return etiqueta + QStringLiteral(": ") + MaterialSA;
    return QString();
}

Disposicion Disponer(int W, int H, const Medidas &m)
{
    Disposicion d;
    const int bajoLogo = m.LogoTop + m.LogoHeight;
    // For W = 9000 the frame is 8760 wide; its height leaves room for logo, buttons, info panel
    // and margins.
    d.fraTabla = {120, bajoLogo + 120, W - 240, H - 360 - m.BotonHeight - (bajoLogo + m.InfoHeight)};
    d.MSFG = {120, 240, d.fraTabla.Width - 240, d.fraTabla.Height - 360};
    // A grid 8520 wide gives G = 8160, split 4080, 2040, 2040.
    const double G = d.MSFG.Width - 360;
    d.AnchoColumna = {static_cast<int>(std::lround(0.5 * G)), static_cast<int>(std::lround(0.25 * G)),
                      static_cast<int>(std::lround(0.25 * G))};
    // n buttons of width B with n + 1 equal gaps.
    const int n = std::max(1, m.Botones);
    const int B = m.BotonWidth;
    // W = 9000, four buttons of 1200: gap 840, lefts 840, 2880, 4920, 6960.
    const int g = (W - n * B) / (n + 1);
    for (int k = 0; k < n; ++k)
        d.LeftBoton.push_back((k + 1) * g + k * B);
    d.TopBotones = d.fraTabla.Top + d.fraTabla.Height + 120;
    d.LeftLogo = (W - m.LogoWidth) / 2;
    d.LineaY = H - m.InfoHeight - 10;
    d.LineaX2 = W + 200;
    d.TopInfo = d.LineaY + 10;
    d.WidthInfo = d.LineaX2;
    return d;
}

int AnchoVentana(const GridModel &MSFG, std::span<const QString> etiquetas, int anchoDiseno)
{
    int necesario = 0;
    for (const QString &etiqueta : etiquetas)
        necesario = std::max(necesario, MSFG.TextWidth(etiqueta + QStringLiteral("    ")));
    // Column 0 grows by half of every pixel the window gains; the window's
    // width is a whole number of pixels.
    int W = std::min(PixelesATwips(TwipsAPixeles(anchoDiseno)), AnchoMaximoVentana);
    // Height does not affect column widths, so 0 serves; column 0 is 0.5 · (W − 840), half a pixel
    // more per pixel added.
    while (W < AnchoMaximoVentana && Disponer(W, 0, Medidas{}).AnchoColumna[0] < necesario)
        W += PixelesATwips(1);
    return W;
}

}  // namespace GrillaResultados
