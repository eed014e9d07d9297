#include "flat/frmDatosEntradaSuperficiesPlanasFrio.h"

#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "units/classUnidades.h"

frmDatosEntradaSuperficiesPlanasFrio::frmDatosEntradaSuperficiesPlanasFrio(QWidget *parent)
    : frmDatosEntradaBase(EntradaPlanaFria::Tabla(), parent)
{
}

EntradaPlanaFria::Entrada frmDatosEntradaSuperficiesPlanasFrio::Entrada() const
{
    EntradaPlanaFria::Entrada e;
    e.Valor = Valores();
    e.Unidad = Unidades();
    e.UnidadElegida = Elegidas();
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = MaterialSA();
    e.MaterialSD = MaterialSD();
    return e;
}

bool frmDatosEntradaSuperficiesPlanasFrio::ValidarDatos()
{
    TablaEntrada::Foco foco;
    if (EntradaPlanaFria::ValidarDatos(Entrada(), Unit(), foco))
        return true;
    Enfocar(foco);
    return false;
}

frmResultadosSuperficiesPlanasFrio *frmDatosEntradaSuperficiesPlanasFrio::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesPlanasFrio>([this](frmResultadosSuperficiesPlanasFrio &r) {
        const EntradaPlanaFria::DatosCalculoFrio d = EntradaPlanaFria::DatosCalculo(Entrada(), Unit());
        return r.RealizarCalculosSPFrio(d.TI, d.TS, d.TA, d.TBH, d.hayTBH, d.TPR, d.unitTemp, d.V, d.HR, d.hayHR, d.K,
                                        d.IdSA, d.EM, d.MaterialSA, d.IdSD, d.EM1, d.MaterialSD);
    });
}
