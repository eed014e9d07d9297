#pragma once
// The economic analysis of a hot flat surface, without any widget: what the
// flat economic window is made of (three areas), the data it holds and the
// yearly saving of its three orientations. Lists, key rules, validation and
// money texts are the economic core's (forms/AnalisisEconomico.h).
//
// Orientations are numbered 1 = horizontal face up, 2 = vertical,
// 3 = horizontal face down throughout; the vectors of the core hold them
// at 0..2. Boxes: 0 efficiency, 1 to 3 areas, 6 fuel name, 7 price,
// 8 heating value, 9 to 12 savings and total.
#include "forms/AnalisisEconomico.h"

namespace CalculoEconomicoPlano {

using namespace AnalisisEconomico;

// The name of the window, as the status hints know it.
inline const QString NombreVentana = QStringLiteral("frmAnalisisEconomicoSuperficiesPlanas");

// The flat window: three areas in "pie2", lists starting at their fourth entry.
const Diseno &DisenoPlano();

// The members the flat economic window keeps: the common ones and the
// results of the three orientations.
struct DatosEconomicoPlano : DatosEconomicos {
    double QD1D = 0, QT1D = 0, E1D = 0;  // bare flux, insulated flux, efficiency: face up
    double QD2D = 0, QT2D = 0, E2D = 0;  // vertical
    double QD3D = 0, QT3D = 0, E3D = 0;  // face down
    double LD = 0;              // recommended thickness, "plg"
    float EM1 = 0;
    QString MaterialSD;

    // Stores the 21 values handed over by the hot flat results window, and
    // does nothing else. The order, with the results grid's rows the results
    // window reads them from (value column, read as the number shown):
    //   V1 QD1D  row 34  bare-surface loss, face up, practical thickness
    //   V2 QT1D  row 33  total loss, face up, practical thickness
    //   V3 QD2D  row 68  bare-surface loss, vertical
    //   V4 QT2D  row 67  total loss, vertical
    //   V5 QD3D  row 102 bare-surface loss, face down
    //   V6 QT3D  row 101 total loss, face down
    //   V7 E1D   row 35  efficiency, face up
    //   V8 E2D   row 69  efficiency, vertical
    //   V9 E3D   row 103 efficiency, face down
    //   V10 TI   row 3   interior temperature in the user's unit
    //   V11 TS   the results window's TS (user's unit)
    //   V12 TA   row 5   ambient temperature in the user's unit
    //   V13 V    row 6   air speed, "mi/h"
    //   V14 MaterialSA   the results window's MaterialSA
    //   V15 EM   row 8   emissivity of the insulation's outer finish
    //   V16 MaterialSD   the results window's MaterialSD
    //   V17 EM1  row 9   emissivity of the bare surface
    //   V18 LD   row 30  practical thickness, "plg"
    //   V19 unitTI       unit column of row 3
    //   V20 unitTS       the results window's unitTS
    //   V21 unitTA       unit column of row 5
    // TI, TS, TA, V, EM and EM1 are kept in single precision (the nearest
    // single value; error 6 beyond its range).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, const QString &V14, double V15,
                      const QString &V16, double V17, double V18, const QString &V19, const QString &V20,
                      const QString &V21);
};

// The window's inputs, areas in boxes 1 to 3.
using EntradasEconomicoPlano = Entradas;
using ResultadoEconomicoPlano = ResultadoEconomico;

// The yearly saving per orientation and in total, and the yearly fuel cost
// of the bare and of the insulated surfaces (economic core, CalcularAhorros).
ResultadoEconomicoPlano CalcularAnalisisEconomico(const DatosEconomicoPlano &d, const EntradaCalculo &e,
                                                  const QLocale &locale = QLocale());

// The areas converted to pie² and the calculation run as one step.
Calculo Calcular(const DatosEconomicoPlano &d, const EntradasEconomicoPlano &e, const QLocale &locale = QLocale());

}  // namespace CalculoEconomicoPlano
