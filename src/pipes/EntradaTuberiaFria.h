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
struct Entrada {
    QStringList Valor;          // boxes 1 to 10 (index 0 = box 1)
    QStringList Unidad;         // lists of rows 1 to 8 (empty for rows 5 and 6)
    std::vector<bool> Elegida;  // whether each row's list has a selection
    std::int32_t TipoAnalisis = 0;
    QString MaterialSA;
};

// The checks, in order: the field checks of the table; the product's maximum
// temperature (asked; Cancel fails with the focus in box 1); the ambient not
// below the interior temperature (in the interior's unit, focus box 2); the
// dew point not above the ambient (in the ambient's unit, focus box 4); the
// dew point + 1 °F below the ambient and above the interior temperature (the
// surface temperature the calculation keeps; focus box 4); the humidity not
// below 0; the conductivity above 0; a finish code that fits 16 bits. The
// first failure shows its message and names the control to focus.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, TablaEntrada::Foco &foco);

// The arguments of the calculation entry.
struct DatosCalculo {
    double TI = 0, TS = 0, TA = 0, TBH = 0, TPR = 0;  // °F; TS = TPR + 1
    bool hayTBH = false, hayHR = false;
    std::array<QString, 5> unitTemp;  // units of TI, TS (the dew point's), TA, TBH, TPR
    double V = 0, HR = 0, K = 0, D = 0, EM = 0;
    std::int16_t IdSA = 0;
    QString MaterialSA;
};
DatosCalculo Convertir(const Entrada &entrada, const classUnidades &unit);

}  // namespace EntradaTuberiaFria
