// Pasting into the program's several-line boxes on a real X server, where
// the clipboard and the primary selection belong to whoever owns them and
// may belong to nobody at all (a fresh X session). The offscreen platform
// keeps a clipboard of its own and never shows what happens then.
//
// Every several-line box of the program is found in its window: the three
// boxes of the report header, the description of the material editor and the
// expression of the compound unit converter.
#include "catalogue/frmInsertarMaterial.h"
#include "platform/CajaVariasLineas.h"
#include "platform/Mensajes.h"
#include "reports/frmEncabezadoInformes.h"
#include "units/frmConvertidorUnidadesPersonalizado.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The ways a user pastes into a box.
enum class Forma { CtrlV, ShiftInsert, MenuContextual, BotonCentral };

const char *Nombre(Forma f)
{
    switch (f) {
    case Forma::CtrlV: return "Ctrl+V";
    case Forma::ShiftInsert: return "Shift+Insert";
    case Forma::MenuContextual: return "menú contextual";
    case Forma::BotonCentral: return "botón central";
    }
    return "";
}

// Nothing owns the clipboard nor the primary selection: what a fresh X
// session has. The program gives up what it owns, and the X server is told.
void VaciarPortapapeles()
{
    QClipboard *p = QGuiApplication::clipboard();
    p->clear(QClipboard::Clipboard);
    if (p->supportsSelection())
        p->clear(QClipboard::Selection);
    QCoreApplication::processEvents();
}

// The paste action of the box's context menu, opened as a right click opens
// it, triggered when the menu offers it; returns whether it was enabled.
bool PegarDesdeMenu(QPlainTextEdit *caja)
{
    const QPoint punto = caja->viewport()->rect().center();
    QContextMenuEvent evento(QContextMenuEvent::Mouse, punto, caja->viewport()->mapToGlobal(punto));
    QApplication::sendEvent(caja->viewport(), &evento);
    const bool abierto = QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    EXPECT_TRUE(abierto && menu) << "no context menu";
    if (!menu)
        return false;
    bool habilitada = false;
    for (QAction *a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste")) {
            habilitada = a->isEnabled();
            if (habilitada)
                a->trigger();
        }
    menu->close();
    return habilitada;
}

void Pegar(QPlainTextEdit *caja, Forma forma)
{
    caja->setFocus();
    switch (forma) {
    case Forma::CtrlV: QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier); break;
    case Forma::ShiftInsert: QTest::keyClick(caja, Qt::Key_Insert, Qt::ShiftModifier); break;
    case Forma::MenuContextual:
        if (!PegarDesdeMenu(caja))  // offered or not, the action's own slot is safe too
            caja->paste();
        break;
    case Forma::BotonCentral:
        QTest::mouseClick(caja->viewport(), Qt::MiddleButton, {}, caja->viewport()->rect().center());
        break;
    }
    QCoreApplication::processEvents();
}

// The program's windows with several-line boxes, open, and those boxes.
class CajasDelPrograma : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        Guion::Activar(true);
        encabezado = new frmEncabezadoInformes;
        editor = new frmInsertarMaterial;
        convertidor = new frmConvertidorUnidadesPersonalizado;
        for (QWidget *w : std::initializer_list<QWidget *>{encabezado, editor, convertidor}) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        for (QWidget *w : std::initializer_list<QWidget *>{encabezado, editor, convertidor})
            for (QPlainTextEdit *c : w->findChildren<QPlainTextEdit *>())
                cajas.append({w, c});
    }
    void TearDown() override
    {
        for (Formulario *f : std::initializer_list<Formulario *>{encabezado, editor, convertidor})
            if (f)
                f->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Guion::Limpiar();
    }
    // Every several-line box, with its text before the paste.
    void ParaCadaCaja(const std::function<void(QWidget *ventana, QPlainTextEdit *caja)> &f)
    {
        for (const auto &[ventana, caja] : cajas) {
            SCOPED_TRACE(ventana->objectName().toStdString() + "." + caja->objectName().toStdString());
            f(ventana, caja);
        }
    }

    QPointer<frmEncabezadoInformes> encabezado;
    QPointer<frmInsertarMaterial> editor;
    QPointer<frmConvertidorUnidadesPersonalizado> convertidor;
    QList<std::pair<QWidget *, QPlainTextEdit *>> cajas;
};

}  // namespace

TEST(ServidorX, TheseTestsRunOnARealXServer)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "run under Xvfb with QT_QPA_PLATFORM=xcb";
    EXPECT_TRUE(QGuiApplication::clipboard()->supportsSelection());
}

TEST_F(CajasDelPrograma, EverySeveralLineBoxIsTheGuardedOne)
{
    // Three header boxes, the description and the expression; no other
    // several-line box in these windows.
    ASSERT_EQ(cajas.size(), 5);
    for (const auto &[ventana, caja] : cajas)
        EXPECT_TRUE(qobject_cast<CajaVariasLineas *>(caja)) << caja->objectName().toStdString();
    for (QWidget *w : std::initializer_list<QWidget *>{encabezado, editor, convertidor})
        EXPECT_TRUE(w->findChildren<QTextEdit *>().isEmpty());
}

TEST_F(CajasDelPrograma, APasteWithNothingOnTheClipboardDoesNothingAndTheProgramLives)
{
    for (Forma forma : {Forma::CtrlV, Forma::ShiftInsert, Forma::MenuContextual, Forma::BotonCentral}) {
        SCOPED_TRACE(Nombre(forma));
        ParaCadaCaja([&](QWidget *, QPlainTextEdit *caja) {
            if (!caja->isReadOnly())
                caja->setPlainText(QStringLiteral("ANTES"));
            const QString antes = caja->toPlainText();
            caja->setFocus();
            QCoreApplication::processEvents();
            VaciarPortapapeles();
            ASSERT_TRUE(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
            ASSERT_TRUE(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)->formats().isEmpty())
                << "the clipboard still has an owner";
            Pegar(caja, forma);
            EXPECT_EQ(caja->toPlainText(), antes);
        });
    }
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
}

TEST_F(CajasDelPrograma, APasteOfDataWithoutTextDoesNothing)
{
    ParaCadaCaja([&](QWidget *, QPlainTextEdit *caja) {
        if (caja->isReadOnly())
            return;
        caja->setPlainText(QStringLiteral("ANTES"));
        QImage imagen(8, 8, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        auto *datos = new QMimeData;
        datos->setImageData(imagen);
        QGuiApplication::clipboard()->setMimeData(datos);
        QCoreApplication::processEvents();
        Pegar(caja, Forma::CtrlV);
        EXPECT_EQ(caja->toPlainText(), QStringLiteral("ANTES"));
    });
}

TEST_F(CajasDelPrograma, APasteWithTextGoesThroughTheBoxsOwnRules)
{
    // The description is kept in capitals; the expression takes nothing.
    const QString pegado = QStringLiteral("acme s.a.");
    for (Forma forma : {Forma::CtrlV, Forma::ShiftInsert, Forma::BotonCentral}) {
        SCOPED_TRACE(Nombre(forma));
        ParaCadaCaja([&](QWidget *ventana, QPlainTextEdit *caja) {
            const QString antes = caja->toPlainText();
            if (!caja->isReadOnly())
                caja->clear();
            caja->setFocus();
            QCoreApplication::processEvents();
            QClipboard *p = QGuiApplication::clipboard();
            p->setText(pegado, forma == Forma::BotonCentral ? QClipboard::Selection : QClipboard::Clipboard);
            QCoreApplication::processEvents();
            Pegar(caja, forma);
            if (ventana == convertidor)
                EXPECT_EQ(caja->toPlainText(), antes);
            else if (ventana == editor)
                EXPECT_EQ(caja->toPlainText(), QStringLiteral("ACME S.A."));
            else
                EXPECT_EQ(caja->toPlainText(), QStringLiteral("acme s.a."));
        });
    }
}
