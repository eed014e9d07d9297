#pragma once
// The results window of a hot pipe calculation (products 8 to 12): the
// results grid with the ideal and practical thickness of a vertical and of a
// horizontal run, the maker's logo and contact panel, and the buttons that
// close the window, open the technical report, open the economic analysis
// and show the technical concepts. The hot pipe input window creates one per
// calculation and runs RealizarCalculosSC in it; the chart window keeps a
// hidden one and calls the same entry in chart mode, once per point. The
// window itself is the one every results window shares
// (forms/frmResultadosBase.h); the cold pipe window differs in its grid's
// title and labels (ResultadosTuberia::DescripcionGrilla) and its buttons.
#include "pipes/frmResultadosTuberiaBase.h"

#include <QString>
#include <array>
#include <cstdint>

class frmResultadosSuperficiesCilindricas : public frmResultadosTuberiaBase {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesCilindricas(QWidget *parent = nullptr);

    // A normal-mode calculation leaves MaterialSA, TS and unitTS (the base)
    // and the bare pipe's diameter and losses (frmResultadosTuberiaBase); the
    // technical report and the economic analysis read them.

    // The calculation entry. Temperatures in °F, V in "mi/h", D the nominal
    // diameter in plg; unitTemp holds the units the user chose for TI, TS and
    // TA. The product type must be set first. For products 8 to 11 a
    // diameter of 14 plg or more comes back as its whole part. Normal mode
    // (Graficar false): computes, keeps the public values, fills the grid and
    // returns true. Chart mode: changes nothing of the window, sets RetornoX
    // (the practical thickness of the horizontal run) and, by TipoG,
    // RetornoY (1: TS as given; 2: the horizontal total loss per foot at
    // that thickness) and returns true. Any failure, in both modes, is shown
    // as "Error inesperado: " with its description and gives false.
    bool RealizarCalculosSC(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, double &D, const std::int16_t &IdSA, const double &EM,
                            const QString &MaterialSA, bool Graficar, std::int32_t TipoG, double &RetornoX,
                            double &RetornoY);
    // Normal mode.
    bool RealizarCalculosSC(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, double &D, const std::int16_t &IdSA, const double &EM,
                            const QString &MaterialSA);

    // "&Análisis Económico": opens one more economic analysis window of a hot
    // pipe, titled with the product and numbered, and returns it (nullptr
    // when that window is not part of the program).
    Formulario *cmdAnalisisEconomico_Click();

protected:
    void AnalisisEconomico() override { cmdAnalisisEconomico_Click(); }
};
