/*
 * Holds the unit catalogue as a static table searched from the top, converts values between units
 * of one type, and keeps the registry of unit-bound variables in a list. Every symbol lookup goes
 * through BuscarUnidad, so a symbol and its ASCII form resolve to the same table entry and compare
 * equal by address. Once both units share a type other than Moneda, Convert takes one of three
 * paths: the temperature formulas, a constant of its own for a few pairs, or multiplying by the
 * origin's factor and dividing by the destination's. Every registry method finds its record
 * through Buscar, which stops at the first name match, and the list grows only through
 * AddVariable, which enforces the 32767-record limit.
 */
#include "units/classUnidades.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"

#include <limits>

namespace {

// One unit of the catalogue. `factor` is the number of reference units of its
// type in one such unit (0 for temperatures and currencies, which have none).
struct Unidad {
    const char16_t *tipo;
    const char16_t *simbolo;
    const char16_t *ascii;  // ASCII form of a superscript symbol, or nullptr
    const char16_t *nombre;
    // Multiplying by `factor` expresses a value in the reference unit, and dividing by another
    // unit's factor expresses it in that unit: 2 km gives 2 × 1000 = 2000 m, and 2000 / 0.3048 ≈
    // 6561.68 pie.
    double factor;
};

// Reference units: "m²", "m³/h", "kJ", "N", "m", "kg", "kW", "kPa", "seg",
// "m/s", "m³". The constants are the exact decimal values; a quotient or
// power is computed from them.
const Unidad kCatalogo[] = {
    {u"Area", u"cm²", u"cm2", u"Centímetros cuadrados", 1.0 / (100.0 * 100.0)},
    {u"Area", u"m²", u"m2", u"Metros cuadrados", 1.0},
    {u"Area", u"pulg²", u"pulg2", u"Pulgadas cuadradas", 0.0254 * 0.0254},
    {u"Area", u"pie²", u"pie2", u"Pies cuadrados", 0.3048 * 0.3048},
    {u"Area", u"ha", nullptr, u"Hectáreas", 10000.0},
    {u"Area", u"acre", nullptr, u"Acres", 4046.856},

    {u"Caudal", u"m³/h", u"m3/h", u"Metros cúbicos por hora", 1.0},
    {u"Caudal", u"pie³/h", u"pie3/h", u"Pies cúbicos por hora", 1.0 / 35.31466672},

    {u"Energía", u"BTU", nullptr, u"Unidad Térmica Británica (British Thermal Unit)", 1.055056},
    {u"Energía", u"cal", nullptr, u"Calorías", 0.0041869},
    {u"Energía", u"kJ", nullptr, u"Kilo-Julios (Kilo-Joule)", 1.0},
    {u"Energía", u"erg", nullptr, u"Ergio", 1.0 / 10000000000.0},

    {u"Fuerza", u"N", nullptr, u"Newton", 1.0},
    {u"Fuerza", u"dina", nullptr, u"Dinas", 1.0 / 100000.0},
    {u"Fuerza", u"lbf", nullptr, u"Libra-fuerza", 4.4482205},
    {u"Fuerza", u"kgf", nullptr, u"Kilogramo-fuerza", 9.806652},

    {u"Longitud", u"mm", nullptr, u"Milímetros", 1.0 / 1000.0},
    {u"Longitud", u"cm", nullptr, u"Centímetros", 1.0 / 100.0},
    {u"Longitud", u"m", nullptr, u"Metros", 1.0},
    {u"Longitud", u"km", nullptr, u"Kilometros", 1000.0},
    {u"Longitud", u"pie", nullptr, u"Pies", 0.3048},
    {u"Longitud", u"plg", nullptr, u"Pulgadas", 0.0254},
    {u"Longitud", u"mi", nullptr, u"Millas", 1.0 / 0.00062137},
    {u"Longitud", u"yd", nullptr, u"Yardas", 0.9144},

    {u"Peso", u"oz", nullptr, u"Onzas", 453.5924 / 16.0 / 1000.0},
    {u"Peso", u"g", nullptr, u"Gramos", 1.0 / 1000.0},
    {u"Peso", u"kg", nullptr, u"Kilogramos", 1.0},
    {u"Peso", u"lb", nullptr, u"Libras", 453.5924 / 1000.0},
    {u"Peso", u"ton", nullptr, u"Toneladas", 1016.05},

    {u"Potencia", u"kW", nullptr, u"Kilo-Vatios (Kilo-Watts)", 1.0},
    {u"Potencia", u"BTU/h", nullptr, u"BTU por hora", 1.055056 / 3600.0},
    {u"Potencia", u"hp", nullptr, u"Caballos de Fuerza (Horse-Power)", 0.7457},

    {u"Presión", u"psi", nullptr, u"Libra-Fuerza por pulgada cuadrada (Pounds per Square Inch)", 6.89473326},
    {u"Presión", u"atm", nullptr, u"Atmósfera", 101.325},
    {u"Presión", u"bar", nullptr, u"Bar", 100.0},
    {u"Presión", u"kPa", nullptr, u"Kilo-Pascal", 1.0},

    {u"Temperatura", u"°R", nullptr, u"Grados Rankine", 0.0},
    {u"Temperatura", u"°F", nullptr, u"Grados Fahrenheit", 0.0},
    {u"Temperatura", u"°C", nullptr, u"Grados Centígrados ó Celsius", 0.0},
    {u"Temperatura", u"K", nullptr, u"Grados Kelvin", 0.0},

    {u"Tiempo", u"seg", nullptr, u"Segundos", 1.0},
    {u"Tiempo", u"min", nullptr, u"Minutos", 60.0},
    {u"Tiempo", u"h", nullptr, u"Horas", 3600.0},
    {u"Tiempo", u"días", nullptr, u"Días", 24.0 * 3600.0},

    {u"Velocidad", u"mi/h", nullptr, u"Millas por hora", 1.0 / (0.00062137 * 3600.0)},
    {u"Velocidad", u"km/h", nullptr, u"Kilometros por hora", 1000.0 / 3600.0},
    {u"Velocidad", u"yd/h", nullptr, u"Yardas por hora", 0.9144 / 3600.0},
    {u"Velocidad", u"m/s", nullptr, u"Metros por segundo", 1.0},

    {u"Volumen", u"L", nullptr, u"Litros", 0.001},
    {u"Volumen", u"gal", nullptr, u"Galones", 3.78541 * 0.001},
    {u"Volumen", u"pie³", u"pie3", u"Pies cúbicos", 0.028316846592},
    {u"Volumen", u"m³", u"m3", u"Metros cúbicos", 1.0},

    {u"Moneda", u"$", nullptr, u"Pesos", 0.0},
    {u"Moneda", u"US$", nullptr, u"Dolares", 0.0},
    {u"Moneda", u"€", nullptr, u"Euros", 0.0},
};

// EsTipo tests these by exact comparison, so they must match the catalogue's `tipo` texts
// character for character.
const char16_t *const kTemperatura = u"Temperatura";
const char16_t *const kMoneda = u"Moneda";
// getTypeUnits appends this after the real types; no catalogue entry has it as its type, so
// getUnits and ExistUnit find nothing for it.
const char16_t *const kPersonalizar = u"Personalizar...";

// Comparison of the catalogue: letter case ignored, nothing else.
bool Igual(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
// Overload for the table's texts, which it views in place instead of building a QString.
bool Igual(const QString &a, const char16_t *b) { return a.compare(QStringView(b), Qt::CaseInsensitive) == 0; }

// The catalogue entry of a symbol or ASCII form, or nullptr.
const Unidad *BuscarUnidad(const QString &texto)
{
    // No symbol or ASCII form in the table is empty, so an empty text could not match anyway; it
    // just fails without a scan.
    if (texto.isEmpty())
        return nullptr;
    // Both the symbol and the ASCII form are tried on each entry, so "m2" and "m²" give the same
    // pointer, which Convert and getIndexUnit compare by address.
    for (const Unidad &u : kCatalogo)
        if (Igual(texto, u.simbolo) || (u.ascii && Igual(texto, u.ascii)))
            return &u;
    return nullptr;
}

// Case-sensitive, unlike Igual. Both sides are always the table's own texts, never user input.
bool EsTipo(const Unidad &u, const char16_t *tipo) { return QStringView(u.tipo) == QStringView(tipo); }

// Pairs converted with a constant of their own instead of the factors.
bool ConversionDirecta(const Unidad &o, const Unidad &d, double x, double &r)
{
    // These are catalogue symbols, so an ASCII form such as "pie3" has already been resolved to
    // "pie³" by BuscarUnidad.
    const QStringView so(o.simbolo), sd(d.simbolo);
    if (so == u"BTU" && sd == u"cal") {
        // These pairs skip the factors: 1 BTU gives 251.996 cal here, whereas the factors would
        // give 1.055056 / 0.0041869 ≈ 251.99.
        r = rt::Multiplicar(x, 251.996);
    } else if (so == u"cal" && sd == u"BTU") {
        r = rt::Dividir(x, 251.996);
    } else if (so == u"gal" && sd == u"pie³") {
        // Example: 1 gal gives 3.78541 / 28.3168 ≈ 0.13368 pie³.
        r = rt::Dividir(rt::Multiplicar(x, 3.78541), 28.3168);
    } else if (so == u"pie³" && sd == u"gal") {
        r = rt::Multiplicar(rt::Dividir(x, 3.78541), 28.3168);
    } else {
        // Every other pair of one type falls through to the factor path in Convert.
        return false;
    }
    return true;
}

// The temperature scales, the operations in the order they are written.
double ConvertirTemperatura(const Unidad &o, const Unidad &d, double valor)
{
    const QStringView so(o.simbolo), sd(d.simbolo);
    const rt::Real x(valor);
    if (so == u"°F") {
        // Example: 212 °F gives (212 − 32) × 5 / 9 = 100 °C.
        if (sd == u"°C") return (x - 32.0) * 5.0 / 9.0;
        if (sd == u"K") return (x + 459.67) * 5.0 / 9.0;
        if (sd == u"°R") return x + 459.67;
    } else if (so == u"°C") {
        if (sd == u"°F") return x * 9.0 / 5.0 + 32.0;
        if (sd == u"K") return x + 273.15;
        // Example: 100 °C gives 373.15 × 9 / 5 = 671.67 °R.
        if (sd == u"°R") return (x + 273.15) * 9.0 / 5.0;
    } else if (so == u"K") {
        if (sd == u"°F") return x * 9.0 / 5.0 - 459.67;
        if (sd == u"°C") return x - 273.15;
        if (sd == u"°R") return x * 9.0 / 5.0;
    } else if (so == u"°R") {
        if (sd == u"°F") return x - 459.67;
        // 491.67 is 459.67 + 32, so 671.67 °R gives 180 × 5 / 9 = 100 °C.
        if (sd == u"°C") return (x - 491.67) * 5.0 / 9.0;
        if (sd == u"K") return x * 5.0 / 9.0;
    }
    return valor;  // the same scale on both sides
}

}  // namespace

// --- Catalogue -----------------------------------------------------------

bool classUnidades::ExistUnit(const QString &Unit, const QString &Tipo) const
{
    const Unidad *u = BuscarUnidad(Unit);
    if (!u)
        return false;
    // Both comparisons ignore case, so ExistUnit("M2", "area") is true; a Tipo that is no
    // catalogue type matches no entry.
    return Tipo.isEmpty() || Igual(Tipo, u->tipo);
}

QStringList classUnidades::getTypeUnits() const
{
    QStringList tipos;
    for (const Unidad &u : kCatalogo) {
        const QString tipo = QString::fromUtf16(u.tipo);
        // contains() keeps one copy of each type in first-seen order; currencies are left out.
        if (!EsTipo(u, kMoneda) && !tipos.contains(tipo))
            tipos.append(tipo);
    }
    // Always last; frmAgregarUnidad relies on that when it drops the last entry.
    tipos.append(QString::fromUtf16(kPersonalizar));
    return tipos;
}

QStringList classUnidades::getUnits(const QString &Tipo) const
{
    QStringList unidades;
    if (Tipo.isEmpty())
        return unidades;
    // Only symbols are appended, so every element of the list is in its catalogue form.
    for (const Unidad &u : kCatalogo)
        if (Igual(Tipo, u.tipo))
            unidades.append(QString::fromUtf16(u.simbolo));
    return unidades;
}

std::int16_t classUnidades::getIndexUnit(const QString &Unit) const
{
    const Unidad *u = BuscarUnidad(Unit);
    // 0 marks a text outside the catalogue; a found unit always counts itself, so it gets at least
    // 1.
    if (!u)
        return 0;
    // Counts the entries of the unit's type up to and including its own entry: "pie" is the fifth
    // Longitud entry (mm, cm, m, km, pie), so it gets 5, and element 4 of getUnits("Longitud") is
    // "pie".
    std::int16_t posicion = 0;
    for (const Unidad &v : kCatalogo) {
        if (QStringView(v.tipo) == QStringView(u->tipo))
            ++posicion;
        if (&v == u)
            break;
    }
    return posicion;
}

QString classUnidades::getNameUnit(const QString &symbol) const
{
    const Unidad *u = BuscarUnidad(symbol);
    return u ? QString::fromUtf16(u->nombre) : QString();
}

QString classUnidades::getUnitCurrency(const QString &Name) const
{
    // Only currency entries are compared, and by long name, so the long name of a unit of another
    // type gives the empty text.
    for (const Unidad &u : kCatalogo)
        if (EsTipo(u, kMoneda) && Igual(Name, u.nombre))
            return QString::fromUtf16(u.simbolo);
    return QString();
}

qsizetype LimiteSuperior(const QStringList &lista)
{
    // Throws rather than returning -1, so the empty list that getUnits gives for "Personalizar..."
    // reaches the caller as error 9; a list of three units gives 2.
    if (lista.isEmpty())
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    return lista.size() - 1;
}

// --- Conversion ----------------------------------------------------------

double classUnidades::Convert(const QString &Origen, const QString &Destino, double Valor) const
{
    // The same text on both sides, whatever it is.
    if (Igual(Origen, Destino))
        return Valor;

    // Each side is resolved on its own; a null on either side skips to the error below.
    const Unidad *o = BuscarUnidad(Origen);
    const Unidad *d = BuscarUnidad(Destino);
    if (o && d) {
        // A symbol and its own ASCII form.
        if (o == d)
            return Valor;
        // Currencies share a type but have factor 0, so they are excluded here and raise error
        // 1001 like every other failure.
        if (QStringView(o->tipo) == QStringView(d->tipo) && !EsTipo(*o, kMoneda)) {
            // Temperatures also have factor 0, so they must be routed off before the factor path.
            if (EsTipo(*o, kTemperatura))
                return ConvertirTemperatura(*o, *d, Valor);
            double r = 0.0;
            if (ConversionDirecta(*o, *d, Valor, r))
                return r;
            // Example: 3 pie gives 3 × 0.3048 = 0.9144 m, and 0.9144 / 0.9144 = 1 yd.
            return rt::Dividir(rt::Multiplicar(Valor, o->factor), d->factor);
        }
    }
    // Reached for a text outside the catalogue, for two different types, or for two different
    // currencies (the same currency text returned at the top).
    throw ErrorEjecucion(1001, QStringLiteral("No se puede convertir ") + rt::TextoGeneral(Valor) + u' ' +
                                   Origen + QStringLiteral(" a ") + Destino);
}

// --- Unit-bound variables ------------------------------------------------

qsizetype classUnidades::Buscar(const QString &Name) const
{
    // Scans from the front, so when names repeat the first record always answers.
    const qsizetype n = Variables.size();
    for (qsizetype i = 0; i < n; ++i)
        if (Igual(Variables[i].Name, Name))
            return i;
    return -1;
}

void classUnidades::AddVariable(const QString &Name, double Value, const QString &Unit)
{
    // Tested before appending: with 32767 records held, the new one is refused, so the int16
    // result of Count always fits.
    if (Variables.size() >= std::numeric_limits<std::int16_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    Variables.append(Variable{Name, Value, Unit});
}

void classUnidades::AddVariableRecord(const Variable &registro)
{
    // Goes through AddVariable, so copied records obey the size limit too.
    AddVariable(registro.Name, registro.Value, registro.Unit);
}

void classUnidades::RemoveVariable(const QString &Name)
{
    const qsizetype i = Buscar(Name);
    // Only the first record of that name goes; a later duplicate stays and is removed by a second
    // call.
    if (i >= 0)
        Variables.removeAt(i);
}

void classUnidades::ModifyVariable(const QString &Name, double NewValue, const QString &NewUnit)
{
    const qsizetype i = Buscar(Name);
    if (i < 0) {
        // Appending goes through AddVariable and raises error 6 when the registry is full.
        AddVariable(Name, NewValue, NewUnit);
        return;
    }
    Variables[i].Value = NewValue;
    Variables[i].Unit = NewUnit;
}

QString classUnidades::getUnitVariable(const QString &Name) const
{
    const qsizetype i = Buscar(Name);
    return i < 0 ? QString() : Variables[i].Unit;
}

double classUnidades::getValueVariable(const QString &Name) const
{
    const qsizetype i = Buscar(Name);
    return i < 0 ? 0.0 : Variables[i].Value;
}

void classUnidades::setUnitVariable(const QString &Name, const QString &Unit)
{
    // The unit is tested before anything is looked up, so a refused unit
    // leaves the registry as it was.
    if (!ExistUnit(Unit))
        throw ErrorEjecucion(1003, QStringLiteral("La Unidad '") + Unit + QStringLiteral("' no existe."));
    const qsizetype i = Buscar(Name);
    if (i < 0)
        AddVariable(Name, 0.0, Unit);
    else
        Variables[i].Unit = Unit;
}

void classUnidades::setValueVariable(const QString &Name, double Value)
{
    const qsizetype i = Buscar(Name);
    if (i < 0)
        AddVariable(Name, Value, QString());
    else
        Variables[i].Value = Value;
}

void classUnidades::ResetVariables() { Variables.clear(); }

bool classUnidades::ExistVariable(const QString &Name) const { return Buscar(Name) >= 0; }

// The cast cannot truncate, since AddVariable keeps the size at most 32767.
std::int16_t classUnidades::Count() const { return static_cast<std::int16_t>(Variables.size()); }

classUnidades::Variable classUnidades::getVariable(std::int16_t posicion) const
{
    // Positions count from 1, as in the loop of setVariables; 0 and negatives raise error 9 like
    // positions past the end.
    if (posicion < 1 || posicion > Variables.size())
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    return Variables[posicion - 1];
}

void classUnidades::setVariables(const classUnidades &NewValue)
{
    // Copying an instance into itself leaves it as it is.
    if (&NewValue == this)
        return;
    // The source holds at most 32767 records, so after the reset every copy fits and AddVariable
    // never throws here.
    ResetVariables();
    const int n = NewValue.Count();
    for (int i = 1; i <= n; ++i)
        AddVariableRecord(NewValue.getVariable(static_cast<std::int16_t>(i)));
}

// --- The application-wide instance ---------------------------------------

classUnidades &Unidades()
{
    // A function-local static, built on the first call and not at program start.
    static classUnidades instancia;
    return instancia;
}
