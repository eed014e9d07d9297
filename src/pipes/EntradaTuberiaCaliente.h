#pragma once
// The rules of the hot pipe input window, without widgets: its table (the
// five value rows with their unit lists, the finish row, the product menu of
// products 8 to 12), its own checks before a calculation and the conversion
// of its inputs to calculation units.
//
// Boxes are numbered as the window numbers them: 1 interior temperature,
// 2 insulation-surface temperature, 3 ambient temperature, 4 air speed,
// 5 nominal pipe diameter, 6 code and 7 emissivity of the insulation's outer
// finish. Unit lists 1 to 5 belong to boxes 1 to 5.
#include "forms/TablaEntrada.h"
#include "pipes/CalculoTuberiaCaliente.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class classUnidades;

namespace EntradaTuberiaCaliente {

inline constexpr int NumeroCajas = 7;
inline constexpr int NumeroListas = 5;

const TablaEntrada::Tabla &Tabla();

// What the window shows when "C&alcular" is pressed.
using TablaEntrada::Entrada;

// The checks of the window, in order: the field checks of the table (the
// diameter must be above 0), a finish code that fits the calculation (at
// most 32767), the product's maximum temperature (asked; Cancel fails with
// the focus in box 1), the surface temperature not above the interior one
// (compared in the interior's unit), the ambient temperature not above the
// surface one (in the surface's unit). The first failure shows its message
// and names the control to focus.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, TablaEntrada::Foco &foco);

// The inputs of a calculation: temperatures in °F, air speed in mi/h,
// diameter in plg, each converted from its list's unit on the window's unit
// service; the finish code to the nearest whole number; normal mode.
struct DatosCalculo {
    DatosTuberiaCaliente Datos;
    std::array<QString, 3> unitTemp;  // the units shown by lists 1 to 3
    QString MaterialSA;
};
DatosCalculo Convertir(const Entrada &entrada, const classUnidades &unit);

}  // namespace EntradaTuberiaCaliente
