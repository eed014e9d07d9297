#pragma once
// The rules of the hot flat input window, without widgets: what each value
// box holds, the key filter of the boxes, the completeness test, the copy of
// the boxes into the window's unit-bound variables and back, the validation
// before a calculation with its messages and the control that gets the focus,
// the conversion of the inputs to calculation units, the surface-finish
// lookup decision and the emissivity typed by hand.
//
// Boxes are numbered as the window numbers them: 1 interior temperature,
// 2 insulation-surface temperature, 3 ambient temperature, 4 air speed,
// 5 code and 6 emissivity of the insulation's outer finish, 7 code and
// 8 emissivity of the bare surface. Unit lists 1 to 4 belong to boxes 1 to 4.
#include "flat/CalculoPlanaCaliente.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class classUnidades;

namespace EntradaPlana {

inline constexpr int NumeroCajas = 8;
inline constexpr int NumeroListas = 4;
// Characters a value box takes from the keyboard; code boxes take fewer.
inline constexpr int LargoValor = 10;
inline constexpr int LargoCodigo = 5;

// The window's class name (the hints of its fields are looked up by it).
inline const QString NombreVentana = QStringLiteral("frmDatosEntradaSuperficiesPlanas");

// The unit-bound variable (project-file key) of box i.
QString Variable(int indice);
// The design tooltip of box i (also the field name of the validation messages).
QString Tooltip(int indice);
// The caption of label i (1 to 8).
QString Etiqueta(int indice);
// True for the finish-code boxes 5 and 7.
constexpr bool EsCodigo(int indice) { return indice == 5 || indice == 7; }
int LargoMaximo(int indice);

// --- Key filter -----------------------------------------------------------

// What a typed character does to a value box.
struct Tecla {
    enum Accion {
        Descartar,  // nothing happens
        Aceptar,    // the box handles the key itself (Backspace)
        Reemplazar, // the box's text and caret become Texto and Cursor
    };
    Accion accion = Descartar;
    QString Texto;
    int Cursor = 0;
    // Enter: Tab presses to simulate (0 when the text is not a number; 2
    // after a code box, passing over the catalogue button that follows it).
    int Tabs = 0;
};

// The filter of box i for the character c ('\r' Enter, '\b' Backspace),
// given the box's text, the start and length of its selection (the caret is
// the selection's start) and the unit its row is expressed in.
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

// The control a failed validation moves the focus to.
struct Foco {
    enum Control { Ninguno, Caja, Lista };
    Control control = Ninguno;
    int indice = 0;
    bool operator==(const Foco &) const = default;
};

// Checks the temperatures and the air speed. On failure one message box has
// been shown (application title, exclamation icon) and foco names the box or
// list to focus. A product used above its maximum temperature asks first;
// OK goes on, Cancel fails with the focus in box 1.
bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, Foco &foco);

// The inputs in calculation units (°F, mi/h), codes taken to the nearest
// whole number (halves to the even one), normal mode.
DatosPlanaCaliente DatosCalculo(const Entrada &entrada, const classUnidades &unit);

// --- Surface finishes --------------------------------------------------------

// What a change of a code box does before the lookup.
struct Consulta {
    bool VaciarEmisividad = false; // the emissivity box is emptied
    bool Consultar = false;        // the code is looked up in the database
    std::int32_t Codigo = 0;       // the code looked up
};
Consulta DecidirConsulta(const QString &codigo, bool leerEmisividadBD, bool baseDatosDisponible);

// The finish rows: 1 the insulation's outer surface, 2 the bare surface.
int CajaCodigo(int fila);              // 5 or 7
QString PrefijoEstado(int fila);       // "Material Superficie Aislamiento: " ...
QString PrefijoTooltip(int fila);      // "Nombre Material de la Superficie Exterior del Aislamiento" ...
QString ParteEmisividad(int fila);     // part of the input box's prompt

// Asks for an emissivity typed by hand until it is a number from 0 to 1 or
// the answer is empty (also Cancel). Returns the emissivity as the box shows
// it ("0.0##"), or nothing.
std::optional<QString> PedirEmisividad(int fila);

}  // namespace EntradaPlana
