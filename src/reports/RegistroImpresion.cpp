#include "reports/RegistroImpresion.h"

#include "reports/frmConfigurarPagina.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"

void RegistrarImpresion()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmConfigurarPagina"), [] { return new frmConfigurarPagina; });
    mdiTesmora::ServiciosRegistrados().ConfigurarPagina = [] {
        // Built anew from the page setup each time it is shown.
        auto *dialogo = new frmConfigurarPagina(mdiTesmora::Instancia());
        dialogo->MostrarModal();
    };
}
