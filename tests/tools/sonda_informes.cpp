// Probe of the technical reports as the user meets them: a hot flat results
// window of a known case (400, 212, 80 °F, still air, product 1), its
// "Informe Técnico" button, the header dialog filled and accepted, and the
// report window. Writes pictures of the windows into CARPETA:
//   encabezado.png   the header dialog as it opens
//   informe.png      the report window at its design size
//   informe-max.png  the main window with the report maximised
//   informe-fin.png  the same, scrolled to the last rows
//   tuberia.png      the main window with the report of a hot pipe (212,
//                    120, 80 °F, still air, 2 plg, product 12) maximised
// Run it under a display (xvfb-run) to see the real fonts.
//
//   sonda_informes CARPETA
#include "flat/RegistroPlanas.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "platform/Formulario.h"
#include "platform/GridView.h"
#include "reports/RegistroInformeTecnico.h"
#include "reports/frmEncabezadoInformes.h"
#include "reports/frmImprimirAux.h"
#include "shell/Estado.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "uso: sonda_informes CARPETA\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(carpeta.absolutePath());
    modTesmora::LlenarColores();
    modTesmora::DerivarRutas(QApplication::applicationDirPath());
    RegistrarVentanasPlanas();
    RegistrarInformeTecnico();

    auto *mdi = new mdiTesmora;
    mdi->resize(1200, 900);
    mdi->show();

    auto *r = new frmResultadosSuperficiesPlanas;
    r->setTipoAnalisis(1);
    r->Mostrar();
    const std::array<QString, 3> u = {QStringLiteral("°F"), QStringLiteral("°C"), QStringLiteral("°F")};
    if (!r->RealizarCalculosSP(400, 212, 80, u, 0, 0.03, 0.8, 17, 1, QStringLiteral("LÁMINA DE ALUMINIO"),
                               QStringLiteral("ACERO AL CARBONO OXIDADO")))
        return 1;

    QTimer::singleShot(300, [&] {
        for (Formulario *f : Formulario::Formularios())
            if (auto *d = qobject_cast<frmEncabezadoInformes *>(f); d && d->isVisible()) {
                d->grab().save(carpeta.filePath(QStringLiteral("encabezado.png")));
                d->txtTexto(3)->setPlainText(QStringLiteral("Refinería del Norte S.A.\nPlanta de Destilación"));
                d->txtTexto(4)->setPlainText(QStringLiteral("Aislamiento del horno H-301"));
                d->cmdAceptar()->click();
            }
    });
    r->cmdInformeTecnico()->click();

    frmImprimirAux *informe = nullptr;
    for (Formulario *f : Formulario::Formularios())
        if (auto *w = qobject_cast<frmImprimirAux *>(f))
            informe = w;
    if (!informe)
        return 1;
    QApplication::processEvents();
    informe->grab().save(carpeta.filePath(QStringLiteral("informe.png")));
    informe->Subventana()->showMaximized();
    QApplication::processEvents();
    mdi->grab().save(carpeta.filePath(QStringLiteral("informe-max.png")));
    informe->VistaMSFG()->verticalScrollBar()->setValue(informe->VistaMSFG()->verticalScrollBar()->maximum());
    QApplication::processEvents();
    mdi->grab().save(carpeta.filePath(QStringLiteral("informe-fin.png")));
    std::printf("%s\n", qPrintable(informe->Caption()));

    auto *t = new frmResultadosSuperficiesCilindricas;
    t->setTipoAnalisis(12);
    t->Mostrar();
    double D = 2;
    if (!t->RealizarCalculosSC(212, 120, 80, {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")}, 0, D, 12,
                               0.4, QStringLiteral("PINTURA DE ALUMINIO")))
        return 1;
    QTimer::singleShot(300, [&] {
        for (Formulario *f : Formulario::Formularios())
            if (auto *d = qobject_cast<frmEncabezadoInformes *>(f); d && d->isVisible())
                d->cmdCancelar()->click();
    });
    t->cmdInformeTecnico()->click();
    for (Formulario *f : Formulario::Formularios())
        if (auto *w = qobject_cast<frmImprimirAux *>(f))
            informe = w;
    informe->Subventana()->showMaximized();
    QApplication::processEvents();
    mdi->grab().save(carpeta.filePath(QStringLiteral("tuberia.png")));
    std::printf("%s\n", qPrintable(informe->Caption()));
    return 0;
}
