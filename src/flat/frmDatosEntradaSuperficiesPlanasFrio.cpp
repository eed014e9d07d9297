/*
 * Builds the cold flat input window from EntradaPlanaFria's table and checks it with that module's
 * rules. It runs the cold calculation in a new results window.
 */
#include "flat/frmDatosEntradaSuperficiesPlanasFrio.h"

#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "units/classUnidades.h"

frmDatosEntradaSuperficiesPlanasFrio::frmDatosEntradaSuperficiesPlanasFrio(QWidget *parent)
    : frmDatosEntradaBase(EntradaPlanaFria::Tabla(), parent)
{
}

bool frmDatosEntradaSuperficiesPlanasFrio::ValidarDatos() { return ValidarCon(EntradaPlanaFria::ValidarDatos); }

frmResultadosSuperficiesPlanasFrio *frmDatosEntradaSuperficiesPlanasFrio::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesPlanasFrio>([this](frmResultadosSuperficiesPlanasFrio &r) {
        const EntradaPlanaFria::DatosCalculoFrio d = EntradaPlanaFria::DatosCalculo(EntradaMostrada(), Unit());
        // The wet bulb and the humidity travel with flags saying whether they were given, because
        // either box may stay empty.
        return r.RealizarCalculosSPFrio(d.TI, d.TS, d.TA, d.TBH, d.hayTBH, d.TPR, d.unitTemp, d.V, d.HR, d.hayHR, d.K,
                                        d.IdSA, d.EM, d.MaterialSA, d.IdSD, d.EM1, d.MaterialSD);
    });
}
