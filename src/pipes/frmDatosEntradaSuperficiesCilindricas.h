#pragma once
// The input window of a hot pipe (heat loss), for the products 8 to 12:
// interior, insulation-surface and ambient temperatures, air speed, nominal
// diameter of the pipe, and the finish of the insulation's outer surface
// (code and emissivity). Each quantity can be typed in any unit of its kind.
// "C&alcular" validates, converts the inputs to the calculation units and
// opens a numbered results window.
//
// The controls and what every input window does alike come from the shared
// base with this window's table (EntradaTuberiaCaliente::Tabla); its own
// checks and the conversion of its inputs live in EntradaTuberiaCaliente.
#include "forms/frmDatosEntradaBase.h"
#include "pipes/EntradaTuberiaCaliente.h"

class frmResultadosSuperficiesCilindricas;

class frmDatosEntradaSuperficiesCilindricas : public frmDatosEntradaBase {
    Q_OBJECT
public:
    explicit frmDatosEntradaSuperficiesCilindricas(QWidget *parent = nullptr);

    bool ValidarDatos() override;

    // "C&alcular": validates and opens a results window filled by the
    // calculation; returns it (nullptr when nothing was computed).
    frmResultadosSuperficiesCilindricas *cmdAceptar_Click();

protected:
    void Calcular() override { cmdAceptar_Click(); }
};
