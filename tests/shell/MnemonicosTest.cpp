/*
 * Tests the mnemonic lookup. Mnemonicos::Buscar maps a letter to the control whose text marks it
 * with '&'. It skips disabled controls and reads '&&' as a plain ampersand. Inside the MDI window,
 * Alt with a letter reaches the active child's control before the menu bar.
 */
#include "Ventanillas.h"
#include "shell/Mnemonicos.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

TEST(Mnemonicos, FindsTheControlOfALetter)
{
    QWidget raiz;
    auto *capa = new QVBoxLayout(&raiz);
    auto *calcular = new QPushButton(QStringLiteral("C&alcular"));
    auto *etiqueta = new QLabel(QStringLiteral("&Temperatura Interior:"));
    auto *caja = new QLineEdit;
    etiqueta->setBuddy(caja);
    auto *apagado = new QPushButton(QStringLiteral("&Graficar"));
    apagado->setEnabled(false);
    auto *doble = new QPushButton(QStringLiteral("A && &B"));
    for (QWidget *w : {static_cast<QWidget *>(calcular), static_cast<QWidget *>(etiqueta), static_cast<QWidget *>(caja),
                       static_cast<QWidget *>(apagado), static_cast<QWidget *>(doble)})
        capa->addWidget(w);
    EXPECT_EQ(Mnemonicos::Buscar(&raiz, Qt::Key_A), calcular);
    // The label itself is returned, not its buddy.
    EXPECT_EQ(Mnemonicos::Buscar(&raiz, Qt::Key_T), etiqueta);
    EXPECT_EQ(Mnemonicos::Buscar(&raiz, Qt::Key_G), nullptr);  // disabled
    EXPECT_EQ(Mnemonicos::Buscar(&raiz, Qt::Key_B), doble);     // "&&" is a plain ampersand
    EXPECT_EQ(Mnemonicos::Buscar(&raiz, Qt::Key_Z), nullptr);
}

TEST(Mnemonicos, TheActiveChildComesBeforeTheMenuBar)
{
    // On the heap, deleted only after the child has been unloaded.
    auto *mdi = new mdiTesmora;
    mdi->show();
    QApplication::setActiveWindow(mdi);
    auto *hija = new VentanaDocumentoPrueba(QStringLiteral("Hija [1]"), QStringLiteral("0"), true);
    auto *capa = new QVBoxLayout(hija);
    auto *caja = new QLineEdit;
    auto *calcular = new QPushButton(QStringLiteral("C&alcular"));
    capa->addWidget(caja);
    capa->addWidget(calcular);
    int clics = 0;
    QObject::connect(calcular, &QPushButton::clicked, [&] { ++clics; });
    hija->Mostrar();
    caja->setFocus();
    QApplication::processEvents();
    // Alt+A must click the child's button once, open no menu popup and type nothing into the
    // focused box.
    QTest::keyClick(caja, Qt::Key_A, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(caja->text().isEmpty());
    // The child is unloaded before the main window is deleted, then deferred deletes are flushed
    // so nothing carries over into later tests.
    hija->DescargarSinPreguntar();
    delete mdi;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
