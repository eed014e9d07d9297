/*
 * Pipe side of the economic analysis: it supplies the window's design, stores the values from the
 * results window, and runs the economic core's savings calculation on the two runs. Calcular hands
 * the core the design and a callback that computes the savings. AplicarResultado keeps what the
 * core applies and adds the efficiency.
 */
#include "pipes/CalculoEconomicoTuberia.h"

#include "runtime/Aritmetica.h"

#include <tuple>

namespace CalculoEconomicoTuberia {

const Diseno &DisenoTuberia()
{
    // A function-local static, built on the first call and shared by every later call.
    static const Diseno d{
        NombreVentana,
        QStringLiteral("Análisis Económico en Superficies Cilíndricas"),
        QStringLiteral("7"),
        {QStringLiteral("Longitud de la tubería &vertical:"), QStringLiteral("Longitud de la tubería &horizontal:")},
        {QStringLiteral("Longitud de la tubería vertical"), QStringLiteral("Longitud de la tubería horizontal")},
        QStringLiteral("la"),
        QStringLiteral("Longitud"),
        QStringLiteral("Unidades de Longitud"),
        QStringLiteral("pie"),
        // The currency list of this window carries the tooltip of the length lists.
        QStringLiteral("Unidades de Longitud"),
        {QStringLiteral("Ahorro tubería vertical:"), QStringLiteral("Ahorro tubería horizontal:"),
         QStringLiteral("Total dinero ahorrado en un año:")},
        {QStringLiteral("Ahorro tubería vertical"), QStringLiteral("Ahorro tubería horizontal"),
         QStringLiteral("Total dinero ahorrado en un año")},
        4,
    };
    return d;
}

void DatosEconomicoTuberia::setVariables(double V1, double V2, double V3, double V4, double V5, double V6,
                                         double V7, double V8, double V9, double V10, double V11, double V12,
                                         double V13, double V14, const QString &V15, double V16,
                                         const QString &V17, const QString &V18, const QString &V19)
{
    // Tuple assignment in argument order: V1 to V4 are the losses (bare, insulated) of run 1 then
    // run 2; V5 and V6 are the thicknesses and V7 and V8 the efficiencies.
    std::tie(QDDL1, QTDL1, QDDL2, QTDL2, ESPD1, ESPD2, ED1, ED2) = std::tie(V1, V2, V3, V4, V5, V6, V7, V8);
    D = V13;
    // Stored in single precision through rt::CSng.
    DM = rt::CSng(V14);
    // The remaining values (TI, TS, TA, V, MaterialSA, EM and the three units) go to the core's
    // common members.
    GuardarComunes(V9, V10, V11, V12, V15, V16, V17, V18, V19);
}

ResultadoEconomico CalcularAnalisisEconomico(const DatosEconomicoTuberia &d, const EntradaCalculo &e,
                                             const QLocale &locale)
{
    // Bare and insulated losses are each passed as a pair with the vertical run first, so the
    // core's index 0 is run 1 and index 1 is run 2.
    return CalcularAhorros({d.QDDL1, d.QDDL2}, {d.QTDL1, d.QTDL2}, e, locale);
}

Calculo Calcular(const DatosEconomicoTuberia &d, const EntradasEconomicoTuberia &e, const QLocale &locale)
{
    // The callback captures d and locale by reference; the core calls it with the converted
    // inputs.
    return AnalisisEconomico::Calcular(DisenoTuberia(), e,
                                       [&](const EntradaCalculo &c) { return CalcularAnalisisEconomico(d, c, locale); });
}

void AplicarResultado(DatosEconomicoTuberia &d, const ResultadoEconomico &r)
{
    AnalisisEconomico::AplicarResultado(d, r);
    // The efficiency is not applied by the core, so it is stored here, narrowed to float.
    d.Eficiencia = r.Eficiencia;
}

}  // namespace CalculoEconomicoTuberia
