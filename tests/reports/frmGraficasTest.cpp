// The chart window with the real hot flat input window: opened from the main
// window's chart commands, its caption, size, tabs and kind codes, the
// read-out under the mouse, redrawing, a failed validation, closing while
// the points are computed, saving the chart as a bitmap, points that need no
// insulation, a series with more points than the table counts, and the
// product's limit asked once for a long pipe series, also while its box's
// own loop runs.
#include "EntornoGraficas.h"

#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Twips.h"
#include "reports/RegistroGraficas.h"
#include "reports/frmGraficas.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class VentanaGraficas : public prueba::EntornoGraficas {};

}  // namespace

TEST_F(VentanaGraficas, LosDosComandosAbrenLaGraficaDeLaVentanaActiva)
{
    frmDatosEntradaSuperficiesPlanas *datos = Datos("400", "140", "80");
    ASSERT_EQ(datos->Tag(), QStringLiteral("1"));
    Guion::Limpiar();
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(g->Caption(),
              QStringLiteral("Gráfica Temperatura Superficie (°F) vs Espesor (plg) - Mantas Aislantes de 80 kg/m³ [1]"));
    EXPECT_EQ(g->Tag(), QStringLiteral("15"));
    EXPECT_EQ(g->frmDatos, datos);
    EXPECT_EQ(g->TipoAnalisis(), 1);
    EXPECT_TRUE(g->PuntosCalculados());
    EXPECT_FALSE(g->SinGrafica());
    EXPECT_FALSE(g->EnProceso());
    EXPECT_EQ(g->Serie().NumeroPuntos, 321);
    EXPECT_DOUBLE_EQ(g->Serie().ValoresY[0], 140);
    EXPECT_EQ(mdi->TextoPanel(2), QString());

    // Drawn on the picture, with its margin in the Tag; the table filled.
    const QImage imagen = g->ImagenGrafica();
    EXPECT_EQ(imagen.size(), g->picGrafica()->size());
    EXPECT_FALSE(g->picGrafica()->Tag().isEmpty());
    GridModel *t = g->MSFG();
    EXPECT_EQ(t->TextMatrix(0, 0), QStringLiteral(" Temperatura Superficie (°F) "));
    EXPECT_EQ(t->TextMatrix(1, 0), QStringLiteral("80.0"));
    EXPECT_GT(t->Rows(), 5);
    EXPECT_EQ(t->Row(), 1);
    EXPECT_EQ(t->Col(), 0);

    // The window is as wide as the printable width of the page.
    EXPECT_EQ(g->width(), TwipsAPixeles(10546));

    // A heat-loss chart of the same product is numbered on its own; a second
    // one of the same kind gets number 2.
    mdi->AreaMdi()->setActiveSubWindow(datos->Subventana());
    frmGraficas *q = Graficar(2);
    ASSERT_TRUE(q && q != g);
    EXPECT_EQ(q->Caption(),
              QStringLiteral("Gráfica Pérdida de Calor (BTU/pie² h) vs Espesor (plg) - Mantas Aislantes de 80 kg/m³ [1]"));
    EXPECT_EQ(q->MSFG()->TextMatrix(0, 0), QStringLiteral(" Pérdida de Calor (BTU/pie² h) "));
    mdi->AreaMdi()->setActiveSubWindow(datos->Subventana());
    frmGraficas *g2 = Graficar(1);
    ASSERT_TRUE(g2 && g2 != g && g2 != q);
    EXPECT_TRUE(g2->Caption().endsWith(QStringLiteral(" [2]")));

    // A chart window itself cannot be charted.
    EXPECT_EQ(Graficar(1), nullptr);
}

TEST_F(VentanaGraficas, PestanasLecturaDelRatonYRedibujo)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);

    g->tbs()->setCurrentIndex(1);
    EXPECT_EQ(g->Tag(), QStringLiteral("16"));
    EXPECT_TRUE(g->VistaMSFG()->isVisible());
    EXPECT_FALSE(g->picGrafica()->isVisible());
    g->tbs_Click();  // the tab already shown changes nothing
    EXPECT_EQ(g->Tag(), QStringLiteral("16"));
    g->tbs()->setCurrentIndex(0);
    EXPECT_EQ(g->Tag(), QStringLiteral("15"));
    EXPECT_FALSE(g->VistaMSFG()->isVisible());
    EXPECT_TRUE(g->picGrafica()->isVisible());

    // The table fits the client area and is centred in it.
    const QRect cliente = g->picGrafica()->geometry();
    const QRect tabla = g->VistaMSFG()->geometry();
    EXPECT_GE(tabla.left(), cliente.left());
    EXPECT_LE(tabla.width(), cliente.width());
    EXPECT_LE(tabla.height(), cliente.height());

    g->picGrafica_MouseMove(1.25, 100.04);
    EXPECT_EQ(g->picGrafica()->toolTip(), QStringLiteral("(1.3, 100.0)"));
    EXPECT_EQ(mdi->TextoPanel(2),
              QStringLiteral("Espesor (plg) = 1.3,  Temperatura Superficie (°F) = 100.0"));
    g->picGrafica_MouseMove(-0.5, 90);
    EXPECT_EQ(g->picGrafica()->toolTip(), QStringLiteral("(-0.5, 90.0)"));
    EXPECT_EQ(mdi->TextoPanel(2), QString());

    // A resize redraws at the new size from the same numbers.
    const std::vector<double> x = g->Serie().ValoresX;
    const QSize antes = g->ImagenGrafica().size();
    g->Subventana()->resize(g->Subventana()->size() + QSize(120, 80));
    QApplication::processEvents();
    EXPECT_NE(g->ImagenGrafica().size(), antes);
    EXPECT_EQ(g->ImagenGrafica().size(), g->picGrafica()->size());
    EXPECT_EQ(g->Serie().ValoresX, x);

    // Closing leaves the status panel empty.
    mdi->setTextoPanel(2, QStringLiteral("algo"));
    g->cmdCancelar()->click();
    QApplication::processEvents();
    EXPECT_EQ(mdi->TextoPanel(2), QString());
    EXPECT_TRUE(Ventanas<frmGraficas>().isEmpty() || !Ventanas<frmGraficas>().first()->isVisible());
}

TEST_F(VentanaGraficas, UnaValidacionFallidaCierraLaVentana)
{
    // Complete, but the design surface is hotter than the interior.
    Datos("400", "450", "80");
    Guion::Limpiar();
    QPointer<frmGraficas> g = Graficar(2);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("La Temperatura de la Superficie del Aislamiento debe ser menor que la "
                                         "Temperatura Interior.")});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.isNull());
}

TEST_F(VentanaGraficas, CerrarMientrasSeCalculanLosPuntosEsSeguro)
{
    frmDatosEntradaSuperficiesPlanas *datos = Datos("1400", "150", "80");
    QPointer<frmGraficas> visto;
    bool cerrada = false;
    // Closes the chart window as soon as its points are being computed.
    QTimer vigia;
    vigia.setInterval(0);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (visto || cerrada)
            return;
        for (auto *g : Ventanas<frmGraficas>())
            if (g->Calculando()) {
                visto = g;
                cerrada = true;
                g->Descargar();
            }
    });
    vigia.start();
    Guion::Limpiar();
    Graficar(1);
    vigia.stop();
    ASSERT_TRUE(cerrada);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(visto.isNull());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_EQ(datos->Tag(), QStringLiteral("1"));
    EXPECT_EQ(mdi->TextoPanel(2), QString());
}

TEST_F(VentanaGraficas, LaGraficaSeGuardaComoMapaDeBitsYLaTablaComoTexto)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(2);
    ASSERT_TRUE(g);
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("grafica.bmp"));
    ASSERT_TRUE(modTesmora::GuardarDatos(g, bmp)) << Guion::Textos().join(u'|').toStdString();
    QImage leida(bmp);
    ASSERT_FALSE(leida.isNull());
    EXPECT_EQ(leida.size(), g->ImagenGrafica().size());
    EXPECT_EQ(leida.pixel(10, 10) & 0xffffff, 0xffffffu);

    g->tbs()->setCurrentIndex(1);
    const QString txt = dir.filePath(QStringLiteral("tabla.txt"));
    ASSERT_TRUE(modTesmora::GuardarDatos(g, txt));
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.startsWith(QStringLiteral("GRÁFICA PÉRDIDA DE CALOR (BTU/PIE² H) VS ESPESOR (PLG) - MANTAS "
                                                "AISLANTES DE 80 KG/M³ \r\n")))
        << texto.left(120).toStdString();
}

TEST_F(VentanaGraficas, NingunPuntoQuedaBajoEspesorCero)
{
    // The last points lie at the interior temperature itself, where no
    // insulation is needed: thickness 0, never below, in the series, the
    // table and the first thickness label.
    Datos("1400", "150", "80");
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);
    const Grafica::SerieGrafica &s = g->Serie();
    ASSERT_EQ(s.NumeroPuntos, 1321);
    for (int i = 0; i <= s.NumeroPuntos; ++i)
        ASSERT_GE(s.ValoresX[i], 0) << "point " << i << " at " << s.ValoresY[i] << " °F";
    EXPECT_EQ(s.ValoresX[s.NumeroPuntos], 0);

    GridModel *t = g->MSFG();
    ASSERT_GT(t->Rows(), 2);
    for (int r = 1; r < t->Rows(); ++r)
        EXPECT_FALSE(t->TextMatrix(r, 1).startsWith(u'-')) << r << ": " << t->TextMatrix(r, 1).toStdString();
    EXPECT_EQ(t->TextMatrix(t->Rows() - 1, 1), QStringLiteral("0.0"));

    Grafica::PlanoGrafica plano;
    Grafica::DibujarGrafica(s, 1, g->Titulo(), g->EtiquetaX(), g->picGrafica()->size(), nullptr, &plano);
    EXPECT_EQ(plano.Rangos.xA, 0);
    const double yMin = plano.escala.APixel(0, plano.Rangos.yMin).y();
    QStringList espesores;
    for (const Grafica::TextoDibujo &d : plano.Textos)
        if (d.Esquina.y() == yMin)
            espesores << d.Texto;
    ASSERT_EQ(espesores.size(), 5);
    EXPECT_EQ(espesores.first(), QStringLiteral("0"));
}

TEST_F(VentanaGraficas, DemasiadosPuntosLoDiceUnaVezYLaVentanaQuedaVacia)
{
    // 32767 points and more do not fit the table's counters. The product's
    // limit is asked first; once accepted, the overflow is said once.
    Datos("32846", "150", "80");
    Guion::Limpiar();
    QPointer<frmGraficas> g = Graficar(1);
    EXPECT_EQ(Guion::Textos(),
              (QStringList{QStringLiteral("El Producto 'Mantas Aislantes de 80 kg/m³' de PELVANOR sólo puede "
                                          "utilizarse hasta 1400 °F."),
                           QStringLiteral("Error inesperado: Desbordamiento")}));
    ASSERT_EQ(Guion::Mostrados().size(), 2);
    EXPECT_EQ(Guion::Mostrados().last().estilo, vb::vbExclamation | vb::vbOKOnly);
    EXPECT_EQ(Guion::Mostrados().last().titulo, modTesmora::TituloAplicacion);

    // As after a point that fails: open, empty, drawn no more.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(g.isNull());
    EXPECT_TRUE(g->PuntosCalculados());
    EXPECT_TRUE(g->EnProceso());
    EXPECT_FALSE(g->SinGrafica());
    EXPECT_TRUE(g->ImagenGrafica().isNull());
    EXPECT_EQ(g->MSFG()->Rows(), 1);
    EXPECT_TRUE(g->cmdCancelar()->isEnabled());
    EXPECT_EQ(g->Caption().left(9), QStringLiteral("Gráfica T"));
    g->Subventana()->resize(g->Subventana()->size() + QSize(40, 40));
    QApplication::processEvents();
    EXPECT_EQ(Guion::Mostrados().size(), 2);
    EXPECT_TRUE(g->ImagenGrafica().isNull());
}

TEST_F(VentanaGraficas, LaTuberiaPreguntaElLimiteDelProductoUnaSolaVez)
{
    // Above the product's limit the question comes once per chart, however
    // long the series takes.
    struct Caso {
        const char *ti;
        int tipo;
    } casos[] = {{"1500", 1}, {"11000", 2}};
    for (const Caso &c : casos) {
        frmDatosEntradaSuperficiesCilindricas *datos = Tuberia("2");
        datos->setTextoValor(1, QString::fromLatin1(c.ti));
        QApplication::processEvents();
        Guion::Limpiar();
        frmGraficas *g = Graficar(c.tipo);
        EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("El Producto 'Mantas para Tubería' de PELVANOR sólo "
                                                              "puede utilizarse hasta 1400 °F.")})
            << c.ti;
        ASSERT_TRUE(g) << c.ti;
        EXPECT_TRUE(g->PuntosCalculados());
        EXPECT_FALSE(g->EnProceso());
        g->Subventana()->resize(g->Subventana()->size() + QSize(40, 40));
        QApplication::processEvents();
        g->cmdCancelar()->click();
        QApplication::processEvents();
        EXPECT_EQ(Guion::Mostrados().size(), 1) << c.ti;
    }
}

TEST_F(VentanaGraficas, LaPreguntaDelLimiteEnSuBucleModalSeHaceUnaVez)
{
    // The question as the user sees it: a real box whose loop runs the
    // chart's resizes, a maximize and the input window's activation before
    // it is answered. None of them may start the series, or its question,
    // again.
    frmDatosEntradaSuperficiesCilindricas *datos = Tuberia("2");
    datos->setTextoValor(1, QStringLiteral("1500"));
    QApplication::processEvents();
    Guion::Activar(false);
    QStringList preguntas;
    QTimer vigia;
    QPointer<QMessageBox> vista;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto *caja = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!caja || caja == vista)
            return;
        vista = caja;
        preguntas << caja->text();
        QPointer<frmGraficas> g = qobject_cast<frmGraficas *>(Formulario::Formularios().last());
        if (preguntas.size() == 1 && g && g->Subventana())
            QTimer::singleShot(0, caja, [&, g] {
                if (!g)
                    return;
                g->Subventana()->resize(g->Subventana()->size() + QSize(60, 30));
                QApplication::processEvents();
                if (g)
                    g->Subventana()->showMaximized();
                QApplication::processEvents();
                mdi->AreaMdi()->setActiveSubWindow(datos->Subventana());
            });
        QTimer::singleShot(100, caja, [caja] {
            for (QAbstractButton *b : caja->buttons())
                if (b->text() == QStringLiteral("Aceptar"))
                    b->click();
        });
    });
    vigia.start(10);
    frmGraficas *g = Graficar(2);
    vigia.stop();
    Guion::Activar(true);
    ASSERT_EQ(preguntas.size(), 1) << preguntas.join(u'|').toStdString();
    EXPECT_EQ(preguntas.first(), QStringLiteral("El Producto 'Mantas para Tubería' de PELVANOR sólo puede utilizarse "
                                                "hasta 1400 °F."));
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->PuntosCalculados());
    EXPECT_FALSE(g->EnProceso());
    EXPECT_EQ(g->ImagenGrafica().size(), g->picGrafica()->size());
}
