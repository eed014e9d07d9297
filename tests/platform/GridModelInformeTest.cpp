// The report-grid rules of GridModel: tag fields kept as a list, the kinds of
// row the page layout and the text export read, and the screen format of a
// shown report.
#include "platform/GridModel.h"

#include <gtest/gtest.h>

#include "common/Errores.h"

namespace {
using prueba::NumeroDeError;
using Tipo = GridModel::TipoFila;

std::array<QColor, 7> ColoresPrueba()
{
    // Distinct colours, so every rule shows which entry it took.
    return {QColor(), QColor(1, 1, 1), QColor(2, 2, 2), QColor(3, 3, 3),
            QColor(0, 0, 255), QColor(192, 192, 192), QColor(102, 204, 255)};
}
}  // namespace

TEST(GridModelInforme, TagFieldsAreAListThatASemicolonCannotShift)
{
    GridModel g;
    // The traditional text splits at ";": field 0 ".", a last empty field.
    g.setTag(QStringLiteral(".;A;B;C;"));
    EXPECT_EQ(g.TagFields(), (QStringList{".", "A", "B", "C", ""}));
    EXPECT_EQ(g.Tag(), QStringLiteral(".;A;B;C;"));

    // Fields set as a list keep a ";" typed inside a header text.
    g.setTagFields({".", "Empresa; Sucursal", "Cliente", "Obra", ""});
    EXPECT_EQ(g.TagField(1), QStringLiteral("Empresa; Sucursal"));
    EXPECT_EQ(g.TagField(2), QStringLiteral("Cliente"));
    EXPECT_EQ(g.TagField(3), QStringLiteral("Obra"));
    EXPECT_EQ(g.TagField(4), QString());
    EXPECT_EQ(NumeroDeError([&] { g.TagField(5); }), 9);
    EXPECT_EQ(NumeroDeError([&] { g.TagField(-1); }), 9);

    // A new grid has one empty field.
    EXPECT_EQ(GridModel().Tag(), QString());
}

TEST(GridModelInforme, RowKindsFollowTheMarks)
{
    GridModel g;
    g.setRows(8);
    g.setCols(4);
    g.setTagFields({".", "Vendedor", "Cliente", ""});
    g.setMergeCells(GridModel::MergeFree);

    g.EscribirFilaTitulo(0, QStringLiteral("DATOS DE ENTRADA"));
    g.MarcarFilaCampo(1, 2);
    g.setTextMatrix(1, 0, QStringLiteral("Cálculos hechos para:"));
    g.setTextMatrix(2, 2, QStringLiteral("exacto"));         // any letter case
    g.setTextMatrix(2, 3, QStringLiteral("RECOMENDADO"));
    g.setTextMatrix(3, 1, QStringLiteral("EXACTO"));         // column 1: no head
    g.MarcarFilaNegrita(4);
    g.setTextMatrix(5, 0, QStringLiteral("Temperatura Media"));

    EXPECT_EQ(g.TextMatrix(0, 3), QStringLiteral("DATOS DE ENTRADA"));
    EXPECT_TRUE(g.MergeRow(0));
    EXPECT_EQ(g.ColData(1), 2);
    EXPECT_EQ(g.RowData(4), -4);

    const Tipo esperado[] = {Tipo::Titulo, Tipo::Campo, Tipo::Encabezado, Tipo::Simple,
                             Tipo::Negrita, Tipo::Simple, Tipo::Simple, Tipo::Simple};
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(g.TipoDeFila(r), esperado[r]) << r;

    // Only the marked column of a tag-field row prints the field, and it
    // prints the field even when the cell is empty on screen.
    EXPECT_TRUE(g.EsCeldaCampo(1, 1));
    EXPECT_FALSE(g.EsCeldaCampo(1, 0));
    EXPECT_FALSE(g.EsCeldaCampo(1, 2));
    EXPECT_EQ(g.TextoInforme(1, 1), QStringLiteral("Cliente"));
    g.setTextMatrix(1, 1, QStringLiteral("otro texto"));
    EXPECT_EQ(g.TextoInforme(1, 1), QStringLiteral("Cliente"));
    EXPECT_EQ(g.TextoInforme(1, 0), QStringLiteral("Cálculos hechos para:"));

    // A positive row data in a grid whose columns carry no column data (the
    // results grids number their rows so) marks nothing.
    GridModel resultados;
    resultados.setRows(3);
    resultados.setCols(3);
    resultados.setRowData(2, 17);
    EXPECT_EQ(resultados.TipoDeFila(2), Tipo::Simple);
    EXPECT_FALSE(resultados.EsCeldaCampo(2, 1));

    // A field number past the fields is an error where it is printed.
    g.MarcarFilaCampo(6, 5);
    EXPECT_EQ(NumeroDeError([&] { g.TextoInforme(6, 1); }), 9);
    EXPECT_EQ(NumeroDeError([&] { g.MarcarFilaCampo(6, 0); }), 380);
}

TEST(GridModelInforme, FormatStylesEachCellByTheFirstRuleThatApplies)
{
    GridModel g;
    g.setRows(4);
    g.setCols(4);
    g.EscribirFilaTitulo(0, QStringLiteral("TITULO"));
    g.setTextMatrix(1, 2, QStringLiteral("Exacto"));
    g.setTextMatrix(1, 3, QStringLiteral("RECOMENDADO"));
    g.setTextMatrix(2, 0, QStringLiteral("Espesor"));
    g.setTextMatrix(2, 1, QStringLiteral("recomendado"));  // column 1: a value
    g.setTextMatrix(2, 2, QStringLiteral("1.5"));
    g.MarcarFilaNegrita(2);
    const int alto = g.RowHeight(0);
    const int altoSimple = g.RowHeight(1);

    const auto colores = ColoresPrueba();
    g.AplicarFormato(colores);
    EXPECT_TRUE(g.Formateado());

    // Title row: twice as high, bold, blue on grey, centred, every cell.
    EXPECT_EQ(g.RowHeight(0), 2 * alto);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(g.CellFontBold(0, c));
        EXPECT_EQ(g.CellBackColor(0, c), colores[5]);
        EXPECT_EQ(g.CellForeColor(0, c), colores[4]);
        EXPECT_EQ(g.CellAlignment(0, c), GridModel::AlignCenterCenter);
    }
    // Other rows keep their height.
    EXPECT_EQ(g.RowHeight(1), altoSimple);
    EXPECT_EQ(g.RowHeight(2), altoSimple);

    struct Caso {
        int r, c;
        QColor fondo, frente;
        bool negrita;
        int alineacion;
    };
    const Caso casos[] = {
        {2, 0, colores[1], QColor(), true, GridModel::AlignLeftCenter},     // label
        {2, 1, colores[1], QColor(), false, GridModel::AlignCenterCenter},  // unit, even "recomendado"
        {1, 2, colores[5], colores[4], true, GridModel::AlignCenterCenter}, // head in another case
        {1, 3, colores[5], colores[4], true, GridModel::AlignCenterCenter},
        {2, 2, colores[2], QColor(), false, GridModel::AlignCenterCenter},  // value: bold row plain on screen
        {3, 3, colores[2], QColor(), false, GridModel::AlignCenterCenter},
    };
    for (const Caso &k : casos) {
        EXPECT_EQ(g.CellBackColor(k.r, k.c), k.fondo) << k.r << "," << k.c;
        EXPECT_EQ(g.CellForeColor(k.r, k.c), k.frente) << k.r << "," << k.c;
        EXPECT_EQ(g.CellFontBold(k.r, k.c), k.negrita) << k.r << "," << k.c;
        EXPECT_EQ(g.CellAlignment(k.r, k.c), k.alineacion) << k.r << "," << k.c;
    }

    // Formatting again doubles nothing.
    g.AplicarFormato(colores);
    EXPECT_EQ(g.RowHeight(0), 2 * alto);

    // The marks stay as the builder left them.
    EXPECT_EQ(g.RowData(2), -2);
    EXPECT_TRUE(g.MergeRow(0));
}

TEST(GridModelInforme, TwoColumnGridGetsLabelAndValueStylesOnly)
{
    GridModel g;
    g.setRows(2);
    g.setCols(2);
    g.setTextMatrix(0, 1, QStringLiteral("EXACTO"));
    const int alto = g.RowHeight(0);
    const auto colores = ColoresPrueba();
    g.AplicarFormato(colores);
    EXPECT_EQ(g.RowHeight(0), alto);
    EXPECT_FALSE(g.CellFontBold(0, 1));
    EXPECT_EQ(g.CellBackColor(0, 1), colores[1]);
    EXPECT_EQ(g.CellForeColor(0, 1), QColor());
}
