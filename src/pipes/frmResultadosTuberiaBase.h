#pragma once
// What the two pipe results windows (hot and cold) share on top of the base
// of every results window: where their calculation reads the pipe table, and
// the bare pipe's diameter and losses the calculation publishes, which the
// technical report (and the hot window's economic analysis) reads.
#include "forms/frmResultadosBase.h"
#include "pipes/TablaTubos.h"

struct PerdidasDesnudas;

class frmResultadosTuberiaBase : public frmResultadosBase {
    Q_OBJECT
public:
    explicit frmResultadosTuberiaBase(const FormaResultados &forma, QWidget *parent = nullptr);

    // Left by a normal-mode calculation: the outer diameter of the bare pipe
    // (plg), and the bare pipe's radiation (R) and convection (C) losses per
    // foot (BTU/pie h) of the vertical (1) and the horizontal (2) run, from
    // the ideal blocks and again from the practical ones (D).
    double DM = 0.0;
    double QDRL1 = 0.0, QDCL1 = 0.0, QDRDL1 = 0.0, QDCDL1 = 0.0;
    double QDRL2 = 0.0, QDCL2 = 0.0, QDRDL2 = 0.0, QDCDL2 = 0.0;

    // Where the calculation reads the pipe table; by default the materials
    // database of the program (ArchivoBaseDatos) at each calculation.
    void setFuenteTubos(TablaTubos::FuenteTubos fuente) { fuente_ = std::move(fuente); }

protected:
    // The pipe table of the next calculation.
    TablaTubos::FuenteTubos Fuente() const;
    // Keeps what the calculation published of the bare pipe.
    void PublicarPerdidas(const PerdidasDesnudas &p);
    // The diameter and the bare pipe's losses for the technical report.
    void CompletarInforme(ValoresResultados &v) const override;

private:
    TablaTubos::FuenteTubos fuente_;
};
