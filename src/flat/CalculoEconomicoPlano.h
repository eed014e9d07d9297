#pragma once
// The economic analysis of a hot flat surface, without any widget: the data
// the economic window holds, the fixed lists it offers (fuels, hours,
// currencies), the rules that enable and validate its inputs, the yearly
// saving of the recommended insulation in money and the money texts.
//
// The saving of one orientation is
//     S = (QD − QT) × A × h ÷ HV ÷ (Ef ÷ 100) × P
// QD − QT the heat flux the insulation saves per square foot ("BTU/pie² h"),
// times the area (pie²) and the hours of the year: BTU saved in a year;
// divided by the heating value (BTU per unit of fuel): fuel units; divided by
// the efficiency of the equipment as a fraction: the fuel the equipment would
// burn to deliver that heat; times the price of one unit: money per year.
//
// Orientations are numbered 1 = horizontal face up, 2 = vertical,
// 3 = horizontal face down throughout; arrays below are indexed 0..2 for them.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace CalculoEconomicoPlano {

// ---------------------------------------------------------------------------
// Fixed lists of the window

// One entry of the fuel list and what choosing it fills in.
struct Combustible {
    QString Nombre;                  // text of the list entry
    QString UnidadPrecio;            // unit of the price caption ("kg", "galón" ...)
    QString UnidadPoderCalorifico;   // unit of the heating-value caption ("BTU/kg" ...)
    std::optional<double> PoderCalorifico;  // BTU per unit of fuel; none for "Otro" (typed by the user)
    QString PalabraUnidad;           // unit word of the price hint ("kilogramo" ...)
};

// The eight fuels, in list order: "Carbón", "ACPM", "Crudo", "Fuel Oil",
// "Gas natural", "Energia eléctrica", "Propano", "Otro".
const std::array<Combustible, 8> &ListaCombustibles();
// Position of "Otro" (the last entry), whose name and heating value are typed.
inline constexpr int IndiceOtro = 7;

// The hours per year offered by the hours list, in order: "876" ... "8760".
QStringList ListaHorasTrabajadas();
// The currencies of the currency list: "Pesos", "Dolares", "Euros".
QStringList ListaMonedas();

// Captions set by a fuel choice: "Valor del co&mbustible por kg:" and
// "&Poder Calorífico (BTU/kg):".
QString EtiquetaPrecio(const Combustible &c);
QString EtiquetaPoderCalorifico(const Combustible &c);
// The text the disabled heating-value box shows for a listed fuel ("26455"),
// empty for "Otro".
QString TextoPoderCalorifico(const Combustible &c);

// Tooltip of value box `indice` (0 to 12); the tooltips of the inputs name
// the fields in the validation messages. Empty for any other index.
QString TooltipValor(int indice);

// The operating cycle of the equipment as a share of the 8760 hours of a
// year: "Ciclo de Operación = 20%", "Ciclo de Operación entre 20% y 30%" ...
QString TextoCicloOperacion(std::int32_t horas);
// The status text for the text of the hours box: the operating cycle of the
// number brought to the nearest whole number (halves to even); none when the
// text is not a number (the window then shows the hours hint). A number
// beyond the range of a 32-bit whole number is still more than a year.
std::optional<QString> TextoCicloOperacionDeTexto(const QString &horas);

// ---------------------------------------------------------------------------
// Keyboard and status line of the window

// The name of the window, as the status hints know it.
inline const QString NombreVentana = QStringLiteral("frmAnalisisEconomicoSuperficiesPlanas");

// Key codes of the two control keys the boxes handle; every other key is
// given by its character.
inline constexpr char16_t TeclaRetroceso = 8;
inline constexpr char16_t TeclaEnter = 13;

// What a box does with a typed key.
enum class AccionTecla {
    Pasar,       // the key is typed as it is
    Rechazar,    // the key is dropped
    Punto,       // a "." is typed in its place
    CeroYPunto,  // "0" and then "." are typed in its place
    Avanzar,     // the focus moves on as with Tab; the key is dropped
};

// Value box `indice` (0 to 12) holding `texto`: digits and Backspace pass;
// "." and "," become "." ("0." in an empty box), refused when the box
// already holds a "."; Enter moves on when the box holds a number (box 6,
// the fuel name: when it holds a name) and is dropped otherwise; any other
// key is refused, but box 6 takes it as typed.
AccionTecla TeclaValor(int indice, const QString &texto, char16_t tecla);
// The hours box: digits and Backspace pass; Enter moves on when the text is
// a number and is dropped otherwise; any other key is refused.
AccionTecla TeclaHoras(const QString &texto, char16_t tecla);

// Each word with a capital first letter and the rest in small letters;
// words are separated by blanks, tabs and line breaks.
QString NombrePropio(const QString &texto);

// Status text while the fuel list has the focus or after a fuel choice:
// with no fuel, the hint of the fuel list; with "Otro", "Combustible
// utilizado: " and the typed name (outer blanks removed, NombrePropio) or,
// without a name, the hint; any other fuel by its listed name.
QString TextoEstadoCombustible(int indiceCombustible, const QString &nombreTecleado);
// Status text when value box `indice` (0 to 12) gets the focus: the field's
// hint (box 7 with the unit word of the chosen fuel); box 6 holding a name
// shows that name as the fuel list does.
QString TextoEstadoValor(int indice, const QString &texto, int indiceCombustible);
// Status text of the hours box: the operating cycle of a number, else the
// hint of the box.
QString TextoEstadoHoras(const QString &horas);

// ---------------------------------------------------------------------------
// Data members of the economic window

// The members the economic window keeps, in the order they are declared;
// the reports, the report header dialog and the save commands read them.
struct DatosEconomicoPlano {
    QString FileName;
    std::int32_t FileState = 0;
    QDateTime Fecha;
    QString Vendedor;
    QString Comprador;
    QString Trabajo;
    bool hayEncabezado = false;
    QString Moneda;             // currency name of the last calculation
    std::int32_t TipoAnalisis = 0;
    double QD1D = 0, QT1D = 0, E1D = 0;  // bare flux, insulated flux, efficiency: face up
    double QD2D = 0, QT2D = 0, E2D = 0;  // vertical
    double QD3D = 0, QT3D = 0, E3D = 0;  // face down
    double LD = 0;              // recommended thickness, "plg"
    float TI = 0, TS = 0, TA = 0;  // temperatures in unitTI, unitTS, unitTA
    float V = 0;                // air speed, "mi/h"
    QString MaterialSA;
    float EM = 0;
    QString unitTI, unitTS, unitTA;
    float EM1 = 0;
    QString MaterialSD;
    double CostoTotalSD = 0;    // yearly fuel cost of the three bare surfaces
    double CostoTotalSA = 0;    // the same with the recommended insulation

    // Stores the 21 values handed over by the hot flat results window, and
    // does nothing else. The order, with the results grid's rows the results
    // window reads them from (value column, read as the number shown):
    //   V1 QD1D  row 34  bare-surface loss, face up, practical thickness
    //   V2 QT1D  row 33  total loss, face up, practical thickness
    //   V3 QD2D  row 68  bare-surface loss, vertical
    //   V4 QT2D  row 67  total loss, vertical
    //   V5 QD3D  row 102 bare-surface loss, face down
    //   V6 QT3D  row 101 total loss, face down
    //   V7 E1D   row 35  efficiency, face up
    //   V8 E2D   row 69  efficiency, vertical
    //   V9 E3D   row 103 efficiency, face down
    //   V10 TI   row 3   interior temperature in the user's unit
    //   V11 TS   the results window's TS (user's unit)
    //   V12 TA   row 5   ambient temperature in the user's unit
    //   V13 V    row 6   air speed, "mi/h"
    //   V14 MaterialSA   the results window's MaterialSA
    //   V15 EM   row 8   emissivity of the insulation's outer finish
    //   V16 MaterialSD   the results window's MaterialSD
    //   V17 EM1  row 9   emissivity of the bare surface
    //   V18 LD   row 30  practical thickness, "plg"
    //   V19 unitTI       unit column of row 3
    //   V20 unitTS       the results window's unitTS
    //   V21 unitTA       unit column of row 5
    // TI, TS, TA, V, EM and EM1 are kept in single precision (the nearest
    // single value; error 6 beyond its range).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, const QString &V14, double V15,
                      const QString &V16, double V17, double V18, const QString &V19, const QString &V20,
                      const QString &V21);
};

// ---------------------------------------------------------------------------
// Inputs of the window: enabling and validation

// The window's inputs as its controls hold them.
struct EntradasEconomicoPlano {
    std::array<QString, 3> Area;         // value boxes 1 to 3
    std::array<QString, 3> UnidadArea;   // area unit lists 1 to 3; empty when no entry is chosen
    QString Horas;                       // text of the hours box
    int IndiceCombustible = -1;          // position in ListaCombustibles(); -1 when none is chosen
    QString NombreCombustible;           // value box 6
    QString Precio;                      // value box 7
    QString PoderCalorifico;             // value box 8
    QString Moneda;                      // currency list
    QString Eficiencia;                  // value box 0, %
};

// Whether "C&alcular" may be enabled: boxes 0, 1, 2, 3, 7, 8 hold numbers,
// box 6 holds a name, the hours are a number and a fuel is chosen.
bool EntradasCompletas(const EntradasEconomicoPlano &e);

// The control a validation message sends the focus to.
struct Foco {
    enum Control { Ninguno, Valor, Unidad, Horas, Combustible };
    Control control = Ninguno;
    int indice = 0;  // index of the value box or unit list
    bool operator==(const Foco &) const = default;
};

struct Validacion {
    bool Valida = true;
    QString Mensaje;  // shown with the exclamation icon; empty when valid
    Foco foco;
};

// The checks of "C&alcular", in order; the first that fails gives its
// message and the field that gets the focus. Numbers are read from the start
// of the text (an empty text reads 0). The heating value is not checked.
Validacion ValidarEntradas(const EntradasEconomicoPlano &e);

// ---------------------------------------------------------------------------
// The calculation

// The inputs of the calculation, in the units it works in.
struct EntradaCalculo {
    std::array<double, 3> Area{};  // pie²
    double Horas = 0;              // hours worked in the year
    double Precio = 0;             // price of one unit of fuel, in the currency
    double PoderCalorifico = 0;    // BTU per unit of fuel
    QString Moneda;                // "Pesos", "Dolares", "Euros"
    float Eficiencia = 0;          // efficiency of the equipment, %
};

// Reads validated inputs: each area converted from its unit to "pie2" by the
// application-wide units (Unidades), the hours, price and heating value as
// numbers, the efficiency in single precision. A conversion that fails raises
// its error (1001).
EntradaCalculo LeerEntradas(const EntradasEconomicoPlano &e);

struct ResultadoEconomicoPlano {
    std::array<double, 3> Ahorro{};   // yearly saving of each orientation
    double Total = 0;                 // the three added
    double CostoTotalSD = 0;
    double CostoTotalSA = 0;
    QString Moneda;
    std::array<QString, 4> Textos;    // result boxes 9 to 12: symbol and amount
};

// The yearly saving per orientation and in total, and the yearly fuel cost
// of the bare and of the insulated surfaces; the result texts carry the
// symbol of the currency (getUnitCurrency of Unidades: "$", "US$", "€", none
// for any other name). Checked arithmetic: a heating value of 0 raises
// error 11, an overflow error 6; nothing is returned then, so the window
// keeps what it showed.
ResultadoEconomicoPlano CalcularAnalisisEconomico(const DatosEconomicoPlano &d, const EntradaCalculo &e,
                                                  const QLocale &locale = QLocale());

// A money amount: the symbol and, without a blank, the amount with
// "0,000.0#" in the separators of the locale ("$-0,012.5").
QString TextoDinero(const QString &simbolo, double valor, const QLocale &locale = QLocale());

// What "C&alcular" ends with after validation: the areas converted and the
// calculation run as one step. On failure there is no result and the message
// is "Error inesperado: " followed by the error's description.
struct Calculo {
    std::optional<ResultadoEconomicoPlano> Resultado;
    QString Error;
};
Calculo Calcular(const DatosEconomicoPlano &d, const EntradasEconomicoPlano &e, const QLocale &locale = QLocale());

// Keeps a calculation's totals and currency in the window's members.
void AplicarResultado(DatosEconomicoPlano &d, const ResultadoEconomicoPlano &r);

}  // namespace CalculoEconomicoPlano
