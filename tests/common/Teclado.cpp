#include "common/Teclado.h"

#include <QTest>
#include <QWidget>

namespace prueba {

void Escribir(QWidget *widget, const QString &texto)
{
    for (QChar c : texto) {
        if (c.unicode() < 128 && c.unicode() >= 32) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::KeyAction::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::KeyAction::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

}  // namespace prueba
