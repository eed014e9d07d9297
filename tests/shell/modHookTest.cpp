/*
 * Checks modHook's wheel handling: LineasRueda turns an angle delta into whole lines, keeping the
 * remainder in the caller's accumulator. Grids registered with Enganchar scroll by those lines
 * when wheel events reach their viewport, and each Desenganchar removes one registration.
 */
#include "shell/modHook.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>
#include <gtest/gtest.h>

TEST(modHook, WholeNotchesBecomeLineScrolls)
{
    // 120 per line: 360 gives 3 and -240 gives -2, while 60 gives 0 and stays in the accumulator.
    struct Caso { int giro; int lineas; } casos[] = {{120, 1}, {360, 3}, {60, 0}, {-120, -1}, {-240, -2}, {0, 0}};
    for (const auto &c : casos) {
        int acumulado = 0;
        EXPECT_EQ(modHook::LineasRueda(acumulado, c.giro), c.lineas) << c.giro;
    }
    // Fine-resolution turns add up to a notch.
    int acumulado = 0;
    // Two 60 turns: the first gives 0 and leaves 60, the second completes a notch and brings the
    // accumulator back to 0.
    EXPECT_EQ(modHook::LineasRueda(acumulado, 60), 0);
    EXPECT_EQ(modHook::LineasRueda(acumulado, 60), 1);
    EXPECT_EQ(acumulado, 0);
}

TEST(modHook, RegisteredGridsScrollAndUnregister)
{
    QTableWidget a(100, 2), b(100, 2), c(100, 2);
    for (QTableWidget *t : {&a, &b, &c}) {
        t->resize(200, 120);
        t->show();
        modHook::Enganchar(t);
    }
    EXPECT_EQ(modHook::NumEnganches(), 3);
    // Removing the middle grid leaves the other two registered.
    modHook::Desenganchar(&b);
    EXPECT_EQ(modHook::NumEnganches(), 2);
    // A -360 vertical delta scrolls down three lines, so the scroll bar goes from 0 to 3; the +120
    // below brings it back to 2.
    QWheelEvent abajo(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -360), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.viewport(), &abajo);
    QApplication::processEvents();
    EXPECT_EQ(c.verticalScrollBar()->value(), 3);
    QWheelEvent arriba(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(c.viewport(), &arriba);
    QApplication::processEvents();
    EXPECT_EQ(c.verticalScrollBar()->value(), 2);
    modHook::Desenganchar(&a);
    modHook::Desenganchar(&c);
    EXPECT_EQ(modHook::NumEnganches(), 0);
    // A grid can be registered again after it has been removed.
    modHook::Enganchar(&b);
    EXPECT_EQ(modHook::NumEnganches(), 1);
    modHook::Desenganchar(&b);
}
