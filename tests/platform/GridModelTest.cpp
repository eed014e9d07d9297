/*
 * Tests of GridModel, a grid of cells with per-row, per-column and per-cell properties, and of the
 * twips conversions it is sized in. They check that resizing keeps the cells that remain, that an
 * index outside the grid raises error 9 and an unacceptable property value raises 380, and that
 * neither failure changes the grid or emits changed. They also cover default sizes, styling of the
 * current cell chosen with setRow and setCol, selection collapsing, merged runs under each
 * MergeCells mode, setFormatString and Clear. NumeroDeError runs a callable and returns the number
 * of the error it raised.
 */
#include "platform/GridModel.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

#include "common/Errores.h"
#include <limits>

namespace {
using prueba::NumeroDeError;

using Tramos = QVector<GridModel::Tramo>;
}

TEST(Twips, ConvertsToPixelsAndMillimetres)
{
    // At 96 pixels per inch a pixel is 15 twips; conversions round to nearest, so 22 twips (1.47
    // px) gives 1 and 23 twips (1.53 px) gives 2.
    EXPECT_EQ(TwipsAPixeles(15), 1);
    EXPECT_EQ(TwipsAPixeles(1440), 96);
    EXPECT_EQ(TwipsAPixeles(22), 1);
    EXPECT_EQ(TwipsAPixeles(23), 2);
    EXPECT_EQ(TwipsAPixeles(0), 0);
    EXPECT_EQ(PixelesATwips(96), 1440);
    // Millimetres use 1440 twips per 25.4 mm, in doubles with no rounding.
    EXPECT_DOUBLE_EQ(TwipsAMilimetros(1440), 25.4);
    EXPECT_DOUBLE_EQ(TwipsAMilimetros(567), 567 * 25.4 / 1440);
    EXPECT_DOUBLE_EQ(MilimetrosATwips(25.4), 1440);
    // 216 mm of letter paper less two margins of 15 mm: 186 mm.
    EXPECT_NEAR(MilimetrosATwips(186), 10544.88, 0.01);
}

TEST(GridModel, GrowingAndShrinkingKeepsTheCellsThatRemain)
{
    GridModel g;
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 2);
    EXPECT_EQ(g.FixedRows(), 0);
    EXPECT_EQ(g.FixedCols(), 0);

    // Row data, merge flag, bold and column data are placed on cells that the shrink below
    // removes, so that growing again can show them back at their defaults.
    g.setRows(3);
    g.setCols(3);
    g.setTextMatrix(0, 0, QStringLiteral("a"));
    g.setTextMatrix(2, 2, QStringLiteral("z"));
    g.setRowData(2, -2);
    g.setMergeRow(0, true);
    g.setCellFontBold(2, 2, true);
    g.setColData(1, 4);

    // One row at a time, as the report builders add rows.
    g.setRows(g.Rows() + 1);
    EXPECT_EQ(g.TextMatrix(2, 2), QStringLiteral("z"));
    EXPECT_EQ(g.TextMatrix(3, 2), QString());
    EXPECT_EQ(g.RowData(3), 0);
    EXPECT_FALSE(g.MergeRow(3));
    EXPECT_EQ(g.RowData(2), -2);
    EXPECT_TRUE(g.MergeRow(0));

    // Column data goes by index: column 1 keeps its 4, and the new column 4 starts at 0.
    g.setCols(5);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("a"));
    EXPECT_EQ(g.TextMatrix(3, 4), QString());
    EXPECT_EQ(g.ColData(1), 4);
    EXPECT_EQ(g.ColData(4), 0);

    // Shrinking drops cells; growing again gives them back empty.
    g.setRows(2);
    g.setCols(2);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("a"));
    g.setRows(3);
    g.setCols(3);
    EXPECT_EQ(g.TextMatrix(2, 2), QString());
    EXPECT_EQ(g.RowData(2), 0);
    EXPECT_FALSE(g.CellFontBold(2, 2));
    // Column 1 survived the shrink to 2 columns and keeps its data; column 2 was dropped and
    // returns as 0.
    EXPECT_EQ(g.ColData(1), 4);
    EXPECT_EQ(g.ColData(2), 0);
}

TEST(GridModel, RowAndColumnDataAreSigned32Bit)
{
    GridModel g;
    // Both ends of the int32 range come back unchanged.
    g.setRowData(0, std::numeric_limits<std::int32_t>::min());
    g.setRowData(1, std::numeric_limits<std::int32_t>::max());
    g.setColData(0, -98);
    EXPECT_EQ(g.RowData(0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(g.RowData(1), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(g.ColData(0), -98);
}

TEST(GridModel, IndexOutsideTheGridRaisesError9)
{
    // Valid rows are 0..2 and columns 0..1, so row 3 and column 2 are each just past the end.
    GridModel g; // 3 x 2 below
    g.setRows(3);
    const std::vector<std::pair<const char *, std::function<void()>>> casos = {
        {"TextMatrix row -1", [&] { g.TextMatrix(-1, 0); }},
        {"TextMatrix row Rows", [&] { g.TextMatrix(3, 0); }},
        {"TextMatrix col Cols", [&] { g.TextMatrix(0, 2); }},
        {"setTextMatrix", [&] { g.setTextMatrix(3, 1, QStringLiteral("x")); }},
        {"RowData", [&] { g.RowData(3); }},
        {"setRowData", [&] { g.setRowData(-1, 1); }},
        {"ColData", [&] { g.ColData(2); }},
        {"setColData", [&] { g.setColData(2, 1); }},
        {"MergeRow", [&] { g.MergeRow(3); }},
        {"setMergeRow", [&] { g.setMergeRow(3, true); }},
        {"MergedRuns", [&] { g.MergedRuns(3); }},
        // A report window sizes four columns of a two-column grid.
        {"ColWidth", [&] { g.setColWidth(3, 100); }},
        {"RowHeight", [&] { g.RowHeight(3); }},
        {"setRow", [&] { g.setRow(3); }},
        {"setCol", [&] { g.setCol(2); }},
        {"setRowSel", [&] { g.setRowSel(-1); }},
        {"setColSel", [&] { g.setColSel(2); }},
        {"select", [&] { g.select(0, 0, 3, 0); }},
        {"CellBackColor", [&] { g.CellBackColor(0, 2); }},
        {"setCellFontBold", [&] { g.setCellFontBold(3, 0, true); }},
        {"ColAlignment", [&] { g.ColAlignment(2); }},
    };
    for (const auto &[nombre, f] : casos)
        EXPECT_EQ(NumeroDeError(f), 9) << nombre;

    try {
        g.TextMatrix(5, 5);
    } catch (const ErrorEjecucion &e) {
        // The description of error 9 is the run-time message checked here.
        EXPECT_EQ(e.Description(), QStringLiteral("Subíndice fuera del intervalo"));
    }
    // A failed write changes nothing.
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.Cols(), 2);
}

TEST(GridModel, ValuesAPropertyCannotTakeRaiseError380)
{
    GridModel g;
    g.setRows(2);
    // With one fixed row and 2 rows, setRows(0) goes below the fixed rows and setFixedRows(3)
    // above the rows; three fixed columns exceed the default 2 columns.
    g.setFixedRows(1);
    const std::vector<std::pair<const char *, std::function<void()>>> casos = {
        {"negative width", [&] { g.setColWidth(0, -2); }},
        {"negative height", [&] { g.setRowHeight(0, -5); }},
        {"merge mode", [&] { g.setMergeCells(5); }},
        {"cell alignment", [&] { g.setCellAlignment(0, 0, 10); }},
        {"column alignment", [&] { g.setColAlignment(0, -1); }},
        {"negative rows", [&] { g.setRows(-1); }},
        {"rows below the fixed rows", [&] { g.setRows(0); }},
        {"fixed rows above the rows", [&] { g.setFixedRows(3); }},
        {"fixed cols above the cols", [&] { g.setFixedCols(3); }},
    };
    for (const auto &[nombre, f] : casos)
        EXPECT_EQ(NumeroDeError(f), 380) << nombre;
    try {
        g.setColWidth(0, -100);
    } catch (const ErrorEjecucion &e) {
        // The description that goes with error 380.
        EXPECT_EQ(e.Description(), QStringLiteral("Valor de propiedad no válido"));
    }
}

TEST(GridModel, SizesInTwipsWithDefaults)
{
    GridModel g;
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    g.setFont(courier);

    // A row never sized is a line of the font high plus a small margin.
    const int lineaTwips = PixelesATwips(QFontMetrics(courier).height());
    // The default row height comes from the font: more than one line in twips, and at most 120
    // twips (8 pixels at 15 twips each) above it.
    EXPECT_GT(g.DefaultRowHeight(), lineaTwips);
    EXPECT_LE(g.DefaultRowHeight(), lineaTwips + 120);
    EXPECT_EQ(g.RowHeight(1), g.DefaultRowHeight());

    // A title row: its height read back and multiplied.
    const int alto = g.RowHeight(0);
    // 2.5 times the height, rounded half up by adding 0.5 before truncating; the -1 below restores
    // the default instead of raising 380.
    g.setRowHeight(0, static_cast<int>(alto * 2.5 + 0.5));
    EXPECT_EQ(g.RowHeight(0), static_cast<int>(alto * 2.5 + 0.5));
    g.setRowHeight(0, -1);
    EXPECT_EQ(g.RowHeight(0), alto);

    EXPECT_EQ(g.ColWidth(0), GridModel::AnchoPredeterminado);
    g.setColWidth(0, 0); // a hidden column
    EXPECT_EQ(g.ColWidth(0), 0);
    g.setColWidth(1, 4321);
    EXPECT_EQ(g.ColWidth(1), 4321);
    // -1 returns a width to AnchoPredeterminado, while other negative widths raise 380.
    g.setColWidth(1, -1);
    EXPECT_EQ(g.ColWidth(1), GridModel::AnchoPredeterminado);

    // A bigger font makes default rows higher.
    QFont grande = courier;
    grande.setPointSize(20);
    g.setFont(grande);
    // Row 1 was never sized, so it follows the new font; alto was the default height under the
    // 9.75-point font.
    EXPECT_GT(g.RowHeight(1), alto);
}

TEST(GridModel, CurrentCellStylesApplyToThatCellOnly)
{
    GridModel g;
    g.setRows(3);
    g.setCols(3);
    const QColor gris(192, 192, 192);
    const QColor azul(0, 0, 255);
    // Row and Col choose the cell that the argument-less setters below style and that setText
    // writes.
    g.setRow(1);
    g.setCol(2);
    g.setCellFontBold(true);
    g.setCellBackColor(gris);
    g.setCellForeColor(azul);
    g.setCellAlignment(GridModel::AlignCenterCenter);
    g.setText(QStringLiteral("título"));

    EXPECT_TRUE(g.CellFontBold(1, 2));
    EXPECT_EQ(g.CellBackColor(1, 2), gris);
    EXPECT_EQ(g.CellForeColor(1, 2), azul);
    EXPECT_EQ(g.CellAlignment(1, 2), GridModel::AlignCenterCenter);
    EXPECT_EQ(g.TextMatrix(1, 2), QStringLiteral("título"));
    for (const auto &[r, c] : {std::pair{1, 1}, std::pair{0, 2}, std::pair{2, 2}}) {
        EXPECT_FALSE(g.CellFontBold(r, c));
        EXPECT_FALSE(g.CellBackColor(r, c).isValid()); // the grid's default
        EXPECT_EQ(g.CellAlignment(r, c), GridModel::AlignGeneral);
    }
    // A cell without an alignment of its own follows its column.
    g.setColAlignment(1, GridModel::AlignRightCenter);
    EXPECT_EQ(g.CellAlignment(2, 1), GridModel::AlignRightCenter);
    // Giving column 1 an alignment leaves the cell in column 2 with its own.
    EXPECT_EQ(g.CellAlignment(1, 2), GridModel::AlignCenterCenter);
}

TEST(GridModel, SettingRowOrColCollapsesTheSelection)
{
    GridModel g;
    g.setRows(10);
    g.setCols(4);
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 0);

    // A whole row selected the catalogue's way.
    g.setRow(5);
    g.setRowSel(5);
    g.setCol(1);
    g.setColSel(g.Cols() - 1);
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.RowSel(), 5);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.ColSel(), 3);

    // A range, then the current row set: the end row follows it.
    g.setRowSel(8);
    // setRow moves RowSel to the new row and ColSel back to the current column: RowSel 8 becomes
    // 0, and ColSel 3 becomes Col 1.
    g.setRow(0);
    EXPECT_EQ(g.RowSel(), 0);
    EXPECT_EQ(g.ColSel(), 1);

    // Shrinking keeps the current cell and the selection inside the grid.
    g.select(9, 3, 7, 2);
    g.setRows(8);
    g.setCols(3);
    EXPECT_EQ(g.Row(), 7);
    EXPECT_EQ(g.RowSel(), 7);
    EXPECT_EQ(g.Col(), 2);
    EXPECT_EQ(g.ColSel(), 2);

    // No rows: no current cell, and the current cell's text is out of range.
    g.setRows(0);
    // With no rows the current row is -1, so calls on the current cell raise 9; adding a row makes
    // row 0 current again.
    EXPECT_EQ(g.Row(), -1);
    EXPECT_EQ(NumeroDeError([&] { g.Text(); }), 9);
    EXPECT_EQ(NumeroDeError([&] { g.setCellFontBold(true); }), 9);
    g.setRows(1);
    EXPECT_EQ(g.Row(), 0);
}

TEST(GridModel, MergedRunsOfEqualNeighbours)
{
    struct Caso {
        const char *nombre;
        int modo;
        bool combinada;
        int columnasFijas;
        QStringList textos;
        Tramos esperados;
    };
    // The line break inside the title does not stop equal cells from merging.
    const QString t = QStringLiteral("TÍTULO\r\nCALCULOS PARA ESPESOR IDEAL");
    // Each Tramo is a first column and a count. A run needs at least two equal neighbours, so
    // single cells give no entry. With one fixed column the fixed cell stays apart and cells 1..3
    // give {1,3}. Under MergeFixedOnly with two fixed columns, only columns 0..1 merge in data row
    // 1.
    const std::vector<Caso> casos = {
        {"title row", GridModel::MergeFree, true, 0, {t, t, t, t}, {{0, 4}}},
        {"row not merged", GridModel::MergeFree, false, 0, {t, t, t, t}, {}},
        {"grid not merging", GridModel::MergeNever, true, 0, {t, t, t, t}, {}},
        {"two runs", GridModel::MergeFree, true, 0, {"A", "A", "B", "B"}, {{0, 2}, {2, 2}}},
        {"only neighbours", GridModel::MergeFree, true, 0, {"A", "B", "A", "A"}, {{2, 2}}},
        {"all different", GridModel::MergeFree, true, 0, {"A", "B", "C", "D"}, {}},
        {"empty cells are equal", GridModel::MergeFree, true, 0, {"A", "", "", "D"}, {{1, 2}}},
        {"case matters", GridModel::MergeFree, true, 0, {"Exacto", "EXACTO", "x", "y"}, {}},
        {"fixed column apart", GridModel::MergeFree, true, 1, {t, t, t, t}, {{1, 3}}},
        {"fixed only, data row", GridModel::MergeFixedOnly, true, 2, {t, t, t, t}, {{0, 2}}},
        {"restrict rows", GridModel::MergeRestrictRows, true, 0, {"A", "A", "A", "B"}, {{0, 3}}},
    };
    for (const Caso &caso : casos) {
        GridModel g;
        g.setCols(4);
        g.setRows(2);
        g.setFixedCols(caso.columnasFijas);
        g.setMergeCells(caso.modo);
        g.setMergeRow(1, caso.combinada);
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(1, c, caso.textos.at(c));
        EXPECT_EQ(g.MergedRuns(1), caso.esperados) << caso.nombre;
    }

    // Fixed-only merging joins the cells of a fixed row.
    GridModel g;
    // Row 0 is a fixed row here, so MergeFixedOnly merges all three of its columns.
    g.setCols(3);
    g.setRows(2);
    g.setFixedRows(1);
    g.setMergeCells(GridModel::MergeFixedOnly);
    g.setMergeRow(0, true);
    for (int c = 0; c < 3; ++c)
        g.setTextMatrix(0, c, QStringLiteral("X"));
    EXPECT_EQ(g.MergedRuns(0), (Tramos{{0, 3}}));
}

TEST(GridModel, FormatStringSetsHeadersAlignmentAndWidths)
{
    GridModel g;
    g.setFont(QFont(QStringLiteral("Courier New"), 10));
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setRows(1);
    // Each field between | bars is a header. A leading ^ centres its column and is dropped from
    // the text, while the surrounding spaces stay in the header.
    const QString formato = QStringLiteral("^ Código |^ Descripción |^ Emisividad |^ Temperatura (°F) ");
    g.setFormatString(formato);

    EXPECT_EQ(g.FormatString(), formato);
    EXPECT_EQ(g.Cols(), 4);
    EXPECT_EQ(g.Rows(), 1);
    const QStringList cabeceras = {QStringLiteral(" Código "), QStringLiteral(" Descripción "),
                                   QStringLiteral(" Emisividad "), QStringLiteral(" Temperatura (°F) ")};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.TextMatrix(0, c), cabeceras.at(c));
        EXPECT_EQ(g.ColAlignment(c), GridModel::AlignCenterCenter);
        // As wide as its text, with a little room.
        const int ancho = PixelesATwips(QFontMetrics(g.Font()).horizontalAdvance(cabeceras.at(c)));
        // The width is the header's text width in the grid font plus at most 240 twips (16
        // pixels).
        EXPECT_GE(g.ColWidth(c), ancho) << c;
        EXPECT_LE(g.ColWidth(c), ancho + 240) << c;
    }
    // Courier is fixed pitch: 8 characters against 18.
    EXPECT_LT(g.ColWidth(0), g.ColWidth(3));

    // Other alignment marks; a column without one keeps its alignment, and
    // the grid keeps columns the string does not name.
    GridModel h;
    h.setCols(4);
    h.setColAlignment(2, GridModel::AlignLeftTop);
    // < gives AlignLeftCenter and > gives AlignRightCenter; each header is written to row 0
    // without its mark.
    h.setFormatString(QStringLiteral("<Nombre|>Valor|Unidad"));
    EXPECT_EQ(h.Cols(), 4);
    EXPECT_EQ(h.ColAlignment(0), GridModel::AlignLeftCenter);
    EXPECT_EQ(h.ColAlignment(1), GridModel::AlignRightCenter);
    EXPECT_EQ(h.ColAlignment(2), GridModel::AlignLeftTop);
    EXPECT_EQ(h.TextMatrix(0, 0), QStringLiteral("Nombre"));
    EXPECT_EQ(h.TextMatrix(0, 1), QStringLiteral("Valor"));
    EXPECT_EQ(h.TextMatrix(0, 2), QStringLiteral("Unidad"));
    EXPECT_EQ(h.ColWidth(3), GridModel::AnchoPredeterminado);

    // A grid without rows gets its header row.
    GridModel vacio;
    // setFormatString on a grid of zero rows adds row 0 for the headers.
    vacio.setRows(0);
    vacio.setFormatString(QStringLiteral("^A|^B"));
    EXPECT_EQ(vacio.Rows(), 1);
    EXPECT_EQ(vacio.TextMatrix(0, 1), QStringLiteral("B"));
}

TEST(GridModel, ClearEmptiesCellsAndKeepsTheRest)
{
    GridModel g;
    g.setRows(3);
    g.setCols(2);
    g.setTextMatrix(1, 1, QStringLiteral("x"));
    g.setCellBackColor(1, 1, Qt::red);
    g.setCellFontBold(1, 1, true);
    g.setCellAlignment(1, 1, GridModel::AlignLeftTop);
    g.setRowData(1, -1);
    g.setMergeRow(2, true);
    g.setColWidth(1, 2000);
    g.setRowHeight(2, 600);
    g.setTag(QStringLiteral(".;A;"));
    g.setRow(2);

    // Clear empties text and per-cell style, with alignment back to General. It leaves the size,
    // row data, merge flags, widths, heights, Tag and current row as they were.
    g.Clear();
    EXPECT_EQ(g.TextMatrix(1, 1), QString());
    EXPECT_FALSE(g.CellBackColor(1, 1).isValid());
    EXPECT_FALSE(g.CellFontBold(1, 1));
    EXPECT_EQ(g.CellAlignment(1, 1), GridModel::AlignGeneral);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.RowData(1), -1);
    EXPECT_TRUE(g.MergeRow(2));
    EXPECT_EQ(g.ColWidth(1), 2000);
    EXPECT_EQ(g.RowHeight(2), 600);
    EXPECT_EQ(g.Tag(), QStringLiteral(".;A;"));
    EXPECT_EQ(g.Row(), 2);
}

TEST(GridModel, EveryChangeIsSignalled)
{
    GridModel g;
    QSignalSpy espia(&g, &GridModel::changed);
    g.setTextMatrix(0, 0, QStringLiteral("a"));
    g.setRows(5);
    g.setMergeRow(1, true);
    g.setCellForeColor(0, 1, Qt::blue);
    // Four changes of different kinds give a count of four.
    EXPECT_EQ(espia.count(), 4);
    // A failed change says nothing.
    EXPECT_EQ(NumeroDeError([&] { g.setTextMatrix(9, 0, QString()); }), 9);
    // The out-of-range write raised before emitting, so the count stays at 4.
    EXPECT_EQ(espia.count(), 4);
}
