#pragma once
// The pipe result record: what a pipe heat-transfer calculation (hot or cold)
// leaves behind. Four blocks of 17 numbers: the vertical pipe at the ideal
// and at the practical thickness, then the horizontal pipe at the ideal and
// at the practical thickness, in calculation units (°F, mi/h, plg, BTU/pie h
// per foot of pipe). Element n (1 to 68) of the record is item i of block b
// with n = 17·(b − 1) + i (forms/RegistroResultados.h).
#include "forms/RegistroResultados.h"

// One block: a run of pipe at one thickness (ideal or practical).
struct BloqueResultadosTuberia : BloqueResultados<BloqueResultadosTuberia> {
    double TI = 0.0;     // 1  interior (operating) temperature, °F
    double TS = 0.0;     // 2  surface temperature of the insulation, °F
    double TA = 0.0;     // 3  ambient temperature, °F
    double V = 0.0;      // 4  air speed, mi/h
    double D = 0.0;      // 5  nominal diameter of the pipe, plg
    double IdSA = 0.0;   // 6  code of the insulation's outer finish
    double Es = 0.0;     // 7  emissivity of the insulation's outer finish
    double TM = 0.0;     // 8  mean temperature of the insulation, °F
    double k = 0.0;      // 9  conductivity of the insulation, BTU plg/pie² h °F
    double f = 0.0;      // 10 air-film conductance, BTU/pie² h °F
    double E = 0.0;      // 11 thickness of insulation, plg
    double Qr = 0.0;     // 12 radiation flow per foot of insulated pipe, BTU/pie h
    double Qc = 0.0;     // 13 convection flow per foot of insulated pipe, BTU/pie h
    double Qt = 0.0;     // 14 total flow per foot of insulated pipe, BTU/pie h
    double Qdt = 0.0;    // 15 total flow per foot of bare pipe, BTU/pie h
    double Ef = 0.0;     // 16 efficiency of the insulation, %
    double Libre = 0.0;  // 17 never written, never shown
};

struct RegistroResultadosTuberia : RegistroResultados<BloqueResultadosTuberia, 4> {
    // Index of each block in Bloque, in record order.
    enum Indice : int {
        VerticalIdeal = 0,
        VerticalPractico = 1,
        HorizontalIdeal = 2,
        HorizontalPractico = 3,
    };
    // Bloque, Elemento(1 to 68) and Valores() come with the shared record.
};
