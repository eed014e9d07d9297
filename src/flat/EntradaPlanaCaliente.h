#pragma once
// The rules of the hot flat input window, without widgets: its table of
// boxes, lists, variables and tooltips (the rules every input window shares
// work from it, see forms/TablaEntrada.h), its own checks before a
// calculation and the conversion of its inputs to calculation units.
//
// Boxes are numbered as the window numbers them: 1 interior temperature,
// 2 insulation-surface temperature, 3 ambient temperature, 4 air speed,
// 5 code and 6 emissivity of the insulation's outer finish, 7 code and
// 8 emissivity of the bare surface. Unit lists 1 to 4 belong to boxes 1 to 4.
#include "flat/CalculoPlanaCaliente.h"
#include "forms/TablaEntrada.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class classUnidades;

namespace EntradaPlana {

inline constexpr int NumeroCajas = 8;
inline constexpr int NumeroListas = 4;

// The window's table.
const TablaEntrada::Tabla &Tabla();

using TablaEntrada::Consulta;
using TablaEntrada::DecidirConsulta;
using TablaEntrada::Foco;
using TablaEntrada::Tecla;

// The shared filter with this window's table.
Tecla FiltrarTecla(int indice, const QString &texto, int inicioSeleccion, int largoSeleccion, const QString &unidad,
                   QChar c);

// --- State -----------------------------------------------------------------

using Valores = std::array<QString, NumeroCajas>;   // texts of boxes 1..8 (index 0 = box 1)
using TextosUnidad = std::array<QString, NumeroListas>; // texts of lists 1..4

// The data are complete when every box reads as a number as a whole.
bool DatosCompletos(const Valores &valores);

// Copies the boxes into the unit-bound variables: boxes 1 to 4 with their
// lists' units, the finish boxes with the empty unit.
void ActualizarVariables(classUnidades &unit, const Valores &valores, const TextosUnidad &unidades);

// What the window shows for its unit-bound variables: the box texts and the
// list positions (counted from 0; -1 selects nothing).
struct Vista {
    Valores Valor;
    std::array<int, NumeroListas> PosicionUnidad{};
};
Vista VistaDesdeVariables(const classUnidades &unit);

// --- Validation and launch --------------------------------------------------

struct Entrada {
    Valores Valor;
    TextosUnidad Unidad;
    std::array<bool, NumeroListas> UnidadElegida{true, true, true, true};
    std::int32_t TipoAnalisis = 0;
    QString MaterialSA;
    QString MaterialSD;
};

// Checks the temperatures and the air speed. On failure one message box has
// been shown (application title, exclamation icon) and foco names the box or
// list to focus. A product used above its maximum temperature asks first;
// OK goes on, Cancel fails with the focus in box 1.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, Foco &foco);

// The inputs in calculation units (°F, mi/h), codes taken to the nearest
// whole number (halves to the even one), normal mode.
DatosPlanaCaliente DatosCalculo(const Entrada &entrada, const classUnidades &unit);

// Asks for the emissivity of finish row 1 (outer surface) or 2 (bare
// surface) typed by hand; see TablaEntrada::PedirEmisividad.
std::optional<QString> PedirEmisividad(int fila);

}  // namespace EntradaPlana
