#pragma once
// The results window of a cold pipe calculation (product 14): the results
// grid with the ideal and practical thickness of a vertical and of a
// horizontal run, the maker's logo and contact panel, and the buttons that
// close the window, open the technical report and show the technical
// concepts. The cold pipe input window creates one per calculation and runs
// RealizarCalculosSCFrio in it. The window itself is the one every results
// window shares (forms/frmResultadosBase.h).
#include "forms/frmResultadosBase.h"
#include "pipes/TablaTubos.h"

#include <QString>
#include <array>
#include <cstdint>

class frmResultadosSuperficiesCilindricasFrio : public frmResultadosBase {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesCilindricasFrio(QWidget *parent = nullptr);

    // Left by a calculation besides the base's MaterialSA, TS (the surface
    // temperature the calculation assumed, the dew point + 1 °F, in unitTS)
    // and unitTS; MaterialSD stays empty. The technical report reads them:
    // TBH and TPR the wet-bulb and dew-point temperatures in their units; HR
    // in %; the bare pipe's diameter and losses as the hot window has them.
    QString unitTBH, unitTPR;
    double DM = 0.0;
    double QDRL1 = 0.0, QDCL1 = 0.0, QDRDL1 = 0.0, QDCDL1 = 0.0;
    double QDRL2 = 0.0, QDCL2 = 0.0, QDRDL2 = 0.0, QDCDL2 = 0.0;
    bool hayTBH = false;
    double TBH = 0.0;
    bool hayHR = false;
    double HR = 0.0;
    double TPR = 0.0;

    // The calculation entry. Temperatures in °F, V in "mi/h", D in plg, K in
    // BTU plg/pie² h °F; unitTemp holds the units of TI, TS, TA, TBH and TPR.
    // Computes, keeps the public values, fills the grid and returns true.
    // The sections' own failure ("Cañuelas de mas de 4 plg ...") is shown as
    // it is; any other as "Error inesperado: " with its description; both
    // give false with nothing published.
    bool RealizarCalculosSCFrio(const double &TI, const double &TS, const double &TA, const double &TBH,
                                const bool &hayTBH, const double &TPR, const std::array<QString, 5> &unitTemp,
                                const double &V, const double &HR, const bool &hayHR, const double &K,
                                const std::int16_t &IdSA, const double &EM, const QString &MaterialSA, const double &D);

    // Where the calculation reads the pipe table; by default the materials
    // database of the program at each calculation.
    void setFuenteTubos(TablaTubos::FuenteTubos fuente) { fuente_ = std::move(fuente); }

protected:
    // The dew point, wet bulb, humidity and the bare pipe for the technical report.
    void CompletarInforme(ValoresResultados &v) const override;

private:
    TablaTubos::FuenteTubos fuente_;
};
