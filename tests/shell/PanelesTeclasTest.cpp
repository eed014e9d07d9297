#include "shell/PanelesTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

using namespace PanelesTeclas;

TEST(PanelesTeclas, APanelIsInTheNormalTextColourWhileOnAndInTheDisabledOneWhileOff)
{
    QPalette paleta;
    paleta.setColor(QPalette::Active, QPalette::WindowText, QColor(10, 20, 30));
    paleta.setColor(QPalette::Inactive, QPalette::WindowText, QColor(10, 20, 30));
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, QColor(150, 150, 150));
    EXPECT_EQ(ColorPanel(true, paleta), QColor(10, 20, 30));
    EXPECT_EQ(ColorPanel(false, paleta), QColor(150, 150, 150));
}

TEST(PanelesTeclas, WithoutSystemStatesTheLockKeysSeenTurnTheirStates)
{
    Seguimiento s(std::nullopt);
    EXPECT_FALSE(s.DelSistema());
    EXPECT_EQ(s.estado(), Estado{});
    struct Caso {
        int tecla;
        Estado despues;
        bool cambia;
    } casos[] = {
        {Qt::Key_CapsLock, {false, true, false}, true},
        {Qt::Key_NumLock, {true, true, false}, true},
        {Qt::Key_Insert, {true, true, true}, true},
        {Qt::Key_A, {true, true, true}, false},
        {Qt::Key_Shift, {true, true, true}, false},
        {Qt::Key_CapsLock, {true, false, true}, true},
        {Qt::Key_Insert, {true, false, false}, true},
        {Qt::Key_NumLock, {false, false, false}, true},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(s.Pulsada(c.tecla), c.cambia) << c.tecla;
        EXPECT_EQ(s.estado(), c.despues) << c.tecla;
    }
    // No reading keeps what the keys made.
    EXPECT_FALSE(s.Leida(std::nullopt));
}

TEST(PanelesTeclas, SystemStatesRuleTheLockKeysAndInsertStaysTheProgramsToggle)
{
    // Num Lock on at start, as the keyboard has it.
    Seguimiento s(BloqueosTeclado{true, false});
    EXPECT_TRUE(s.DelSistema());
    EXPECT_EQ(s.estado(), (Estado{true, false, false}));
    // A lock key seen by the program does not turn the state by itself: the
    // next reading says what the keyboard did.
    EXPECT_FALSE(s.Pulsada(Qt::Key_CapsLock));
    EXPECT_FALSE(s.Pulsada(Qt::Key_NumLock));
    EXPECT_EQ(s.estado(), (Estado{true, false, false}));
    EXPECT_TRUE(s.Leida(BloqueosTeclado{true, true}));
    EXPECT_EQ(s.estado(), (Estado{true, true, false}));
    EXPECT_FALSE(s.Leida(BloqueosTeclado{true, true}));
    EXPECT_FALSE(s.Leida(std::nullopt));
    EXPECT_EQ(s.estado(), (Estado{true, true, false}));
    EXPECT_TRUE(s.Pulsada(Qt::Key_Insert));
    EXPECT_TRUE(s.estado().Insertar);
    // A reading never touches Insert.
    EXPECT_TRUE(s.Leida(BloqueosTeclado{false, false}));
    EXPECT_EQ(s.estado(), (Estado{false, false, true}));
}

namespace {
// Sends a key event to a window, as the platform does.
void Tecla(QWindow *ventana, QEvent::Type tipo, Qt::Key tecla, bool repetida = false)
{
    QKeyEvent e(tipo, tecla, Qt::NoModifier, QString(), repetida);
    QApplication::sendEvent(ventana, &e);
}
}  // namespace

TEST(PanelesTeclas, TheWatcherReadsTheKeyboardAtStartAfterALockKeyAndWithinASecond)
{
    BloqueosTeclado teclado{false, true};
    int lecturas = 0;
    QWidget ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    VigilanteTeclas vigilante(nullptr, [&] {
        ++lecturas;
        return std::optional<BloqueosTeclado>(teclado);
    });
    int cambios = 0;
    QObject::connect(&vigilante, &VigilanteTeclas::Cambiado, [&] { ++cambios; });
    EXPECT_EQ(vigilante.estado(), (Estado{false, true, false}));

    // Caps Lock goes off as its key comes up: read once the event is handled.
    teclado.BloqMayus = false;
    const int antes = lecturas;
    Tecla(ventana.windowHandle(), QEvent::KeyRelease, Qt::Key_CapsLock);
    EXPECT_TRUE(vigilante.estado().BloqMayus);
    QCoreApplication::processEvents();
    EXPECT_GT(lecturas, antes);
    EXPECT_FALSE(vigilante.estado().BloqMayus);
    EXPECT_EQ(cambios, 1);

    // Num Lock turned while the program sees no key (another program has the
    // focus): it shows within a second.
    teclado.BloqNum = true;
    QTRY_VERIFY_WITH_TIMEOUT(vigilante.estado().BloqNum, 1000);
    EXPECT_LE(kIntervaloLecturaMs, 1000);
    EXPECT_EQ(cambios, 2);
}

TEST(PanelesTeclas, TheWatcherCountsEachInsertPressOnceAndNoAutoRepeat)
{
    QWidget ventana;
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    VigilanteTeclas vigilante(nullptr, [] { return std::optional<BloqueosTeclado>(); });
    // A press goes to the window, then to the focused widget and its parents:
    // one press, one turn.
    QTest::keyClick(ventana.windowHandle(), Qt::Key_Insert);
    EXPECT_TRUE(vigilante.estado().Insertar);
    Tecla(ventana.windowHandle(), QEvent::KeyPress, Qt::Key_Insert, true);
    EXPECT_TRUE(vigilante.estado().Insertar);
    QTest::keyClick(ventana.windowHandle(), Qt::Key_Insert);
    EXPECT_FALSE(vigilante.estado().Insertar);
}
