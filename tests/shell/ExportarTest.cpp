// Windows saved as text: column widths, cells and the lines of each kind.
#include "platform/AnchoColumnas.h"
#include "platform/GridModel.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Exportar.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

// A fixed-pitch surface where every character is 1 unit wide: widths are
// character counts.
double Caracteres(const QString &t) { return t.size(); }

QString Exportar(const GridModel &g, const char *tipo, const QString &caption = QString())
{
    return TextoExportacion(g, QString::fromLatin1(tipo), caption, Caracteres);
}

// A results-like grid: a title row, a header and two rows of numbers.
void Llenar(GridModel &g)
{
    g.setRows(4);
    g.setCols(3);
    g.setTextMatrix(0, 0, QStringLiteral("RESULTADOS DEL CÁLCULO PARA LA SUPERFICIE VERTICAL"));
    g.setMergeRow(0, true);
    g.setTextMatrix(1, 0, QStringLiteral("Espesor"));
    g.setTextMatrix(1, 1, QStringLiteral("EXACTO"));
    g.setTextMatrix(1, 2, QStringLiteral("RECOMENDADO"));
    g.setTextMatrix(2, 0, QStringLiteral("Temperatura de Superficie (°F)"));  // 30 characters
    g.setTextMatrix(2, 1, QStringLiteral("  1.23 "));
    g.setTextMatrix(2, 2, QStringLiteral("1.5"));
    g.setTextMatrix(3, 0, QStringLiteral("Pérdida\r\nTotal"));
    g.setTextMatrix(3, 1, QStringLiteral("100.25"));
    g.setTextMatrix(3, 2, QStringLiteral("99"));
}

}  // namespace

TEST(AnchoColumnas, WidestMeasuredCellPlusBlanks)
{
    GridModel g;
    Llenar(g);
    std::vector<float> anchos{9, 9, 9, 9, 9};
    std::int16_t espacio = 2;
    CalcularAnchoColumnas(Caracteres, g, anchos, espacio);
    // The merged title never widens its column.
    EXPECT_EQ(anchos, (std::vector<float>{32, 9, 13}));

    // A negative count of blanks is made 0, in the caller's variable too.
    espacio = -3;
    CalcularAnchoColumnas(Caracteres, g, anchos, espacio);
    EXPECT_EQ(espacio, 0);
    EXPECT_EQ(anchos, (std::vector<float>{30, 7, 11}));

    // Cells that print a tag field (row data × column data not 0) are left
    // out, bold rows (negative row data) too; a column with no measured cell
    // gets only the blanks.
    GridModel t;
    t.setRows(3);
    t.setCols(2);
    t.setColData(1, 1);
    t.setTextMatrix(0, 0, QStringLiteral("a"));
    t.setTextMatrix(0, 1, QStringLiteral("larguísimo campo"));
    t.setRowData(0, 2);
    t.setTextMatrix(1, 1, QStringLiteral("negrita larga"));
    t.setRowData(1, -1);
    t.setTextMatrix(2, 0, QStringLiteral("abc"));
    t.setRowData(2, 0);
    espacio = 2;
    CalcularAnchoColumnas(Caracteres, t, anchos, espacio);
    EXPECT_EQ(anchos, (std::vector<float>{5, 2}));
}

TEST(Exportar, CellsAreFilledCutAndKeptOnOneLine)
{
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("abc"), 6, 2, true, 1), QStringLiteral("abc   "));
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("  abc  "), 4, 2, true, 1), QStringLiteral("abc "));
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("abcdef"), 4, 2, true, 1), QStringLiteral("abcd"));
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("abcdef"), 4, 2, false, 1), QStringLiteral("abcdef"));
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("a\r\nb"), 5, 2, true, 1), QStringLiteral("a b  "));
    // Characters are the nearest whole number, halves to even: 2.5 → 2, 3.5 → 4.
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("x"), 5, 2, true, 2), QStringLiteral("x "));
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral("x"), 7, 2, true, 2), QStringLiteral("x   "));
    // Without a width of "A" the characters cannot be counted.
    EXPECT_EQ(AjustarTextoCelda(QStringLiteral(" x "), 7, 2, true, 0), QStringLiteral("x"));
}

TEST(Exportar, ResultsGridLines)
{
    GridModel g;
    Llenar(g);
    auto p = [](const char *t, int n) {
        QString s = QString::fromUtf8(t);
        return s + QString(n - s.size(), u' ');
    };
    const QString esperado = QStringLiteral("\r\n\r\n") +
                             QStringLiteral("RESULTADOS DEL CÁLCULO PARA LA SUPERFICIE VERTICAL\r\n\r\n") +
                             p("Espesor", 32) + p("EXACTO", 9) + p("RECOMENDADO", 13) + QStringLiteral("\r\n") +
                             p("Temperatura de Superficie (°F)", 32) + p("1.23", 9) + p("1.5", 13) + QStringLiteral("\r\n") +
                             p("Pérdida Total", 32) + p("100.25", 9) + p("99", 13) + QStringLiteral("\r\n");
    EXPECT_EQ(Exportar(g, "2"), esperado);
    for (const char *tipo : {"6", "10", "13"})
        EXPECT_EQ(Exportar(g, tipo), esperado) << tipo;
    // A kind that is not exported as text gives nothing.
    EXPECT_EQ(Exportar(g, "1"), QString());
    EXPECT_EQ(Exportar(g, "15"), QString());
}

TEST(Exportar, ReportsWriteTagFieldsAndOneLineBeforeTitles)
{
    GridModel g;
    g.setRows(3);
    g.setCols(2);
    g.setTag(QStringLiteral(".;A;B"));
    g.setColData(1, 1);
    g.setTextMatrix(0, 0, QStringLiteral("INFORME TÉCNICO"));
    g.setMergeRow(0, true);
    g.setTextMatrix(1, 0, QStringLiteral("Acabado"));
    g.setTextMatrix(1, 1, QStringLiteral("ignorado"));
    g.setRowData(1, 2);
    g.setTextMatrix(2, 0, QStringLiteral("Espesor"));
    g.setTextMatrix(2, 1, QStringLiteral("2"));
    const QString esperado = QStringLiteral(
        "\r\n"
        "INFORME TÉCNICO\r\n\r\n"
        "Acabado  B\r\n"
        "Espesor  2  \r\n");
    for (const char *tipo : {"4", "8", "11", "14"})
        EXPECT_EQ(Exportar(g, tipo), esperado) << tipo;
    // Results grids have no tag fields: the cell's own text is written, cut
    // to its column.
    EXPECT_TRUE(Exportar(g, "2").contains(QStringLiteral("\r\nAcabado  ign\r\n")));
    // A chart table is headed by its caption up to "[", in capitals.
    EXPECT_EQ(Exportar(g, "16", QStringLiteral("Gráfica X - Y [2]")), QStringLiteral("GRÁFICA X - Y \r\n") + esperado);
    // A ";" inside a field set as a list is printed as typed and shifts
    // nothing.
    g.setTagFields({QStringLiteral("."), QStringLiteral("A;x"), QStringLiteral("B")});
    EXPECT_TRUE(Exportar(g, "4").contains(QStringLiteral("Acabado  B\r\n")));
    g.setRowData(1, 1);
    EXPECT_TRUE(Exportar(g, "4").contains(QStringLiteral("Acabado  A;x\r\n")));
    // A row pointing past the tag's fields is an error.
    g.setRowData(1, 3);
    try {
        Exportar(g, "4");
        FAIL();
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 9);
    }
}

TEST(Exportar, MeasuredInTheFixedPitchFont)
{
    const QFontInfo info(FuenteMedicion());
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(info.fixedPitch());
    EXPECT_TRUE(info.bold());
    // The same lines as counted in characters, accents and symbols included.
    GridModel g;
    Llenar(g);
    EXPECT_EQ(TextoExportacion(g, QStringLiteral("2"), QString()), Exportar(g, "2"));
    const QFontMetricsF m(FuenteMedicion());
    EXPECT_DOUBLE_EQ(m.horizontalAdvance(QStringLiteral("Pérdida m² °F")), 13 * m.horizontalAdvance(QStringLiteral("A")));
}
