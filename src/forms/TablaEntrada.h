#pragma once
// The table that describes an input window (hot or cold, flat or pipe), and
// the rules every input window shares, without widgets: the key filter of
// the value boxes, the completeness walk, the copy of the boxes into the
// window's unit-bound variables and back, the field-by-field checks before a
// calculation, the product-limit question, the finish lookup decision and the
// emissivity typed by hand.
//
// How a window describes itself (TablaEntrada):
//   - Campos: the value rows, boxes 1 to N in order. Each row names its label,
//     its box's tooltip (the field's name in messages), its unit-bound
//     variable, and either a unit list (TipoUnidad: "Temperatura",
//     "Velocidad", "Longitud"; the list shares the box's index) or a fixed
//     unit (UnidadFija, stored with the variable, and EtiquetaUnidad, shown
//     beside the box in label IndiceEtiquetaUnidad). Flags say whether a
//     leading minus may be typed, whether the box may stay empty (stored 0,
//     not needed for completeness) and when a stored value is shown again.
//   - Acabados: the surface-finish rows that follow the value rows. Finish
//     row f owns the code box N + 2f − 1 and the emissivity box N + 2f, the
//     row label N + f (or PrimeraEtiquetaAcabado + f − 1 where the window
//     skips a number) and the material button f. After the row labels come
//     the two column labels ("Código Material :", "Emisividad:").
//   - the window's class name (status hints are looked up by it), design
//     caption, the kind code of a complete window and its product menu.
// A window's own rules (its ordering checks, the conversion of its inputs to
// calculation units, the results window it opens) stay in the window.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class classUnidades;

namespace TablaEntrada {

// When a stored value comes back into its box (ShowVariables).
enum class Reaparece {
    Siempre,       // always
    SiNoEsCero,    // only a value other than 0 (an optional box left empty is stored as 0)
    SiEsPositivo,  // only a value above 0
};

struct Campo {
    QString Etiqueta;          // caption of lblEtiqueta(i), with its access key
    QString Tooltip;           // tooltip of txtValor(i); the field's name in messages
    QString Variable;          // unit-bound variable (project-file key)
    QString TipoUnidad;        // unit type of cboUnidad(i); empty: the row has no list
    QString UnidadInicial;     // unit the list selects when the window opens; empty: the second one
    QString UnidadFija;        // without a list: the unit stored with the variable
    QString EtiquetaUnidad;    // without a list: the caption of the label beside the box
    int IndiceEtiquetaUnidad = 0;  // its index among lblEtiqueta
    bool Negativo = false;     // a leading minus may be typed (never in kelvin)
    bool Opcional = false;     // may stay empty; not looked at for completeness
    Reaparece Mostrar = Reaparece::Siempre;
    QString Articulo = QStringLiteral("la ");  // "Por favor ingrese <articulo><tooltip>."
    // The value must be above 0 ("El <tooltip> no es válido." with the
    // article "el ", "La <tooltip> no es válida." with "la ").
    bool Positivo = false;
};

// A value row with its label, tooltip, variable and unit type ("" for none);
// a temperature row takes a leading minus.
Campo NuevoCampo(const char16_t *etiqueta, const char16_t *tooltip, const char *variable, const char *tipoUnidad);

// The calculation units the input windows convert to.
inline const QString GradosF = QStringLiteral("°F");
inline const QString MillasHora = QStringLiteral("mi/h");
inline const QString Pulgadas = QStringLiteral("plg");

struct Acabado {
    QString Etiqueta;           // row label
    QString TooltipCodigo;      // tooltip of the code box (also its tag)
    QString TooltipEmisividad;  // tooltip of the emissivity box
    QString VariableCodigo;
    QString VariableEmisividad;
    QString PrefijoEstado;      // status line before the material found
    QString PrefijoTooltip;     // code box tooltip before ": " and the material found
    QString ParteEmisividad;    // part of the prompt of the emissivity typed by hand
};

struct Producto {
    QString Clave;  // menu key: the product code and the case's letters ("13SPF")
    QString Texto;  // the product's name
};

struct Tabla {
    QString NombreVentana;       // class name of the window
    QString Titulo;              // design caption
    QString CodigoCompleto;      // kind code (Tag) while the data are complete
    std::vector<Campo> Campos;
    std::vector<Acabado> Acabados;
    std::vector<Producto> Productos;
    QString ProductoReferencia;  // the toolbar button is padded to this text's width
    // "." or "," in an empty code box writes its "0" (the hot flat window's
    // code boxes ignore the point altogether).
    bool CeroEnCodigoVacio = true;
    // The label of the first finish row; 0: the one after the value rows.
    int PrimeraEtiquetaAcabado = 0;

    int NumeroCampos() const { return static_cast<int>(Campos.size()); }
    int NumeroAcabados() const { return static_cast<int>(Acabados.size()); }
    int NumeroCajas() const { return NumeroCampos() + 2 * NumeroAcabados(); }
    // The labels: rows, finish rows, the two column heads, the fixed units.
    int NumeroEtiquetas() const;

    // Finish row f (1 based): its code box; 0 outside the rows.
    int CajaCodigo(int fila) const;
    // Finish row f (1 based): its row label; the two column heads follow the
    // last row's label.
    int EtiquetaAcabado(int fila) const;
    // The finish row of a code or emissivity box; 0 for a value box.
    int FilaAcabado(int caja) const;
    bool EsCodigo(int caja) const;
    bool EsEmisividad(int caja) const;
    bool TieneLista(int caja) const;
    // Value row i (1 based) or nullptr.
    const Campo *CampoDe(int caja) const;

    QString Tooltip(int caja) const;
    QString Variable(int caja) const;
    int LargoMaximo(int caja) const;  // 10, or 5 for a code box
};

// A window's table with its class name, design caption and complete kind code.
Tabla NuevaTabla(const QString &nombreVentana, const QString &titulo, const QString &codigoCompleto);

// Characters a value box takes from the keyboard; code boxes take fewer.
inline constexpr int LargoValor = 10;
inline constexpr int LargoCodigo = 5;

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
    // after a code box, passing over the material button that follows it).
    int Tabs = 0;
};

// The filter of box `caja` for the character c ('\r' Enter, '\b' Backspace),
// given the box's text, the start and length of its selection (the caret is
// the selection's start) and the unit its row's list shows.
Tecla FiltrarTecla(const Tabla &tabla, int caja, const QString &texto, int inicioSeleccion, int largoSeleccion,
                   const QString &unidad, QChar c);

// --- State -----------------------------------------------------------------

// Texts of boxes 1..N+2F (index 0 = box 1), units shown by the rows' lists
// (index 0 = row 1; empty for a row without a list).
// The data are complete when every box that is not optional reads as a
// number as a whole; the walk stops at the first that does not.
bool DatosCompletos(const Tabla &tabla, std::span<const QString> valores);

// Copies the boxes into the unit-bound variables, in box order: a row with a
// list with its list's unit, one without with its fixed unit, the finish
// boxes with the empty unit. An empty box is stored as 0.
void ActualizarVariables(const Tabla &tabla, classUnidades &unit, std::span<const QString> valores,
                         std::span<const QString> unidades);

// What the window shows for its unit-bound variables: the box texts ("0.0#"
// unless that would change the number, which then shows in full;
// emissivities "0.0##", codes as plain number text; an optional value that
// does not come back stays empty) and each row's list position (counted from
// 0; -1 selects nothing, also for a row without a list).
struct Vista {
    std::vector<QString> Valor;
    std::vector<int> PosicionUnidad;
};
Vista VistaDesdeVariables(const Tabla &tabla, const classUnidades &unit);

// --- Validation -------------------------------------------------------------

// What an input window shows when "C&alcular" is pressed: the box texts
// (index 0 = box 1), the units shown by the value rows' lists (empty for a
// row without one), whether each row's list has a selection, the product
// type and the names of the finishes found (the bare surface's: flat
// windows).
struct Entrada {
    QStringList Valor;
    QStringList Unidad;
    std::vector<bool> UnidadElegida;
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

// The first fault shows its message box (application title, exclamation
// icon), names the control to focus and returns false.
bool Fallar(const QString &mensaje, Foco::Control control, int indice, Foco &foco);

// The field-by-field checks of the value rows, in row order, up to four per
// row: a number ("Por favor ingrese <articulo><tooltip>."; an optional row
// passes empty), a temperature above absolute zero in any unit, 0 K
// included ("La <tooltip> no es válida."; an empty optional box has none),
// above 0 for a row that must be positive, a unit chosen in its list ("Por
// favor seleccione la unidad para <articulo><tooltip>.").
// `elegida` says, per row, whether its list has a selection.
bool ValidarCampos(const Tabla &tabla, std::span<const QString> valores, std::span<const QString> unidades,
                   const std::vector<bool> &elegida, Foco &foco);

// The product's maximum service temperature: above it (°F) the user is asked
// "El Producto '<name>' de PELVANOR sólo puede utilizarse hasta <max> °F."
// with OK and Cancel. Returns false on Cancel (focus on box 1).
bool AceptarLimiteProducto(std::int32_t tipoAnalisis, double temperaturaF, Foco &foco);

// The checks of a hot window's three temperatures (boxes 1 interior, 2
// insulation surface, 3 ambient, in their lists' units), after the field
// checks: the product's maximum service temperature (AceptarLimiteProducto),
// then the surface not above the interior (compared in the interior's unit:
// "La Temperatura de la Superficie del Aislamiento debe ser menor que la
// Temperatura Interior.", focus on box 2) and the ambient not above the
// surface (in the surface's unit: "La Temperatura Ambiente debe ser menor que
// la Temperatura Superficial.", focus on box 3). Equal values pass.
bool ValidarTemperaturasCalor(std::int32_t tipoAnalisis, const classUnidades &unit, std::span<const QString> valores,
                              std::span<const QString> unidades, Foco &foco);

// Value in unit `de` expressed in unit `a` on the window's unit service;
// nothing when the pair cannot be converted (the step is skipped).
std::optional<double> Convertir(const classUnidades &unit, const QString &de, const QString &a, double valor);

// A finish code as the calculation takes it: the nearest whole number
// (halves to the even one); 0 when it does not fit 16 bits.
std::int16_t CodigoAcabado(const QString &texto);

// --- Hot and cold windows ------------------------------------------------------

// The four value rows every hot window opens with: 1 interior temperature,
// 2 insulation-surface temperature, 3 ambient temperature (the boxes
// ValidarTemperaturasCalor checks), 4 air speed.
void AgregarCamposCalor(Tabla &tabla);


// The seven value rows every cold window opens with: 1 interior temperature,
// 2 dry-bulb (ambient) temperature, 3 wet bulb (may stay empty), 4 dew point,
// 5 relative humidity (may stay empty, "%"), 6 conductivity of the
// insulation ("BTU plg/pie² h °F"), 7 air speed. The fixed units of rows 5
// and 6 stand in labels `etiquetaHumedad` and `etiquetaHumedad` + 1.
void AgregarCamposFrio(Tabla &tabla, int etiquetaHumedad);

// The checks of a cold window before a calculation, in order, the first
// fault showing its message and naming the control to focus: the field
// checks (ValidarCampos); the product's maximum temperature (OK goes on,
// Cancel stops in box 1); the ambient not below the interior temperature (in
// the interior's unit, box 2); the dew point not above the ambient (in the
// ambient's unit, box 4); the dew point at least 1 °F below the ambient and
// more than 1 °F above the interior temperature (the surface the calculation
// keeps 1 °F above it must lie strictly between them; box 4); the humidity
// not negative; the conductivity above zero; finish codes that fit the
// calculation's 16 bits.
bool ValidarDatosFrio(const Tabla &tabla, std::int32_t tipoAnalisis, const classUnidades &unit,
                      std::span<const QString> valores, std::span<const QString> unidades,
                      const std::vector<bool> &elegida, Foco &foco);

// The seven rows of a cold window in calculation units (°F, mi/h): the
// surface is kept 1 °F above the dew point; a conversion that fails leaves
// its value at zero.
struct CondicionesFrio {
    double TI = 0, TS = 0, TA = 0, TBH = 0, TPR = 0;
    bool hayTBH = false, hayHR = false;  // the optional boxes were filled
    std::array<QString, 5> unitTemp;     // units of TI, TS (the dew point's), TA, TBH, TPR
    double V = 0, HR = 0, K = 0;
};
CondicionesFrio ConvertirFrio(const classUnidades &unit, std::span<const QString> valores,
                              std::span<const QString> unidades);

// --- Surface finishes --------------------------------------------------------

// The finish row of the insulation's outer surface, as every input window has it.
Acabado AcabadoSuperficieExterior();
// The finish row of the bare surface, as the flat input windows have it.
Acabado AcabadoSuperficieDesnuda();

// What a change of a code box does before the lookup.
struct Consulta {
    bool VaciarEmisividad = false; // the emissivity box is emptied
    bool Consultar = false;        // the code is looked up in the database
    std::int32_t Codigo = 0;       // the code looked up
};
Consulta DecidirConsulta(const QString &codigo, bool leerEmisividadBD, bool baseDatosDisponible);

// Asks for an emissivity typed by hand ("Ingrese el valor de la Emisividad de
// la <parte>:") until it is a number from 0 to 1 or the answer is empty (also
// Cancel). Returns the emissivity as the box shows it ("0.0##"), or nothing.
std::optional<QString> PedirEmisividad(const QString &parte);

}  // namespace TablaEntrada
