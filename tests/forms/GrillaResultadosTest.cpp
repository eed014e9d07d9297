// The opening width of a results window: the narrowest at which column 0
// holds every label with the tooltip's four blanks, in the grid's font,
// bounded by the design width below and the MDI area of a 1024 × 768 screen
// above.
#include "forms/GrillaResultados.h"
#include "platform/Fuentes.h"
#include "platform/GridModel.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

// Twips of a text in the grid's face, measured here on their own.
int AnchoTexto(const QString &texto) { return QFontMetrics(FuenteCourier()).horizontalAdvance(texto) * 15; }

// Column 0 of a window W twips wide: half of the grid's width less its
// margins (120 + 120 on each side) and the scroll bar's 360, to the nearest
// twip.
int Columna0(int W) { return static_cast<int>(std::lround(0.5 * (W - 480 - 360))); }

}  // namespace

TEST(AnchoVentanaResultados, NarrowestWholePixelWidthAtWhichEveryLabelFits)
{
    GridModel g;
    g.setFont(FuenteCourier());
    const QString corta = QStringLiteral("Temperatura Interior (TI)");
    const QString larga = QStringLiteral("Ganancia de Calor Superficie Desnuda (Qdt)");
    const QString enorme = QString(200, u'X');

    // Short labels keep the design width.
    const std::array<QString, 2> cortas = {corta, QStringLiteral("Velocidad del Aire (V)")};
    EXPECT_EQ(GrillaResultados::AnchoVentana(g, cortas, 9600), 9600);

    // The longest label decides; the width is a whole number of pixels, and
    // one pixel less would cut that label.
    const std::array<QString, 3> mezcla = {corta, larga, QStringLiteral("Material Superficie Aislamiento")};
    const int necesario = AnchoTexto(larga + QStringLiteral("    "));
    ASSERT_GT(necesario, Columna0(9600));  // cut at the design width
    const int W = GrillaResultados::AnchoVentana(g, mezcla, 9600);
    EXPECT_EQ(W % 15, 0);
    EXPECT_GE(Columna0(W), necesario);
    EXPECT_LT(Columna0(W - 15), necesario);
    // The grid's own rule agrees: at that width no label needs the tooltip.
    g.setRows(3);
    g.setCols(3);
    g.setColWidth(0, Columna0(W));
    for (int fila = 0; fila < 3; ++fila) {
        g.setTextMatrix(fila, 0, mezcla[static_cast<std::size_t>(fila)]);
        EXPECT_EQ(GrillaResultados::TooltipCelda(g, fila, 0, QString()), QString()) << fila;
    }

    // A label no screen could hold stops at the widest window that fits the
    // MDI area of a 1024 × 768 screen: 1024 pixels less 8 for the main
    // window's borders and 8 for the child's frame.
    const std::array<QString, 1> enormes = {enorme};
    EXPECT_EQ(GrillaResultados::AnchoVentana(g, enormes, 9600), 1008 * 15);
    // A design wider than that is brought back to it as well.
    EXPECT_EQ(GrillaResultados::AnchoVentana(g, cortas, 20000), 1008 * 15);
}
