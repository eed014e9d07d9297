#pragma once
// Heat loss of a hot flat surface (equipment walls) covered with insulation.
//
// Given the operating temperature TI of the surface, the design temperature
// TS of the insulation's outer face, the ambient temperature TA, the air
// speed and the emissivities of the finishes, the calculation finds for each
// orientation of a flat surface (horizontal facing up, vertical, horizontal
// facing down) the ideal thickness of insulation, then one practical
// thickness in steps of half an inch, and for both the surface temperature,
// the losses and the efficiency. It works in fixed imperial units: °F, mi/h,
// plg, BTU/pie² h. It shows nothing and processes no events.
#include "flat/RegistroResultadosPlana.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Inputs of one calculation, already converted to calculation units.
struct DatosPlanaCaliente {
    double TI = 0.0;                  // interior (operating) temperature, °F
    double TS = 0.0;                  // design temperature of the insulation's outer face, °F
    double TA = 0.0;                  // ambient temperature, °F
    std::array<QString, 3> unitTemp;  // the units the user chose for TI, TS and TA
    double V = 0.0;                   // air speed, mi/h
    double EM = 0.0;                  // emissivity of the insulation's outer finish
    double EM1 = 0.0;                 // emissivity of the bare surface
    std::int16_t IdSA = 0;            // code of the insulation's outer finish
    std::int16_t IdSD = 0;            // code of the bare surface's finish (no effect on results)
    QString MaterialSA;               // name of the insulation's outer finish
    QString MaterialSD;               // name of the bare surface's finish
    std::int32_t TipoAnalisis = 0;    // product type: picks the conductivity law
    bool Graficar = false;            // chart mode
    std::int32_t TipoG = 0;           // chart kind: 1 surface temperature, 2 heat loss
};

// One point of a chart against thickness.
struct PuntoGraficaPlana {
    double RetornoX = 0.0;  // the practical thickness, plg
    double RetornoY = 0.0;  // TipoG 1: TS as given, °F; TipoG 2: vertical total loss at RetornoX, BTU/pie² h
};

struct ResultadoPlanaCaliente {
    // The flat result record. In chart mode it holds what the chart point
    // came from and is not meant to be shown.
    RegistroResultadosPlana Registro;
    // Chart mode with TipoG 1 or 2 only; otherwise empty (the caller's pair
    // stays as it was).
    std::optional<PuntoGraficaPlana> Retorno;
};

// Error number of a surface-temperature search that cannot reach the heat
// flux it looks for (no temperature between TA and 2·TS gives it).
inline constexpr int ErrorBusquedaSinSolucionPlana = 1006;

// Runs the calculation.
// Normal mode: any arithmetic fault (division by zero 11, overflow 6, a
// fractional power of a negative number 5) and a search without solution
// (ErrorBusquedaSinSolucionPlana) raise ErrorEjecucion; the caller shows
// "Error inesperado: " + Description() and reports failure.
// Chart mode: nothing is raised; a step that fails leaves its value as it
// was (zero when never set) and the calculation goes on, and a search without
// solution leaves its block's values at zero; the point is always returned
// for TipoG 1 and 2. A point's practical thickness is never below 0: a design
// surface as hot as the interior needs no insulation.
ResultadoPlanaCaliente CalcularPlanaCaliente(const DatosPlanaCaliente &datos);

// The practical thickness for the smallest ideal thickness Lm, in steps of
// half an inch: with n the whole part of Lm (the largest whole number not
// above it) and r = Lm − n, r < 0.25 gives n, r < 0.75 gives n + 0.5, else
// n + 1. Not bounded below: Lm under 0.25 gives 0.
double EspesorPracticoPlana(double Lm);
