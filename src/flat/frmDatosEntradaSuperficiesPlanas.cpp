/*
 * Gathers the boxes and unit lists of the hot flat input window into an EntradaPlana::Entrada and
 * checks it with EntradaPlana's rules. On "C&alcular" it converts the entry to calculation units
 * and runs the hot calculation in a new results window.
 */
#include "flat/frmDatosEntradaSuperficiesPlanas.h"

#include "flat/frmResultadosSuperficiesPlanas.h"
#include "units/classUnidades.h"

#include <QComboBox>

using namespace EntradaPlana;

frmDatosEntradaSuperficiesPlanas::frmDatosEntradaSuperficiesPlanas(QWidget *parent)
    : frmDatosEntradaBase(EntradaPlana::Tabla(), parent)
{
}

EntradaPlana::Entrada frmDatosEntradaSuperficiesPlanas::Entrada() const
{
    EntradaPlana::Entrada e;
    const QStringList valores = Valores();
    // Box values are copied by position, so Valores() must hold at least NumeroCajas entries.
    for (int i = 0; i < NumeroCajas; ++i)
        e.Valor[i] = valores[i];
    for (int i = 1; i <= NumeroListas; ++i) {
        e.Unidad[i - 1] = cboUnidad(i)->currentText();
        // A list counts as chosen only when it has a current index. An unchosen QComboBox gives an
        // empty currentText.
        e.UnidadElegida[i - 1] = cboUnidad(i)->currentIndex() >= 0;
    }
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = MaterialSA();
    e.MaterialSD = MaterialSD();
    return e;
}

bool frmDatosEntradaSuperficiesPlanas::ValidarDatos()
{
    Foco foco;
    if (EntradaPlana::ValidarDatos(Entrada(), Unit(), foco))
        return true;
    // On failure, the focus moves to the control and box that the failing check named.
    Enfocar(foco);
    return false;
}

frmResultadosSuperficiesPlanas *frmDatosEntradaSuperficiesPlanas::cmdAceptar_Click()
{
    return AbrirResultados<frmResultadosSuperficiesPlanas>([this](frmResultadosSuperficiesPlanas &r) {
        // The entry is read again and converted to °F and mi/h inside the lambda. The lambda
        // returns the calculation's bool as its result.
        const DatosPlanaCaliente d = DatosCalculo(Entrada(), Unit());
        return r.RealizarCalculosSP(d.TI, d.TS, d.TA, d.unitTemp, d.V, d.EM, d.EM1, d.IdSA, d.IdSD, d.MaterialSA,
                                    d.MaterialSD);
    });
}
