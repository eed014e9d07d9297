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

// What the window shows: box texts 1..11 (index 0 = box 1), the units of
// the rows' lists 1..7 (empty for rows 5 and 6) and whether each has one
// selected.
struct Entrada {
    QStringList Valor;
    QStringList Unidad;
    std::vector<bool> UnidadElegida;
    std::int32_t TipoAnalisis = 0;
    QString MaterialSA;
    QString MaterialSD;
};

// The checks before a calculation, in field order, stopping at the first
// fault with its message (application title, exclamation icon) and the
// control to focus: the shared field checks, the product limit (OK goes on,
// Cancel stops in box 1), the ambient not below the interior temperature,
// the dew point not above the ambient temperature, the dew point at least
// 1 °F below the ambient and more than 1 °F above the interior temperature
// (the surface the calculation keeps 1 °F above it must lie strictly between
// them), the humidity not negative, the conductivity above zero and finish
// codes that fit the calculation.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, TablaEntrada::Foco &foco);

// The arguments of the cold flat calculation entry.
struct DatosCalculoFrio {
    double TI = 0, TS = 0, TA = 0, TBH = 0, TPR = 0, V = 0, HR = 0, K = 0, EM = 0, EM1 = 0;
    bool hayTBH = false, hayHR = false;
    std::array<QString, 5> unitTemp;  // TI, TS (the dew point's), TA, TBH, TPR
    std::int16_t IdSA = 0, IdSD = 0;
    QString MaterialSA, MaterialSD;
};
// The inputs in calculation units (°F, mi/h); the surface temperature is
// the dew point + 1 °F.
DatosCalculoFrio DatosCalculo(const Entrada &entrada, const classUnidades &unit);

}  // namespace EntradaPlanaFria
