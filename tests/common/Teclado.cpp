/*
 * Simulated user input for widget tests: typing text one key event per character, or dropping
 * plain text through the full drag sequence.
 */
#include "common/Teclado.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

namespace prueba {

void Escribir(QWidget *widget, const QString &texto)
{
    for (QChar c : texto) {
        // Printable ASCII uses keyClick with its Latin-1 char; any other character, such as ñ, is
        // sent as a press and a release that carry the character as text with no key code.
        if (c.unicode() < 128 && c.unicode() >= 32) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::KeyAction::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::KeyAction::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

void Soltar(QWidget *widget, const QString &texto)
{
    QMimeData datos;
    datos.setText(texto);
    const QPoint punto(widget->width() - 2, widget->height() / 2);
    QDragEnterEvent entra(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &entra);
    QDragMoveEvent mueve(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &mueve);
    QDropEvent suelta(punto, Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &suelta);
}

}  // namespace prueba
