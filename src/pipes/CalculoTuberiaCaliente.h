#pragma once
// Heat loss of a hot pipe covered with insulation, for a vertical and for a
// horizontal run of pipe.
//
// The design temperature TS of the insulation's outer surface fixes a target
// heat flux (vertical pipe, still air). For each run the calculation finds
// the surface temperature at which the pipe loses that flux with the actual
// air speed, the ideal thickness that lets it through, then a practical
// thickness (the ideal one rounded to half inches, at least 1 plg; for the
// ready-made sections of product 12 the nearest section of the pipe table)
// and the surface temperature that thickness gives. For each of the four
// cases it gives the mean temperature, conductivity, film conductance, the
// losses per foot of insulated and of bare pipe, and the efficiency.
//
// Words: Dreal is the outer diameter of the bare pipe, Dins the outer
// diameter of the insulation that the convection and the losses per foot of
// the insulated pipe use (the first one, Dins0, is Dreal + 3). Units are
// fixed: °F, mi/h, plg, BTU/pie² h per square foot and BTU/pie h per foot.
// The function shows nothing and processes no events.
#include "pipes/RegistroResultadosTuberia.h"
#include "pipes/TablaTubos.h"

#include <cstdint>
#include <optional>

// Inputs of one calculation, already converted to calculation units.
struct DatosTuberiaCaliente {
    double TI = 0.0;                // interior (operating) temperature, °F
    double TS = 0.0;                // design temperature of the insulation's outer surface, °F
    double TA = 0.0;                // ambient temperature, °F
    double V = 0.0;                 // air speed, mi/h
    double D = 0.0;                 // nominal diameter of the pipe, plg
    std::int16_t IdSA = 0;          // code of the insulation's outer finish (shown only)
    double EM = 0.0;                // emissivity of that finish
    std::int32_t TipoAnalisis = 0;  // product type 8 to 12: conductivity law, practical thickness
    bool Graficar = false;          // chart mode
    std::int32_t TipoG = 0;         // chart kind: 1 surface temperature, 2 heat loss
};

// The bare-pipe losses per foot that the window publishes (BTU/pie h): the
// radiation and convection of the vertical (1) and horizontal (2) run, from
// the ideal blocks (QDRL, QDCL) and again from the practical blocks (QDRDL,
// QDCDL; 0 when that block's search found no temperature).
struct PerdidasDesnudas {
    double DM = 0.0;  // outer diameter of the bare pipe, plg
    double QDRL1 = 0.0, QDCL1 = 0.0, QDRL2 = 0.0, QDCL2 = 0.0;
    double QDRDL1 = 0.0, QDCDL1 = 0.0, QDRDL2 = 0.0, QDCDL2 = 0.0;
};

// One point of a chart against thickness.
struct PuntoGraficaTuberia {
    double RetornoX = 0.0;  // practical thickness of the horizontal run, plg
    double RetornoY = 0.0;  // TipoG 1: TS as given, °F; TipoG 2: horizontal total loss at RetornoX, BTU/pie h
};

struct ResultadoTuberiaCaliente {
    RegistroResultadosTuberia Registro;
    PerdidasDesnudas Publicados;
    // The nominal diameter the calculation used: for products 8 to 11 with a
    // diameter of 14 plg or more, its whole part; otherwise D as given.
    double D = 0.0;
    // Chart mode with TipoG 1 or 2 only; otherwise empty.
    std::optional<PuntoGraficaTuberia> Retorno;
};

// Error number of a surface-temperature search that cannot reach the flux it
// looks for (no temperature between TA and 2·TS gives it).
inline constexpr int ErrorBusquedaSinSolucionTuberia = 1006;

// Runs the calculation with the pipe table read through `tubos` (at most one
// call per calculation: always for product 12 and for diameters below 14 plg,
// never otherwise).
// Raises ErrorEjecucion on any failure: the pipe table's (1005 for a missing
// diameter), an arithmetic fault (division by zero 11, overflow 6, a
// fractional power of a negative number or a logarithm of a non-positive
// number 5). In normal mode a temperature search that ends without a result
// raises ErrorBusquedaSinSolucionTuberia. In chart mode such a search leaves
// its block's values at zero: an ideal block then ends in a division by zero
// (error 11), a practical block gives its zeros and the point is returned.
ResultadoTuberiaCaliente CalcularTuberiaCaliente(const DatosTuberiaCaliente &datos, const TablaTubos::FuenteTubos &tubos);

// True when the calculation reads the pipe table for this diameter and
// product: for product 12 always, for the others below 14 plg.
bool LeeTablaTubos(double D, std::int32_t tipoAnalisis);
// The nominal diameter the calculation works with: the whole part of D when
// it reads no table row, D itself otherwise.
double DiametroCalculo(double D, std::int32_t tipoAnalisis);

// The practical thickness of products 8 to 11: the ideal thickness E rounded
// to half inches (with n its whole part, E − n < 0.25 gives n, < 0.75 gives
// n + 0.5, else n + 1), never below 1 plg.
double EspesorPracticoTuberia(double E);

// The ready-made section for a required outer diameter Dreq: the first
// section whose outer diameter exceeds Dreq, or the one before it when that
// one falls short by no more than this one exceeds (a tie picks the thinner);
// "Cuatro" when none exceeds Dreq. Returns the section's index (0 "Una" ...
// 6 "Cuatro"). Reads the section columns of the row in order.
int ElegirSeccion(const TablaTubos::FilaTubo &fila, double Dreq);
