/*
 * Hot pipe input window. The base supplies the controls from EntradaTuberiaCaliente's table,
 * validation uses that module's checks, and Calcular opens a results window that is filled from
 * the converted inputs.
 */
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"

#include "pipes/frmResultadosSuperficiesCilindricas.h"

#include <QComboBox>

frmDatosEntradaSuperficiesCilindricas::frmDatosEntradaSuperficiesCilindricas(QWidget *parent)
    : frmDatosEntradaBase(EntradaTuberiaCaliente::Tabla(), parent)
{
}

bool frmDatosEntradaSuperficiesCilindricas::ValidarDatos() { return ValidarCon(EntradaTuberiaCaliente::ValidarDatos); }

frmResultadosSuperficiesCilindricas *frmDatosEntradaSuperficiesCilindricas::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesCilindricas>([this](frmResultadosSuperficiesCilindricas &r) {
        // Takes the inputs as shown and converts them with the selected units into °F, mi/h and
        // plg before the call.
        EntradaTuberiaCaliente::DatosCalculo c = EntradaTuberiaCaliente::Convertir(EntradaMostrada(), Unit());
        // The calculation may change its copy of the diameter, never the window's.
        const DatosTuberiaCaliente &d = c.Datos;
        // A local copy, because RealizarCalculosSC takes D by reference and may replace it with
        // its whole part.
        double D = d.D;
        return r.RealizarCalculosSC(d.TI, d.TS, d.TA, c.unitTemp, d.V, D, d.IdSA, d.EM, c.MaterialSA);
    });
}
