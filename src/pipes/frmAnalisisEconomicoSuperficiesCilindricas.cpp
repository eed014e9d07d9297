/*
 * Connects the generic economic window to the pipe calculation. The constructor hands the base the
 * pipe design, and setVariables only stores the results window's 19 values in datos_. Calcular and
 * AplicarResultado forward to CalculoEconomicoTuberia with those same data, so a calculation uses
 * the results only once setVariables has run.
 */
#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"

frmAnalisisEconomicoSuperficiesCilindricas::frmAnalisisEconomicoSuperficiesCilindricas(QWidget *parent)
    : frmAnalisisEconomicoDe(CalculoEconomicoTuberia::DisenoTuberia(), parent)
{
}

void frmAnalisisEconomicoSuperficiesCilindricas::setVariables(double V1, double V2, double V3, double V4, double V5,
                                                              double V6, double V7, double V8, double V9, double V10,
                                                              double V11, double V12, double V13, double V14,
                                                              const QString &V15, double V16, const QString &V17,
                                                              const QString &V18, const QString &V19)
{
    // The values are passed by position, V1 to V19, in the order ValoresAnalisisEconomico lays
    // them out.
    datos_.setVariables(V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19);
}

AnalisisEconomico::Calculo frmAnalisisEconomicoSuperficiesCilindricas::Calcular(const AnalisisEconomico::Entradas &e)
{
    return CalculoEconomicoTuberia::Calcular(datos_, e);
}

void frmAnalisisEconomicoSuperficiesCilindricas::AplicarResultado(const AnalisisEconomico::ResultadoEconomico &r)
{
    CalculoEconomicoTuberia::AplicarResultado(datos_, r);
}
