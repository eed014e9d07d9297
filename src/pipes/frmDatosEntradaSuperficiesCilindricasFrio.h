#pragma once
// The input window of a cold pipe (heat gain), product 14: interior, dry-bulb,
// wet-bulb (optional) and dew-point temperatures, relative humidity
// (optional), conductivity of the insulation, air speed, nominal diameter of
// the pipe, and the finish of the insulation's outer surface. "C&alcular"
// validates, converts the inputs to the calculation units and opens a
// numbered results window; the surface temperature the calculation keeps is
// the dew point + 1 °F.
//
// The controls and what every input window does alike come from the shared
// base with this window's table (EntradaTuberiaFria::Tabla); its own checks
// and the conversion of its inputs live in EntradaTuberiaFria.
#include "forms/frmDatosEntradaBase.h"
#include "pipes/EntradaTuberiaFria.h"

class frmResultadosSuperficiesCilindricasFrio;

class frmDatosEntradaSuperficiesCilindricasFrio : public frmDatosEntradaBase {
    Q_OBJECT
public:
    explicit frmDatosEntradaSuperficiesCilindricasFrio(QWidget *parent = nullptr);

    bool ValidarDatos() override;

    // "C&alcular": validates and opens a results window filled by the
    // calculation; returns it (nullptr when nothing was computed).
    frmResultadosSuperficiesCilindricasFrio *cmdAceptar_Click();

protected:
    void Calcular() override { cmdAceptar_Click(); }
};
