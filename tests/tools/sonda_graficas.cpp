// Probe of the charts with the program's windows, meant to be run under a
// display (xvfb-run): a hot flat and a hot pipe case charted from the main
// window's chart menu, both chart kinds, the data table tab, the preview of
// a chart page, the chart page printed to a PDF file, and a chart saved as a
// bitmap.
//
//   sonda_graficas CARPETA
//
// Writes into CARPETA: plana-ts.png, plana-qv.png, plana-tabla.png,
// tuberia-ts.png, tuberia-qv.png, tuberia-tabla.png (the main window),
// vista-plana.png and vista-tuberia.png (the preview), grafica-plana.pdf and
// grafica-tuberia.pdf (printed), grafica-plana.bmp and grafica-tuberia.bmp
// (saved) and their pictures as PNG.
#include "flat/RegistroPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "pipes/RegistroTuberias.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "platform/Formulario.h"
#include "platform/Mensajes.h"
#include "reports/ImpresionDocumento.h"
#include "reports/InformeDatos.h"
#include "reports/RegistroGraficas.h"
#include "reports/RegistroImpresion.h"
#include "reports/frmGraficas.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"
#include "shell/RegistroShell.h"
#include "shell/RegistroUnidades.h"
#include "shell/mdiTesmora.h"
#include "Sonda.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <cstdio>

namespace {

using namespace sonda;

frmGraficas *Graficar(Formulario *datos, int tipo)
{
    mdi->AreaMdi()->setActiveSubWindow(datos->Subventana());
    QMenu *menu = mdi->findChild<QMenu *>(QStringLiteral("mnuATGraficar"));
    emit menu->aboutToShow();
    mdi->Accion(tipo == 1 ? QStringLiteral("mnuATGTSvsEspesor") : QStringLiteral("mnuATGPQvsEspesor"))->trigger();
    QApplication::processEvents();
    return Ultima<frmGraficas>();
}

// Both kinds, the table, the preview, printing and the bitmap of one case.
void Caso(Formulario *datos, const QString &nombre)
{
    frmGraficas *ts = Graficar(datos, 1);
    Pantalla(nombre + QStringLiteral("-ts.png"));
    frmGraficas *qv = Graficar(datos, 2);
    qv->Subventana()->showMaximized();
    Pantalla(nombre + QStringLiteral("-qv.png"));
    qv->tbs()->setCurrentIndex(1);
    Pantalla(nombre + QStringLiteral("-tabla.png"));
    qv->tbs()->setCurrentIndex(0);
    qv->Subventana()->showNormal();
    Esperar(200);

    // The preview of the chart page (modal until closed).
    mdi->AreaMdi()->setActiveSubWindow(ts->Subventana());
    QTimer::singleShot(600, [nombre] {
        if (frmVistaPreliminar *vista = frmVistaPreliminar::Existente()) {
            QApplication::processEvents();
            vista->grab().save(carpeta + QStringLiteral("/vista-") + nombre + QStringLiteral(".png"));
            std::printf("%s/vista-%s.png %s\n", qPrintable(carpeta), qPrintable(nombre), qPrintable(vista->Caption()));
            vista->Descargar();
        } else {
            std::fprintf(stderr, "sin vista preliminar\n");
        }
    });
    mdi->Accion(QStringLiteral("mnuArchivoVistaPreliminar"))->trigger();

    // Printed: the printer dialog answered with a PDF file.
    const QString pdf = carpeta + QStringLiteral("/grafica-") + nombre + QStringLiteral(".pdf");
    modImprimir::ServiciosDeImpresora().Dialogo = [pdf](QPrinter &impresora) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        return true;
    };
    mdi->AreaMdi()->setActiveSubWindow(ts->Subventana());
    mdi->Accion(QStringLiteral("mnuArchivoImprimir"))->trigger();
    std::printf("%s\n", qPrintable(pdf));

    // Saved as a bitmap, read back.
    const QString bmp = carpeta + QStringLiteral("/grafica-") + nombre + QStringLiteral(".bmp");
    if (modTesmora::GuardarDatos(ts, bmp)) {
        QImage(bmp).save(carpeta + QStringLiteral("/bmp-") + nombre + QStringLiteral(".png"));
        std::printf("%s\n", qPrintable(bmp));
    }
    for (const QString &t : Guion::Textos())
        std::printf("mensaje: %s\n", qPrintable(t));
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    carpeta = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(carpeta);
    // Messages are recorded and printed, not shown.
    Guion::Activar(true);
    modTesmora::CargarOpciones();
    modTesmora::ArchivoBaseDatos = QApplication::applicationDirPath() + QStringLiteral("/BD/Tesmora.db");
    modTesmora::BaseDatosDisponible = true;
    modTesmora::LeerEmisividadBD = true;
    modTesmora::PreguntarAntesDeCerrarVentana = false;
    modTesmora::RutaDatosResultados = carpeta;
    modTesmora::LlenarColores();

    RegistrarVentanasShell();
    RegistrarVentanasUnidades();
    RegistrarVentanasPlanas();
    RegistrarImpresion();
    RegistrarInformeDatos();
    RegistrarVentanasTuberias();
    RegistrarVentanasGraficas();
    mdi = new mdiTesmora;
    mdi->resize(1280, 1000);
    mdi->show();

    QTimer::singleShot(500, [] {
        // Hot flat: Mantas Aislantes de 80 kg/m³, 1400 °F inside, 150 °F
        // design surface, 80 °F ambient, still air, aluminium sheet outside.
        mdi->Accion(QStringLiteral("mnuATCAOPCEMantas80"))->trigger();
        auto *plana = Ultima<frmDatosEntradaSuperficiesPlanas>();
        const char *valores[] = {"1400", "150", "80", "0"};
        for (int i = 1; i <= 4; ++i) {
            plana->cboUnidad(i)->setCurrentText(i <= 3 ? QStringLiteral("°F") : QStringLiteral("mi/h"));
            plana->setTextoValor(i, QString::fromLatin1(valores[i - 1]));
        }
        plana->setTextoValor(5, QStringLiteral("17"));
        plana->setTextoValor(7, QStringLiteral("1"));
        QApplication::processEvents();
        Caso(plana, QStringLiteral("plana"));

        // Hot pipe: Mantas para Tubería on a 4 plg pipe, the same
        // temperatures, emissivity 0.9.
        mdi->Accion(QStringLiteral("mnuATCAOPCTMantas"))->trigger();
        auto *tubo = Ultima<frmDatosEntradaSuperficiesCilindricas>();
        const char *vt[] = {"1400", "150", "80", "0", "4"};
        const char *ut[] = {"°F", "°F", "°F", "mi/h", "plg"};
        for (int i = 1; i <= 5; ++i) {
            tubo->cboUnidad(i)->setCurrentText(QString::fromUtf8(ut[i - 1]));
            tubo->setTextoValor(i, QString::fromLatin1(vt[i - 1]));
        }
        tubo->setTextoValor(6, QStringLiteral("5"));
        tubo->setTextoValor(7, QStringLiteral("0.9"));
        QApplication::processEvents();
        Caso(tubo, QStringLiteral("tuberia"));
        QApplication::exit(0);
    });
    return app.exec();
}
