// What leaves the program from the data reports: the text export of the
// economic windows compared byte for byte with golden files (and the data
// report of an input window written with a report grid's text layout), and
// printing and previewing the input, economic and chart-table windows
// through the dispatch, each report built hidden and closed right after.
//
// The golden files are the independent working of
// fixtures/exportacion_referencia.py; regenerate them with that script, on
// purpose, and read the difference line by line.
#include "AyudaPruebasInformes.h"
#include "EntornoInformesDatos.h"

#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/DespachoImpresion.h"
#include "reports/EstadoImpresion.h"
#include "reports/ImpresionDocumento.h"
#include "reports/RegistroImpresion.h"
#include "reports/RenderizadorPagina.h"
#include "reports/frmImprimirAux.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/ComandosArchivo.h"
#include "shell/Exportar.h"
#include "shell/Opciones.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QString U(const char *texto) { return QString::fromUtf8(texto); }

QByteArray Leer(const QString &ruta)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray Golden(const char *nombre) { return Leer(QStringLiteral(TESMORA_FIXTURES "/../golden/") + U(nombre)); }

// The first line where two texts differ, for the failure message.
std::string PrimeraDiferencia(const QByteArray &a, const QByteArray &b)
{
    const QList<QByteArray> la = a.split('\n');
    const QList<QByteArray> lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        const QByteArray x = la.value(i), y = lb.value(i);
        if (x != y)
            return "line " + std::to_string(i + 1) + ":\n  got      [" + x.toStdString() + "]\n  expected [" +
                   y.toStdString() + "]";
    }
    return {};
}

QString TextoPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class SalidaInformes : public prueba::EntornoInformesDatos {
protected:
    void SetUp() override
    {
        EntornoInformesDatos::SetUp();
        modTesmora::CargarOpciones();  // the page setup and report font
        RegistrarImpresion();
        auto &s = modImprimir::ServiciosDeImpresora();
        s.Dialogo = [](QPrinter &) { return true; };
        s.Trabajo = [this](QPrinter &, const DocumentoPaginas &paginas, int) {
            const QString ruta = dir_.filePath(QStringLiteral("trabajo-%1.pdf").arg(trabajos_.size() + 1));
            trabajos_.append(ruta);
            informesDurante_ = Informes();
            return EscribirPdf(paginas, ruta);
        };
    }
    void TearDown() override
    {
        modImprimir::ServiciosDeImpresora() = modImprimir::ServiciosImpresoraDelSistema();
        EntornoInformesDatos::TearDown();
        mdiTesmora::ServiciosRegistrados() = {};
        modTesmora::ServiciosDeExportacion() = {};
    }

    // The report windows loaded now (deleted ones flushed first).
    static int Informes()
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        int n = 0;
        for (Formulario *f : Formulario::Formularios())
            if (qobject_cast<frmImprimirAux *>(f))
                ++n;
        return n;
    }

    static void ConEncabezado(AnalisisEconomico::DatosEconomicos &d)
    {
        d.Fecha = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
        d.Vendedor = U("Aislar; Ltda");
        d.Comprador = U("Cliente");
        d.Trabajo = U("Caldera 2");
        d.hayEncabezado = true;
    }

    // Previews a window; returns the preview's caption (empty when none showed).
    QString Previsualizar(Formulario *v)
    {
        QString caption;
        QTimer::singleShot(0, [&] {
            if (frmVistaPreliminar *vista = frmVistaPreliminar::Existente()) {
                caption = vista->Caption();
                informesDurante_ = Informes();
                paginasDurante_ = modImprimir::NumeroPaginas;
                QTest::keyClick(vista, Qt::Key_Escape);
            }
        });
        modImprimir::VistaPreliminar(v);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return caption;
    }

    QTemporaryDir dir_;
    QStringList trabajos_;
    int informesDurante_ = -1;
    int paginasDurante_ = 0;
};

}  // namespace

TEST_F(SalidaInformes, FlatEconomicExportMatchesTheGoldenFile)
{
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> w = EconomicaPlana();
    ConEncabezado(w->Datos());
    const QString ruta = dir_.filePath(QStringLiteral("economico.txt"));
    ASSERT_TRUE(modTesmora::GuardarDatos(w, ruta)) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(Informes(), 0);
    const QByteArray esperado = Golden("economico_plano.txt");
    ASSERT_FALSE(esperado.isEmpty());
    const QByteArray escrito = Leer(ruta);
    EXPECT_EQ(escrito, esperado) << PrimeraDiferencia(escrito, esperado);

    // The same bytes under a decimal-comma locale, but for the money amounts.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> coma = EconomicaPlana();
    ConEncabezado(coma->Datos());
    ASSERT_TRUE(modTesmora::GuardarDatos(coma, ruta));
    const QString texto = QString::fromUtf8(Leer(ruta));
    EXPECT_TRUE(texto.contains(U("23.499,99"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(U("512.37")));
    EXPECT_FALSE(texto.contains(U("512,37")));
}

TEST_F(SalidaInformes, InputReportAsTextMatchesTheGoldenFile)
{
    frmDatosEntradaBase *v = EntradaPlana();
    ASSERT_TRUE(v);
    QPointer<Formulario> informe = GenerarInformeDatos(v);
    ASSERT_TRUE(informe);
    const GridModel &g = *dynamic_cast<IVentanaGrid *>(informe.data())->MSFG();
    const QByteArray escrito = modTesmora::TextoExportacion(g, QStringLiteral("4"), informe->Caption()).toUtf8();
    const QByteArray esperado = Golden("entrada_plana.txt");
    ASSERT_FALSE(esperado.isEmpty());
    EXPECT_EQ(escrito, esperado) << PrimeraDiferencia(escrito, esperado);
    informe->DescargarSinPreguntar();
}

TEST_F(SalidaInformes, PipeEconomicWindowSavedAsText)
{
    QPointer<frmAnalisisEconomicoSuperficiesCilindricas> w = EconomicaTuberia();
    ConEncabezado(w->Datos());
    const QString ruta = dir_.filePath(QStringLiteral("tuberia.txt"));
    ASSERT_TRUE(modTesmora::GuardarDatos(w, ruta)) << Guion::Textos().join(u'|').toStdString();
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_EQ(Informes(), 0);
    const QString texto = QString::fromUtf8(Leer(ruta));
    const QStringList lineas = texto.split(U("\r\n"));
    // Two empty lines, the title block, an empty line, the header lines.
    ASSERT_GT(lineas.size(), 8);
    EXPECT_EQ(lineas[0], QString());
    EXPECT_EQ(lineas[1], QString());
    EXPECT_EQ(lineas[2], U("PELVANOR S.A.  ANALISIS ECONÓMICO PARA SUPERFICIES CILÍNDRICAS (CALOR) MANTAS PARA "
                           "TUBERÍA FECHA: 09/03/2026"));
    EXPECT_EQ(lineas[3], QString());
    EXPECT_TRUE(lineas[4].startsWith(U("Empresa que realiza el estudio:"))) << lineas[4].toStdString();
    EXPECT_TRUE(lineas[4].contains(U("Aislar; Ltda")));
    for (const char *parte : {"TUBERIA HORIZONTAL", "Valor Combustible por pie³", "2,628.0", "4,161.0", "5,256.0",
                              "1,095.0", "ESPESOR DEL AISLAMIENTO"})
        EXPECT_TRUE(texto.contains(U(parte))) << parte;
    EXPECT_TRUE(texto.endsWith(U("\r\n")));
    // The report's two empty last rows end the file as two lines of blanks.
    EXPECT_TRUE(lineas[lineas.size() - 2].trimmed().isEmpty());
    EXPECT_TRUE(lineas[lineas.size() - 3].trimmed().isEmpty());
    EXPECT_TRUE(lineas[lineas.size() - 4].contains(U("1,095.0")));
}

TEST_F(SalidaInformes, PreviewOfAnInputWindowBuildsAndClosesItsReport)
{
    frmDatosEntradaBase *v = EntradaPlana();
    ASSERT_TRUE(v);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        informesDurante_ = -1;
        EXPECT_EQ(Previsualizar(v), U("Vista Preliminar - [") + v->Caption() + U("]"));
        EXPECT_EQ(informesDurante_, 1);  // its own hidden report while shown
        EXPECT_EQ(paginasDurante_, 1);
        EXPECT_EQ(Informes(), 0);        // and none left behind
    }
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(v->Tag(), U("1"));
}

TEST_F(SalidaInformes, PrintingInputEconomicAndChartTableWindows)
{
    // A cold pipe input window: its report on paper.
    frmDatosEntradaBase *frio = Abrir("mnuATCAOGCTCañuelasPreformadas");
    ASSERT_TRUE(frio);
    const char *valores[] = {"-5", "30", "", "20", "", "0.16", "0", "2", "12"};
    for (int i = 1; i <= 9; ++i)
        frio->setTextoValor(i, U(valores[i - 1]));
    ASSERT_EQ(frio->Tag(), U("12"));
    modImprimir::Imprimir(frio);
    ASSERT_EQ(trabajos_.size(), 1);
    EXPECT_EQ(informesDurante_, 1);
    EXPECT_EQ(Informes(), 0);
    QString texto = TextoPdf(trabajos_.last());
    for (const char *parte : {"TRANSFERENCIA DE CALOR PARA SUPERFICIES CILÍNDRICAS (FRÍO)", "Cañuelas de Poliuretano",
                              "Temperatura Bulbo Húmedo", "0.16 BTU plg/pie² h °F", "PINTURA DE ALUMINIO"})
        EXPECT_TRUE(texto.contains(U(parte))) << parte << "\n" << texto.toStdString();

    // An economic window asks the header first; a cancel still prints the
    // report with the header the window holds.
    QPointer<frmAnalisisEconomicoSuperficiesCilindricas> w = EconomicaTuberia();
    bool preguntado = false;
    prueba::AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        preguntado = true;
        d->cmdCancelar()->click();
    });
    modImprimir::Imprimir(w);
    EXPECT_TRUE(preguntado);
    ASSERT_EQ(trabajos_.size(), 2);
    EXPECT_EQ(Informes(), 0);
    texto = TextoPdf(trabajos_.last());
    for (const char *parte : {"ANALISIS ECONÓMICO PARA SUPERFICIES CILÍNDRICAS (CALOR)", "DATOS DE ENTRADA",
                              "TUBERIA VERTICAL", "4,161.0"})
        EXPECT_TRUE(texto.contains(U(parte))) << parte << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(U("Empresa que realiza el estudio:")));
    EXPECT_FALSE(w->Datos().hayEncabezado);

    // A chart window showing its table prints the table's report.
    frmDatosEntradaBase *plana = EntradaPlana();
    ASSERT_TRUE(plana);
    frmGraficas *grafica = Graficar(1);
    ASSERT_TRUE(grafica);
    grafica->tbs()->setCurrentIndex(1);
    ASSERT_EQ(grafica->Tag(), U("16"));
    modImprimir::Imprimir(grafica);
    ASSERT_EQ(trabajos_.size(), 3);
    EXPECT_EQ(Informes(), 0);
    texto = TextoPdf(trabajos_.last());
    EXPECT_TRUE(texto.contains(U("MANTAS AISLANTES DE 80 KG/M³"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(grafica->MSFG()->TextMatrix(1, 0))) << texto.toStdString();
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
}
