/*
 * Copies the six inputs shared by all orientations and thicknesses into each of the six result
 * blocks.
 */
#include "flat/RegistroResultadosPlana.h"

void RegistroResultadosPlana::RepetirEntradas(double TI, double TA, double V, double IdSA, double Es, double Ed)
{
    for (BloqueResultadosPlana &b : Bloque) {
        b.TI = TI;
        b.TA = TA;
        b.V = V;
        b.IdSA = IdSA;
        b.Es = Es;
        b.Ed = Ed;
    }
}
