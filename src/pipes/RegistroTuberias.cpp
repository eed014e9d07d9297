#include "pipes/RegistroTuberias.h"

#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "shell/Ventanas.h"

void RegistrarVentanasTuberias()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesCilindricas"),
                                 [] { return new frmDatosEntradaSuperficiesCilindricas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmResultadosSuperficiesCilindricas"),
                                 [] { return new frmResultadosSuperficiesCilindricas; });
}
