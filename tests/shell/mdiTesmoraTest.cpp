#include "Ventanillas.h"
#include "platform/Configuracion.h"
#include "platform/Mensajes.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Imagenes.h"
#include "shell/NuevaVentana.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStatusBar>
#include <QLineEdit>
#include <QTest>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {
class Principal : public ::testing::Test {
protected:
    // Clears the scripted answers left by an earlier test before the window is built.
    void SetUp() override
    {
        Guion::Limpiar();
        mdi = new mdiTesmora;
        mdi->show();
        auto &s = mdiTesmora::ServiciosRegistrados();
        // Counts print requests instead of printing, so a test can assert how many times the print
        // command reached the service.
        s.Imprimir = [this](Formulario *) { ++impresiones; };
        s.VistaPreliminar = [](Formulario *) {};
        // Makes NuevaVentanaDatos build VentanaDatosPrueba, which the tests then downcast to read
        // its counters.
        RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesPlanas"), [] { return new VentanaDatosPrueba; });
    }
    void TearDown() override
    {
        // Resets the services so the lambda that captures this fixture does not outlive it.
        mdiTesmora::ServiciosRegistrados() = {};
        // Unloads without asking, so no save question waits for an answer when a test ends with
        // changed windows.
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        // Flushes deleteLater calls so windows from this test are destroyed before the next SetUp.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Reads the enabled state of the named action.
    bool Habilitada(const char *nombre) { return mdi->Accion(QString::fromLatin1(nombre))->isEnabled(); }
    // Opens an MDI child with the given tag, then calls Actualizar so the command states are
    // recomputed for it.
    VentanaDocumentoPrueba *Hija(const QString &tag)
    {
        auto *v = new VentanaDocumentoPrueba(QStringLiteral("Hija"), tag, true);
        v->Mostrar();
        mdi->Actualizar();
        return v;
    }
    mdiTesmora *mdi = nullptr;
    int impresiones = 0;
};
}  // namespace

// A child tagged "0" only allows closing, while one tagged "1" allows saving, printing and preview
// as well; retagging it and updating disables printing again.
TEST_F(Principal, CommandStatesFollowTheActiveWindow)
{
    const char *comandos[] = {"mnuArchivoGuardar", "mnuArchivoGuardarComo", "mnuArchivoImprimir", "mnuArchivoVistaPreliminar",
                              "mnuArchivoCerrar", "mnuArchivoCerrarTodo"};
    for (const char *c : comandos)
        EXPECT_FALSE(Habilitada(c)) << c;
    Hija(QStringLiteral("0"));
    EXPECT_TRUE(Habilitada("mnuArchivoCerrar"));
    EXPECT_TRUE(Habilitada("mnuArchivoCerrarTodo"));
    EXPECT_FALSE(Habilitada("mnuArchivoGuardar"));
    EXPECT_FALSE(Habilitada("mnuArchivoImprimir"));
    // Opened last, so this window decides the command states checked below.
    auto *completa = Hija(QStringLiteral("1"));
    for (const char *c : comandos)
        EXPECT_TRUE(Habilitada(c)) << c;
    // Goes through the Imprimir service replaced in SetUp, so impresiones rises by exactly one.
    mdi->mnuArchivoImprimir_Click();
    EXPECT_EQ(impresiones, 1);
    completa->setTag(QStringLiteral("0"));
    mdi->Actualizar();
    EXPECT_FALSE(Habilitada("mnuArchivoImprimir"));
}

// Each case opens a new child with the given tag and expects that child to decide the chart items,
// which are enabled only for tags "1" and "5".
TEST_F(Principal, ChartItemsOnlyForChartableWindows)
{
    RegistrarVentana(QStringLiteral("frmGraficas"), [] { return new VentanaDocumentoPrueba; });
    QMenu *graficar = mdi->findChild<QMenu *>(QStringLiteral("mnuATGraficar"));
    ASSERT_TRUE(graficar);
    struct Caso { const char *tag; bool habilitado; } casos[] = {{"1", true}, {"5", true}, {"2", false}, {"9", false}, {"0", false}};
    for (const auto &c : casos) {
        Hija(QString::fromLatin1(c.tag));
        // Emitting aboutToShow runs the same refresh that opening the menu would.
        emit graficar->aboutToShow();
        EXPECT_EQ(Habilitada("mnuATGTSvsEspesor"), c.habilitado) << c.tag;
        EXPECT_EQ(Habilitada("mnuATGPQvsEspesor"), c.habilitado) << c.tag;
    }
}

// The material items are refreshed from BaseDatosDisponible each time the menu is about to show,
// not when the flag changes.
TEST_F(Principal, ToolsMenuFollowsTheDatabase)
{
    QMenu *herramientas = mdi->findChild<QMenu *>(QStringLiteral("mnuHerramientas"));
    BaseDatosDisponible = false;
    emit herramientas->aboutToShow();
    EXPECT_FALSE(Habilitada("mnuHInsertarMaterial"));
    EXPECT_FALSE(Habilitada("mnuHConsultarMaterial"));
    BaseDatosDisponible = true;
    // The flag is changed first, then the refresh is run again.
    emit herramientas->aboutToShow();
    EXPECT_TRUE(Habilitada("mnuHConsultarMaterial"));
}

// Toggling the option clears the flag, writes "0" to the Opciones settings and reactivates the
// input window exactly once.
TEST_F(Principal, OptionToggleSavesAndReactivatesTheInputWindow)
{
    LeerEmisividadBD = true;
    // Actualizar runs before the window exists, so the menu's check state starts from the flag set
    // on the line above.
    mdi->Actualizar();
    auto *datos = dynamic_cast<VentanaDatosPrueba *>(NuevaVentanaDatos(1));
    ASSERT_TRUE(datos);
    mdi->Actualizar();
    // Taken after the window has been created and updated, so only the toggle's reactivation is
    // counted.
    const int antes = datos->activaciones;
    mdi->Accion(QStringLiteral("mnuArchivoOpcionesLeerEmisividadBD"))->trigger();
    EXPECT_FALSE(LeerEmisividadBD);
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("Opciones"), QStringLiteral("LeerEmisividadBD")), QStringLiteral("0"));
    EXPECT_EQ(datos->activaciones, antes + 1);
}

// Input windows of types 1, 2 and 7 share one caption and take the lowest free number. Closing [2]
// frees it, so the next window gets [2] rather than [4], and types 0 and 15 give no window.
TEST_F(Principal, NewInputWindowsAreNumberedPerCaption)
{
    const QString titulo = QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos");
    QPointer<Formulario> w1 = NuevaVentanaDatos(1);
    QPointer<Formulario> w2 = NuevaVentanaDatos(2);
    QPointer<Formulario> w3 = NuevaVentanaDatos(7);
    ASSERT_TRUE(w1 && w2 && w3);
    EXPECT_EQ(w1->Caption(), titulo + QStringLiteral(" [1]"));
    EXPECT_EQ(w2->Caption(), titulo + QStringLiteral(" [2]"));
    EXPECT_EQ(w3->Caption(), titulo + QStringLiteral(" [3]"));
    EXPECT_EQ(dynamic_cast<VentanaDatosPrueba *>(w3.data())->tipo, 7);
    // Type 7 also sets the product label on the window.
    EXPECT_EQ(dynamic_cast<VentanaDatosPrueba *>(w3.data())->producto, QStringLiteral("Placa Térmica"));
    w2->Descargar();
    // Descargar destroys the window through a deferred delete; until this flush, w2 would still
    // hold it.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w2.isNull());
    QPointer<Formulario> w4 = NuevaVentanaDatos(5);
    EXPECT_EQ(w4->Caption(), titulo + QStringLiteral(" [2]"));
    EXPECT_EQ(NuevaVentanaDatos(0), nullptr);
    EXPECT_EQ(NuevaVentanaDatos(15), nullptr);
}

// With two changed windows, the first Cancel ends the close after one question and keeps both
// windows and the main window. Two No answers then get two questions, and the main window closes.
TEST_F(Principal, ClosingAsksWindowByWindowAndCancelKeepsEverything)
{
    PreguntarAntesDeCerrarVentana = true;
    auto *a = Hija(QStringLiteral("1"));
    auto *b = Hija(QStringLiteral("1"));
    a->fileState = 2;
    b->fileState = 2;
    QPointer<Formulario> pa = a, pb = b;
    Guion::Responder(vb::vbCancel);
    // Also writes the option, and the check below shows it is written before the cancel takes
    // effect.
    mdi->close();
    EXPECT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_TRUE(mdi->isVisible());
    EXPECT_TRUE(pa && pb);
    // The options are written even when the closing is cancelled.
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("Opciones"), QStringLiteral("PreguntarAntesDeCerrarVentana")),
              QStringLiteral("1"));
    Guion::Limpiar();
    Guion::Responder(vb::vbNo);
    Guion::Responder(vb::vbNo);
    mdi->close();
    EXPECT_EQ(Guion::Mostrados().size(), 2);
    EXPECT_FALSE(mdi->isVisible());
}

// Close All asks only about windows whose Unload asks and whose state is changed, in window order.
// It closes the unchanged child and the tool window, and keeps the window whose answer was Cancel
// and the main window.
TEST_F(Principal, CloseAllClosesToolWindowsAndAsksAboutEachChangedWindow)
{
    // Child windows that ask on closing, as the input windows do.
    struct QuePregunta : VentanaDocumentoPrueba {
        QuePregunta() : VentanaDocumentoPrueba(QStringLiteral("Datos"), QStringLiteral("1"), true) {}
        // Cancels the unload when PreguntarGuardarCambios returns false; the scripted answers
        // decide that.
        void Unload(bool &cancel) override { cancel = !PreguntarGuardarCambios(this); }
    };
    // Turned off so that only the windows' own Unload questions are counted.
    PreguntarAntesDeCerrarVentana = false;
    auto *a = new QuePregunta;
    auto *b = new QuePregunta;
    // c keeps fileState 0, so no question is expected for it.
    auto *c = new QuePregunta;
    for (Formulario *f : {static_cast<Formulario *>(a), static_cast<Formulario *>(b), static_cast<Formulario *>(c)})
        f->Mostrar();
    a->fileState = 2;
    b->fileState = 2;
    a->fileName = QStringLiteral("/datos/a.tsd");
    b->fileName = QStringLiteral("/datos/b.tsd");
    // A tool window (as the converters, the catalogue and the editor are).
    auto *herramienta = new VentanaDocumentoPrueba(QStringLiteral("Convertidor"), QStringLiteral("0"), false);
    herramienta->setObjectName(QStringLiteral("frmConvertidorUnidades"));
    herramienta->Mostrar();
    QPointer<Formulario> pa = a, pb = b, pc = c, ph = herramienta;

    Guion::Responder(vb::vbNo);      // a: close without saving
    Guion::Responder(vb::vbCancel);  // b: stays open
    mdi->DescargarVentanas();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList preguntas = Guion::Textos();
    ASSERT_EQ(preguntas.size(), 2);
    // The question names the window's file, which is how the test tells a's question from b's.
    EXPECT_TRUE(preguntas[0].contains(QStringLiteral("a.tsd")));
    EXPECT_TRUE(preguntas[1].contains(QStringLiteral("b.tsd")));
    EXPECT_TRUE(pa.isNull());
    EXPECT_FALSE(pb.isNull());
    EXPECT_TRUE(pc.isNull());
    EXPECT_TRUE(ph.isNull());
    EXPECT_TRUE(mdi->isVisible());
}

// With no changed windows, Close All empties the MDI area even when asking before closing is on,
// and uses no scripted answer.
TEST_F(Principal, CloseAllAsksEachWindow)
{
    PreguntarAntesDeCerrarVentana = true;
    auto *a = Hija(QStringLiteral("1"));
    QPointer<Formulario> pa = a;
    Hija(QStringLiteral("0"));
    mdi->DescargarVentanas();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pa.isNull());
    EXPECT_TRUE(mdi->AreaMdi()->subWindowList().isEmpty());
}

// Ctrl+A in a focused line edit reaches the menu's file dialog once and leaves the text
// unselected. Keys that no menu takes, such as End and Shift+Home, still act on the box.
TEST_F(Principal, MenuShortcutsComeBeforeATextBoxsOwnKeys)
{
    // Ctrl+A would select the text of the box that has the focus; the menu's
    // "&Abrir..." takes it, as in every window of the main window.
    int pedidos = 0;
    // Counts dialog requests and returns an empty string, so the command goes no further than the
    // request.
    setDialogoArchivo([&pedidos](const PeticionDialogo &) {
        ++pedidos;
        return QString();
    });
    mdi->activateWindow();
    // Key events only go through the window's shortcuts once it is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    auto *v = Hija(QStringLiteral("1"));
    auto *caja = new QLineEdit(QStringLiteral("212"), v);
    caja->show();
    caja->setFocus();
    ASSERT_TRUE(caja->hasFocus());
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(pedidos, 1);
    EXPECT_FALSE(caja->hasSelectedText());
    // Keys no menu item takes keep their meaning in the box.
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(caja->selectedText(), QStringLiteral("212"));
    // Removes the hook so the lambda, which refers to a local, is not called after the test.
    setDialogoArchivo(nullptr);
}

// Each name, including those with "ñ", is found by Accion and is the same object findChild
// returns; the label keeps its "&" accelerator.
TEST_F(Principal, MenuItemsAreFoundByTheirNames)
{
    for (const QString nombre : {QStringLiteral("mnuATCAOPCTCañuelas"), QStringLiteral("mnuATCAOGCTCañuelasPreformadas"),
                                 QStringLiteral("mnuArchivoAbrir"), QStringLiteral("mnuAyudaBusqueda")}) {
        QAction *a = mdi->Accion(nombre);
        ASSERT_TRUE(a) << nombre.toStdString();
        EXPECT_EQ(a->objectName(), nombre);
        EXPECT_EQ(mdi->findChild<QAction *>(nombre), a) << nombre.toStdString();
    }
    EXPECT_EQ(mdi->Accion(QStringLiteral("mnuATCAOPCTCañuelas"))->text(), QStringLiteral("&Cañuelas"));
}

// Panels 3 to 5 start in the disabled text colour. Each lock key pressed in the main window lights
// only its own panel, and the same key pressed in a dialog dims it again.
TEST_F(Principal, KeyPanelsAreDimmedWhileOffAndFollowEachPressInAnyWindowOfTheProgram)
{
    // Offscreen the system gives no lock states: the panels start off and
    // follow the keys the program sees, in the main window, in a child window
    // and in a dialog of the program alike.
    const QPalette paleta = mdi->statusBar()->palette();
    const QColor encendida = paleta.color(QPalette::Active, QPalette::WindowText);
    const QColor apagada = paleta.color(QPalette::Disabled, QPalette::WindowText);
    // The test only means something if the two palette colours differ.
    ASSERT_NE(encendida, apagada);
    auto panel = [this](int i) { return mdi->findChild<QLabel *>(QStringLiteral("panel%1").arg(i)); };
    auto color = [&](int i) { return panel(i)->palette().color(QPalette::WindowText); };
    EXPECT_EQ(panel(3)->text(), QStringLiteral("NÚM"));
    EXPECT_EQ(panel(4)->text(), QStringLiteral("MAYÚS"));
    EXPECT_EQ(panel(5)->text(), QStringLiteral("INS"));
    for (int i = 3; i <= 5; ++i)
        EXPECT_EQ(color(i), apagada) << i;

    mdi->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(mdi));
    auto *hija = Hija(QStringLiteral("1"));
    auto *caja = new QLineEdit(hija);
    caja->show();
    caja->setFocus();
    QDialog dialogo(mdi);
    auto *cajaDialogo = new QLineEdit(&dialogo);
    // Each key and the number of the panel it should light.
    struct Caso {
        Qt::Key tecla;
        int panel;
    } casos[] = {{Qt::Key_NumLock, 3}, {Qt::Key_CapsLock, 4}, {Qt::Key_Insert, 5}};
    for (const Caso &c : casos) {
        // Pressed in the child window: on, and only this panel.
        QTest::keyClick(mdi->windowHandle(), c.tecla);
        for (int i = 3; i <= 5; ++i)
            EXPECT_EQ(color(i), i == c.panel ? encendida : apagada) << c.panel << " " << i;
        // Pressed again in a dialog: off again.
        dialogo.show();
        cajaDialogo->setFocus();
        QTest::keyClick(dialogo.windowHandle(), c.tecla);
        // The key was pressed once in the main window and once here, so the panel is back to off.
        EXPECT_EQ(color(c.panel), apagada) << c.panel;
        dialogo.hide();
    }
    // None of the lock keys typed anything into the child's box.
    EXPECT_TRUE(caja->text().isEmpty());
}

// Finds the logo in the grabbed viewport as the first run of columns, from the left, that are not
// grey background. It checks that the logo is square, larger than 240 pixels, round row by row,
// and within 6 levels of a reference drawn at that size.
TEST_F(Principal, BackgroundPictureIsDrawnSharpAndRoundAtTheSizeShown)
{
    // At this size the picture is shown about 1.6 times larger than it was
    // designed. Its round logo, drawn at the size shown, is sharp: it is the
    // logo drawn at that size. Scaled up by repeating pixels, its edges turn
    // jagged and the rings uneven where rows and columns are repeated.
    mdi->resize(1280, 1000);
    QWidget *vista = mdi->AreaMdi()->viewport();
    QTRY_VERIFY(vista->width() > 1000);
    const QImage pintada = vista->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb gris = qRgb(128, 128, 128);
    auto diferencia = [](QRgb a, QRgb b) {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
    };
    // A pixel within 8 levels of grey 128 on every channel counts as background.
    auto fondo = [&](int x, int y) { return diferencia(pintada.pixel(x, y), gris) <= 8; };

    // The logo is the first block of columns, from the left, that is not all
    // background; the letters come after a gap.
    int x0 = 0;
    // Skips the columns that are background from top to bottom.
    while (x0 < pintada.width() && [&] {
        for (int y = 0; y < pintada.height(); ++y)
            if (!fondo(x0, y))
                return false;
        return true;
    }())
        ++x0;
    QRect logo;
    // Grows the box over every non-background pixel, column by column, and stops at the first
    // empty column, the gap before the letters.
    for (int x = x0; x < pintada.width(); ++x) {
        bool vacia = true;
        for (int y = 0; y < pintada.height(); ++y)
            if (!fondo(x, y)) {
                logo |= QRect(x, y, 1, 1);
                vacia = false;
            }
        if (vacia)
            break;
    }
    ASSERT_FALSE(logo.isEmpty());
    const int lado = logo.width();
    // 160 * 3 / 2 = 240 in integer arithmetic, so the logo must be at least 241 pixels wide.
    ASSERT_GT(lado, 160 * 3 / 2);
    EXPECT_NEAR(logo.height(), lado, 1);

    // Round: in every row its outline lies on the circle inscribed in its box
    // (a ring cut flat at the sides lies outside it).
    const QPointF centro = QRectF(logo).center();
    const qreal radio = lado / 2.0;
    int fuera = 0;
    for (int y = logo.top(); y <= logo.bottom(); ++y) {
        int izquierda = logo.left();
        while (fondo(izquierda, y))
            ++izquierda;
        int derecha = logo.right();
        while (fondo(derecha, y))
            --derecha;
        // Distances from the centre to the outer side of the edge pixels.
        const qreal dy = std::abs(y + 0.5 - centro.y()) + 0.5;
        const qreal di = std::hypot(centro.x() - izquierda, dy), dd = std::hypot(derecha + 1 - centro.x(), dy);
        // Either end of a row more than 1.5 pixels off the radius counts that row as outside.
        if (std::abs(di - radio) > 1.5 || std::abs(dd - radio) > 1.5)
            ++fuera;
    }
    EXPECT_EQ(fuera, 0);

    // Sharp: the logo drawn at the size shown, over the area's grey at the
    // picture's opacity.
    QImage referencia(lado, lado, QImage::Format_RGB32);
    referencia.fill(gris);
    {
        QPainter p(&referencia);
        // 0.35 is the opacity at which the picture is expected to be drawn over the grey.
        p.setOpacity(0.35);
        p.drawPixmap(0, 0, Imagenes::Logo(lado));
    }
    int lejanos = 0;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            if (diferencia(pintada.pixel(logo.x() + x, logo.y() + y), referencia.pixel(x, y)) > 6)
                ++lejanos;
    // Allows, on average, one pixel per row to differ by more than 6 levels.
    EXPECT_LE(lejanos, lado);
}

// A long text in panel 2 is shortened in the middle with an ellipsis so that it fits the panel's
// contents width. The start and the "[1] (2).pdf" ending stay visible, and both TextoPanel and the
// tooltip keep the whole text.
TEST_F(Principal, TheWideTextPanelKeepsBothEndsOfALongTextInSight)
{
    mdi->resize(1024, 768);
    // Lets the resize reach the panel before its width is used for shortening.
    QApplication::processEvents();
    auto *panel = mdi->findChild<QLabel *>(QStringLiteral("panel2"));
    ASSERT_TRUE(panel);
    const QString largo = QStringLiteral("Documento impreso en el archivo: /home/usuario/Datos y Resultados/") +
                          QString(200, u'x') + QStringLiteral(" [1] (2).pdf");
    mdi->setTextoPanel(2, largo);
    EXPECT_EQ(mdi->TextoPanel(2), largo);
    // The middle is left out; the start and the number at the end show, and
    // the tooltip has it whole.
    EXPECT_TRUE(panel->text().startsWith(QStringLiteral("Documento impreso"))) << panel->text().toStdString();
    EXPECT_TRUE(panel->text().endsWith(QStringLiteral("[1] (2).pdf"))) << panel->text().toStdString();
    EXPECT_TRUE(panel->text().contains(QChar(0x2026)));
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    EXPECT_EQ(panel->toolTip(), largo);
    // A text that fits shows whole, without a tooltip.
    mdi->setTextoPanel(2, QStringLiteral("Imprimiendo...."));
    EXPECT_EQ(panel->text(), QStringLiteral("Imprimiendo...."));
    EXPECT_EQ(panel->toolTip(), QString());
}
