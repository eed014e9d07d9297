#pragma once
// The economic analysis window of a hot pipe: the economic window with the
// lengths of the vertical and the horizontal run. A hot pipe results window
// creates one per click of its economic-analysis button, sets its product
// type and caption, shows it and hands over its results through
// setVariables.
//
// Boxes: txtValor 0 efficiency, 1 and 2 lengths, 5 fuel name, 6 price,
// 7 heating value, 8 to 10 results; cboUnidad 1 and 2 (length units) and 6
// (currency); lblEtiqueta 0 to 10.
#include "forms/frmAnalisisEconomico.h"
#include "pipes/CalculoEconomicoTuberia.h"
#include "shell/Interfaces.h"

class frmAnalisisEconomicoSuperficiesCilindricas
    : public frmAnalisisEconomicoDe<CalculoEconomicoTuberia::DatosEconomicoTuberia>,
      public IVentanaEconomicoTuberia {
    Q_OBJECT
public:
    explicit frmAnalisisEconomicoSuperficiesCilindricas(QWidget *parent = nullptr);

    // Stores the 19 values of the results window into the data members, and
    // nothing else (see CalculoEconomicoTuberia::DatosEconomicoTuberia).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, double V14, const QString &V15,
                      double V16, const QString &V17, const QString &V18, const QString &V19) override;

protected:
    AnalisisEconomico::Calculo Calcular(const AnalisisEconomico::Entradas &e) override;
    void AplicarResultado(const AnalisisEconomico::ResultadoEconomico &r) override;
};
