// Probe of the print preview and of printing with the program's windows:
// a technical report window in the main window, File > Vista preliminar,
// a picture of the preview, then "Imprimir" from the preview, printed by the
// printer as a PDF file (the dialog is answered with a PDF file and the
// number of copies). Meant to be run under a display (xvfb-run).
//
//   sonda_vista CARPETA [COPIAS]
//
// Writes CARPETA/principal.png (the main window before), CARPETA/vista.png
// (the preview) and CARPETA/impreso.pdf.
#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "platform/GridModel.h"
#include "reports/ImpresionDocumento.h"
#include "reports/InformeTecnico.h"
#include "reports/RegistroImpresion.h"
#include "reports/frmImprimirAux.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/Opciones.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString carpeta = QString::fromLocal8Bit(argv[1]);
    const int copias = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 1;
    QDir().mkpath(carpeta);
    modTesmora::CargarOpciones();

    auto *mdi = new mdiTesmora;
    RegistrarImpresion();
    mdi->resize(1200, 900);
    mdi->show();

    GridModel resultados;
    DatosPlanaCaliente c;
    c.TI = 600;
    c.TS = 120;
    c.TA = 80;
    c.EM = 0.9;
    c.EM1 = 0.8;
    c.TipoAnalisis = 1;
    c.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    LlenarGrillaResultadosPlana(resultados, CalcularPlanaCaliente(c).Registro, c.unitTemp, c.TipoAnalisis);
    auto *informe = new frmImprimirAux;
    InformeTecnico::Datos d;
    d.TipoResultados = QStringLiteral("2");
    d.TipoAnalisis = 1;
    d.Valores.MaterialSA = QStringLiteral("ALUMINIO");
    d.Valores.MaterialSD = QStringLiteral("ACERO");
    d.Valores.TS = 120;
    d.Valores.unitTS = QStringLiteral("°F");
    d.Resultados = &resultados;
    d.Vendedor = QStringLiteral("Aislamientos del Norte");
    d.Comprador = QStringLiteral("Refinería Ejemplo S.A.");
    d.Trabajo = QStringLiteral("Horno 3");
    d.Fecha = QDateTime::currentDateTime();
    informe->AyudaDelProducto = InformeTecnico::Llenar(*informe->MSFG(), d);
    informe->setTipoAnalisis(1);
    informe->setCaption(InformeTecnico::Titulo(QStringLiteral("4")) + QStringLiteral(" [1]"));
    informe->setTag(QStringLiteral("4"));
    informe->AplicarFormato();
    informe->Mostrar();
    mdi->Actualizar();

    const QString pdf = carpeta + QStringLiteral("/impreso.pdf");
    modImprimir::ServiciosDeImpresora().Dialogo = [pdf, copias](QPrinter &impresora) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        impresora.setCopyCount(copias);
        return true;
    };
    QTimer::singleShot(800, [&] {
        mdi->grab().save(carpeta + QStringLiteral("/principal.png"));
        QTimer::singleShot(300, [&] {
            frmVistaPreliminar *vista = frmVistaPreliminar::Existente();
            if (!vista) {
                std::fprintf(stderr, "sin vista preliminar\n");
                QApplication::exit(1);
                return;
            }
            QApplication::processEvents();
            if (QScreen *s = vista->screen())
                s->grabWindow(0).save(carpeta + QStringLiteral("/pantalla.png"));
            vista->grab().save(carpeta + QStringLiteral("/vista.png"));
            vista->btnImprimir->trigger();  // closes the preview and prints
        });
        mdi->Accion(QStringLiteral("mnuArchivoVistaPreliminar"))->trigger();  // modal until closed
        QApplication::exit(0);
    });
    return app.exec();
}
