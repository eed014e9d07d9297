/*
 * Registers the five pipe windows with the shell, each under its class name. Each name is paired
 * with a factory that creates a new window on every call. The input windows' names match the names
 * their tables are built with, such as the one in EntradaTuberiaCaliente. A window opened by that
 * name therefore finds its factory here.
 */
#include "pipes/RegistroTuberias.h"

#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricasFrio.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"
#include "shell/Ventanas.h"

void RegistrarVentanasTuberias()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesCilindricas"),
                                 [] { return new frmDatosEntradaSuperficiesCilindricas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmResultadosSuperficiesCilindricas"),
                                 [] { return new frmResultadosSuperficiesCilindricas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesCilindricasFrio"),
                                 [] { return new frmDatosEntradaSuperficiesCilindricasFrio; });
    modTesmora::RegistrarVentana(QStringLiteral("frmResultadosSuperficiesCilindricasFrio"),
                                 [] { return new frmResultadosSuperficiesCilindricasFrio; });
    modTesmora::RegistrarVentana(QStringLiteral("frmAnalisisEconomicoSuperficiesCilindricas"),
                                 [] { return new frmAnalisisEconomicoSuperficiesCilindricas; });
}
