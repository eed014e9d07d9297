#include "catalogue/RegistroCatalogo.h"

#include "catalogue/frmConsultarMateriales.h"
#include "catalogue/frmInsertarMaterial.h"
#include "shell/Ventanas.h"

void RegistrarVentanasCatalogo()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmConsultarMateriales"), [] { return new frmConsultarMateriales; });
    modTesmora::RegistrarVentana(QStringLiteral("frmInsertarMaterial"), [] { return new frmInsertarMaterial; });
}
