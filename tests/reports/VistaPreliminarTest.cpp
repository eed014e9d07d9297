// The print preview: its layout numbers, keys and wheel, closing.
#include "reports/DisposicionVista.h"
#include "reports/EstadoImpresion.h"
#include "reports/frmVistaPreliminar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

EntradaVista Entrada(double anchoInterior, double altoInterior, QVector<QSizeF> paginas)
{
    // A view whose inner size is given: no border, toolbar 10, bars 5.
    EntradaVista e;
    e.T = 10;
    e.V = 5;
    e.B = 5;
    e.W = anchoInterior + e.V + 2;
    e.H = altoInterior + e.B + e.T + 2;
    e.paginas = paginas;
    e.pagina1 = paginas.isEmpty() ? QSizeF(216, 279) : paginas.first();
    return e;
}

DocumentoPaginas Paginas(int n, QSizeF tamano = QSizeF(216, 279))
{
    DocumentoPaginas d;
    for (int i = 0; i < n; ++i) {
        Pagina p;
        p.tamano = tamano;
        d.paginas.append(p);
    }
    return d;
}

}  // namespace

TEST(DisposicionVista, UnaPaginaEstrechaCentrada)
{
    const SalidaVista s = CalcularDisposicionVista(Entrada(400, 300, {QSizeF(216, 279)}));
    EXPECT_DOUBLE_EQ(s.tira.x(), (400 - 216) / 2.0);
    EXPECT_DOUBLE_EQ(s.S, 217);
    EXPECT_FALSE(s.hVisible);
    EXPECT_FALSE(s.vVisible);
    EXPECT_EQ(s.hMax, 183);  // the spare room is kept while hidden
    // Taller than the view: the vertical bar, Max the height that does not fit.
    const SalidaVista alta = CalcularDisposicionVista(Entrada(400, 200, {QSizeF(216, 279)}));
    EXPECT_TRUE(alta.vVisible);
    EXPECT_EQ(alta.vMax, 79);
    // Wider than the view: from the left edge, Max = width + 1 - inner width.
    const SalidaVista ancha = CalcularDisposicionVista(Entrada(200, 300, {QSizeF(216, 279)}));
    EXPECT_DOUBLE_EQ(ancha.tira.x(), 0);
    EXPECT_TRUE(ancha.hVisible);
    EXPECT_EQ(ancha.hMax, 17);
}

TEST(DisposicionVista, TresPaginasDesplazadas)
{
    const SalidaVista s = CalcularDisposicionVista(Entrada(400, 300, {QSizeF(216, 279), QSizeF(216, 279), QSizeF(216, 279)}));
    EXPECT_EQ(s.izquierdas, (QVector<double>{0, 217, 434}));
    EXPECT_DOUBLE_EQ(s.S, 651);
    EXPECT_TRUE(s.hVisible);
    EXPECT_EQ(s.hMax, 251);
    EXPECT_EQ(s.hStep, 8);
    EXPECT_EQ(s.hPage, 25);
}

TEST(DisposicionVista, PasosRedondeadosAlPar)
{
    struct Caso {
        double S;  // strip width in a view 100 wide: Max = S - 100
        int paso, pagina;
    } casos[] = {
        {145, 2, 4},  // Max 45: 1.5 -> 2, 4.5 -> 4
        {175, 2, 8},  // Max 75: 2.5 -> 2, 7.5 -> 8
        {115, 7, 2},  // Max 15: 0.5 -> 0, the step stays; 1.5 -> 2
        {104, 7, 9},  // Max 4: both stay
    };
    for (const Caso &c : casos) {
        EntradaVista e = Entrada(100, 300, {QSizeF(c.S - 1, 279)});
        e.hStep = 7;
        e.hPage = 9;
        const SalidaVista s = CalcularDisposicionVista(e);
        EXPECT_EQ(s.hStep, c.paso) << c.S;
        EXPECT_EQ(s.hPage, c.pagina) << c.S;
    }
    // No pages: nothing numbered, an empty strip, no horizontal bar.
    const SalidaVista vacia = CalcularDisposicionVista(Entrada(100, 300, {}));
    EXPECT_DOUBLE_EQ(vacia.S, 0);
    EXPECT_FALSE(vacia.hVisible);
}

TEST(DisposicionVista, ValoresAcotados)
{
    EXPECT_EQ(ValorAcotado(5, -8, 0, 100), 0);
    EXPECT_EQ(ValorAcotado(95, 8, 0, 100), 100);
    EXPECT_EQ(ValorAcotado(32760, 10, 0, 40000), 32760);  // past the 16-bit range: unchanged
}

class Vista : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = frmVistaPreliminar::Instancia();
        v->resize(frmVistaPreliminar::MmAPixeles(300), frmVistaPreliminar::MmAPixeles(200));
        v->setPaginas(Paginas(3));
        v->Form_Resize();
    }
    void TearDown() override
    {
        frmVistaPreliminar::Cerrar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QPointer<frmVistaPreliminar> v;
};

TEST_F(Vista, PaginasNumeradasYBarras)
{
    EXPECT_EQ(modImprimir::NumeroPaginas, 3);
    ASSERT_EQ(v->picHoja.size(), 3);
    EXPECT_EQ(v->picHoja[2]->toolTip(), QStringLiteral("Página 3 de 3"));
    EXPECT_FALSE(v->hsb->isHidden());
    EXPECT_FALSE(v->vsb->isHidden());
    EXPECT_EQ(v->vsb->singleStep(), 10);
    EXPECT_EQ(v->vsb->pageStep(), 20);
    EXPECT_EQ(v->Disposicion().hMax, v->hsb->maximum());
}

TEST_F(Vista, TeclasMuevenLasBarras)
{
    const int paso = v->hsb->singleStep();
    QTest::keyClick(v, Qt::Key_Right);
    EXPECT_EQ(v->hsb->value(), paso);
    EXPECT_EQ(v->picContenedor->x(), -frmVistaPreliminar::MmAPixeles(paso));
    QTest::keyClick(v, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(v->hsb->value(), 0);
    QTest::keyClick(v, Qt::Key_Left);
    EXPECT_EQ(v->hsb->value(), 0);
    QTest::keyClick(v, Qt::Key_End);
    EXPECT_EQ(v->hsb->value(), v->hsb->maximum());
    QTest::keyClick(v, Qt::Key_PageUp);
    EXPECT_EQ(v->hsb->value(), v->hsb->maximum() - v->hsb->pageStep());
    QTest::keyClick(v, Qt::Key_Home);
    EXPECT_EQ(v->hsb->value(), 0);
    QTest::keyClick(v, Qt::Key_Down);
    EXPECT_EQ(v->vsb->value(), 10);
    // Keys that are not the preview's change nothing and close nothing.
    QTest::keyClick(v, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(v, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(v.isNull());
    QTest::keyClick(v, Qt::Key_X, Qt::AltModifier);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(modImprimir::NumeroPaginas, 0);
}

TEST_F(Vista, RuedaPorMuescasEnteras)
{
    v->MouseWheel(0, -120, 0, 0);  // one notch towards the user: down
    EXPECT_EQ(v->vsb->value(), 10);
    v->MouseWheel(4, -120, 0, 0);  // with Shift: horizontal
    EXPECT_EQ(v->hsb->value(), v->hsb->singleStep());
    // A touchpad's small deltas add up to a notch.
    v->MouseWheel(0, 40, 0, 0);
    v->MouseWheel(0, 40, 0, 0);
    EXPECT_EQ(v->vsb->value(), 10);
    v->MouseWheel(0, 40, 0, 0);
    EXPECT_EQ(v->vsb->value(), 0);
    // A hidden bar does not move.
    v->resize(frmVistaPreliminar::MmAPixeles(900), frmVistaPreliminar::MmAPixeles(400));
    v->Form_Resize();
    ASSERT_TRUE(v->hsb->isHidden());
    v->MouseWheel(8, -120, 0, 0);
    EXPECT_EQ(v->hsb->value(), 0);
}

TEST_F(Vista, UnaPaginaCentradaYLaFlechaDerecha)
{
    v->resize(frmVistaPreliminar::MmAPixeles(400), frmVistaPreliminar::MmAPixeles(300));
    v->setPaginas(Paginas(1));
    v->Form_Resize();
    const int centrada = v->picContenedor->x();
    EXPECT_GT(centrada, 0);
    EXPECT_TRUE(v->hsb->isHidden());
    // Right still moves the strip; the next layout puts it at the left edge,
    // the one after centres it again.
    QTest::keyClick(v, Qt::Key_Right);
    EXPECT_LT(v->picContenedor->x(), 0);
    v->Form_Resize();
    EXPECT_EQ(v->picContenedor->x(), 0);
    v->Form_Resize();
    EXPECT_EQ(v->picContenedor->x(), centrada);
}

TEST_F(Vista, EscEnLaListaDeZoomCierraSoloLaLista)
{
    // The keys typed in the open list of "Zoom" are the list's own: Down
    // moves along the list (not the pages), Esc closes the list and the
    // preview stays open; Esc on the preview then closes it.
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v));
    auto *boton = qobject_cast<QToolButton *>(v->tbr->widgetForAction(v->btnZoom));
    ASSERT_TRUE(boton);
    QMenu *lista = v->btnZoom->menu();
    ASSERT_TRUE(lista);
    bool abierta = false, cerradaConEsc = false, vistaDuranteLista = false;
    int verticalConLista = -1;
    QTimer::singleShot(0, [&] {
        abierta = QApplication::activePopupWidget() == lista;
        QTest::keyClick(lista, Qt::Key_Down);
        verticalConLista = v ? v->vsb->value() : -1;
        QTest::keyClick(lista, Qt::Key_Escape);
        cerradaConEsc = !lista->isVisible();
        vistaDuranteLista = !v.isNull() && v->isVisible();
        if (!cerradaConEsc)
            lista->close();
    });
    boton->showMenu();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(abierta);
    EXPECT_EQ(verticalConLista, 0);
    EXPECT_TRUE(cerradaConEsc);
    EXPECT_TRUE(vistaDuranteLista);
    ASSERT_FALSE(v.isNull());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(modImprimir::NumeroPaginas, 3);

    QTest::keyClick(v, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(v.isNull());
}
