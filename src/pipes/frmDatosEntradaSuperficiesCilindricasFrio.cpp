/*
 * Cold pipe input window, built like the hot one but on EntradaTuberiaFria. Its converted data,
 * including the wet-bulb and humidity values with their presence flags and the conductivity, go
 * straight into RealizarCalculosSCFrio.
 */
#include "pipes/frmDatosEntradaSuperficiesCilindricasFrio.h"

#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"

frmDatosEntradaSuperficiesCilindricasFrio::frmDatosEntradaSuperficiesCilindricasFrio(QWidget *parent)
    : frmDatosEntradaBase(EntradaTuberiaFria::Tabla(), parent)
{
}

bool frmDatosEntradaSuperficiesCilindricasFrio::ValidarDatos() { return ValidarCon(EntradaTuberiaFria::ValidarDatos); }

frmResultadosSuperficiesCilindricasFrio *frmDatosEntradaSuperficiesCilindricasFrio::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesCilindricasFrio>([this](frmResultadosSuperficiesCilindricasFrio &r) {
        // RealizarCalculosSCFrio takes D by const reference, so unlike the hot window no local
        // copy of the diameter is needed.
        const EntradaTuberiaFria::DatosCalculo d = EntradaTuberiaFria::Convertir(EntradaMostrada(), Unit());
        return r.RealizarCalculosSCFrio(d.TI, d.TS, d.TA, d.TBH, d.hayTBH, d.TPR, d.unitTemp, d.V, d.HR, d.hayHR, d.K,
                                        d.IdSA, d.EM, d.MaterialSA, d.D);
    });
}
