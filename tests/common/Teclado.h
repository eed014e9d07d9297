#pragma once
// Typing in tests. QTest::keyClicks cannot type characters outside ASCII in
// this Qt version; Escribir sends each character as its own key event.
#include <QString>

class QWidget;

namespace prueba {
void Escribir(QWidget *widget, const QString &texto);
}
