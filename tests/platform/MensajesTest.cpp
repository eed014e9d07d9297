/*
 * Tests the message and input boxes: the buttons and default answer derived from a style word,
 * answers scripted through Guion, the help button, and outside text shown as plain text. While
 * Guion is on, boxes take queued answers in order and each box is recorded in Mostrados. Tests
 * that need the real dialog switch Guion off with Activar(false). They then drive the box from a
 * zero-delay timer that runs inside the dialog's modal loop. Guion is switched back on afterwards.
 */
#include "platform/Ayuda.h"
#include "platform/Mensajes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <gtest/gtest.h>

TEST(Mensajes, ButtonSetsAndDefaults)
{
    // Each case holds the style flags, the expected buttons in order, and the expected default
    // answer. In the last case vbDefaultButton3 names a button that RetryCancel lacks, and the
    // default stays on the first button, vbRetry.
    struct Caso { int estilo; QList<int> botones; int predeterminada; } casos[] = {
        {vb::vbOKOnly, {vb::vbOK}, vb::vbOK},
        {vb::vbOKCancel | vb::vbInformation, {vb::vbOK, vb::vbCancel}, vb::vbOK},
        {vb::vbYesNoCancel | vb::vbDefaultButton3, {vb::vbYes, vb::vbNo, vb::vbCancel}, vb::vbCancel},
        {vb::vbYesNo | vb::vbDefaultButton2, {vb::vbYes, vb::vbNo}, vb::vbNo},
        {vb::vbAbortRetryIgnore, {vb::vbAbort, vb::vbRetry, vb::vbIgnore}, vb::vbAbort},
        {vb::vbRetryCancel | vb::vbDefaultButton3, {vb::vbRetry, vb::vbCancel}, vb::vbRetry},  // no third button
    };
    for (const auto &c : casos) {
        EXPECT_EQ(BotonesDeEstilo(c.estilo), c.botones) << c.estilo;
        EXPECT_EQ(RespuestaPredeterminada(c.estilo), c.predeterminada) << c.estilo;
    }
    // Button captions are Spanish, so vbOK reads "Aceptar", not "OK".
    EXPECT_EQ(TextoBoton(vb::vbYes), QStringLiteral("Sí"));
    EXPECT_EQ(TextoBoton(vb::vbCancel), QStringLiteral("Cancelar"));
    EXPECT_EQ(TextoBoton(vb::vbOK), QStringLiteral("Aceptar"));
}

TEST(Mensajes, ScriptedAnswersAreRecorded)
{
    // Clears any queued answers and records left by earlier tests, so that Mostrados below holds
    // only this test's boxes.
    Guion::Limpiar();
    // A box given no title of its own takes this application title, as m[0] checks.
    setTituloAplicacion(QStringLiteral("Titulo"));
    Guion::Responder(vb::vbNo);
    Guion::Responder(vb::vbOK);  // not a button of the next box: skipped
    EXPECT_EQ(MsgBox(QStringLiteral("¿Seguro?"), vb::vbYesNo | vb::vbQuestion), vb::vbNo);
    // The expected vbNo is also the default that vbDefaultButton2 picks for a YesNo box.
    EXPECT_EQ(MsgBox(QStringLiteral("Otra"), vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Propio")), vb::vbNo);
    Guion::ResponderTexto(QStringLiteral("texto"));
    // The true flag scripts a cancelled input: the second InputBox returns an empty string even
    // though its default text is "x".
    Guion::ResponderTexto(QString(), true);
    EXPECT_EQ(InputBox(QStringLiteral("Escriba")), QStringLiteral("texto"));
    EXPECT_EQ(InputBox(QStringLiteral("Escriba"), QString(), QStringLiteral("x")), QString());
    const auto m = Guion::Mostrados();
    // Four records in call order: two message boxes, then two input boxes, which carry entrada
    // set.
    ASSERT_EQ(m.size(), 4);
    EXPECT_EQ(m[0].titulo, QStringLiteral("Titulo"));
    EXPECT_EQ(m[1].titulo, QStringLiteral("Propio"));
    EXPECT_TRUE(m[2].entrada);
}

TEST(Mensajes, HelpButtonOpensHelpWithoutClosingTheBox)
{
    // The help file holds anchor ctx120, matching the context number 120 passed to MsgBox below.
    QTemporaryDir dir;
    const QString ayuda = dir.filePath(QStringLiteral("Tesmora.html"));
    QFile f(ayuda);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html><body><a id='ctx120'>x</a></body></html>");
    f.close();
    Guion::Activar(false);
    bool seguiaAbierta = false;
    QStringList botones;
    // A zero-delay timer fires only once MsgBox's modal loop is running, so activeModalWidget is
    // the box itself.
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        QPushButton *ayudaBoton = nullptr, *cancelar = nullptr;
        for (QAbstractButton *b : caja->buttons()) {
            botones << b->text();
            if (b->text() == QStringLiteral("Ayuda"))
                ayudaBoton = qobject_cast<QPushButton *>(b);
            if (b->text() == QStringLiteral("Cancelar"))
                cancelar = qobject_cast<QPushButton *>(b);
        }
        ASSERT_TRUE(ayudaBoton && cancelar);
        ayudaBoton->click();
        // Read right after Help is clicked: the box must still be visible, because Help opens the
        // help and does not answer.
        seguiaAbierta = caja->isVisible();
        cancelar->click();
    });
    // vbMsgBoxHelpButton adds the Help button. The last two arguments give the help file and the
    // context that Help opens.
    const int r = MsgBox(QStringLiteral("Mensaje"), vb::vbOKCancel | vb::vbMsgBoxHelpButton, QString(), ayuda, 120);
    Guion::Activar(true);
    EXPECT_EQ(r, vb::vbCancel);
    EXPECT_TRUE(seguiaAbierta);
    EXPECT_TRUE(botones.contains(QStringLiteral("Aceptar")));
    // The help address is the file followed by "#ctx" and the context number.
    EXPECT_TRUE(Ayuda::UltimaDireccion().endsWith(QStringLiteral("Tesmora.html#ctx120")));
}

TEST(Mensajes, TextsFromOutsideAreShownAsPlainText)
{
    // A line of a project file with markup and a link.
    const QString texto = QStringLiteral("Expresión Desconocida: <b>negrita</b> <a href=\"http://example.com\">clic</a>");
    Guion::Activar(false);
    // Starts as RichText, so the check fails if no label with the exact text is found.
    Qt::TextFormat formato = Qt::RichText;
    QString mostrado;
    QTimer::singleShot(0, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_TRUE(caja);
        for (QLabel *l : caja->findChildren<QLabel *>())
            if (l->text() == texto) {
                mostrado = l->text();
                formato = l->textFormat();
            }
        // Any button closes the box and lets MsgBox return.
        caja->buttons().first()->click();
    });
    MsgBox(texto, vb::vbOKOnly | vb::vbExclamation);
    // PlainText means the bold tags and the link appear literally and the link cannot be followed.
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(mostrado, texto);

    Qt::TextFormat formatoEntrada = Qt::RichText;
    QTimer::singleShot(0, [&] {
        auto *dialogo = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialogo);
        for (QLabel *l : dialogo->findChildren<QLabel *>())
            if (l->text() == texto)
                formatoEntrada = l->textFormat();
        // reject closes the input dialog the same way a cancel would, so InputBox returns.
        dialogo->reject();
    });
    InputBox(texto);
    Guion::Activar(true);
    EXPECT_EQ(formatoEntrada, Qt::PlainText);
}
