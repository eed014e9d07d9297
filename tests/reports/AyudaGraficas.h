#pragma once
// Opening a chart as the user does: the main window's chart command on the
// active input window.
#include "platform/Formulario.h"
#include "reports/frmGraficas.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace prueba {

// Runs the chart command of kind `tipo` (1 surface temperature, 2 heat loss)
// and returns the chart window it opened; nullptr when the command is
// disabled or no chart window stayed open.
inline frmGraficas *GraficarVentanaActiva(mdiTesmora *mdi, int tipo)
{
    QMenu *menu = mdi->findChild<QMenu *>(QStringLiteral("mnuATGraficar"));
    emit menu->aboutToShow();
    QAction *a = mdi->Accion(tipo == 1 ? QStringLiteral("mnuATGTSvsEspesor") : QStringLiteral("mnuATGPQvsEspesor"));
    if (!a->isEnabled())
        return nullptr;
    a->trigger();
    QApplication::processEvents();
    frmGraficas *ultima = nullptr;
    for (Formulario *f : Formulario::Formularios())
        if (auto *g = qobject_cast<frmGraficas *>(f))
            ultima = g;
    return ultima;
}

}  // namespace prueba
