#pragma once
// The flat result record: what a flat heat-transfer calculation (hot or cold)
// leaves behind. Six blocks of 17 numbers, one block per orientation of the
// surface and kind of thickness, in calculation units (°F, mi/h, plg,
// BTU/pie² h). Element n (1 to 102) of the record is item i of block b with
// n = 17·(b − 1) + i (forms/RegistroResultados.h).
#include "forms/RegistroResultados.h"

// One block: an orientation at one thickness (ideal or practical).
struct BloqueResultadosPlana : BloqueResultados<BloqueResultadosPlana> {
    double TI = 0.0;    // 1  interior (operating) temperature, °F
    double TS = 0.0;    // 2  surface temperature of the insulation, °F
    double TA = 0.0;    // 3  ambient temperature, °F
    double V = 0.0;     // 4  air speed, mi/h
    double IdSA = 0.0;  // 5  code of the insulation's outer finish
    double Es = 0.0;    // 6  emissivity of the insulation's outer finish
    double Ed = 0.0;    // 7  emissivity of the bare surface
    double TM = 0.0;    // 8  mean temperature of the insulation, °F
    double k = 0.0;     // 9  conductivity of the insulation, BTU plg/pie² h °F
    double f = 0.0;     // 10 air-film conductance, BTU/pie² h °F
    double E = 0.0;     // 11 thickness of insulation, plg
    double Qr = 0.0;    // 12 radiation loss, BTU/pie² h
    double Qc = 0.0;    // 13 convection loss, BTU/pie² h
    double Qt = 0.0;    // 14 total loss, BTU/pie² h
    double Qdt = 0.0;   // 15 total loss of the bare surface, BTU/pie² h
    double Ef = 0.0;    // 16 efficiency of the insulation, %
    double Libre = 0.0; // 17 never written, never shown
};

struct RegistroResultadosPlana : RegistroResultados<BloqueResultadosPlana, 6> {
    // Index of each block in Bloque, in record order.
    enum Indice : int {
        ArribaIdeal = 0,      // horizontal surface facing up, ideal thickness
        ArribaPractico = 1,   // horizontal surface facing up, practical thickness
        VerticalIdeal = 2,    // vertical surface, ideal thickness
        VerticalPractico = 3, // vertical surface, practical thickness
        AbajoIdeal = 4,       // horizontal surface facing down, ideal thickness
        AbajoPractico = 5,    // horizontal surface facing down, practical thickness
    };
    // Bloque, Elemento(1 to 102) and Valores() come with the shared record.

    // Writes the inputs every block repeats: interior and ambient
    // temperature, air speed, finish code and the two emissivities.
    void RepetirEntradas(double TI, double TA, double V, double IdSA, double Es, double Ed);
};
