#pragma once
// The rules of the cold pipe input window, without widgets: its table (the
// eight value rows, the finish row, the product menu of product 14), its own
// checks before a calculation and the conversion of its inputs to
// calculation units.
//
// Boxes: 1 interior temperature, 2 dry-bulb (ambient) temperature, 3 wet-bulb
// temperature (may stay empty), 4 dew point, 5 relative humidity (%, may
// stay empty), 6 conductivity of the insulation (BTU plg/pie² h °F), 7 air
// speed, 8 nominal pipe diameter, 9 code and 10 emissivity of the
// insulation's outer finish. Rows 1 to 4, 7 and 8 have unit lists.
// Labels: 1 to 8 head the value rows, 10 the finish row, 11 and 12 its
// columns, 13 and 14 show the fixed units of rows 5 and 6; there is no 9.
#include "forms/TablaEntrada.h"
#include "pipes/CalculoTuberiaFria.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class classUnidades;

namespace EntradaTuberiaFria {

const TablaEntrada::Tabla &Tabla();

// What the window shows when "C&alcular" is pressed.
using TablaEntrada::Entrada;

// The checks before a calculation (TablaEntrada::ValidarDatosFrio with
// this window's table): the first failure shows its message and names the
// control to focus.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, TablaEntrada::Foco &foco);

// The arguments of the calculation entry: the seven rows every cold window
// has (TablaEntrada::CondicionesFrio), then the diameter (plg) and the finish.
struct DatosCalculo : TablaEntrada::CondicionesFrio {
    double D = 0, EM = 0;
    std::int16_t IdSA = 0;
    QString MaterialSA;
};
DatosCalculo Convertir(const Entrada &entrada, const classUnidades &unit);

}  // namespace EntradaTuberiaFria
