/*
 * Supplies the flat surface's part of the economic analysis: the window design, the storing of
 * values handed over by the hot flat results window, and the saving step. The saving step hands
 * the bare and insulated fluxes of the three orientations to the core's CalcularAhorros. Calcular
 * runs the core's AnalisisEconomico::Calcular with this design and gives it the saving step as a
 * callback, so the core reads and converts the inputs and then calls back with each calculation's
 * input.
 */
#include "flat/CalculoEconomicoPlano.h"

#include "runtime/Aritmetica.h"

#include <tuple>

namespace CalculoEconomicoPlano {

const Diseno &DisenoPlano()
{
    // A function-local static, built on the first call and returned by reference for the life of
    // the program.
    static const Diseno d{
        NombreVentana,
        QStringLiteral("Análisis Económico en Superficies Planas"),
        QStringLiteral("3"),
        {QStringLiteral("Area &superficie plana horizontal cara hacia arriba:"),
         QStringLiteral("Area superficie plana &vertical:"),
         QStringLiteral("Area superficie plana &horizontal cara hacia abajo:")},
        {QStringLiteral("Area superficie plana horizontal cara hacia arriba"),
         QStringLiteral("Area superficie plana vertical"),
         QStringLiteral("Area superficie plana horizontal cara hacia abajo")},
        QStringLiteral("el"),
        QStringLiteral("Area"),
        QStringLiteral("Unidades de Area"),
        QStringLiteral("pie2"),
        QStringLiteral("Moneda"),
        {QStringLiteral("Ahorro superficie plana horizontal cara hacia arriba:"),
         QStringLiteral("Ahorro superficie plana vertical:"),
         QStringLiteral("Ahorro superficie plana horizontal cara hacia abajo:"),
         QStringLiteral("Total dinero ahorrado en un año:")},
        {QStringLiteral("Ahorro superfice plana horizontal cara hacia arriba"),
         QStringLiteral("Ahorro superficie plana vertical"),
         QStringLiteral("Ahorro superficie plana &horizontal cara hacia abajo"),
         QStringLiteral("Total dinero ahorrado en un año")},
        3,
    };
    return d;
}

void DatosEconomicoPlano::setVariables(double V1, double V2, double V3, double V4, double V5, double V6,
                                       double V7, double V8, double V9, double V10, double V11, double V12,
                                       double V13, const QString &V14, double V15, const QString &V16,
                                       double V17, double V18, const QString &V19, const QString &V20,
                                       const QString &V21)
{
    // Tuple assignment copies V1 to V9 in order: bare and insulated flux of each orientation, then
    // the three efficiencies.
    std::tie(QD1D, QT1D, QD2D, QT2D, QD3D, QT3D, E1D, E2D, E3D) = std::tie(V1, V2, V3, V4, V5, V6, V7, V8, V9);
    // The common members get V10 to V15 and V19 to V21; V16 to V18 are the flat-only values stored
    // below.
    GuardarComunes(V10, V11, V12, V13, V14, V15, V19, V20, V21);
    MaterialSD = V16;
    EM1 = rt::CSng(V17);
    LD = V18;
}

ResultadoEconomicoPlano CalcularAnalisisEconomico(const DatosEconomicoPlano &d, const EntradaCalculo &e,
                                                  const QLocale &locale)
{
    // Bare fluxes and insulated fluxes are each passed as three values ordered face up, vertical,
    // face down, which the core holds at 0 to 2.
    return CalcularAhorros({d.QD1D, d.QD2D, d.QD3D}, {d.QT1D, d.QT2D, d.QT3D}, e, locale);
}

Calculo Calcular(const DatosEconomicoPlano &d, const EntradasEconomicoPlano &e, const QLocale &locale)
{
    // The lambda captures d and locale by reference; the core calls it before Calcular returns.
    return AnalisisEconomico::Calcular(DisenoPlano(), e,
                                       [&](const EntradaCalculo &c) { return CalcularAnalisisEconomico(d, c, locale); });
}

}  // namespace CalculoEconomicoPlano
