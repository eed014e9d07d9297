#pragma once
// The economic analysis that the flat and the pipe windows share, without
// any widget: the fixed lists (fuels, hours, currencies), the captions, the
// key rules of the boxes, the status texts, the completeness test, the
// validation with its messages, the money texts and the yearly saving.
//
// The two windows differ only in what they measure: the areas of the three
// orientations of a flat surface or the lengths of the vertical and the
// horizontal run of a pipe. A window describes that in its Diseno; everything
// else is numbered from the count of measured runs n:
//     box 0           efficiency of the equipment, %
//     boxes 1 .. n    the measured runs, each with its unit list
//     n + 1, n + 2    the hours and the fuel lists (labels and hints only)
//     box n + 3       the fuel's name
//     box n + 4       the price of one unit of fuel, with the currency list
//     box n + 5       the heating value, BTU per unit of fuel
//     boxes n + 6 ..  the yearly saving of each run, then the total
//
// The saving of one run is
//     S = (QD − QT) × M × h ÷ HV ÷ (Ef ÷ 100) × P
// QD − QT the heat the insulation saves per unit of measure per hour
// ("BTU/pie² h" or "BTU/pie h"), times the measure (pie² or pie) and the
// hours of the year: BTU saved in a year; divided by the heating value: fuel
// units; divided by the efficiency of the equipment as a fraction: the fuel
// the equipment would burn to deliver that heat; times the price of one
// unit: money per year.
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace AnalisisEconomico {

// ---------------------------------------------------------------------------
// Fixed lists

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

// The operating cycle of the equipment as a share of the 8760 hours of a
// year: "Ciclo de Operación = 20%", "Ciclo de Operación entre 20% y 30%" ...
QString TextoCicloOperacion(std::int32_t horas);
// The status text for the text of the hours box: the operating cycle of the
// number brought to the nearest whole number (halves to even); none when the
// text is not a number (the window then shows the hours hint). A number
// beyond the range of a 32-bit whole number is still more than a year.
std::optional<QString> TextoCicloOperacionDeTexto(const QString &horas);

// ---------------------------------------------------------------------------
// What one economic window is made of

struct Diseno {
    QString NombreVentana;            // the window's name, as the status hints know it
    QString Titulo;                   // design caption
    QString CodigoResultados;         // kind code while results are shown ("3", "7")
    QStringList EtiquetasMedida;      // captions of the labels of boxes 1 .. n
    QStringList TooltipsMedida;       // tooltips of boxes 1 .. n; they name the runs in the messages
    QString Articulo;                 // article of a run's name in the messages: "el", "la"
    QString Magnitud;                 // kind of the units of the runs ("Area", "Longitud")
    QString TooltipUnidades;          // tooltip of the unit lists of the runs
    QString UnidadCalculo;            // unit the runs are computed in ("pie2", "pie")
    QString TooltipMoneda;            // tooltip of the currency list
    QStringList EtiquetasResultado;   // captions of the result labels, each run then the total
    QStringList TooltipsResultado;    // tooltips of the result boxes, in the same order
    int PosicionInicial = 0;          // entry every filled list starts at when the window loads

    int Tramos() const { return static_cast<int>(TooltipsMedida.size()); }
    int CampoHoras() const { return Tramos() + 1; }
    int CampoCombustible() const { return Tramos() + 2; }
    int CajaNombre() const { return Tramos() + 3; }
    int CajaPrecio() const { return Tramos() + 4; }
    int CajaPoder() const { return Tramos() + 5; }
    int PrimerResultado() const { return Tramos() + 6; }
    int UltimaCaja() const { return 2 * Tramos() + 6; }
};

// Tooltip of value box `indice` (0 .. UltimaCaja); empty for any other index.
QString TooltipValor(const Diseno &d, int indice);

// ---------------------------------------------------------------------------
// Keyboard and status line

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

// A value box holding `texto`: digits and Backspace pass; "." and ","
// become "." ("0." in an empty box), refused when the box already holds a
// "."; Enter moves on when the box holds a number (the fuel name box: when
// it holds a name) and is dropped otherwise; any other key is refused, but
// the fuel name box takes it as typed.
AccionTecla TeclaValor(bool cajaNombre, const QString &texto, char16_t tecla);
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
QString TextoEstadoCombustible(const Diseno &d, int indiceCombustible, const QString &nombreTecleado);
// Status text when value box `indice` gets the focus: the field's hint (the
// price box with the unit word of the chosen fuel); the name box holding a
// name shows that name as the fuel list does.
QString TextoEstadoValor(const Diseno &d, int indice, const QString &texto, int indiceCombustible);
// Status text of the hours box: the operating cycle of a number, else the
// hint of the box.
QString TextoEstadoHoras(const Diseno &d, const QString &horas);

// ---------------------------------------------------------------------------
// Members every economic window keeps

// The report header, the currency and totals of the last calculation and the
// operating data handed over by the results window; the reports, the report
// header dialog and the save commands read them.
struct DatosEconomicos {
    QString FileName;
    std::int32_t FileState = 0;
    QDateTime Fecha;            // last run of "C&alcular"
    QString Vendedor;
    QString Comprador;
    QString Trabajo;
    bool hayEncabezado = false;
    QString Moneda;             // currency name of the last calculation
    std::int32_t TipoAnalisis = 0;
    float TI = 0, TS = 0, TA = 0;  // temperatures in unitTI, unitTS, unitTA
    float V = 0;                // air speed, "mi/h"
    QString MaterialSA;
    float EM = 0;
    QString unitTI, unitTS, unitTA;
    double CostoTotalSD = 0;    // yearly fuel cost without insulation
    double CostoTotalSA = 0;    // the same with the practical insulation

    // Stores the operating data a results window hands over; TI, TS, TA, V
    // and EM in single precision (the nearest single value; error 6 beyond
    // its range).
    void GuardarComunes(double ti, double ts, double ta, double v, const QString &materialSA, double em,
                        const QString &unidadTI, const QString &unidadTS, const QString &unidadTA);
};

// ---------------------------------------------------------------------------
// Inputs of a window: enabling and validation

// The window's inputs as its controls hold them.
struct Entradas {
    std::vector<QString> Medida;         // boxes 1 .. n
    std::vector<QString> UnidadMedida;   // their unit lists; empty when no entry is chosen
    QString Horas;                       // text of the hours box
    int IndiceCombustible = -1;          // position in ListaCombustibles(); -1 when none is chosen
    QString NombreCombustible;
    QString Precio;
    QString PoderCalorifico;
    QString Moneda;                      // currency list
    QString Eficiencia;                  // box 0, %
};

// Whether "C&alcular" may be enabled: the efficiency, every run, the price
// and the heating value hold numbers, the name box a name, the hours are a
// number and a fuel is chosen.
bool EntradasCompletas(const Entradas &e);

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
Validacion ValidarEntradas(const Diseno &d, const Entradas &e);

// ---------------------------------------------------------------------------
// The calculation

// The inputs of the calculation, in the units it works in.
struct EntradaCalculo {
    std::vector<double> Medida;    // each run in the design's calculation unit
    double Horas = 0;              // hours worked in the year
    double Precio = 0;             // price of one unit of fuel, in the currency
    double PoderCalorifico = 0;    // BTU per unit of fuel
    QString Moneda;                // "Pesos", "Dolares", "Euros"
    float Eficiencia = 0;          // efficiency of the equipment, %
};

// Reads validated inputs: each run converted from its unit to the design's
// calculation unit by the application-wide units (Unidades), the hours,
// price and heating value as numbers, the efficiency in single precision. A
// conversion that fails raises its error (1001).
EntradaCalculo LeerEntradas(const Diseno &d, const Entradas &e);

struct ResultadoEconomico {
    std::vector<double> Ahorro;    // yearly saving of each run
    double Total = 0;              // the savings added
    double CostoTotalSD = 0;
    double CostoTotalSA = 0;
    QString Moneda;
    float Eficiencia = 0;
    QStringList Textos;            // the result boxes: each run, then the total
};

// The yearly saving of each run and in total, and the yearly fuel cost of
// the bare and of the insulated runs, from the heat lost per unit of measure
// bare (qd) and insulated (qt) at each run. Every step is checked and
// evaluated left to right: a heating value of 0 raises error 11, an overflow
// error 6, before anything is returned. The texts carry the symbol of the
// currency (getUnitCurrency of Unidades: "$", "US$", "€", none for any other
// name).
ResultadoEconomico CalcularAhorros(const std::vector<double> &qd, const std::vector<double> &qt, const EntradaCalculo &e,
                          const QLocale &locale = QLocale());

// A money amount: the symbol and, without a blank, the amount with
// "0,000.0#" in the separators of the locale ("$-0,012.5").
QString TextoDinero(const QString &simbolo, double valor, const QLocale &locale = QLocale());

// What "C&alcular" ends with after validation: the runs converted and the
// calculation run as one step. On failure there is no result and the message
// is "Error inesperado: " followed by the error's description.
struct Calculo {
    std::optional<ResultadoEconomico> Resultado;
    QString Error;
};
Calculo Calcular(const Diseno &d, const Entradas &e, const std::function<ResultadoEconomico(const EntradaCalculo &)> &calculo);

// Keeps a calculation's totals and currency in the window's members.
void AplicarResultado(DatosEconomicos &d, const ResultadoEconomico &r);

}  // namespace AnalisisEconomico
