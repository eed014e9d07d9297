#pragma once
// The results window of a cold flat calculation (heat gain, product 13): the
// results grid with the ideal and practical thickness of the three
// orientations, and the buttons that close the window, open the technical
// report and show the technical concepts. The cold flat input window
// creates one per calculation and runs RealizarCalculosSPFrio in it. The
// window itself is the one every results window shares
// (forms/frmResultadosBase.h).
#include "forms/frmResultadosBase.h"

#include <QString>
#include <array>
#include <cstdint>

class frmResultadosSuperficiesPlanasFrio : public frmResultadosBase {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesPlanasFrio(QWidget *parent = nullptr);

    // The calculation leaves the base's MaterialSA, MaterialSD, TS (1 °F
    // above the dew point, in unitTS), unitTS and its cold values; the
    // technical report reads them.

    // The calculation entry. Temperatures in °F, V in "mi/h", K in "BTU
    // plg/pie² h °F"; unitTemp holds the units the user chose for 1 TI, 2 TS
    // (the dew point's), 3 TA, 4 TBH and 5 TPR. The product type must be set
    // first. Computes, publishes the members, fills the grid and returns
    // true; a failure is shown as "Error inesperado: " with its description
    // and gives false.
    bool RealizarCalculosSPFrio(const double &TI, const double &TS, const double &TA, const double &TBH,
                                const bool &hayTBH, const double &TPR, const std::array<QString, 5> &unitTemp,
                                const double &V, const double &HR, const bool &hayHR, const double &K,
                                const std::int16_t &IdSA, const double &EM, const QString &MaterialSA,
                                const std::int16_t &IdSD, const double &EM1, const QString &MaterialSD);
};
