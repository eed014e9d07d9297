#pragma once
// The economic analysis of a hot pipe, without any widget: what the pipe
// economic window is made of (the lengths of the vertical and the horizontal
// run), the data it holds (the 19 values a hot pipe results window hands it:
// ResultadosTuberia::ValoresAnalisisEconomico) and the yearly saving of the
// two runs. Lists, key rules, validation and
// money texts are the economic core's (forms/AnalisisEconomico.h).
//
// Runs are numbered 1 = vertical, 2 = horizontal; the vectors of the core
// hold them at 0 and 1. Boxes: 0 efficiency, 1 and 2 lengths, 5 fuel name,
// 6 price, 7 heating value, 8 and 9 savings, 10 total. Heat losses are per
// foot of pipe ("BTU/pie h") and lengths are computed in "pie".
#include "forms/AnalisisEconomico.h"

namespace CalculoEconomicoTuberia {

using namespace AnalisisEconomico;

// The name of the window, as the registry and the status hints know it.
inline const QString NombreVentana = QStringLiteral("frmAnalisisEconomicoSuperficiesCilindricas");

// The pipe window: two lengths in "pie", lists starting at their fifth entry.
const Diseno &DisenoTuberia();

// The members the pipe economic window keeps: the common ones and the
// results of the two runs at the practical thickness.
struct DatosEconomicoTuberia : DatosEconomicos {
    double QDDL1 = 0;   // bare-pipe loss per foot, vertical run
    double QTDL1 = 0;   // total loss per foot of the insulated vertical run
    double ESPD1 = 0;   // practical thickness of the vertical run, "plg"
    double ED1 = 0;     // efficiency of its insulation, %
    double QDDL2 = 0;   // the same for the horizontal run
    double QTDL2 = 0;
    double ESPD2 = 0;
    double ED2 = 0;
    double D = 0;       // nominal pipe diameter, "plg"
    float Eficiencia = 0;  // efficiency of the equipment of the last calculation, %
    float DM = 0;       // real outer diameter of the pipe, "plg"

    // Stores the 19 values of the results window, and does nothing else:
    //   V1 QDDL1  V2 QTDL1  V3 QDDL2  V4 QTDL2  V5 ESPD1  V6 ESPD2  V7 ED1
    //   V8 ED2  V9 TI  V10 TS  V11 TA  V12 V  V13 D  V14 DM  V15 MaterialSA
    //   V16 EM  V17 unitTI  V18 unitTS  V19 unitTA
    // TI, TS, TA, V, DM and EM are kept in single precision (the nearest
    // single value; error 6 beyond its range).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, double V14, const QString &V15,
                      double V16, const QString &V17, const QString &V18, const QString &V19);
};

using EntradasEconomicoTuberia = Entradas;

// The yearly saving of the vertical (AV) and the horizontal (AH) run, their
// total, and the yearly fuel cost of the bare and the insulated pipe
// (economic core, CalcularAhorros), lengths in "pie".
ResultadoEconomico CalcularAnalisisEconomico(const DatosEconomicoTuberia &d, const EntradaCalculo &e,
                                             const QLocale &locale = QLocale());

// The lengths converted to "pie" and the calculation run as one step.
Calculo Calcular(const DatosEconomicoTuberia &d, const EntradasEconomicoTuberia &e, const QLocale &locale = QLocale());

// Keeps a calculation's totals, currency and efficiency in the members.
void AplicarResultado(DatosEconomicoTuberia &d, const ResultadoEconomico &r);

}  // namespace CalculoEconomicoTuberia
