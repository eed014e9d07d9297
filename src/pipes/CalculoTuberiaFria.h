#pragma once
// Heat gain of a cold pipe covered with ready-made pipe sections (cañuelas),
// for a vertical and for a horizontal run of pipe.
//
// For each run the calculation finds the ideal thickness that keeps the
// insulation's outer surface exactly at the given temperature TS (in use the
// dew point plus 1 °F), then the first ready-made section of the pipe table
// whose outer diameter exceeds the one that thickness needs, and the surface
// temperature that section gives. For each of the four cases it gives the
// mean temperature, film conductance, the gains per foot of insulated and of
// bare pipe, and the efficiency.
//
// Words: Dreal is the outer diameter of the bare pipe, Dins = Dreal + 3 the
// diameter of the insulated surface that the convection and the gains per
// foot of every block use. Units are fixed: °F, mi/h, plg, BTU plg/pie² h °F,
// BTU/pie² h per square foot and BTU/pie h per foot. The function shows
// nothing and processes no events.
#include "pipes/CalculoTuberiaCaliente.h"
#include "pipes/RegistroResultadosTuberia.h"
#include "pipes/TablaTubos.h"

#include <QString>
#include <cstdint>

// Inputs of one calculation, already converted to calculation units.
struct DatosTuberiaFria {
    double TI = 0.0;        // interior (operating) temperature, °F
    double TS = 0.0;        // surface temperature the insulation must keep, °F
    double TA = 0.0;        // ambient (dry-bulb) temperature, °F
    double V = 0.0;         // air speed, mi/h
    double D = 0.0;         // nominal diameter of the pipe, plg
    double K = 0.0;         // conductivity of the insulation, BTU plg/pie² h °F
    std::int16_t IdSA = 0;  // code of the insulation's outer finish (shown only)
    double EM = 0.0;        // emissivity of that finish
};

struct ResultadoTuberiaFria {
    RegistroResultadosTuberia Registro;
    // The bare-pipe gains per foot (BTU/pie h) and the bare pipe's diameter;
    // the practical blocks repeat the values of the ideal ones.
    PerdidasDesnudas Publicados;
};

// Error number of a case the ready-made sections cannot cover: no section of
// the pipe's row is thicker than the ideal thickness. Its description is the
// message the window shows as it is.
inline constexpr int ErrorSinCanuelaTuberiaFria = 1007;
QString MensajeSinCanuela();  // "Cañuelas de mas de 4 plg de espesor, no prevista en este programa"

// Runs the calculation with the pipe row read through `tubos` (one lookup
// per call). Raises ErrorEjecucion on any failure: the pipe table's (1005
// for a missing diameter, a type error for an empty section column), an
// arithmetic fault (division by zero 11, overflow 6, a fractional power of a
// negative number or a logarithm of a non-positive number 5),
// ErrorSinCanuelaTuberiaFria when no section is thick enough, and
// ErrorBusquedaSinSolucionTuberia when a search has no solution: a surface
// temperature at or below the interior temperature (no positive thickness
// keeps it), or a section whose gain no surface temperature between TI and
// TA gives.
ResultadoTuberiaFria CalcularTuberiaFria(const DatosTuberiaFria &datos, const TablaTubos::FuenteTubos &tubos);

// The ready-made section for a required outer diameter Dreq: the first
// section (0 "Una" ... 6 "Cuatro") whose outer diameter exceeds Dreq
// strictly; -1 when none does. Reads the section columns of the row in order.
int ElegirSeccionFria(const TablaTubos::FilaTubo &fila, double Dreq);
