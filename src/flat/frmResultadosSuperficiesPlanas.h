#pragma once
// The results window of a hot flat calculation: the results grid with the
// ideal and practical thickness of the three orientations, the maker's logo
// and contact panel, and the buttons that close the window, open the
// technical report, open the economic analysis and show the technical
// concepts. The hot flat input window creates one per calculation and runs
// RealizarCalculosSP in it; the chart window keeps a hidden one and calls the
// same entry in chart mode, once per point. The window itself is the one
// every results window shares (forms/frmResultadosBase.h).
#include "flat/RegistroResultadosPlana.h"
#include "forms/frmResultadosBase.h"

#include <QString>
#include <array>
#include <cstdint>

class frmAnalisisEconomicoSuperficiesPlanas;

class frmResultadosSuperficiesPlanas : public frmResultadosBase {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesPlanas(QWidget *parent = nullptr);

    // A normal-mode calculation leaves the names of the two finishes, the
    // design surface temperature in the unit the user chose, and that unit
    // (members of the base; the technical report reads them).

    // The calculation entry. Temperatures in °F, V in "mi/h"; unitTemp holds
    // the units the user chose for TI, TS and TA. The product type must be set
    // first. Normal mode (Graficar false): computes, keeps the public values,
    // fills the grid and returns true; a failure is shown as "Error inesperado:
    // " with its description and gives false. Chart mode: shows and changes
    // nothing, sets RetornoX (the practical thickness) and RetornoY (TipoG 1:
    // TS as given; 2: the vertical total loss at that thickness) and returns
    // true.
    bool RealizarCalculosSP(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, const double &EM, const double &EM1, const std::int16_t &IdSA,
                            const std::int16_t &IdSD, const QString &MaterialSA, const QString &MaterialSD,
                            bool Graficar, std::int32_t TipoG, double &RetornoX, double &RetornoY);
    // Normal mode.
    bool RealizarCalculosSP(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, const double &EM, const double &EM1, const std::int16_t &IdSA,
                            const std::int16_t &IdSD, const QString &MaterialSA, const QString &MaterialSD);

    // Opens one more economic analysis window filled from this window.
    frmAnalisisEconomicoSuperficiesPlanas *cmdAnalisisEconomico_Click();

protected:
    void AnalisisEconomico() override { cmdAnalisisEconomico_Click(); }
};
