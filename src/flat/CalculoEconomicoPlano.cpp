#include "flat/CalculoEconomicoPlano.h"

#include "runtime/Aritmetica.h"

namespace CalculoEconomicoPlano {

const Diseno &DisenoPlano()
{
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
    QD1D = V1;
    QT1D = V2;
    QD2D = V3;
    QT2D = V4;
    QD3D = V5;
    QT3D = V6;
    E1D = V7;
    E2D = V8;
    E3D = V9;
    TI = rt::CSng(V10);
    TS = rt::CSng(V11);
    TA = rt::CSng(V12);
    V = rt::CSng(V13);
    MaterialSA = V14;
    EM = rt::CSng(V15);
    MaterialSD = V16;
    EM1 = rt::CSng(V17);
    LD = V18;
    unitTI = V19;
    unitTS = V20;
    unitTA = V21;
}

ResultadoEconomicoPlano CalcularAnalisisEconomico(const DatosEconomicoPlano &d, const EntradaCalculo &e,
                                                  const QLocale &locale)
{
    return CalcularAhorros({d.QD1D, d.QD2D, d.QD3D}, {d.QT1D, d.QT2D, d.QT3D}, e, locale);
}

Calculo Calcular(const DatosEconomicoPlano &d, const EntradasEconomicoPlano &e, const QLocale &locale)
{
    return AnalisisEconomico::Calcular(DisenoPlano(), e,
                                       [&](const EntradaCalculo &c) { return CalcularAnalisisEconomico(d, c, locale); });
}

}  // namespace CalculoEconomicoPlano
