#pragma once
// The rules of the cold flat input window, without widgets: its table of
// boxes, lists, variables and tooltips (the rules every input window shares
// work from it, see forms/TablaEntrada.h), its own checks before a
// calculation and the conversion of its inputs to calculation units.
//
// Boxes: 1 interior temperature, 2 ambient (dry-bulb) temperature, 3 wet
// bulb (may stay empty), 4 dew point, 5 relative humidity (may stay empty,
// "%"), 6 conductivity of the insulation ("BTU plg/pie² h °F"), 7 air speed,
// 8 code and 9 emissivity of the insulation's outer finish, 10 code and 11
// emissivity of the bare surface. Rows 1 to 4 and 7 have unit lists.
#include "forms/TablaEntrada.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

class classUnidades;

namespace EntradaPlanaFria {

inline constexpr int NumeroCajas = 11;

// The window's table.
const TablaEntrada::Tabla &Tabla();

// What the window shows when "C&alcular" is pressed.
using TablaEntrada::Entrada;

// The checks before a calculation (TablaEntrada::ValidarDatosFrio with
// this window's table): the first fault shows its message (application
// title, exclamation icon) and names the control to focus.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, TablaEntrada::Foco &foco);

// The arguments of the cold flat calculation entry: the seven rows every
// cold window has (TablaEntrada::CondicionesFrio), then the two finishes.
struct DatosCalculoFrio : TablaEntrada::CondicionesFrio {
    double EM = 0, EM1 = 0;
    std::int16_t IdSA = 0, IdSD = 0;
    QString MaterialSA, MaterialSD;
};
// The inputs in calculation units (°F, mi/h); the surface temperature is
// the dew point + 1 °F.
DatosCalculoFrio DatosCalculo(const Entrada &entrada, const classUnidades &unit);

}  // namespace EntradaPlanaFria
