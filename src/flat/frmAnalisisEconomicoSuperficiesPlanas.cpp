/*
 * Binds the generic economic window to the flat design and its stored data. Each step is delegated
 * to CalculoEconomicoPlano or to AnalisisEconomico.
 */
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"

// DisenoPlano gives the base its design: the measure boxes, their calculation unit and their
// tooltips.
frmAnalisisEconomicoSuperficiesPlanas::frmAnalisisEconomicoSuperficiesPlanas(QWidget *parent)
    : frmAnalisisEconomicoDe(CalculoEconomicoPlano::DisenoPlano(), parent)
{
}

void frmAnalisisEconomicoSuperficiesPlanas::setVariables(double V1, double V2, double V3, double V4, double V5,
                                                          double V6, double V7, double V8, double V9, double V10,
                                                          double V11, double V12, double V13, const QString &V14,
                                                          double V15, const QString &V16, double V17, double V18,
                                                          const QString &V19, const QString &V20, const QString &V21)
{
    datos_.setVariables(V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19, V20,
                        V21);
}

// The calculation combines the values stored by setVariables in datos_ with the entries typed in
// the window.
AnalisisEconomico::Calculo frmAnalisisEconomicoSuperficiesPlanas::Calcular(const AnalisisEconomico::Entradas &e)
{
    return CalculoEconomicoPlano::Calcular(datos_, e);
}

// Keeps only the two yearly costs and the currency in datos_. The savings and their texts are not
// stored.
void frmAnalisisEconomicoSuperficiesPlanas::AplicarResultado(const AnalisisEconomico::ResultadoEconomico &r)
{
    AnalisisEconomico::AplicarResultado(datos_, r);
}
