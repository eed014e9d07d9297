#pragma once
// The results window of a cold pipe calculation (product 14): the results
// grid with the ideal and practical thickness of a vertical and of a
// horizontal run, the maker's logo and contact panel, and the buttons that
// close the window, open the technical report and show the technical
// concepts. The cold pipe input window creates one per calculation and runs
// RealizarCalculosSCFrio in it. The window itself is the one every results
// window shares (forms/frmResultadosBase.h).
#include "pipes/frmResultadosTuberiaBase.h"

#include <QString>
#include <array>
#include <cstdint>

class frmResultadosSuperficiesCilindricasFrio : public frmResultadosTuberiaBase {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesCilindricasFrio(QWidget *parent = nullptr);

    // A calculation leaves MaterialSA, TS (the surface temperature it
    // assumed, the dew point + 1 °F, in unitTS), unitTS and the cold values
    // (the base; MaterialSD stays empty) and the bare pipe's diameter and
    // losses (frmResultadosTuberiaBase); the technical report reads them.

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
};
