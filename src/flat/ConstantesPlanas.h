#pragma once
// What the hot and the cold flat calculations share: the constants of the
// heat-transfer formulas of a flat surface and the three orientations in
// record order (horizontal facing up, vertical, horizontal facing down),
// each with its ideal and practical block.
#include "flat/RegistroResultadosPlana.h"

namespace ConstantesPlanas {

// °F to absolute degrees (°R as the radiation formula takes them).
inline constexpr double GradosAbsolutos = 459.6;
// Radiation coefficient, BTU/pie² h per (°R/100)⁴.
inline constexpr double CoeficienteRadiacion = 0.174;
// Free-convection coefficients of the three orientations.
inline constexpr double Coeficiente[3] = {0.941, 0.7383, 0.4714};
inline constexpr double ExponenteMedia = 0.181;
inline constexpr double ExponenteDiferencia = 1.266;
// Heat-flux match of the surface-temperature searches, BTU/pie² h.
inline constexpr double Tolerancia = 0.01;

inline constexpr RegistroResultadosPlana::Indice Ideal[3] = {
    RegistroResultadosPlana::ArribaIdeal, RegistroResultadosPlana::VerticalIdeal, RegistroResultadosPlana::AbajoIdeal};
inline constexpr RegistroResultadosPlana::Indice Practico[3] = {RegistroResultadosPlana::ArribaPractico,
                                                                 RegistroResultadosPlana::VerticalPractico,
                                                                 RegistroResultadosPlana::AbajoPractico};
// The orientations as the error messages name them.
inline constexpr const char16_t *Orientacion[3] = {u"superficie plana horizontal cara hacia arriba",
                                                   u"superficie plana vertical",
                                                   u"superficie plana horizontal cara hacia abajo"};

}  // namespace ConstantesPlanas
