/*
 * Plugs the page setup, the print preview and printing into the shell's service table and window
 * registry. NombreImpresora is shared by the Print service and by the label of the preview's print
 * button, so both name the same printer.
 */
#include "reports/RegistroImpresion.h"

#include "reports/DespachoImpresion.h"
#include "reports/EstadoImpresion.h"
#include "reports/frmConfigurarPagina.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QPrinterInfo>

namespace {
// The printer Print uses: the one chosen last, else the system's default.
QString NombreImpresora()
{
    // The last chosen printer is used only while it is still installed; otherwise the default
    // printer is used, whose name can be empty when no printer exists.
    if (!modImprimir::ImpresoraActual.isEmpty() &&
        QPrinterInfo::availablePrinterNames().contains(modImprimir::ImpresoraActual))
        return modImprimir::ImpresoraActual;
    return QPrinterInfo::defaultPrinterName();
}
}  // namespace

void RegistrarImpresion()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmConfigurarPagina"), [] { return new frmConfigurarPagina; });
    // The preview is registered by returning its single instance rather than a new window.
    modTesmora::RegistrarVentana(QStringLiteral("frmVistaPreliminar"), [] { return frmVistaPreliminar::Instancia(); });
    modImprimir::RegistrarDocumentosPredeterminados();

    auto &s = mdiTesmora::ServiciosRegistrados();
    s.ConfigurarPagina = [] {
        // Built anew from the page setup each time it is shown.
        auto *dialogo = new frmConfigurarPagina(mdiTesmora::Instancia());
        dialogo->MostrarModal();
    };
    s.Imprimir = modImprimir::Imprimir;
    s.VistaPreliminar = modImprimir::VistaPreliminar;
    s.NombreImpresora = NombreImpresora;
    s.AlActualizarVistaPreliminar = [](Formulario *) {
        // The preview's "Imprimir" follows the main window's Print command.
        frmVistaPreliminar *vista = frmVistaPreliminar::Existente();
        mdiTesmora *m = mdiTesmora::Instancia();
        // This runs even when no preview or main window is open; it then does nothing.
        if (!vista || !m)
            return;
        // An empty printer name, meaning no printer is available, labels the button "PDF".
        const QString nombre = NombreImpresora();
        vista->setEstadoImprimir(m->Accion(QStringLiteral("mnuArchivoImprimir"))->isEnabled(),
                                 QStringLiteral("Imprimir (") + (nombre.isEmpty() ? QStringLiteral("PDF") : nombre) + u')');
    };
}
