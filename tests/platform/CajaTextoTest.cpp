// Rules put on a text box: whatever the user puts in (typing, a paste from
// the keyboard or the context menu, a drop) is judged as typed characters,
// with the box's maximum length; text the program writes is kept whole.
#include "platform/CajaTexto.h"

#include "common/Teclado.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Digits anywhere; a point is typed as "0." into an empty box and refused
// when the box already holds one (the shape of the program's number rules).
std::optional<CajaTexto::Estado> Numero(const CajaTexto::Estado &antes, QChar c)
{
    if (c.isDigit())
        return CajaTexto::Teclear(antes, QString(c));
    if (c == u'.' || c == u',') {
        if (antes.Texto.contains(u'.'))
            return std::nullopt;
        return CajaTexto::Teclear(antes, antes.Texto.isEmpty() ? QStringLiteral("0.") : QStringLiteral("."));
    }
    return std::nullopt;
}

}  // namespace

TEST(CajaTexto, TypedTextReplacesTheSelection)
{
    const CajaTexto::Estado e = CajaTexto::Teclear({QStringLiteral("12345"), 1, 3}, QStringLiteral("-"));
    EXPECT_EQ(e.Texto, QStringLiteral("1-5"));
    EXPECT_EQ(e.Inicio, 2);
    EXPECT_EQ(e.Largo, 0);
}

TEST(CajaTexto, PastesAndDropsFollowTheRulesAndTheMaximum)
{
    QLineEdit caja;
    CajaTexto::AplicarReglas(&caja, 6, Numero);
    caja.show();
    caja.setFocus();

    struct Caso {
        const char *antes;
        int inicio, largo;  // selection before the paste
        const char *pegado;
        const char *despues;
    } casos[] = {
        {"", 0, 0, "12a", ""},           // a letter refuses the whole paste
        {"", 0, 0, "1,5", "1.5"},        // the comma is typed as a point
        {"", 0, 0, ".5", "0.5"},         // as typed into an empty box
        {"12", 1, 0, "34", "1342"},      // in the middle
        {"1.5", 0, 3, "2.25", "2.25"},   // over a selection holding the point
        {"1.5", 3, 0, ".2", "1.5"},      // a second point
        {"1234", 4, 0, "567", "1234"},   // beyond the maximum
        {"1234", 0, 4, "654321", "654321"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pegado);
        caja.setText(QString::fromUtf8(c.antes));
        caja.setSelection(c.inicio, c.largo);
        if (c.largo == 0)
            caja.setCursorPosition(c.inicio);
        QApplication::clipboard()->setText(QString::fromUtf8(c.pegado));
        caja.paste();  // the context menu's "Paste"
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.despues));
    }

    // Ctrl+V and a drop are judged the same way.
    caja.setText(QString());
    QApplication::clipboard()->setText(QStringLiteral("x9"));
    QTest::keyClick(&caja, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(caja.text(), QString());
    QTest::keyClicks(&caja, QStringLiteral("7a"));
    EXPECT_EQ(caja.text(), QStringLiteral("7"));
    prueba::Soltar(&caja, QStringLiteral("25"));
    EXPECT_EQ(caja.text(), QStringLiteral("725"));
    prueba::Soltar(&caja, QStringLiteral("-1"));
    EXPECT_EQ(caja.text(), QStringLiteral("725"));
    prueba::Soltar(&caja, QStringLiteral("5"));
    EXPECT_EQ(caja.text(), QStringLiteral("7255"));
}

TEST(CajaTexto, ProgramTextIsKeptWholeAndTheRulesStillHoldAfterIt)
{
    QLineEdit caja;
    CajaTexto::AplicarReglas(&caja, 5, Numero);
    caja.show();
    caja.setFocus();
    caja.setText(QStringLiteral("-1234567.5"));
    EXPECT_EQ(caja.text(), QStringLiteral("-1234567.5"));
    // Shortening works; growing beyond the maximum or a letter does not.
    caja.setCursorPosition(caja.text().size());
    QTest::keyClick(&caja, Qt::Key_Backspace);
    EXPECT_EQ(caja.text(), QStringLiteral("-1234567."));
    QTest::keyClicks(&caja, QStringLiteral("9"));
    EXPECT_EQ(caja.text(), QStringLiteral("-1234567."));
    QApplication::clipboard()->setText(QStringLiteral("a"));
    caja.paste();
    EXPECT_EQ(caja.text(), QStringLiteral("-1234567."));

}

TEST(CajaTexto, AnUndoTheRulesRefuseLeavesThemInForce)
{
    // A rule that changes meanwhile (as a minus does with the unit of its
    // row): the undo brings back a text the rule now refuses, which the box
    // cannot undo; the next refused edit then goes back to the last good text.
    bool menos = true;
    QLineEdit caja;
    CajaTexto::AplicarReglas(&caja, 10, [&menos](const CajaTexto::Estado &antes, QChar c) {
        if (c.isDigit() || (c == u'-' && menos && antes.Inicio == 0))
            return std::optional<CajaTexto::Estado>(CajaTexto::Teclear(antes, QString(c)));
        return std::optional<CajaTexto::Estado>();
    });
    caja.show();
    caja.setFocus();
    QTest::keyClicks(&caja, QStringLiteral("-5"));
    caja.selectAll();
    QTest::keyClicks(&caja, QStringLiteral("3"));
    EXPECT_EQ(caja.text(), QStringLiteral("3"));
    menos = false;
    caja.undo();
    ASSERT_EQ(caja.text(), QStringLiteral("-5"));
    QApplication::clipboard()->setText(QStringLiteral("x"));
    caja.paste();
    EXPECT_FALSE(caja.text().contains(u'x'));
    QTest::keyClicks(&caja, QStringLiteral("y7"));
    EXPECT_FALSE(caja.text().contains(u'y'));
    EXPECT_TRUE(caja.text().endsWith(u'7'));
}

TEST(CajaTexto, AClickIntoTheBoxSelectsItsText)
{
    QWidget ventana;
    auto *otra = new QLineEdit(&ventana);
    auto *caja = new QLineEdit(&ventana);
    caja->move(0, 40);
    CajaTexto::SeleccionarAlEntrar(caja);
    caja->setText(QStringLiteral("100"));
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    otra->setFocus();
    QTest::mouseClick(caja, Qt::LeftButton, Qt::NoModifier, QPoint(caja->width() - 3, caja->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(caja->hasFocus());
    EXPECT_EQ(caja->selectedText(), QStringLiteral("100"));
    QTest::keyClicks(caja, QStringLiteral("80"));
    EXPECT_EQ(caja->text(), QStringLiteral("80"));
}
