#pragma once
// The economic analysis window of a hot flat surface: the economic window
// with the areas of the three orientations. A hot flat results window
// creates one per request, sets its product type and caption, shows it and
// hands over its results through setVariables.
//
// Boxes: txtValor 0 efficiency, 1 to 3 areas, 6 fuel name, 7 price,
// 8 heating value, 9 to 12 results; cboUnidad 1 to 3 (area units) and 7
// (currency); lblEtiqueta 0 to 12.
#include "flat/CalculoEconomicoPlano.h"
#include "forms/frmAnalisisEconomico.h"

class frmAnalisisEconomicoSuperficiesPlanas
    : public frmAnalisisEconomicoDe<CalculoEconomicoPlano::DatosEconomicoPlano> {
    Q_OBJECT
public:
    explicit frmAnalisisEconomicoSuperficiesPlanas(QWidget *parent = nullptr);

    // Stores the 21 values of the results window into the data members, and
    // nothing else (see CalculoEconomicoPlano::DatosEconomicoPlano).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, const QString &V14, double V15,
                      const QString &V16, double V17, double V18, const QString &V19, const QString &V20,
                      const QString &V21);

protected:
    AnalisisEconomico::Calculo Calcular(const AnalisisEconomico::Entradas &e) override;
    void AplicarResultado(const AnalisisEconomico::ResultadoEconomico &r) override;
};
