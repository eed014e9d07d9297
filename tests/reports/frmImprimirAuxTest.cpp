// The report window: its layout, the tooltip of cut cells, the product row
// under the mouse, the keys that close it, its activation and the wheel.
#include "EntornoInformes.h"
#include "common/FranjaEmpresa.h"

#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "reports/DisposicionInforme.h"
#include "reports/frmImprimirAux.h"
#include "shell/Productos.h"
#include "shell/modHook.h"

#include <QPushButton>
#include <QTest>

using prueba::EntornoInformes;
namespace D = DisposicionInforme;

namespace {
// The controls at design: logo 5055 × 960 at top 120, button 1200 × 360,
// strip 555 high.
D::Controles Diseno(int columnas = 4)
{
    D::Controles c;
    c.picLogo = {0, 120, 5055, 960};
    c.cmdCancelar = {0, 0, 1200, 360};
    c.picInfoComercial = {0, 0, 8000, 555};
    c.Columnas = columnas;
    return c;
}
}  // namespace

TEST(DisposicionInforme, DesignSizeLaysTheControlsOut)
{
    // Worked by hand for the design client area 10155 × 8835.
    const D::Controles d = D::Disponer(10155, 8835, Diseno());
    EXPECT_EQ(d.fraTabla, (D::Rectangulo{120, 1200, 9915, 6480}));
    EXPECT_EQ(d.MSFG, (D::Rectangulo{120, 240, 9675, 6120}));
    // W = 9675 − 360 = 9315: 40 % and 20 %.
    EXPECT_EQ(d.AnchoColumna, (std::array<int, 4>{3726, 1863, 1863, 1863}));
    EXPECT_EQ(d.cmdCancelar, (D::Rectangulo{4478, 7800, 1200, 360}));  // 4477.5 to the even twip
    EXPECT_EQ(d.picLogo, (D::Rectangulo{2550, 120, 5055, 960}));
    EXPECT_EQ(d.LineaY, 8270);
    EXPECT_EQ(d.LineaX2, 10355);
    EXPECT_EQ(d.picInfoComercial, (D::Rectangulo{0, 8280, 10355, 555}));
}

TEST(DisposicionInforme, NarrowGridsAndTinyWindowsKeepWhatWasTaken)
{
    // A two-column report sets its two widths and leaves the others.
    D::Controles c = Diseno(2);
    c.AnchoColumna = {-5, -5, 77, 88};
    D::Controles d = D::Disponer(10155, 8835, c);
    EXPECT_EQ(d.AnchoColumna, (std::array<int, 4>{3726, 1863, 77, 88}));

    // Too low for the frame: frame and grid keep the last layout; the
    // button follows the frame as it stands.
    const D::Controles antes = D::Disponer(10155, 8835, Diseno());
    d = D::Disponer(3000, 2000, antes);
    EXPECT_EQ(d.fraTabla, antes.fraTabla);
    EXPECT_EQ(d.MSFG, antes.MSFG);
    EXPECT_EQ(d.AnchoColumna, antes.AnchoColumna);
    EXPECT_EQ(d.cmdCancelar.Top, antes.cmdCancelar.Top);
    EXPECT_EQ(d.cmdCancelar.Left, 900);
    EXPECT_EQ(d.picLogo.Left, -1028);  // (3000 − 5055) / 2, to the even twip
    EXPECT_EQ(d.LineaY, 2000 - 555 - 10);

    // Wide enough but too narrow for the grid: the frame changes, the grid
    // does not.
    d = D::Disponer(330, 8835, antes);
    EXPECT_EQ(d.fraTabla.Width, 90);
    EXPECT_EQ(d.MSFG, antes.MSFG);
}

namespace {
class VentanaInforme : public EntornoInformes {
protected:
    frmImprimirAux *Nueva()
    {
        auto *w = new frmImprimirAux;
        GridModel *g = w->MSFG();
        g->setRows(6);
        g->setCols(4);
        g->setMergeCells(GridModel::MergeFree);
        g->EscribirFilaTitulo(0, QStringLiteral("UN TÍTULO MUY LARGO QUE NO CABE EN NINGUNA COLUMNA DEL INFORME"));
        g->setTextMatrix(1, 0, QStringLiteral("Corto"));
        g->setTextMatrix(1, 1, QStringLiteral("Un material con un nombre largo"));
        g->setTextMatrix(4, 0, QStringLiteral("Producto"));
        g->setTextMatrix(4, 1, QStringLiteral("Placa Térmica"));
        g->MarcarFilaCampo(4, 6);
        w->AyudaDelProducto = 4;
        w->setTipoAnalisis(7);
        w->setTag(QStringLiteral("4"));
        w->AplicarFormato();
        w->Mostrar();
        return w;
    }
};
}  // namespace

TEST_F(VentanaInforme, DesignAndFormat)
{
    const int enganches = modHook::NumEnganches();
    frmImprimirAux *w = Nueva();
    EXPECT_EQ(modHook::NumEnganches(), enganches + 1);
    EXPECT_EQ(w->Name(), QStringLiteral("frmImprimirAux"));
    EXPECT_EQ(w->cmdCancelar()->text(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(w->cmdCancelar()->toolTip(), QStringLiteral("Cerrar"));
    EXPECT_TRUE(w->VistaMSFG()->isVisible());
    EXPECT_EQ(w->MSFG()->Font().family(), QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(w->MSFG()->Font().pointSizeF(), 9.75);
    EXPECT_EQ(w->MSFG()->FixedRows(), 0);
    EXPECT_EQ(w->MSFG()->FixedCols(), 0);
    EXPECT_TRUE(w->MSFG()->Formateado());
    EXPECT_EQ(w->FileState(), 0);
    prueba::ComprobarFranjaEmpresa(w, 555);

    // A data report's window stays hidden and unformatted.
    auto *oculta = new frmImprimirAux;
    EXPECT_FALSE(oculta->VistaMSFG()->isVisibleTo(oculta));
    EXPECT_EQ(oculta->Caption(), QStringLiteral("Impresión Auxiliar"));
    EXPECT_EQ(oculta->Tag(), QStringLiteral("0"));

    // Activation: the product's help context and the main window's
    // commands (a report window can be saved).
    w->Activar();
    EXPECT_EQ(w->HelpContextID(), modTesmora::CodigoTipo(7));
    EXPECT_EQ(w->HelpContextID(), 104);
    EXPECT_TRUE(mdi->Accion(QStringLiteral("mnuArchivoGuardar"))->isEnabled());
    EXPECT_TRUE(mdi->Accion(QStringLiteral("mnuArchivoGuardarComo"))->isEnabled());

    EXPECT_TRUE(w->Descargar());
    oculta->DescargarSinPreguntar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modHook::NumEnganches(), enganches);
}

TEST_F(VentanaInforme, TooltipShowsCutCellsButNeverTitles)
{
    frmImprimirAux *w = Nueva();
    QWidget *vp = w->VistaMSFG()->viewport();
    w->MSFG_MouseMove(1, 1);
    EXPECT_EQ(vp->toolTip(), QStringLiteral("Un material con un nombre largo"));
    w->MSFG_MouseMove(0, 0);
    EXPECT_EQ(vp->toolTip(), QString());
    w->MSFG_MouseMove(1, 1);
    w->MSFG_MouseMove(1, 0);  // a cell that fits clears it
    EXPECT_EQ(vp->toolTip(), QString());
    // Through the grid's own mouse signal too.
    emit w->VistaMSFG()->mouseMovedOver(1, 1);
    EXPECT_EQ(vp->toolTip(), QStringLiteral("Un material con un nombre largo"));
}

TEST_F(VentanaInforme, ProductRowLightsUnderTheMouse)
{
    frmImprimirAux *w = Nueva();
    GridModel *g = w->MSFG();
    QWidget *vp = w->VistaMSFG()->viewport();
    EXPECT_EQ(g->CellBackColor(4, 1), modTesmora::Colores[1]);

    w->MSFG_MouseMove(4, 0);
    EXPECT_TRUE(w->ProductoResaltado());
    EXPECT_EQ(g->CellBackColor(4, 1), modTesmora::Colores[6]);
    EXPECT_EQ(vp->cursor().shape(), Qt::WhatsThisCursor);

    // Row 0 skips the product step: the row stays lit.
    w->MSFG_MouseMove(0, 2);
    EXPECT_TRUE(w->ProductoResaltado());
    EXPECT_EQ(g->CellBackColor(4, 1), modTesmora::Colores[6]);

    w->MSFG_MouseMove(5, 2);
    EXPECT_FALSE(w->ProductoResaltado());
    EXPECT_EQ(g->CellBackColor(4, 1), modTesmora::Colores[1]);
    EXPECT_EQ(vp->cursor().shape(), Qt::ArrowCursor);

    // A click on the product row opens nothing and shows nothing.
    w->MSFG_Click(4);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());

    // A report without a product line lights nothing; a click on its row 0
    // is harmless.
    w->AyudaDelProducto = 0;
    w->MSFG_MouseMove(4, 1);
    EXPECT_FALSE(w->ProductoResaltado());
    EXPECT_EQ(g->CellBackColor(4, 1), modTesmora::Colores[1]);
    w->MSFG_Click(0);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(VentanaInforme, EnterAndEscCloseTheWindow)
{
    const struct {
        Qt::Key tecla;
        bool enGrid;
    } casos[] = {{Qt::Key_Escape, true}, {Qt::Key_Return, true}, {Qt::Key_Enter, false}, {Qt::Key_Escape, false}};
    for (const auto &c : casos) {
        QPointer<frmImprimirAux> w = Nueva();
        QWidget *destino = c.enGrid ? static_cast<QWidget *>(w->VistaMSFG()) : w->cmdCancelar();
        destino->setFocus();
        QTest::keyClick(destino, c.tecla);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << c.tecla << " " << c.enGrid;
    }
}
