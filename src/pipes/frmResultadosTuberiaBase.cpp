/*
 * Shared part of the two pipe results windows. It picks where pipe rows come from and keeps the
 * bare-pipe diameter and losses of the last calculation. PublicarPerdidas copies them into the
 * window after a calculation, and CompletarInforme copies the same nine values into the report's
 * values, so the report shows what the last successful publish stored.
 */
#include "pipes/frmResultadosTuberiaBase.h"

#include "pipes/CalculoTuberiaCaliente.h"
#include "shell/Estado.h"

frmResultadosTuberiaBase::frmResultadosTuberiaBase(const FormaResultados &forma, QWidget *parent)
    : frmResultadosBase(forma, parent)
{
}

TablaTubos::FuenteTubos frmResultadosTuberiaBase::Fuente() const
{
    // An empty fuente_ means the database file named by modTesmora::ArchivoBaseDatos at the time
    // of the call.
    return fuente_ ? fuente_ : TablaTubos::FuenteArchivo(modTesmora::ArchivoBaseDatos);
}

void frmResultadosTuberiaBase::PublicarPerdidas(const PerdidasDesnudas &p)
{
    DM = p.DM;
    QDRL1 = p.QDRL1;
    QDCL1 = p.QDCL1;
    QDRDL1 = p.QDRDL1;
    QDCDL1 = p.QDCDL1;
    QDRL2 = p.QDRL2;
    QDCL2 = p.QDCL2;
    QDRDL2 = p.QDRDL2;
    QDCDL2 = p.QDCDL2;
}

void frmResultadosTuberiaBase::CompletarInforme(ValoresResultados &v) const
{
    v.DM = DM;
    v.QDRL1 = QDRL1;
    v.QDCL1 = QDCL1;
    v.QDRDL1 = QDRDL1;
    v.QDCDL1 = QDCDL1;
    v.QDRL2 = QDRL2;
    v.QDCL2 = QDCL2;
    v.QDRDL2 = QDRDL2;
    v.QDCDL2 = QDCDL2;
}
