#include "platform/GridView.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {
class GridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vista.resize(600, 400);
        g = vista.grid();
    }

    QVariant Dato(int r, int c, int rol) const { return vista.model()->index(r, c).data(rol); }

    QPoint Centro(int r, int c) const { return vista.visualRect(vista.model()->index(r, c)).center(); }

    void Mostrar()
    {
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
    }

    GridView vista;
    GridModel *g = nullptr;
};
}

TEST_F(GridViewTest, FollowsTheModelWhenControlReturnsToTheEventLoop)
{
    EXPECT_TRUE(vista.horizontalHeader()->isHidden());
    EXPECT_TRUE(vista.verticalHeader()->isHidden());
    g->setRows(104);
    g->setCols(3);
    g->setTextMatrix(103, 2, QStringLiteral("93.46"));
    // Nothing is redrawn while the window fills the grid...
    EXPECT_EQ(vista.model()->rowCount(), 2);
    QCoreApplication::processEvents();
    // ...and all of it shows afterwards.
    EXPECT_EQ(vista.model()->rowCount(), 104);
    EXPECT_EQ(vista.model()->columnCount(), 3);
    EXPECT_EQ(Dato(103, 2, Qt::DisplayRole).toString(), QStringLiteral("93.46"));

    // Shrinking before the screen catches up reads nothing outside the grid.
    g->setRows(1);
    EXPECT_FALSE(Dato(103, 2, Qt::DisplayRole).isValid());
    vista.refresh();
    EXPECT_EQ(vista.model()->rowCount(), 1);
}

TEST_F(GridViewTest, MergedRowsShowAsOneCell)
{
    g->setRows(4);
    g->setCols(3);
    g->setMergeCells(GridModel::MergeFree);
    const QString titulo = QStringLiteral("SUPERFICIE PLANA VERTICAL\r\nCALCULOS PARA ESPESOR IDEAL");
    for (int c = 0; c < 3; ++c) {
        g->setTextMatrix(0, c, titulo);
        g->setTextMatrix(1, c, titulo); // equal texts, but the row is not merged
    }
    g->setMergeRow(0, true);
    g->setMergeRow(2, true); // merged row of different texts
    g->setTextMatrix(2, 0, QStringLiteral("A"));
    g->setTextMatrix(2, 1, QStringLiteral("B"));
    g->setTextMatrix(2, 2, QStringLiteral("B"));
    vista.refresh();

    EXPECT_EQ(vista.columnSpan(0, 0), 3);
    EXPECT_EQ(vista.columnSpan(1, 0), 1);
    EXPECT_EQ(vista.columnSpan(2, 0), 1);
    EXPECT_EQ(vista.columnSpan(2, 1), 2);
    // Both lines of a title show; the line break is not shown as a character.
    EXPECT_EQ(Dato(0, 0, Qt::DisplayRole).toString(),
              QStringLiteral("SUPERFICIE PLANA VERTICAL\nCALCULOS PARA ESPESOR IDEAL"));

    // A change of text splits the run again.
    g->setTextMatrix(0, 2, QStringLiteral("otro"));
    vista.refresh();
    EXPECT_EQ(vista.columnSpan(0, 0), 2);
    EXPECT_EQ(vista.columnSpan(0, 2), 1);
    g->setMergeCells(GridModel::MergeNever);
    vista.refresh();
    EXPECT_EQ(vista.columnSpan(0, 0), 1);
}

TEST_F(GridViewTest, CellsShowTheirColoursWeightAndAlignment)
{
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    g->setFont(courier);
    g->setRows(3);
    g->setCols(3);
    g->setFixedRows(1);
    g->setCellFontBold(1, 0, true);
    g->setCellBackColor(1, 0, QColor(192, 192, 192));
    g->setCellForeColor(1, 0, QColor(0, 0, 255));
    g->setCellAlignment(1, 0, GridModel::AlignLeftCenter);
    g->setCellAlignment(1, 1, GridModel::AlignCenterCenter);
    g->setTextMatrix(2, 1, QStringLiteral("12.5"));
    g->setTextMatrix(2, 2, QStringLiteral("plg"));
    vista.refresh();

    const QFont negrita = Dato(1, 0, Qt::FontRole).value<QFont>();
    EXPECT_TRUE(negrita.bold());
    EXPECT_EQ(negrita.family(), courier.family());
    EXPECT_FALSE(Dato(1, 1, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Dato(1, 0, Qt::BackgroundRole).value<QBrush>().color(), QColor(192, 192, 192));
    EXPECT_EQ(Dato(1, 0, Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_EQ(Dato(1, 1, Qt::BackgroundRole).value<QBrush>().color(), vista.palette().color(QPalette::Base));
    // Fixed cells look like headers.
    EXPECT_EQ(Dato(0, 1, Qt::BackgroundRole).value<QBrush>().color(), vista.palette().color(QPalette::Button));

    auto alineacion = [&](int r, int c) { return Dato(r, c, Qt::TextAlignmentRole).value<Qt::Alignment>(); };
    EXPECT_EQ(alineacion(1, 0), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(alineacion(1, 1), Qt::AlignHCenter | Qt::AlignVCenter);
    // General alignment: numbers right, texts left.
    EXPECT_EQ(alineacion(2, 1), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(alineacion(2, 2), Qt::AlignLeft | Qt::AlignVCenter);

    // Fixed cells cannot be selected; the others can.
    EXPECT_FALSE(vista.model()->flags(vista.model()->index(0, 1)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(vista.model()->flags(vista.model()->index(1, 1)) & Qt::ItemIsSelectable);
}

TEST_F(GridViewTest, SizesInTwipsBecomePixels)
{
    g->setRows(3);
    g->setCols(3);
    g->setColWidth(0, 1500);
    g->setColWidth(1, 0);
    g->setRowHeight(1, 600);
    vista.refresh();
    EXPECT_EQ(vista.columnWidth(0), 100);
    EXPECT_EQ(vista.columnWidth(1), 0);
    EXPECT_EQ(vista.columnWidth(2), TwipsAPixeles(GridModel::AnchoPredeterminado));
    EXPECT_EQ(vista.rowHeight(1), 40);
    EXPECT_EQ(vista.rowHeight(0), TwipsAPixeles(g->DefaultRowHeight()));

    // Back to the default height.
    g->setRowHeight(1, -1);
    vista.refresh();
    EXPECT_EQ(vista.rowHeight(1), TwipsAPixeles(g->DefaultRowHeight()));
}

TEST_F(GridViewTest, SelectionFollowsTheModel)
{
    g->setRows(6);
    g->setCols(4);
    g->setFixedRows(1);
    // A whole row selected the catalogue's way.
    g->setRow(3);
    g->setRowSel(3);
    g->setCol(1);
    g->setColSel(3);
    vista.refresh();

    auto *seleccion = vista.selectionModel();
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(seleccion->isSelected(vista.model()->index(3, c))) << c;
    EXPECT_FALSE(seleccion->isSelected(vista.model()->index(3, 0)));
    EXPECT_FALSE(seleccion->isSelected(vista.model()->index(2, 1)));
    // The screen's selection read back gives the same four values.
    EXPECT_EQ(g->Row(), 3);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->RowSel(), 3);
    EXPECT_EQ(g->ColSel(), 3);

    // A new size resets the table on screen; the selection stays.
    g->setRows(7);
    vista.refresh();
    EXPECT_TRUE(seleccion->isSelected(vista.model()->index(3, 2)));
}

TEST_F(GridViewTest, ClicksAndKeysSelectAndAreReported)
{
    g->setRows(6);
    g->setCols(3);
    g->setFixedRows(1);
    g->setFixedCols(1);
    Mostrar();
    vista.refresh();
    QSignalSpy clics(&vista, &GridView::cellClicked);
    QSignalSpy dobles(&vista, &GridView::cellDoubleClicked);
    QSignalSpy movimientos(&vista, &GridView::mouseMovedOver);

    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, Centro(2, 1));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->RowSel(), 2);
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics.at(0).at(0).toInt(), 2);
    EXPECT_EQ(clics.at(0).at(1).toInt(), 1);

    // Shift extends the selection: the current cell stays where it began.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, Qt::ShiftModifier, Centro(4, 2));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->RowSel(), 4);
    EXPECT_EQ(g->ColSel(), 2);
    QCoreApplication::processEvents(); // the refresh that follows changes nothing
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->RowSel(), 4);

    // A fixed cell is reported but changes nothing.
    QTest::mouseClick(vista.viewport(), Qt::LeftButton, {}, Centro(0, 2));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->RowSel(), 4);
    EXPECT_EQ(clics.count(), 3);

    // The mouse over a cell is reported with its row and column.
    QTest::mouseMove(vista.viewport(), Centro(5, 1));
    ASSERT_GE(movimientos.count(), 1);
    EXPECT_EQ(movimientos.last().at(0).toInt(), 5);
    EXPECT_EQ(movimientos.last().at(1).toInt(), 1);
    EXPECT_EQ(vista.MouseRow(), 5);
    EXPECT_EQ(vista.MouseCol(), 1);

    QTest::mouseDClick(vista.viewport(), Qt::LeftButton, {}, Centro(3, 2));
    ASSERT_EQ(dobles.count(), 1);
    EXPECT_EQ(dobles.at(0).at(0).toInt(), 3);
    EXPECT_EQ(dobles.at(0).at(1).toInt(), 2);
}

TEST_F(GridViewTest, KeysMoveTheCurrentCellUnlessTheWindowTakesThem)
{
    g->setRows(6);
    g->setCols(3);
    Mostrar();
    g->setRow(3);
    g->setCol(1);
    vista.refresh();
    QTest::keyClick(&vista, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 4);
    EXPECT_EQ(g->RowSel(), 4);
    EXPECT_EQ(g->Col(), 1);

    QList<int> teclas;
    QObject::connect(&vista, &GridView::keyPressed, [&](QKeyEvent *e) {
        teclas.append(e->key());
        if (e->key() == Qt::Key_Down || e->key() == Qt::Key_Delete)
            e->accept();
    });
    QTest::keyClick(&vista, Qt::Key_Delete);
    QTest::keyClick(&vista, Qt::Key_Down);
    QTest::keyClick(&vista, Qt::Key_Up);
    EXPECT_EQ(teclas, (QList<int>{Qt::Key_Delete, Qt::Key_Down, Qt::Key_Up}));
    // Down was taken by the window; Up was not.
    EXPECT_EQ(g->Row(), 3);
}

TEST_F(GridViewTest, ShowsAnotherModelAndSurvivesItsEnd)
{
    auto *externo = new GridModel;
    externo->setRows(5);
    externo->setCols(2);
    externo->setTextMatrix(4, 1, QStringLiteral("x"));
    vista.setGrid(externo);
    EXPECT_EQ(vista.grid(), externo);
    EXPECT_EQ(vista.model()->rowCount(), 5);
    EXPECT_EQ(Dato(4, 1, Qt::DisplayRole).toString(), QStringLiteral("x"));
    externo->setTextMatrix(4, 1, QStringLiteral("y"));
    delete externo;
    QCoreApplication::processEvents();
    vista.refresh();
    EXPECT_EQ(vista.grid(), nullptr);
    EXPECT_EQ(vista.model()->rowCount(), 0);
}

TEST_F(GridViewTest, TooltipOfTheGridShowsOverItsCells)
{
    g->setRows(3);
    g->setCols(2);
    Mostrar();
    vista.setToolTip(QStringLiteral("Material Superficie Aislamiento: Aluminio"));
    const QPoint punto = Centro(1, 1);
    QHelpEvent ayuda(QEvent::ToolTip, punto, vista.viewport()->mapToGlobal(punto));
    QApplication::sendEvent(vista.viewport(), &ayuda);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Material Superficie Aislamiento: Aluminio"));
}

namespace {
// The table that shows what is on screen at a point of the view: the view's
// own or a band of fixed cells laid over it.
QTableView *TablaEn(GridView &vista, QPoint punto)
{
    QWidget *w = vista.childAt(punto);
    return w ? qobject_cast<QTableView *>(w->parentWidget()) : nullptr;
}

// The cell on screen at a point of the view.
QModelIndex CeldaEn(GridView &vista, QPoint punto)
{
    QTableView *tabla = TablaEn(vista, punto);
    return tabla ? tabla->indexAt(tabla->viewport()->mapFrom(&vista, punto)) : QModelIndex();
}
}

TEST_F(GridViewTest, FixedRowsStayOnTopWhileTheDataScrolls)
{
    g->setRows(50);
    g->setCols(3);
    g->setFixedRows(1);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(r, c, r == 0 ? QStringLiteral("Título %1").arg(c) : QStringLiteral("%1-%2").arg(r).arg(c));
    Mostrar();
    vista.refresh();
    const QRect area = vista.viewport()->geometry();
    const int alto = vista.rowHeight(0);
    const QRect franja(area.topLeft(), QSize(area.width(), alto));
    const QImage antes = vista.grab(franja).toImage();

    QScrollBar *barra = vista.verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum());
    QCoreApplication::processEvents();
    // The view itself shows the last rows.
    ASSERT_GT(vista.rowAt(0), 1);
    EXPECT_EQ(vista.rowAt(area.height() - 1), 49);

    // The top of the viewport still shows the fixed row, drawn as before.
    const QPoint arriba = area.topLeft() + QPoint(vista.columnViewportPosition(1) + 5, alto / 2);
    QTableView *banda = TablaEn(vista, arriba);
    ASSERT_NE(banda, nullptr);
    EXPECT_NE(banda, &vista);
    EXPECT_EQ(CeldaEn(vista, arriba).row(), 0);
    EXPECT_EQ(CeldaEn(vista, arriba).data().toString(), QStringLiteral("Título 1"));
    EXPECT_EQ(vista.grab(franja).toImage(), antes);
    // Just below it the data goes on with the view's own cells.
    const QPoint debajo = area.topLeft() + QPoint(5, alto + 2);
    EXPECT_EQ(TablaEn(vista, debajo), &vista);
    EXPECT_EQ(CeldaEn(vista, debajo).row(), vista.rowAt(alto + 2));
    EXPECT_GT(CeldaEn(vista, debajo).row(), 1);

    // Clicks, double clicks and moves over the band are reported with the
    // fixed cell; the band selects nothing and never takes the focus.
    g->setRow(45);
    g->setCol(2);
    vista.refresh();
    QSignalSpy clics(&vista, &GridView::cellClicked);
    QSignalSpy dobles(&vista, &GridView::cellDoubleClicked);
    QSignalSpy movimientos(&vista, &GridView::mouseMovedOver);
    const QPoint enBanda = banda->viewport()->mapFrom(&vista, arriba);
    QTest::mouseMove(banda->viewport(), enBanda);
    ASSERT_GE(movimientos.count(), 1);
    EXPECT_EQ(movimientos.last(), (QList<QVariant>{0, 1}));
    EXPECT_EQ(vista.MouseRow(), 0);
    EXPECT_EQ(vista.MouseCol(), 1);
    QTest::mouseClick(banda->viewport(), Qt::LeftButton, {}, enBanda);
    ASSERT_EQ(clics.count(), 1);
    EXPECT_EQ(clics.at(0), (QList<QVariant>{0, 1}));
    QTest::mouseDClick(banda->viewport(), Qt::LeftButton, {}, enBanda);
    ASSERT_EQ(dobles.count(), 1);
    EXPECT_EQ(dobles.at(0), (QList<QVariant>{0, 1}));
    EXPECT_EQ(g->Row(), 45);
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(banda->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(QApplication::focusWidget(), banda);

    // The wheel over the band scrolls the data.
    const int antesRueda = barra->value();
    QWheelEvent rueda(QPointF(enBanda), QPointF(banda->viewport()->mapToGlobal(enBanda)), {}, QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(banda->viewport(), &rueda);
    EXPECT_LT(barra->value(), antesRueda);

    // A current cell near the top comes out from under the band.
    g->setRow(1);
    g->setCol(1);
    vista.refresh();
    const QRect fila1 = vista.visualRect(vista.model()->index(1, 1));
    EXPECT_GE(fila1.top(), alto);
    EXPECT_EQ(CeldaEn(vista, area.topLeft() + fila1.center()).row(), 1);

    // Without fixed rows the view shows its own top row.
    g->setFixedRows(0);
    vista.refresh();
    barra->setValue(barra->maximum());
    QCoreApplication::processEvents();
    EXPECT_EQ(TablaEn(vista, arriba), &vista);
}

TEST_F(GridViewTest, FixedColumnsStayAtTheLeftWhileTheDataScrollsSideways)
{
    g->setRows(50);
    g->setCols(30);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 30; ++c)
            g->setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
    Mostrar();
    vista.refresh();
    vista.horizontalScrollBar()->setValue(vista.horizontalScrollBar()->maximum());
    vista.verticalScrollBar()->setValue(vista.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    ASSERT_GT(vista.columnAt(0), 1);
    ASSERT_GT(vista.rowAt(0), 1);

    const QPoint origen = vista.viewport()->geometry().topLeft();
    const int ancho = vista.columnWidth(0);
    const int alto = vista.rowHeight(0);
    // Corner, band of rows, band of columns, and the data: each point shows
    // the cell the view itself shows at that height or width, with the fixed
    // row or column in place of the scrolled one.
    struct Caso {
        QPoint punto;
        int fila;    // -1: the view's own row at that height
        int columna; // -1: the view's own column at that width
    };
    const Caso casos[] = {
        {{ancho / 2, alto / 2}, 0, 0},
        {{ancho + 70, alto / 2}, 0, -1},
        {{ancho / 2, alto + 100}, -1, 0},
        {{ancho + 70, alto + 100}, -1, -1},
    };
    for (const Caso &caso : casos) {
        const QModelIndex celda = CeldaEn(vista, origen + caso.punto);
        const int fila = caso.fila >= 0 ? caso.fila : vista.rowAt(caso.punto.y());
        const int columna = caso.columna >= 0 ? caso.columna : vista.columnAt(caso.punto.x());
        EXPECT_EQ(celda.row(), fila) << caso.punto.x() << "," << caso.punto.y();
        EXPECT_EQ(celda.column(), columna) << caso.punto.x() << "," << caso.punto.y();
        EXPECT_EQ(celda.data().toString(), QStringLiteral("%1-%2").arg(fila).arg(columna));
    }

    // A current cell at the left comes out from under the band of columns.
    g->setRow(30);
    g->setCol(1);
    vista.refresh();
    EXPECT_GE(vista.visualRect(vista.model()->index(30, 1)).left(), ancho);
}

TEST_F(GridViewTest, SelectedCellsKeepTheColoursTheProgramGaveThem)
{
    // A title row with colours of its own, merged, holding the current cell
    // (as a results grid's row 0 does), and plain cells below it.
    g->setRows(3);
    g->setCols(3);
    g->setMergeCells(1);
    const QColor gris(192, 192, 192), azul(0, 0, 255);
    for (int c = 0; c < 3; ++c) {
        g->setTextMatrix(0, c, QStringLiteral("PELVANOR S.A."));
        g->setCellBackColor(0, c, gris);
        g->setCellForeColor(0, c, azul);
    }
    g->setMergeRow(0, true);
    g->setRowHeight(0, 600);
    g->setTextMatrix(1, 0, QStringLiteral("a"));
    g->select(0, 0, 0, 0);
    Mostrar();
    vista.setFocus();
    vista.refresh();
    QCoreApplication::processEvents();

    auto fondo = [this](int r, int c) {
        const QImage imagen = vista.viewport()->grab().toImage();
        const QRect celda = vista.visualRect(vista.model()->index(r, c));
        // Inside the cell, clear of its text and of the current cell's frame.
        return imagen.pixelColor(celda.right() - 8, celda.center().y()).rgb();
    };
    EXPECT_EQ(fondo(0, 0), gris.rgb());
    EXPECT_EQ(fondo(0, 2), gris.rgb());

    // Cells without colours of their own still show the selection.
    g->select(1, 0, 2, 1);
    vista.refresh();
    QCoreApplication::processEvents();
    EXPECT_NE(fondo(2, 1), vista.palette().color(QPalette::Base).rgb());
    EXPECT_EQ(fondo(1, 2), vista.palette().color(QPalette::Base).rgb());
    EXPECT_EQ(fondo(0, 0), gris.rgb());
}
