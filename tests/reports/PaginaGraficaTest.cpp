// Charts of hot pipes in their window, and the chart page: what the print
// and preview dispatch hands on for a chart window, the page in the preview,
// and the page printed (to a PDF file through the printer seam).
#include "CarpetaQueFalla.h"
#include "EntornoGraficas.h"

#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "reports/DespachoImpresion.h"
#include "reports/EstadoImpresion.h"
#include "reports/ImpresionDocumento.h"
#include "reports/RegistroGraficas.h"
#include "reports/RegistroImpresion.h"
#include "reports/RenderizadorPagina.h"
#include "reports/frmGraficas.h"
#include "reports/frmVistaPreliminar.h"
#include "runtime/TextoNumero.h"
#include "shell/Opciones.h"

#include <QMdiSubWindow>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {

// Pixels of a picture close to a colour.
int Pixeles(const QImage &imagen, QRgb color)
{
    // Converting to RGB32 first makes every source format, whether a widget grab or a PNG read
    // from disk, give plain QRgb values to compare.
    const QImage i = imagen.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x) {
            const QRgb p = i.pixel(x, y);
            // Each channel must differ by less than 60 from the target. For kAzul, a shaded edge
            // such as (30, 20, 240) counts. A light blue such as (0, 200, 255) does not, because
            // its green is 200 away.
            if (std::abs(qRed(p) - qRed(color)) < 60 && std::abs(qGreen(p) - qGreen(color)) < 60 &&
                std::abs(qBlue(p) - qBlue(color)) < 60)
                ++n;
        }
    return n;
}

// These are the colours counted in the images: the blue of the curve and the red of the design
// point.
const QRgb kAzul = qRgb(0, 0, 255);
const QRgb kRojo = qRgb(255, 0, 0);

class PaginaGrafica : public prueba::EntornoGraficas {
protected:
    void SetUp() override
    {
        // The options are loaded before the base SetUp runs, so they are in place for everything
        // the environment builds.
        modTesmora::CargarOpciones();  // the page setup's report font
        EntornoGraficas::SetUp();
        RegistrarImpresion();
        auto &s = modImprimir::ServiciosDeImpresora();
        // The print dialog always reports acceptance, so printing goes on with no user present.
        s.Dialogo = [](QPrinter &) { return true; };
        // Each print job becomes a numbered PDF in the temporary folder: trabajo-1.pdf for the
        // first job, then trabajo-2.pdf. The path is recorded before writing, so a job whose write
        // fails still counts. The seam returns the writer's result.
        s.Trabajo = [this](QPrinter &, const DocumentoPaginas &paginas, int) {
            const QString ruta = dir.filePath(QStringLiteral("trabajo-%1.pdf").arg(trabajos.size() + 1));
            trabajos.append(ruta);
            return EscribirPdf(paginas, ruta);
        };
    }
    void TearDown() override
    {
        // Putting the system printer services back before the base TearDown means no later test
        // prints through this fixture's lambdas, which capture this fixture.
        modImprimir::ServiciosDeImpresora() = modImprimir::ServiciosImpresoraDelSistema();
        EntornoGraficas::TearDown();
        // The registered services are emptied so that the next test starts with none.
        mdiTesmora::ServiciosRegistrados() = {};
    }

    // This folder lives as long as the fixture and holds every PDF written by the seam.
    QTemporaryDir dir;
    // Holds the paths of the jobs, in the order they were printed.
    QStringList trabajos;
};

}  // namespace

TEST_F(PaginaGrafica, GraficaDeUnaTuberiaCaliente)
{
    frmDatosEntradaSuperficiesCilindricas *datos = Tuberia("2");
    ASSERT_EQ(datos->Tag(), QStringLiteral("5"));
    // Any message left over from building the data is cleared, so the check below sees only what
    // charting showed.
    Guion::Limpiar();
    // Graficar(2) gives the heat-loss chart captioned below. Graficar(1) in the other tests gives
    // the surface temperature chart.
    frmGraficas *g = Graficar(2);
    ASSERT_TRUE(g);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(g->Caption(),
              QStringLiteral("Gráfica Pérdida de Calor (BTU/pie h) vs Espesor (plg) - Mantas para Tubería [1]"));
    EXPECT_EQ(g->TipoAnalisis(), 8);
    EXPECT_EQ(g->EtiquetaY(), QStringLiteral("Pérdida de Calor (BTU/pie h)"));
    EXPECT_FALSE(g->EnProceso());
    // The points of fixtures/serie_tuberia_referencia.py 400 120 80 0 2 0.9 8 2.
    ASSERT_EQ(g->Serie().NumeroPuntos, 321);
    EXPECT_NEAR(g->Serie().ValoresY[0], 82.724514754967146, 1e-9);
    EXPECT_DOUBLE_EQ(g->Serie().ValoresX[2], 25.5);
    // Row 0 of the table holds the value heading. The 16 rows after it pair a value, written with
    // two decimals, with a thickness, written with one decimal.
    GridModel *t = g->MSFG();
    EXPECT_EQ(t->TextMatrix(0, 0), QStringLiteral(" Pérdida de Calor (BTU/pie h) "));
    ASSERT_EQ(t->Rows(), 17);
    EXPECT_EQ(t->TextMatrix(1, 0), QStringLiteral("15.79"));
    EXPECT_EQ(t->TextMatrix(1, 1), QStringLiteral("1531.5"));
    EXPECT_EQ(t->TextMatrix(16, 0), QStringLiteral("94.89"));
    EXPECT_EQ(t->TextMatrix(16, 1), QStringLiteral("1.0"));
    // More than 100 blue pixels means the curve was drawn, and more than 4 red pixels means the
    // design point was drawn.
    const QImage imagen = g->ImagenGrafica();
    EXPECT_GT(Pixeles(imagen, kAzul), 100);
    EXPECT_GT(Pixeles(imagen, kRojo), 4);
}

TEST_F(PaginaGrafica, UnDiametroQueFaltaDaUnMensajeYDejaLaVentanaVacia)
{
    Tuberia("2.25");
    Guion::Limpiar();
    QPointer<frmGraficas> g = Graficar(1);
    ASSERT_TRUE(g);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto,
              QStringLiteral("Error inesperado: No se encontró un diámetro de 2.25 plg en la Base de Datos."));
    // The message uses the exclamation icon with only an OK button.
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation | vb::vbOKOnly);
    // Pending deleteLater calls are run here, so a window scheduled for deletion would already be
    // gone and the QPointer null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(g.isNull());
    EXPECT_TRUE(g->isVisible());
    EXPECT_TRUE(g->PuntosCalculados());
    EXPECT_TRUE(g->EnProceso());
    EXPECT_FALSE(g->SinGrafica());
    EXPECT_TRUE(g->ImagenGrafica().isNull());
    EXPECT_EQ(g->MSFG()->Rows(), 1);
    EXPECT_EQ(g->Caption(),
              QStringLiteral("Gráfica Temperatura Superficie (°F) vs Espesor (plg) - Mantas para Tubería [1]"));
    EXPECT_TRUE(g->cmdCancelar()->isEnabled());
    // No override cursor is left set after the failed computation.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Later layouts draw nothing and say nothing more.
    g->Subventana()->resize(g->Subventana()->size() + QSize(60, 40));
    QApplication::processEvents();
    EXPECT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_TRUE(g->ImagenGrafica().isNull());

    // Its page holds the titles alone; closing works.
    const std::optional<modImprimir::DocumentoImprimible> d = modImprimir::DocumentoDeVentana(g);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->esGrafica);
    EXPECT_TRUE(d->grafica.isNull());
    // Cancel closes the window; after the deferred delete runs, the QPointer turns null.
    g->cmdCancelar()->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.isNull());
}

TEST_F(PaginaGrafica, LaVentanaEntregaSuGraficaParaImprimir)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);
    const std::optional<modImprimir::DocumentoImprimible> d = modImprimir::DocumentoDeVentana(g);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->esGrafica);
    // A chart document carries no grid. It carries the picture box's image, and its margin is
    // parsed from the picture box's Tag.
    EXPECT_EQ(d->grid, nullptr);
    EXPECT_EQ(d->grafica, g->picGrafica()->Imagen());
    EXPECT_GT(d->margenGraficaTwips, 0);
    EXPECT_DOUBLE_EQ(d->margenGraficaTwips, rt::Val(g->picGrafica()->Tag()));
    EXPECT_EQ(d->caption, g->Caption());
    EXPECT_FALSE(d->liberar);

    // Only a chart window gives a chart page.
    EXPECT_FALSE(DocumentoGrafica(Ventanas<frmDatosEntradaSuperficiesPlanas>().first()).has_value());
}

TEST_F(PaginaGrafica, VistaPreliminarDeLaPaginaDeGrafica)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(2);
    ASSERT_TRUE(g);
    QString caption;
    int paginas = 0;
    QImage hoja;
    // A zero timer fires only once an event loop runs. The preview call must run one, because the
    // checks after it read what this lambda captured. The lambda then unloads the view so that the
    // call returns.
    QTimer::singleShot(0, [&] {
        frmVistaPreliminar *vista = frmVistaPreliminar::Existente();
        ASSERT_TRUE(vista);
        caption = vista->Caption();
        paginas = modImprimir::NumeroPaginas;
        if (!vista->picHoja.isEmpty())
            hoja = vista->picHoja.first()->grab().toImage();
        vista->Descargar();
    });
    modImprimir::VistaPreliminar(g);
    // Flushing deferred deletes lets the unloaded preview be destroyed, so Existente() returns
    // null below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(caption, QStringLiteral("Vista Preliminar - [") + g->Caption() + u']');
    EXPECT_EQ(paginas, 1);
    ASSERT_FALSE(hoja.isNull());
    // The chart on the page: its blue curve and red design point.
    EXPECT_GT(Pixeles(hoja, kAzul), 20);
    EXPECT_GT(Pixeles(hoja, kRojo), 2);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(frmVistaPreliminar::Existente(), nullptr);
}

TEST_F(PaginaGrafica, LaPaginaDeGraficaSeImprime)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);
    Guion::Limpiar();
    // Printing goes through the seam: the dialog accepts, and the job writes a PDF into the
    // temporary folder.
    modImprimir::Imprimir(g);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    ASSERT_EQ(trabajos.size(), 1);

    QProcess texto;
    // With "-" as the output, pdftotext writes the page text to standard output and ends each page
    // with a form feed.
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), trabajos[0], QStringLiteral("-")});
    ASSERT_TRUE(texto.waitForFinished(30000));
    const QString t = QString::fromUtf8(texto.readAllStandardOutput());
    EXPECT_EQ(t.count(u'\f'), 1) << t.toStdString();  // one page
    EXPECT_TRUE(t.contains(QStringLiteral("Temperatura Superficie (°F) vs Espesor (plg)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Mantas Aislantes de 80 kg/m³"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Página 1 de 1"))) << t.toStdString();

    // The printed chart keeps its colours.
    QProcess ppm;
    // With -singlefile, pdftoppm writes raiz plus ".png" and adds no page number; -r 60 renders at
    // 60 dpi.
    const QString raiz = dir.filePath(QStringLiteral("pagina"));
    ppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                           QStringLiteral("-singlefile"), trabajos[0], raiz});
    ASSERT_TRUE(ppm.waitForFinished(30000));
    const QImage pagina(raiz + QStringLiteral(".png"));
    ASSERT_FALSE(pagina.isNull());
    // These thresholds are the same low ones used for the preview sheet.
    EXPECT_GT(Pixeles(pagina, kAzul), 20);
    EXPECT_GT(Pixeles(pagina, kRojo), 2);
}

TEST_F(PaginaGrafica, UnPdfQueNoSePuedeEscribirDejaElViejoYLoDiceUnaVez)
{
    Datos("400", "140", "80");
    frmGraficas *g = Graficar(1);
    ASSERT_TRUE(g);
    // The shared helper receives the folder, the file name "Gráfica.pdf" and the chart print as
    // the action to run.
    prueba::ComprobarPdfQueNoSePuedeEscribir(dir.path(), QStringLiteral("Gráfica.pdf"), [g] { modImprimir::Imprimir(g); });
}
