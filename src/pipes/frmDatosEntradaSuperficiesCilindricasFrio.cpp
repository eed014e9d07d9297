#include "pipes/frmDatosEntradaSuperficiesCilindricasFrio.h"

#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"

frmDatosEntradaSuperficiesCilindricasFrio::frmDatosEntradaSuperficiesCilindricasFrio(QWidget *parent)
    : frmDatosEntradaBase(EntradaTuberiaFria::Tabla(), parent)
{
}

EntradaTuberiaFria::Entrada frmDatosEntradaSuperficiesCilindricasFrio::Entrada() const
{
    EntradaTuberiaFria::Entrada e;
    e.Valor = Valores();
    e.Unidad = Unidades();
    e.Elegida = Elegidas();
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = MaterialSA();
    return e;
}

bool frmDatosEntradaSuperficiesCilindricasFrio::ValidarDatos()
{
    TablaEntrada::Foco foco;
    if (EntradaTuberiaFria::ValidarDatos(Entrada(), Unit(), foco))
        return true;
    Enfocar(foco);
    return false;
}

frmResultadosSuperficiesCilindricasFrio *frmDatosEntradaSuperficiesCilindricasFrio::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesCilindricasFrio>([this](frmResultadosSuperficiesCilindricasFrio &r) {
        const EntradaTuberiaFria::DatosCalculo d = EntradaTuberiaFria::Convertir(Entrada(), Unit());
        return r.RealizarCalculosSCFrio(d.TI, d.TS, d.TA, d.TBH, d.hayTBH, d.TPR, d.unitTemp, d.V, d.HR, d.hayHR, d.K,
                                        d.IdSA, d.EM, d.MaterialSA, d.D);
    });
}
