#pragma once
// Heat gain of a cold flat surface (equipment walls) covered with
// insulation, which must keep its outer face above the dew point of the air.
//
// Given the interior temperature TI of the cold surface, the design
// temperature TS of the insulation's outer face (one degree above the dew
// point), the ambient temperature TA, the air speed, the conductivity K of
// the insulation and the emissivities of the finishes, the calculation finds
// for each orientation of a flat surface (horizontal facing up, vertical,
// horizontal facing down) the ideal thickness that holds the outer face at
// TS, then the practical thickness (the next half inch strictly above it) and
// the surface temperature it gives, with the gains and the efficiency of
// both. It works in fixed imperial units: °F, mi/h, plg, BTU/pie² h, and
// shows nothing.
#include "flat/RegistroResultadosPlana.h"

#include <cstdint>

// Inputs of one calculation, in calculation units.
struct DatosPlanaFria {
    double TI = 0.0;        // interior temperature of the cold surface, °F
    double TS = 0.0;        // design temperature of the insulation's outer face, °F
    double TA = 0.0;        // ambient (dry-bulb) temperature, °F
    double V = 0.0;         // air speed, mi/h
    double K = 0.0;         // conductivity of the insulation, BTU plg/pie² h °F
    double EM = 0.0;        // emissivity of the insulation's outer finish
    double EM1 = 0.0;       // emissivity of the bare (cold) surface
    std::int16_t IdSA = 0;  // code of the insulation's outer finish (recorded only)
};

// Error number of a practical surface-temperature search that cannot reach
// the gain it looks for between TI and TA (the search always ends, see
// runtime/Biseccion.h).
inline constexpr int ErrorBusquedaSinSolucionPlanaFria = 1006;

// Runs the calculation and returns the flat result record. Any arithmetic
// fault (division by zero 11, overflow 6, a fractional power of a negative
// number 5, as when TS lies above TA or equals TI or TA) and a search that
// cannot end raise ErrorEjecucion; the caller shows "Error inesperado: " +
// Description().
RegistroResultadosPlana CalcularPlanaFria(const DatosPlanaFria &datos);

// The practical thickness of an ideal thickness E: the smallest multiple of
// half an inch strictly above it (with F = E − ⌊E⌋, ⌊E⌋ + 0.5 when F < 0.5,
// else ⌊E⌋ + 1): 2.0 and 2.3 give 2.5, 2.5 gives 3.0, −0.3 gives 0.
double EspesorPracticoPlanaFria(double E);
