// Walk through the calculation windows with the program's windows, meant to
// be run under a display (xvfb-run): each project file given is opened from
// the main window, calculated, its results window's buttons used (technical
// concepts, technical report, economic analysis when the window has one)
// and every window pictured.
//
//   sonda_recorrido CARPETA ARCHIVO.tsd...
//
// Writes NOMBRE-datos.png, NOMBRE-resultados.png, NOMBRE-informe.png,
// NOMBRE-economico.png into CARPETA and prints the messages shown.
#include "flat/RegistroPlanas.h"
#include "forms/frmAnalisisEconomico.h"
#include "forms/frmDatosEntradaBase.h"
#include "forms/frmResultadosBase.h"
#include "pipes/RegistroTuberias.h"
#include "platform/Formulario.h"
#include "platform/Mensajes.h"
#include "reports/InformeDatos.h"
#include "reports/RegistroGraficas.h"
#include "reports/RegistroImpresion.h"
#include "reports/RegistroInformeTecnico.h"
#include "reports/frmEncabezadoInformes.h"
#include "reports/frmImprimirAux.h"
#include "reports/frmVistaPreliminar.h"
#include <QFile>
#include <QAction>
#include <QPlainTextEdit>
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"
#include "shell/RegistroShell.h"
#include "shell/RegistroUnidades.h"
#include "shell/mdiTesmora.h"
#include "Sonda.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

using namespace sonda;

// The report header asked for next (a modal dialog) is accepted as it comes.
void AceptarEncabezado()
{
    // The timer is armed before the call that opens the header dialog, because that call blocks
    // inside the dialog's own event loop. The callback runs 600 ms later inside that loop and
    // clicks Aceptar, which lets the blocked call return. If no header dialog is open by then,
    // nothing is clicked and the callback does nothing.
    QTimer::singleShot(600, [] {
        if (auto *enc = Ultima<frmEncabezadoInformes>())
            enc->cmdAceptar()->click();
    });
}

// File > Vista preliminar of `ventana` (modal until closed): pictured
// `ms` later and closed.
void VistaPreliminar(Formulario *ventana, const QString &archivo, int ms)
{
    // The picture is scheduled before the menu action, because the action below does not return
    // until the preview closes. The callback runs inside the preview's loop: it saves the picture
    // into carpeta, prints the caption, and calls Descargar so the action returns. archivo is
    // captured by value because the lambda outlives this call.
    QTimer::singleShot(ms, [archivo] {
        if (frmVistaPreliminar *vista = frmVistaPreliminar::Existente()) {
            QApplication::processEvents();
            vista->grab().save(carpeta + u'/' + archivo);
            std::printf("vista %s\n", qPrintable(vista->Caption()));
            vista->Descargar();
        } else {
            std::printf("sin vista preliminar\n");
        }
    });
    // Making `ventana` the active subwindow first is what makes File > Vista preliminar act on it
    // rather than on whichever window was active before.
    mdi->AreaMdi()->setActiveSubWindow(ventana->Subventana());
    mdi->Accion(QStringLiteral("mnuArchivoVistaPreliminar"))->trigger();
}

// Prints every text Guion has collected since the last call, then clears the list, so each call
// prints only the messages raised by the step just before it.
void Mensajes()
{
    for (const QString &t : Guion::Textos())
        std::printf("mensaje: %s\n", qPrintable(t));
    Guion::Limpiar();
}

// The steps run in a fixed order: open the file, picture the data window, accept it, picture the
// results, save them, then concepts, report and economic analysis. Each processEvents call lets
// the windows made by the previous step appear before Ultima is asked for them.
void Caso(const QString &archivo)
{
    const QString nombre = QFileInfo(archivo).completeBaseName();
    modTesmora::AbrirArchivo(archivo);
    QApplication::processEvents();
    // When the file opens no data window, the messages shown are printed, since they are the only
    // record of why, and the case stops.
    auto *datos = Ultima<frmDatosEntradaBase>();
    if (!datos) {
        std::printf("sin ventana de datos: %s\n", qPrintable(archivo));
        Mensajes();
        return;
    }
    datos->Subventana()->showMaximized();
    Pantalla(nombre + QStringLiteral("-datos.png"));
    // isEnabled() is a bool promoted to int by %d, so it prints as 0 or 1.
    std::printf("aceptar %d estado '%s'\n", datos->cmdAceptar()->isEnabled(), qPrintable(datos->lblEstado()->text()));
    // Boxes 1 to 12 are tried. A box the window lacks comes back null and is skipped, and a
    // missing unit list prints as an empty text.
    for (int i = 1; i <= 12; ++i)
        if (QLineEdit *t = datos->txtValor(i))
            std::printf("  txt %d = '%s' %s\n", i, qPrintable(t->text()), datos->cboUnidad(i) ? qPrintable(datos->cboUnidad(i)->currentText()) : "");
    datos->cmdAceptar()->click();
    QApplication::processEvents();
    Mensajes();
    auto *res = Ultima<frmResultadosBase>();
    if (!res) {
        std::printf("sin resultados\n");
        return;
    }
    res->Subventana()->showMaximized();
    Pantalla(nombre + QStringLiteral("-resultados.png"));
    {
        // The header answer is armed before GuardarDatos, because saving may ask for the report
        // header as a modal dialog. Its return value is printed through %d.
        const QString txt = carpeta + u'/' + nombre + QStringLiteral("-resultados.txt");
        AceptarEncabezado();
        std::printf("resultados guardados %d\n", modTesmora::GuardarDatos(res, txt));
        Mensajes();
    }
    // The Mensajes call after the click prints whatever the technical-concepts button showed,
    // clearing the list before the report step.
    res->cmdConceptosTecnicos()->click();
    QApplication::processEvents();
    Mensajes();
    // The header dialog is modal: pictured, filled and accepted.
    QTimer::singleShot(600, [nombre] {
        // Boxes 2 and 3 of the header are filled and the dialog is pictured before Aceptar is
        // clicked, so the picture shows the filled texts.
        if (auto *enc = Ultima<frmEncabezadoInformes>()) {
            enc->txtTexto(2)->setPlainText(QStringLiteral("Refinería Ejemplo S.A."));
            enc->txtTexto(3)->setPlainText(QStringLiteral("Horno 3"));
            Pantalla(nombre + QStringLiteral("-encabezado.png"));
            enc->cmdAceptar()->click();
        } else {
            std::printf("sin encabezado\n");
        }
    });
    // This click shows the modal header dialog. The timer armed just above fills it and accepts
    // it, and only then does the click return.
    res->cmdInformeTecnico()->click();
    QApplication::processEvents();
    // The report window is pictured maximized, then previewed. The preview's picture is taken 700
    // ms after it opens.
    if (auto *inf = Ultima<frmImprimirAux>()) {
        inf->Subventana()->showMaximized();
        Pantalla(nombre + QStringLiteral("-informe.png"));
        VistaPreliminar(inf, nombre + QStringLiteral("-vista.png"), 700);
        Mensajes();
    }
    Mensajes();
    // The economic step runs only when the results window has the button and it is visible.
    if (res->cmdAnalisisEconomico() && res->cmdAnalisisEconomico()->isVisible()) {
        res->cmdAnalisisEconomico()->click();
        QApplication::processEvents();
        if (auto *eco = Ultima<frmAnalisisEconomico>()) {
            eco->Subventana()->showMaximized();
            Pantalla(nombre + QStringLiteral("-economico0.png"));
            // Areas (or lengths) 100, 50 and 20, fuel at 0.5 a kg, 80 %.
            const bool plana = eco->lblEtiqueta(3) && eco->lblEtiqueta(3)->text().startsWith(QStringLiteral("Area"));
            const char *v[] = {"100", "50", "20"};
            for (int i = 1; i <= (plana ? 3 : 2); ++i)
                eco->txtValor(i)->setText(QString::fromLatin1(v[i - 1]));
            // Labels 1 to 20 are searched by their text prefix, so the fuel-value and efficiency
            // boxes are found wherever they sit in the form.
            for (int i = 1; i <= 20; ++i)
                if (QLabel *l = eco->lblEtiqueta(i)) {
                    if (l->text().startsWith(QStringLiteral("Valor del co")))
                        eco->txtValor(i)->setText(QStringLiteral("0.5"));
                    if (l->text().startsWith(QStringLiteral("Eficiencia")))
                        eco->txtValor(i)->setText(QStringLiteral("80"));
                }
            // Box 0 is the efficiency box that the loop below fills with bad values.
            eco->txtValor(0)->setText(QStringLiteral("80"));
            eco->cboHorasTrabajadas()->setCurrentText(QStringLiteral("8760"));
            QApplication::processEvents();
            eco->cmdAceptar()->click();
            QApplication::processEvents();
            Pantalla(nombre + QStringLiteral("-economico.png"));
            // The header answer is armed before the preview, because opening the preview may ask
            // for the header. The preview picture is taken 1500 ms later.
            AceptarEncabezado();
            VistaPreliminar(eco, nombre + QStringLiteral("-economico-vista.png"), 1500);
            Mensajes();
            const QString txt = carpeta + u'/' + nombre + QStringLiteral("-economico.txt");
            // A fresh header answer is needed because the timer above was used up by the preview.
            AceptarEncabezado();
            std::printf("guardado %d\n", modTesmora::GuardarDatos(eco, txt));
            // The saved text file is read back and printed whole, so its contents appear in the
            // output.
            QFile f(txt);
            if (f.open(QIODevice::ReadOnly))
                std::printf("%s\n", f.readAll().constData());
            // Index 1 of the price unit list selects its second currency. The picture shows how
            // the form looks with that unit.
            eco->cboUnidad(eco->Diseno().CajaPrecio())->setCurrentIndex(1);
            QApplication::processEvents();
            Pantalla(nombre + QStringLiteral("-economico-moneda.png"));
            // Each bad efficiency (above 100, zero, not a number, empty) prints whether Aceptar is
            // enabled and the text of the last box. Aceptar is then clicked anyway, and the
            // messages it raised are printed.
            for (const char *e : {"150", "0", "abc", ""}) {
                eco->txtValor(0)->setText(QString::fromLatin1(e));
                QApplication::processEvents();
                std::printf("eficiencia '%s': aceptar %d, resultado '%s'\n", e, eco->cmdAceptar()->isEnabled(), qPrintable(eco->txtValor(eco->Diseno().UltimaCaja())->text()));
                eco->cmdAceptar()->click();
                Mensajes();
            }
            // Efficiency is restored to 80 so that the next run tests only an area of 0 in box 1.
            eco->txtValor(0)->setText(QStringLiteral("80"));
            eco->txtValor(1)->setText(QStringLiteral("0"));
            eco->cmdAceptar()->click();
            std::printf("area 0: '%s'\n", qPrintable(eco->txtValor(eco->Diseno().UltimaCaja())->text()));
            Mensajes();
            // The last entry of the fuel list is chosen and pictured.
            eco->cboCombustibleUtilizado()->setCurrentIndex(eco->cboCombustibleUtilizado()->count() - 1);
            QApplication::processEvents();
            Pantalla(nombre + QStringLiteral("-economico-otro.png"));
            std::printf("moneda %s\n", qPrintable(eco->cboUnidad(eco->Diseno().CajaPrecio())->currentText()));
            for (int i = 1; i <= 20; ++i)
                if (QLineEdit *t = eco->txtValor(i))
                    std::printf("eco txt %d = '%s' label '%s'\n", i, qPrintable(t->text()),
                                eco->lblEtiqueta(i) ? qPrintable(eco->lblEtiqueta(i)->text()) : "");
            (void)v;
            Mensajes();
        }
    }
}

// Lets pending events run, then prints the state of the data window after step `paso`: whether
// Aceptar is enabled, the status label, each box 1 to 12 that exists with its unit, and the
// messages shown since the last print.
void Mostrar(frmDatosEntradaBase *d, const char *paso)
{
    QApplication::processEvents();
    std::printf("[%s] aceptar %d estado '%s'\n", paso, d->cmdAceptar()->isEnabled(), qPrintable(d->lblEstado()->text()));
    for (int i = 1; i <= 12; ++i)
        if (QLineEdit *t = d->txtValor(i))
            std::printf("  txt %d = '%s' %s\n", i, qPrintable(t->text()), d->cboUnidad(i) ? qPrintable(d->cboUnidad(i)->currentText()) : "");
    Mensajes();
}

// A hot flat window opened from the product menu and typed into.
void Interactivo()
{
    // The main window is made active before its product menu action is triggered.
    QApplication::setActiveWindow(mdi);
    mdi->Accion(QStringLiteral("mnuATCAOPCEMantas80"))->trigger();
    QApplication::processEvents();
    auto *d = Ultima<frmDatosEntradaBase>();
    d->Subventana()->showNormal();
    d->txtValor(1)->setFocus();
    // A mix of letters, signs and an exponent is typed key by key, so the printout shows which
    // characters the box kept.
    QTest::keyClicks(d->txtValor(1), QStringLiteral("4a5-0.5e"));
    Mostrar(d, "letras");
    // Selecting all makes the typed "450" replace what the box holds.
    d->txtValor(1)->selectAll();
    QTest::keyClicks(d->txtValor(1), QStringLiteral("450"));
    // With ConversionAutomatica set in main, each unit change may rewrite the value. Printing
    // after each step (°F to °C, to K, back to °F) shows what the box holds at that point.
    d->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
    Mostrar(d, "450 F a C");
    d->cboUnidad(1)->setCurrentText(QStringLiteral("K"));
    Mostrar(d, "a K");
    d->cboUnidad(1)->setCurrentText(QStringLiteral("°F"));
    Mostrar(d, "a F");
    QTest::keyClick(d->txtValor(1), Qt::Key_Return);
    Mostrar(d, "enter");
    d->txtValor(2)->setText(QStringLiteral("500"));
    d->txtValor(3)->setText(QStringLiteral("80"));
    d->txtValor(4)->setText(QStringLiteral("0"));
    d->txtValor(5)->setText(QStringLiteral("7"));
    Mostrar(d, "codigo 7");
    // Three answers are queued before the click, so each text prompt the material button raises
    // takes the next one in order.
    Guion::ResponderTexto(QStringLiteral("1.5"));
    Guion::ResponderTexto(QStringLiteral("abc"));
    Guion::ResponderTexto(QStringLiteral("0.9"));
    d->cmdConsultarMaterial(2)->click();
    Mostrar(d, "leer 2");
    // Lists the title and text of each message box recorded so far.
    for (const auto &m : Guion::Mostrados())
        std::printf("  box '%s' '%s'\n", qPrintable(m.titulo), qPrintable(m.texto));
    // Box 2 (500) is above box 1 (450) here, so the printout shows how Aceptar reacts to that
    // pair.
    d->cmdAceptar()->click();
    Mostrar(d, "TS > TI");
    d->txtValor(2)->setText(QStringLiteral("120"));
    d->txtValor(5)->setText(QStringLiteral("99999"));
    Mostrar(d, "codigo 99999");
    Pantalla(QStringLiteral("interactivo.png"));
    // Enter walks: box 1 to its list, code box 5 over its button to box 7.
    d->txtValor(5)->setText(QStringLiteral("7"));
    // Each Enter press prints the name of the widget that gets focus next, tracing the walk
    // through the form.
    d->txtValor(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::printf("enter en 1 -> %s\n", qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::printf("enter en lista -> %s\n", qPrintable(QApplication::focusWidget()->objectName()));
    d->txtValor(5)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::printf("enter en 5 -> %s\n", qPrintable(QApplication::focusWidget()->objectName()));
    d->txtValor(2)->setFocus();
    // Box 2 is emptied first to see where Enter leads from an empty box.
    d->txtValor(2)->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    std::printf("enter en vacia -> %s\n", qPrintable(QApplication::focusWidget()->objectName()));
    d->txtValor(2)->setText(QStringLiteral("120"));
    d->cmdAceptar()->click();
    QApplication::processEvents();
    Mensajes();
    if (auto *res = Ultima<frmResultadosBase>()) {
        // The QPointer turns null if Escape deletes the results window, which is how "cerrada" is
        // told apart from "sigue abierta".
        QPointer<frmResultadosBase> r = res;
        res->Subventana()->setFocus();
        res->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : res, Qt::Key_Escape);
        QApplication::processEvents();
        std::printf("esc en resultados: %s\n", r ? "sigue abierta" : "cerrada");
    }
    // Escape on the data window. The count printed afterwards shows how many windows are left
    // open.
    QTest::keyClick(d->txtValor(1), Qt::Key_Escape);
    QApplication::processEvents();
    std::printf("ventanas abiertas: %d\n", int(Formulario::Formularios().size()));
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // stdout is unbuffered, so each line appears as soon as it is printed and in order, even if a
    // run stops part way.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // A folder and at least one file (or -i) are required.
    if (argc < 3)
        return 2;
    carpeta = QString::fromLocal8Bit(argv[1]);
    QStringList archivos;
    for (int i = 2; i < argc; ++i)
        archivos << QString::fromLocal8Bit(argv[i]);
    QDir().mkpath(carpeta);
    // Guion is switched on before any window is made, so Mensajes and ResponderTexto have it in
    // force throughout the run.
    Guion::Activar(true);
    modTesmora::CargarOpciones();
    // The database is looked for beside the executable. Emissivities are read from it only when
    // the LEER_BD variable is set.
    modTesmora::ArchivoBaseDatos = QApplication::applicationDirPath() + QStringLiteral("/BD/Tesmora.db");
    modTesmora::BaseDatosDisponible = true;
    modTesmora::LeerEmisividadBD = qEnvironmentVariableIsSet("LEER_BD");
    // With no question before closing, closing a window by script does not block on a prompt.
    // Results are saved into carpeta.
    modTesmora::PreguntarAntesDeCerrarVentana = false;
    modTesmora::RutaDatosResultados = carpeta;
    modTesmora::LlenarColores();
    modTesmora::ConversionAutomatica = true;

    // Every group of windows is registered before the main window is built.
    RegistrarVentanasShell();
    RegistrarVentanasUnidades();
    RegistrarVentanasPlanas();
    RegistrarImpresion();
    RegistrarInformeTecnico();
    RegistrarInformeDatos();
    RegistrarVentanasTuberias();
    RegistrarVentanasGraficas();
    mdi = new mdiTesmora;
    mdi->resize(1280, 1000);
    mdi->show();

    // The cases start 500 ms after the event loop is running. Files run in the order given, "-i"
    // runs the interactive walk in its place, and the loop ends after the last one.
    QTimer::singleShot(500, [archivos] {
        for (const QString &a : archivos)
            if (a == QStringLiteral("-i"))
                Interactivo();
            else
                Caso(a);
        QApplication::exit(0);
    });
    return app.exec();
}
