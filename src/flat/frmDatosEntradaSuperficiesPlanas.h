#pragma once
// The input window of a hot flat equipment surface (heat loss), for the
// products 1 to 7: interior, insulation-surface and ambient temperatures, air
// speed, and the surface finishes (code and emissivity) of the insulation's
// outer surface and of the bare surface. Each quantity can be typed in any
// unit of its kind. "C&alcular" validates, converts the inputs to the
// calculation units and opens a numbered results window.
//
// The controls and what every input window does alike come from the shared
// base with this window's table (EntradaPlana::Tabla); its own checks and
// the conversion of its inputs live in EntradaPlanaCaliente.
#include "flat/EntradaPlanaCaliente.h"
#include "forms/frmDatosEntradaBase.h"

class frmResultadosSuperficiesPlanas;

class frmDatosEntradaSuperficiesPlanas : public frmDatosEntradaBase {
    Q_OBJECT
public:
    explicit frmDatosEntradaSuperficiesPlanas(QWidget *parent = nullptr);

    bool ValidarDatos() override;

    // "C&alcular": validates and opens a results window filled by the
    // calculation; returns it (nullptr when nothing was computed).
    frmResultadosSuperficiesPlanas *cmdAceptar_Click();

protected:
    void Calcular() override { cmdAceptar_Click(); }

private:
    EntradaPlana::Entrada Entrada() const;
};
