#pragma once
// What the hot and the cold pipe calculations share: the constants of the
// heat-transfer formulas of an insulated pipe and the search for the outer
// radius of a cylindrical layer as thick, for conduction, as a flat one.
#include "runtime/Aritmetica.h"
#include "runtime/Biseccion.h"

namespace ConstantesTuberia {

// °F to absolute degrees (°R as the radiation formula takes them).
inline constexpr double GradosAbsolutos = 459.6;
// Radiation coefficient, BTU/pie² h per (°R/100)⁴.
inline constexpr double CoeficienteRadiacion = 0.174;
// Free-convection coefficients of a vertical and of a horizontal pipe.
inline constexpr double CoeficienteVertical = 1.235;
inline constexpr double CoeficienteHorizontal = 1.016;
inline constexpr double ExponenteDiametro = 0.2;
inline constexpr double ExponenteMedia = 0.181;
inline constexpr double ExponenteDiferencia = 1.266;
// Extra diameter of the insulated surface first assumed, plg (1.5 plg of
// insulation all round).
inline constexpr double AumentoDiametro = 3.0;
// Heat-flux match of the surface-temperature searches, BTU/pie² h.
inline constexpr double ToleranciaFlujo = 0.01;
// Thickness match of the radius search, plg.
inline constexpr double ToleranciaRadio = 0.001;

// The outer radius r of a cylindrical layer on a pipe of radius r1 that is
// as thick, for conduction, as a flat layer Eeq: r·ln(r/r1) = Eeq, searched
// between r1 and r1 + Eeq.
inline rt::ResultadoBiseccion RadioEquivalente(double r1, double Eeq)
{
    using rt::Real;
    return rt::Biseccion(r1, Real(r1) + Eeq, Eeq, ToleranciaRadio,
                         [&](double r) -> double { return Real(r) * rt::log(Real(r) / r1); });
}

}  // namespace ConstantesTuberia
