/*
 * Holds the widget-free rules of the economic analysis windows: the fixed fuel, hours and currency
 * lists with their labels, and the tooltip and status texts of each box. It also holds the key
 * filters, the checks on the entries, and the savings calculation. A window's Diseno fixes how
 * many measure boxes (Tramos) it has and where the name, price, heating-value and result boxes
 * sit; most functions take it to find those indices. Calcular reads and converts the entries
 * through LeerEntradas and passes them to the calculation the window supplies. AplicarResultado
 * then keeps the costs and the currency in the window's data.
 */
#include "forms/AnalisisEconomico.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "units/classUnidades.h"

#include <limits>

namespace AnalisisEconomico {

using rt::Real;

// ---------------------------------------------------------------------------
// Fixed lists

const std::array<Combustible, 8> &ListaCombustibles()
{
    // Heating values in BTU per unit of fuel. Electric energy: one kilowatt
    // hour is 3412.14 BTU (the equipment's efficiency accounts for losses).
    static const std::array<Combustible, 8> lista = {{
        {QStringLiteral("Carbón"), QStringLiteral("kg"), QStringLiteral("BTU/kg"), 26455.0,
         QStringLiteral("kilogramo")},
        {QStringLiteral("ACPM"), QStringLiteral("galón"), QStringLiteral("BTU/gal"), 138500.0,
         QStringLiteral("galón")},
        {QStringLiteral("Crudo"), QStringLiteral("galón"), QStringLiteral("BTU/gal"), 150000.0,
         QStringLiteral("galón")},
        {QStringLiteral("Fuel Oil"), QStringLiteral("galón"), QStringLiteral("BTU/gal"), 150000.0,
         QStringLiteral("galón")},
        {QStringLiteral("Gas natural"), QStringLiteral("pie³"), QStringLiteral("BTU/pie³"), 1000.0,
         QStringLiteral("pie³")},
        {QStringLiteral("Energia eléctrica"), QStringLiteral("kW h"), QStringLiteral("BTU/kW h"), 3412.14,
         QStringLiteral("kilovatio-hora")},
        {QStringLiteral("Propano"), QStringLiteral("galón"), QStringLiteral("BTU/gal"), 91690.0,
         QStringLiteral("galón")},
        {QStringLiteral("Otro"), QStringLiteral("unid. de volumen ó peso"),
         QStringLiteral("unid. de volumen ó peso"), std::nullopt, QStringLiteral("unidad de volumen/peso")},
    }};
    // A function-local static, so the list is built once on first call and every caller gets the
    // same array. The last entry has no heating value.
    return lista;
}

QStringList ListaHorasTrabajadas()
{
    // Each entry equals a threshold of TextoCicloOperacion, so choosing one from the list shows an
    // exact "= n%" cycle.
    return {QStringLiteral("876"),  QStringLiteral("1752"), QStringLiteral("2628"),
            QStringLiteral("3480"), QStringLiteral("5256"), QStringLiteral("6132"),
            QStringLiteral("7008"), QStringLiteral("7884"), QStringLiteral("8760")};
}

QStringList ListaMonedas() { return {QStringLiteral("Pesos"), QStringLiteral("Dolares"), QStringLiteral("Euros")}; }

QString EtiquetaPrecio(const Combustible &c)
{
    return QStringLiteral("Valor del co&mbustible por ") + c.UnidadPrecio + QStringLiteral(":");
}

QString EtiquetaPoderCalorifico(const Combustible &c)
{
    return QStringLiteral("&Poder Calorífico (") + c.UnidadPoderCalorifico + QStringLiteral("):");
}

QString TextoPoderCalorifico(const Combustible &c)
{
    // The entry with no heating value gives an empty text.
    return c.PoderCalorifico ? rt::TextoGeneral(*c.PoderCalorifico) : QString();
}

QString TooltipValor(const Diseno &d, int indice)
{
    // Box 0 is the efficiency and boxes 1 to n are the design's measures, read from tooltip i − 1.
    // Then come the name, price and heating-value boxes, and the result boxes read by offset from
    // PrimerResultado. Any other index gets an empty text.
    const int n = d.Tramos();
    if (indice == 0)
        return QStringLiteral("Eficiencia del Equipo (%)");
    if (indice >= 1 && indice <= n)
        return d.TooltipsMedida.at(indice - 1);
    if (indice == d.CajaNombre())
        return QStringLiteral("Nombre del Combustible utilizado");
    if (indice == d.CajaPrecio())
        return QStringLiteral("Valor del Combustible utilizado");
    if (indice == d.CajaPoder())
        return QStringLiteral("Poder Calorífico por unidad de volumen/peso");
    if (indice >= d.PrimerResultado() && indice <= d.UltimaCaja())
        return d.TooltipsResultado.value(indice - d.PrimerResultado());
    return QString();
}

QString TextoCicloOperacion(std::int32_t horas)
{
    // The hours of the list and the share of the year each stands for.
    struct Umbral {
        std::int32_t horas;
        int porcentaje;
    };
    static constexpr Umbral umbrales[] = {{876, 10},  {1752, 20}, {2628, 30}, {3480, 40}, {5256, 60},
                                          {6132, 70}, {7008, 80}, {7884, 90}, {8760, 100}};
    const QString prefijo = QStringLiteral("Ciclo de Operación ");
    if (horas < umbrales[0].horas)
        return prefijo + QStringLiteral("< 10%");
    // Walks the thresholds in order. An exact match gives "= n%"; otherwise the next threshold
    // above horas brackets it. For example, 4000 lies past 3480 but below 5256, so it gives "entre
    // 40% y 60%". 9000 leaves the loop and gives "> 100%".
    for (std::size_t i = 0; i < std::size(umbrales); ++i) {
        if (horas == umbrales[i].horas)
            return prefijo + QStringLiteral("= %1%").arg(umbrales[i].porcentaje);
        if (i + 1 < std::size(umbrales) && horas < umbrales[i + 1].horas)
            return prefijo + QStringLiteral("entre %1% y %2%").arg(umbrales[i].porcentaje).arg(umbrales[i + 1].porcentaje);
    }
    return prefijo + QStringLiteral("> 100%");
}

std::optional<QString> TextoCicloOperacionDeTexto(const QString &horas)
{
    // Non-numeric text yields no cycle, and TextoEstadoHoras then shows the field's help instead.
    if (!rt::EsNumerico(horas))
        return std::nullopt;
    // Rounds half to even and clamps anything outside the 32-bit range to that range's ends before
    // CLng. For example, "5256.4" becomes 5256 and reads "= 60%".
    const double entero = rt::RedondearPar(rt::Val(horas));
    if (entero > std::numeric_limits<std::int32_t>::max())
        return TextoCicloOperacion(std::numeric_limits<std::int32_t>::max());
    if (entero < std::numeric_limits<std::int32_t>::min())
        return TextoCicloOperacion(std::numeric_limits<std::int32_t>::min());
    return TextoCicloOperacion(rt::CLng(entero));
}

// ---------------------------------------------------------------------------
// Keyboard and status line

namespace {
bool EsDigito(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

AccionTecla TeclaValor(bool cajaNombre, const QString &texto, char16_t tecla)
{
    const bool nombre = cajaNombre;
    if (EsDigito(tecla) || tecla == TeclaRetroceso)
        return AccionTecla::Pasar;
    // Either separator is treated as the decimal point. A second one is refused only when the text
    // already holds a '.', and an empty box gets CeroYPunto instead of Punto.
    if (tecla == u'.' || tecla == u',') {
        if (texto.contains(u'.'))
            return AccionTecla::Rechazar;
        return texto.isEmpty() ? AccionTecla::CeroYPunto : AccionTecla::Punto;
    }
    if (tecla == TeclaEnter) {
        // Enter moves on only when the box is filled: the name box needs non-blank text, and a
        // number box needs a numeric value.
        const bool lleno = nombre ? !texto.trimmed().isEmpty() : rt::EsNumerico(texto);
        return lleno ? AccionTecla::Avanzar : AccionTecla::Rechazar;
    }
    // Any other key is free in the name box and refused in a number box.
    return nombre ? AccionTecla::Pasar : AccionTecla::Rechazar;
}

AccionTecla TeclaHoras(const QString &texto, char16_t tecla)
{
    if (EsDigito(tecla) || tecla == TeclaRetroceso)
        return AccionTecla::Pasar;
    // The hours box takes digits only, with no decimal point, and Enter moves on only when the
    // text is numeric.
    if (tecla == TeclaEnter && rt::EsNumerico(texto))
        return AccionTecla::Avanzar;
    return AccionTecla::Rechazar;
}

QString NombrePropio(const QString &texto)
{
    // Lowers everything, then raises each character that starts the text or follows a whitespace
    // or NUL separator. For example, "gas NATURAL" gives "Gas Natural".
    QString r = texto.toLower();
    bool inicio = true;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const QChar c = r.at(i);
        const bool separador = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0);
        if (!separador && inicio)
            r[i] = c.toUpper();
        inicio = separador;
    }
    return r;
}

QString TextoEstadoCombustible(const Diseno &d, int indiceCombustible, const QString &nombreTecleado)
{
    const QString prefijo = QStringLiteral("Combustible utilizado: ");
    // The field's help text is the fallback when no valid fuel is chosen, or when "Otro" is chosen
    // with a blank name.
    const QString pista =
        modTesmora::TextoAyudaCampo(d.NombreVentana, static_cast<std::int16_t>(d.CampoCombustible()), QString());
    if (indiceCombustible < 0 || indiceCombustible >= static_cast<int>(ListaCombustibles().size()))
        return pista;
    if (indiceCombustible == IndiceOtro) {
        const QString nombre = nombreTecleado.trimmed();
        return nombre.isEmpty() ? pista : prefijo + NombrePropio(nombre);
    }
    // A listed fuel shows its list name as it is, without NombrePropio.
    return prefijo + ListaCombustibles()[indiceCombustible].Nombre;
}

QString TextoEstadoValor(const Diseno &d, int indice, const QString &texto, int indiceCombustible)
{
    // A filled name box shows the typed name in proper case, whatever fuel is chosen. Every other
    // case falls through to the field's help.
    if (indice == d.CajaNombre() && !texto.trimmed().isEmpty())
        return QStringLiteral("Combustible utilizado: ") + NombrePropio(texto.trimmed());
    QString palabra;
    // An index outside the fuel list leaves the unit word empty.
    if (indiceCombustible >= 0 && indiceCombustible < static_cast<int>(ListaCombustibles().size()))
        palabra = ListaCombustibles()[indiceCombustible].PalabraUnidad;
    // Only the price hint takes the unit word.
    return modTesmora::TextoAyudaCampo(d.NombreVentana, static_cast<std::int16_t>(indice), palabra);
}

QString TextoEstadoHoras(const Diseno &d, const QString &horas)
{
    if (const auto ciclo = TextoCicloOperacionDeTexto(horas))
        return *ciclo;
    return modTesmora::TextoAyudaCampo(d.NombreVentana, static_cast<std::int16_t>(d.CampoHoras()), QString());
}

// ---------------------------------------------------------------------------
// Members

void DatosEconomicos::GuardarComunes(double ti, double ts, double ta, double v, const QString &materialSA, double em,
                                     const QString &unidadTI, const QString &unidadTS, const QString &unidadTA)
{
    // Each number is narrowed to single precision through CSng before it is stored. The unit and
    // finish names are kept as given.
    TI = rt::CSng(ti);
    TS = rt::CSng(ts);
    TA = rt::CSng(ta);
    V = rt::CSng(v);
    MaterialSA = materialSA;
    EM = rt::CSng(em);
    unitTI = unidadTI;
    unitTS = unidadTS;
    unitTA = unidadTA;
}

// ---------------------------------------------------------------------------
// Enabling and validation

bool EntradasCompletas(const Entradas &e)
{
    // Only checks presence: the three single boxes, every measure and the hours are numeric, the
    // name is not blank, and a fuel is chosen. Ranges and units are left to ValidarEntradas.
    bool completo = rt::EsNumerico(e.Eficiencia) && rt::EsNumerico(e.Precio) && rt::EsNumerico(e.PoderCalorifico);
    for (const QString &m : e.Medida)
        if (!rt::EsNumerico(m))
            completo = false;
    if (e.NombreCombustible.trimmed().isEmpty())
        completo = false;
    return completo && rt::EsNumerico(e.Horas) && e.IndiceCombustible >= 0;
}

namespace {
Validacion Falla(const QString &mensaje, Foco::Control control, int indice = 0)
{
    // The failure carries the control to focus and its box index; controls without an index use 0.
    return {false, mensaje, {control, indice}};
}

// "el" -> "El", "la" -> "La".
QString Mayuscula(const QString &articulo) { return articulo.left(1).toUpper() + articulo.mid(1); }
}  // namespace

Validacion ValidarEntradas(const Diseno &d, const Entradas &e)
{
    // Checks run in a fixed order and the first failure is returned. The order is: each measure
    // box (numeric, above zero, unit chosen), then hours, fuel, the typed name for "Otro", price
    // and efficiency.
    const QString el = d.Articulo + QStringLiteral(" ");
    for (int i = 0; i < d.Tramos(); ++i) {
        const int caja = i + 1;
        const QString tip = TooltipValor(d, caja);
        // A measure or unit missing from the entries counts as empty, so having fewer entries than
        // Tramos fails on the first missing box.
        const QString texto = i < static_cast<int>(e.Medida.size()) ? e.Medida[i].trimmed() : QString();
        if (!rt::EsNumerico(texto))
            return Falla(QStringLiteral("Por favor ingrese ") + el + tip + QStringLiteral("."), Foco::Valor, caja);
        if (rt::Val(texto) <= 0)
            return Falla(Mayuscula(el) + tip + QStringLiteral(" debe ser mayor que cero."), Foco::Valor, caja);
        if (i >= static_cast<int>(e.UnidadMedida.size()) || e.UnidadMedida[i].isEmpty())
            return Falla(QStringLiteral("Por favor seleccione la unidad para ") + el + tip + QStringLiteral("."),
                         Foco::Unidad, caja);
    }

    const double horas = rt::Val(e.Horas.trimmed());
    // 8760 is 365 × 24, the hours in a year.
    if (horas < 1 || horas > 8760)
        return Falla(QStringLiteral("El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760]."),
                     Foco::Horas);

    if (e.IndiceCombustible < 0)
        return Falla(QStringLiteral("Por favor seleccione el combustible utilizado."), Foco::Combustible);
    // Only "Otro" needs a typed name; a listed fuel passes even with the name box blank.
    if (e.IndiceCombustible == IndiceOtro && e.NombreCombustible.trimmed().isEmpty())
        return Falla(QStringLiteral("Por favor ingrese el Nombre del combustible utilizado."), Foco::Valor,
                     d.CajaNombre());

    if (rt::Val(e.Precio) <= 0)
        return Falla(QStringLiteral("El ") + TooltipValor(d, d.CajaPrecio()) + QStringLiteral(" debe ser mayor que cero."),
                     Foco::Valor, d.CajaPrecio());

    const double eficiencia = rt::Val(e.Eficiencia);
    if (eficiencia < 1 || eficiencia > 100)
        return Falla(QStringLiteral("La Eficiencia del Equipo debe estar en el rango [1, 100]."), Foco::Valor, 0);

    return {};
}

// ---------------------------------------------------------------------------
// The calculation

EntradaCalculo LeerEntradas(const Diseno &d, const Entradas &e)
{
    EntradaCalculo r;
    // Each measure is converted from its box's unit to the design's calculation unit. at() throws
    // std::out_of_range if there are fewer measures or units than Tramos.
    for (int i = 0; i < d.Tramos(); ++i)
        r.Medida.push_back(Unidades().Convert(e.UnidadMedida.at(i), d.UnidadCalculo, rt::Val(e.Medida.at(i))));
    r.Horas = rt::Val(e.Horas);
    r.Precio = rt::Val(e.Precio);
    r.PoderCalorifico = rt::Val(e.PoderCalorifico);
    r.Moneda = e.Moneda;
    r.Eficiencia = rt::CSng(rt::Val(e.Eficiencia));
    return r;
}

QString TextoDinero(const QString &simbolo, double valor, const QLocale &locale)
{
    return simbolo + rt::Formato(valor, QStringLiteral("0,000.0#"), locale);
}

ResultadoEconomico CalcularAhorros(const std::vector<double> &qd, const std::vector<double> &qt,
                                   const EntradaCalculo &e, const QLocale &locale)
{
    const Real h = e.Horas, P = e.Precio, HV = e.PoderCalorifico;
    const Real Ef = static_cast<double>(e.Eficiencia);
    const std::size_t n = e.Medida.size();

    // Each step left to right, every intermediate a checked double; nothing
    // is kept before the last step has passed.
    std::vector<double> ahorro;
    // The saving of orientation i works through three steps. Loss avoided × measure × hours gives
    // heat; dividing by the heating value and by the efficiency as a fraction gives fuel;
    // multiplying by the price gives money. For example, qd 100, qt 20, measure 10, 8760 h, HV
    // 1000, Ef 80 and P 2 give 80 × 10 × 8760 / 1000 / 0.8 × 2 = 17520. qd and qt need at least n
    // entries.
    for (std::size_t i = 0; i < n; ++i)
        ahorro.push_back((Real(qd.at(i)) - qt.at(i)) * e.Medida[i] * h / HV / (Ef / 100) * P);
    Real T = ahorro.empty() ? Real() : Real(ahorro[0]);
    for (std::size_t i = 1; i < n; ++i)
        T = T + ahorro[i];
    Real calorSD, calorSA;
    for (std::size_t i = 0; i < n; ++i) {
        // The first orientation starts each heat sum and later ones add to it, so with no measures
        // both sums stay default Reals.
        calorSD = i == 0 ? Real(e.Medida[i]) * qd[i] : calorSD + Real(e.Medida[i]) * qd[i];
        calorSA = i == 0 ? Real(e.Medida[i]) * qt[i] : calorSA + Real(e.Medida[i]) * qt[i];
    }
    // These are the yearly costs of the heat lost without and with insulation, using the same
    // factors as a saving. SD − SA therefore equals the Total up to rounding.
    const Real SD = calorSD * P * h / HV / (Ef / 100);
    const Real SA = calorSA * P * h / HV / (Ef / 100);

    ResultadoEconomico r;
    r.Ahorro = ahorro;
    r.Total = T;
    r.CostoTotalSD = SD;
    r.CostoTotalSA = SA;
    r.Moneda = e.Moneda;
    r.Eficiencia = e.Eficiencia;
    // The texts hold one money text per orientation, followed by the total.
    std::vector<double> montos = ahorro;
    montos.push_back(T);
    for (double monto : montos)
        r.Textos << TextoDinero(Unidades().getUnitCurrency(e.Moneda), monto, locale);  // symbol fetched for each box
    return r;
}

Calculo Calcular(const Diseno &d, const Entradas &e,
                 const std::function<ResultadoEconomico(const EntradaCalculo &)> &calculo)
{
    // Only an ErrorEjecucion becomes a message with no result; any other exception propagates out
    // of Calcular.
    try {
        return {calculo(LeerEntradas(d, e)), QString()};
    } catch (const ErrorEjecucion &error) {
        return {std::nullopt, QStringLiteral("Error inesperado: ") + error.Description()};
    }
}

void AplicarResultado(DatosEconomicos &d, const ResultadoEconomico &r)
{
    // Only the two costs and the currency are stored; the savings and texts stay in the result.
    d.CostoTotalSD = r.CostoTotalSD;
    d.CostoTotalSA = r.CostoTotalSA;
    d.Moneda = r.Moneda;
}

}  // namespace AnalisisEconomico
