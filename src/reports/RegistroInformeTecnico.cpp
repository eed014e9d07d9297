/*
 * Registers the report window and the header dialog by name, and routes the shell's
 * technical-report service to GenerarInformeTecnico.
 */
#include "reports/RegistroInformeTecnico.h"

#include "reports/InformeTecnico.h"
#include "reports/frmEncabezadoInformes.h"
#include "reports/frmImprimirAux.h"
#include "shell/ServiciosInformes.h"
#include "shell/Ventanas.h"

void RegistrarInformeTecnico()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmImprimirAux"), [] { return new frmImprimirAux; });
    modTesmora::RegistrarVentana(QStringLiteral("frmEncabezadoInformes"), [] { return new frmEncabezadoInformes; });
    modTesmora::ServiciosDeInformes().GenerarInformeTecnico = [](Formulario *frm) { return GenerarInformeTecnico(frm); };
}
