#pragma once
// The input window of a cold flat equipment surface (heat gain), for product
// 13: interior, ambient (dry-bulb), wet-bulb and dew-point temperatures,
// relative humidity, conductivity of the insulation, air speed, and the
// surface finishes (code and emissivity) of the insulation's outer surface
// and of the bare surface. The wet bulb and the humidity may stay empty.
// "C&alcular" validates, converts the inputs to the calculation units (the
// surface is kept 1 °F above the dew point) and opens a numbered results
// window.
//
// The controls and what every input window does alike come from the shared
// base with this window's table (EntradaPlanaFria::Tabla); its own checks
// and the conversion of its inputs live in EntradaPlanaFria.
#include "flat/EntradaPlanaFria.h"
#include "forms/frmDatosEntradaBase.h"

class frmResultadosSuperficiesPlanasFrio;

class frmDatosEntradaSuperficiesPlanasFrio : public frmDatosEntradaBase {
    Q_OBJECT
public:
    explicit frmDatosEntradaSuperficiesPlanasFrio(QWidget *parent = nullptr);

    bool ValidarDatos() override;

    // "C&alcular": validates and opens a results window filled by the
    // calculation; returns it (nullptr when nothing was computed).
    frmResultadosSuperficiesPlanasFrio *cmdAceptar_Click();

protected:
    void Calcular() override { cmdAceptar_Click(); }
};
