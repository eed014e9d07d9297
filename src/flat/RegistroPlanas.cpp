/*
 * Registers the five flat-surface windows (hot input, cold input, hot results, cold results and
 * the economic analysis) with modTesmora. Each window goes under its own class name, with a
 * factory that builds it.
 */
#include "flat/RegistroPlanas.h"

#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanasFrio.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "shell/Ventanas.h"

// Each lambda returns a fresh window with no parent on every call, so whoever calls a factory
// holds the window it gets.
void RegistrarVentanasPlanas()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmAnalisisEconomicoSuperficiesPlanas"),
                                 [] { return new frmAnalisisEconomicoSuperficiesPlanas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesPlanas"),
                                 [] { return new frmDatosEntradaSuperficiesPlanas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmResultadosSuperficiesPlanas"),
                                 [] { return new frmResultadosSuperficiesPlanas; });
    modTesmora::RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesPlanasFrio"),
                                 [] { return new frmDatosEntradaSuperficiesPlanasFrio; });
    modTesmora::RegistrarVentana(QStringLiteral("frmResultadosSuperficiesPlanasFrio"),
                                 [] { return new frmResultadosSuperficiesPlanasFrio; });
}
