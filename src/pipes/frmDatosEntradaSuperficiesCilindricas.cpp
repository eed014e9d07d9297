#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"

#include "pipes/frmResultadosSuperficiesCilindricas.h"

#include <QComboBox>

frmDatosEntradaSuperficiesCilindricas::frmDatosEntradaSuperficiesCilindricas(QWidget *parent)
    : frmDatosEntradaBase(EntradaTuberiaCaliente::Tabla(), parent)
{
}

EntradaTuberiaCaliente::Entrada frmDatosEntradaSuperficiesCilindricas::Entrada() const
{
    EntradaTuberiaCaliente::Entrada e;
    e.Valor = Valores();
    e.Unidad = Unidades();
    e.Elegida = Elegidas();
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = MaterialSA();
    return e;
}

bool frmDatosEntradaSuperficiesCilindricas::ValidarDatos()
{
    TablaEntrada::Foco foco;
    if (EntradaTuberiaCaliente::ValidarDatos(Entrada(), Unit(), foco))
        return true;
    Enfocar(foco);
    return false;
}

frmResultadosSuperficiesCilindricas *frmDatosEntradaSuperficiesCilindricas::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesCilindricas>([this](frmResultadosSuperficiesCilindricas &r) {
        EntradaTuberiaCaliente::DatosCalculo c = EntradaTuberiaCaliente::Convertir(Entrada(), Unit());
        // The calculation may change its copy of the diameter, never the window's.
        const DatosTuberiaCaliente &d = c.Datos;
        double D = d.D;
        return r.RealizarCalculosSC(d.TI, d.TS, d.TA, c.unitTemp, d.V, D, d.IdSA, d.EM, c.MaterialSA);
    });
}
