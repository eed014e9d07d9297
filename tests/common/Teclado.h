#pragma once
// Typing in tests. QTest::keyClicks cannot type characters outside ASCII in
// this Qt version; Escribir sends each character as its own key event.
#include <QString>

class QWidget;

namespace prueba {
void Escribir(QWidget *widget, const QString &texto);
// Drags a text onto the widget and drops it near its right edge, as a drop
// from another program does (enter, move, drop).
void Soltar(QWidget *widget, const QString &texto);
}
