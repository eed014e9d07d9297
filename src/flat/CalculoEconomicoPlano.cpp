#include "flat/CalculoEconomicoPlano.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "units/classUnidades.h"

#include <limits>

namespace CalculoEconomicoPlano {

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
    return lista;
}

QStringList ListaHorasTrabajadas()
{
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
    return c.PoderCalorifico ? rt::TextoGeneral(*c.PoderCalorifico) : QString();
}

QString TooltipValor(int indice)
{
    switch (indice) {
    case 0: return QStringLiteral("Eficiencia del Equipo (%)");
    case 1: return QStringLiteral("Area superficie plana horizontal cara hacia arriba");
    case 2: return QStringLiteral("Area superficie plana vertical");
    case 3: return QStringLiteral("Area superficie plana horizontal cara hacia abajo");
    case 6: return QStringLiteral("Nombre del Combustible utilizado");
    case 7: return QStringLiteral("Valor del Combustible utilizado");
    case 8: return QStringLiteral("Poder Calorífico por unidad de volumen/peso");
    case 9: return QStringLiteral("Ahorro superfice plana horizontal cara hacia arriba");
    case 10: return QStringLiteral("Ahorro superficie plana vertical");
    case 11: return QStringLiteral("Ahorro superficie plana &horizontal cara hacia abajo");
    case 12: return QStringLiteral("Total dinero ahorrado en un año");
    default: return QString();
    }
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
    if (!rt::EsNumerico(horas))
        return std::nullopt;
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

AccionTecla TeclaValor(int indice, const QString &texto, char16_t tecla)
{
    const bool nombre = indice == 6;
    if (EsDigito(tecla) || tecla == TeclaRetroceso)
        return AccionTecla::Pasar;
    if (tecla == u'.' || tecla == u',') {
        if (texto.contains(u'.'))
            return AccionTecla::Rechazar;
        return texto.isEmpty() ? AccionTecla::CeroYPunto : AccionTecla::Punto;
    }
    if (tecla == TeclaEnter) {
        const bool lleno = nombre ? !texto.trimmed().isEmpty() : rt::EsNumerico(texto);
        return lleno ? AccionTecla::Avanzar : AccionTecla::Rechazar;
    }
    return nombre ? AccionTecla::Pasar : AccionTecla::Rechazar;
}

AccionTecla TeclaHoras(const QString &texto, char16_t tecla)
{
    if (EsDigito(tecla) || tecla == TeclaRetroceso)
        return AccionTecla::Pasar;
    if (tecla == TeclaEnter && rt::EsNumerico(texto))
        return AccionTecla::Avanzar;
    return AccionTecla::Rechazar;
}

QString NombrePropio(const QString &texto)
{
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

QString TextoEstadoCombustible(int indiceCombustible, const QString &nombreTecleado)
{
    const QString prefijo = QStringLiteral("Combustible utilizado: ");
    const QString pista = modTesmora::TextoAyudaCampo(NombreVentana, 5, QString());
    if (indiceCombustible < 0 || indiceCombustible >= static_cast<int>(ListaCombustibles().size()))
        return pista;
    if (indiceCombustible == IndiceOtro) {
        const QString nombre = nombreTecleado.trimmed();
        return nombre.isEmpty() ? pista : prefijo + NombrePropio(nombre);
    }
    return prefijo + ListaCombustibles()[indiceCombustible].Nombre;
}

QString TextoEstadoValor(int indice, const QString &texto, int indiceCombustible)
{
    if (indice == 6 && !texto.trimmed().isEmpty())
        return QStringLiteral("Combustible utilizado: ") + NombrePropio(texto.trimmed());
    QString palabra;
    if (indiceCombustible >= 0 && indiceCombustible < static_cast<int>(ListaCombustibles().size()))
        palabra = ListaCombustibles()[indiceCombustible].PalabraUnidad;
    return modTesmora::TextoAyudaCampo(NombreVentana, static_cast<std::int16_t>(indice), palabra);
}

QString TextoEstadoHoras(const QString &horas)
{
    if (const auto ciclo = TextoCicloOperacionDeTexto(horas))
        return *ciclo;
    return modTesmora::TextoAyudaCampo(NombreVentana, 4, QString());
}

// ---------------------------------------------------------------------------
// Data members

void DatosEconomicoPlano::setVariables(double V1, double V2, double V3, double V4, double V5, double V6,
                                       double V7, double V8, double V9, double V10, double V11, double V12,
                                       double V13, const QString &V14, double V15, const QString &V16,
                                       double V17, double V18, const QString &V19, const QString &V20,
                                       const QString &V21)
{
    QD1D = V1;
    QT1D = V2;
    QD2D = V3;
    QT2D = V4;
    QD3D = V5;
    QT3D = V6;
    E1D = V7;
    E2D = V8;
    E3D = V9;
    TI = rt::CSng(V10);
    TS = rt::CSng(V11);
    TA = rt::CSng(V12);
    V = rt::CSng(V13);
    MaterialSA = V14;
    EM = rt::CSng(V15);
    MaterialSD = V16;
    EM1 = rt::CSng(V17);
    LD = V18;
    unitTI = V19;
    unitTS = V20;
    unitTA = V21;
}

// ---------------------------------------------------------------------------
// Enabling and validation

bool EntradasCompletas(const EntradasEconomicoPlano &e)
{
    bool completo = true;
    for (const QString *t : {&e.Eficiencia, &e.Area[0], &e.Area[1], &e.Area[2], &e.Precio, &e.PoderCalorifico})
        if (!rt::EsNumerico(*t))
            completo = false;
    if (e.NombreCombustible.trimmed().isEmpty())
        completo = false;
    return completo && rt::EsNumerico(e.Horas) && e.IndiceCombustible >= 0;
}

namespace {
Validacion Falla(const QString &mensaje, Foco::Control control, int indice = 0)
{
    return {false, mensaje, {control, indice}};
}
}  // namespace

Validacion ValidarEntradas(const EntradasEconomicoPlano &e)
{
    for (int i = 0; i < 3; ++i) {
        const int caja = i + 1;
        const QString tip = TooltipValor(caja);
        const QString texto = e.Area[i].trimmed();
        if (!rt::EsNumerico(texto))
            return Falla(QStringLiteral("Por favor ingrese el ") + tip + QStringLiteral("."), Foco::Valor, caja);
        if (rt::Val(texto) <= 0)
            return Falla(QStringLiteral("El ") + tip + QStringLiteral(" debe ser mayor que cero."), Foco::Valor, caja);
        if (e.UnidadArea[i].isEmpty())
            return Falla(QStringLiteral("Por favor seleccione la unidad para el ") + tip + QStringLiteral("."),
                         Foco::Unidad, caja);
    }

    const double horas = rt::Val(e.Horas.trimmed());
    if (horas < 1 || horas > 8760)
        return Falla(QStringLiteral("El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760]."),
                     Foco::Horas);

    if (e.IndiceCombustible < 0)
        return Falla(QStringLiteral("Por favor seleccione el combustible utilizado."), Foco::Combustible);
    if (e.IndiceCombustible == IndiceOtro && e.NombreCombustible.trimmed().isEmpty())
        return Falla(QStringLiteral("Por favor ingrese el Nombre del combustible utilizado."), Foco::Valor, 6);

    if (rt::Val(e.Precio) <= 0)
        return Falla(QStringLiteral("El ") + TooltipValor(7) + QStringLiteral(" debe ser mayor que cero."), Foco::Valor, 7);

    const double eficiencia = rt::Val(e.Eficiencia);
    if (eficiencia < 1 || eficiencia > 100)
        return Falla(QStringLiteral("La Eficiencia del Equipo debe estar en el rango [1, 100]."), Foco::Valor, 0);

    return {};
}

// ---------------------------------------------------------------------------
// The calculation

EntradaCalculo LeerEntradas(const EntradasEconomicoPlano &e)
{
    EntradaCalculo r;
    for (int i = 0; i < 3; ++i)
        r.Area[i] = Unidades().Convert(e.UnidadArea[i], QStringLiteral("pie2"), rt::Val(e.Area[i]));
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

ResultadoEconomicoPlano CalcularAnalisisEconomico(const DatosEconomicoPlano &d, const EntradaCalculo &e,
                                                  const QLocale &locale)
{
    const Real A1 = e.Area[0], A2 = e.Area[1], A3 = e.Area[2];
    const Real h = e.Horas, P = e.Precio, HV = e.PoderCalorifico;
    const Real Ef = static_cast<double>(e.Eficiencia);

    // Each step left to right, every intermediate a checked double.
    ResultadoEconomicoPlano r;
    const Real S1 = (Real(d.QD1D) - d.QT1D) * A1 * h / HV / (Ef / 100) * P;
    const Real S2 = (Real(d.QD2D) - d.QT2D) * A2 * h / HV / (Ef / 100) * P;
    const Real S3 = (Real(d.QD3D) - d.QT3D) * A3 * h / HV / (Ef / 100) * P;
    const Real T = S2 + S1 + S3;
    const Real SD = (A1 * d.QD1D + A2 * d.QD2D + A3 * d.QD3D) * P * h / HV / (Ef / 100);
    const Real SA = (A1 * d.QT1D + A2 * d.QT2D + A3 * d.QT3D) * P * h / HV / (Ef / 100);

    r.Ahorro = {S1, S2, S3};
    r.Total = T;
    r.CostoTotalSD = SD;
    r.CostoTotalSA = SA;
    r.Moneda = e.Moneda;
    const double montos[4] = {S1, S2, S3, T};
    for (int i = 0; i < 4; ++i)
        r.Textos[i] = TextoDinero(Unidades().getUnitCurrency(e.Moneda), montos[i], locale);  // symbol fetched for each box
    return r;
}

Calculo Calcular(const DatosEconomicoPlano &d, const EntradasEconomicoPlano &e, const QLocale &locale)
{
    try {
        return {CalcularAnalisisEconomico(d, LeerEntradas(e), locale), QString()};
    } catch (const ErrorEjecucion &error) {
        return {std::nullopt, QStringLiteral("Error inesperado: ") + error.Description()};
    }
}

void AplicarResultado(DatosEconomicoPlano &d, const ResultadoEconomicoPlano &r)
{
    d.CostoTotalSD = r.CostoTotalSD;
    d.CostoTotalSA = r.CostoTotalSA;
    d.Moneda = r.Moneda;
}

}  // namespace CalculoEconomicoPlano
