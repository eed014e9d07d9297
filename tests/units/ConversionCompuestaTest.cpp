/*
 * Checks the compound conversion of a typed value through a list of terms, each naming a unit
 * type, an origin and a destination unit, an exponent and a place. ConvertirExpresion multiplies
 * the value by each term's factor raised to its exponent, or divides when the place is not the
 * numerator, then formats the product with TextoResultadoConversion. FactorTermino gives one
 * term's bare factor. The tests fix the display rule, the single-precision factor, the handling of
 * temperatures as differences, and which failures bring a message beside the "Error" text.
 */
#include "runtime/ErrorEjecucion.h"
#include "units/ConversionCompuesta.h"

#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

QString Q(const char *utf8) { return QString::fromUtf8(utf8); }

// Builds a term from UTF-8 texts in the order type, origin unit, destination unit, exponent,
// place, so that units with ² or ° reach QString intact.
TerminoExpresion Termino(const char *tipo, const char *origen, const char *destino, float exponente,
                         const char *ubicacion)
{
    return TerminoExpresion{Q(tipo), Q(origen), Q(destino), exponente, Q(ubicacion)};
}

// A heat flux: BTU/h per square foot into kW per square metre.
const QList<TerminoExpresion> kFlujo{
    Termino("Potencia", "BTU/h", "kW", 1, "Numerador"),
    Termino("Longitud", "pie", "m", 2, "Denominador"),
};

// Every message for a refused term begins with this text, and the tests append only the
// description after it.
const QString kPrefijo = QStringLiteral("Error de Conversión de Unidades: ");

}  // namespace

TEST(ConversionCompuesta, HeatFluxExample)
{
    // 1 BTU/h is 1.055056/3600 kW and 1 pie² is 0.3048² m², so the factor is 2.9307e-4 /
    // 0.09290304 = 3.1546e-3. So 1 gives 3.15E-03 in scientific form, 1000 gives 3.15, the sign
    // carries through, and zero still shows one decimal.
    struct Caso { const char *valor; const char *texto; } casos[] = {
        {"1", "3.15E-03"},
        {"1000", "3.15"},
        {"-1000", "-3.15"},
        {"0", "0.0"},
    };
    for (const auto &c : casos) {
        const ResultadoConversionCompuesta r = ConvertirExpresion(Q(c.valor), kFlujo);
        EXPECT_EQ(r.Texto, Q(c.texto)) << c.valor;
        // A successful conversion leaves the message empty.
        EXPECT_TRUE(r.Mensaje.isEmpty());
    }
}

TEST(ConversionCompuesta, ValueAloneAndValuesThatAreNoNumber)
{
    // With no terms the value itself is formatted. 3 keeps one decimal, 0.001 is too small for two
    // decimals and turns scientific, and 2.555 rounds to 2.56. Any text that is no number, such as
    // a lone minus or a lone point, gives an empty text.
    struct Caso { const char *valor; const char *texto; } casos[] = {
        {"3", "3.0"}, {"0.001", "1.00E-03"}, {"2.555", "2.56"}, {"", ""}, {"-", ""}, {".", ""}, {"abc", ""},
    };
    for (const auto &c : casos) {
        const ResultadoConversionCompuesta r = ConvertirExpresion(Q(c.valor), {});
        EXPECT_EQ(r.Texto, Q(c.texto)) << c.valor;
        EXPECT_TRUE(r.Mensaje.isEmpty());
    }
    // A value that is no number shows no message, even with a refused term.
    const ResultadoConversionCompuesta r = ConvertirExpresion("", {Termino("Longitud", "m", "kg", 1, "Numerador")});
    // An empty result text, not "Error", marks a value that could not be read.
    EXPECT_EQ(r.Texto, "");
    EXPECT_TRUE(r.Mensaje.isEmpty());
}

TEST(ConversionCompuesta, ExponentsAndPlaces)
{
    // m to pie is 3.28084, so 1 in the numerator becomes 3.28. Any place other than "Numerador",
    // or a negative exponent in the numerator, divides: 100 / 3.28084 = 30.48. pie² to m² is
    // 0.09290304, whose square root 0.3048 times 1000 gives 304.8.
    struct Caso { TerminoExpresion termino; const char *valor; const char *texto; } casos[] = {
        {Termino("Longitud", "m", "pie", 1, "Numerador"), "1", "3.28"},
        {Termino("Longitud", "m", "pie", 1, "numerador"), "1", "3.28"},     // place compared ignoring case
        {Termino("Longitud", "m", "pie", 1, "Denominador"), "100", "30.48"},
        {Termino("Longitud", "m", "pie", 1, ""), "100", "30.48"},           // anything else divides
        {Termino("Longitud", "m", "pie", -1, "Numerador"), "100", "30.48"},
        {Termino("Area", "pie²", "m²", 0.5f, "Numerador"), "1000", "304.8"},
        {Termino("Volumen", "m3", "L", 1, "Numerador"), "2", "2000.0"},
    };
    for (const auto &c : casos) {
        const ResultadoConversionCompuesta r = ConvertirExpresion(Q(c.valor), {c.termino});
        EXPECT_EQ(r.Texto, Q(c.texto)) << c.termino.UnidadOrigen.toStdString() << " ^" << c.termino.Exponente << " "
                                       << c.termino.Ubicacion.toStdString();
        EXPECT_TRUE(r.Mensaje.isEmpty());
    }
}

TEST(ConversionCompuesta, FactorIsKeptInSinglePrecision)
{
    // 1 mi is 1609.347088 m; as a single it is 1609.3470458984375.
    const ResultadoConversionCompuesta r =
        ConvertirExpresion("1000000", {Termino("Longitud", "mi", "m", 1, "Numerador")});
    // 1000000 × 1609.3470458984375 = 1609347045.898…, which rounds to 1609347045.90 and is shown
    // with its trailing zero dropped. A double factor would have given 1609347088.0.
    EXPECT_EQ(r.Texto, "1609347045.9");
}

TEST(ConversionCompuesta, TemperatureTermsAreDifferences)
{
    // FactorTermino returns the bare factor whatever the place: these terms say "Denominador", yet
    // °F to °C still gives 5/9. A term converts a difference of degrees, so only the ratio of the
    // scales counts. °C and K share one size, as do °F and °R, and a kelvin is 1.8 °F. Names match
    // ignoring case, and a unit to itself gives 1.
    struct Caso { const char *origen; const char *destino; double factor; } casos[] = {
        {"°F", "°C", 5.0 / 9.0}, {"°C", "°F", 9.0 / 5.0}, {"°C", "K", 1},    {"K", "°C", 1},
        {"°F", "°R", 1},         {"°R", "°F", 1},         {"K", "°F", 1.8},  {"°R", "K", 5.0 / 9.0},
        {"K", "°R", 1.8},        {"°F", "K", 5.0 / 9.0},  {"°f", "°c", 5.0 / 9.0}, {"°F", "°F", 1},
    };
    for (const auto &c : casos) {
        EXPECT_NEAR(FactorTermino(Termino("Temperatura", c.origen, c.destino, 1, "Denominador")), c.factor, 1e-15)
            << c.origen << " -> " << c.destino;
    }
    // The exponent applies to the factor: (5/9)² = 25/81.
    EXPECT_NEAR(FactorTermino(Termino("Temperatura", "°F", "°C", 2, "Denominador")), 25.0 / 81.0, 1e-15);
}

TEST(ConversionCompuesta, HeatTransferCoefficientPerDegree)
{
    // BTU/(h pie² °F) into kW/(m² °C): 1.055056/3600/0.3048² × 1.8 = 5.678264e-3.
    QList<TerminoExpresion> terminos = kFlujo;
    // °F to °C in the denominator divides by 5/9, that is, multiplies by 1.8.
    terminos.append(Termino("Temperatura", "°F", "°C", 1, "Denominador"));
    // 1000 × 5.678264e-3 gives 5.68. A value of 1 gives 5.678e-3, which is not below 0.005 and so
    // rounds to 0.01. A value of 0.1 gives 5.678e-4, small enough for scientific form.
    EXPECT_EQ(ConvertirExpresion("1000", terminos).Texto, "5.68");
    EXPECT_EQ(ConvertirExpresion("1", terminos).Texto, "0.01");
    EXPECT_EQ(ConvertirExpresion("0.1", terminos).Texto, "5.68E-04");

    // Per kelvin is the same as per degree Celsius.
    terminos.last().UnidadDestino = "K";
    // The kelvin has the size of the Celsius degree, so the factor and the text stay the same.
    EXPECT_EQ(ConvertirExpresion("1000", terminos).Texto, "5.68");
}

TEST(ConversionCompuesta, TermThatCannotBeComputedGivesAMessage)
{
    // A unit that is not of the term's type (m to kg, or W under Longitud) is refused with its own
    // description, even after a term that converted. km to mm raised to 200 overflows a double at
    // once. Raised to 20 it overflows only the single-precision product, and mm to km raised to
    // 200 falls to zero; both of these are reported when the next term is reached.
    struct Caso { QList<TerminoExpresion> terminos; const char *descripcion; } casos[] = {
        {{Termino("Longitud", "m", "kg", 1, "Numerador")}, "No se puede convertir 1 m a kg"},
        {{Termino("Longitud", "m", "pie", 1, "Numerador"), Termino("Longitud", "W", "kW", 1, "Denominador")},
         "No se puede convertir 1 W a kW"},
        // The power of the factor goes beyond a double.
        {{Termino("Longitud", "km", "mm", 200, "Numerador")}, "Desbordamiento"},
        // An earlier product beyond a single is reported at the next term.
        {{Termino("Longitud", "km", "mm", 20, "Numerador"), Termino("Longitud", "m", "pie", 1, "Numerador")},
         "Desbordamiento"},
        // So is an earlier division by a factor that fell to zero.
        {{Termino("Longitud", "mm", "km", 200, "Denominador"), Termino("Longitud", "m", "pie", 1, "Numerador")},
         "División por cero"},
    };
    for (const auto &c : casos) {
        const ResultadoConversionCompuesta r = ConvertirExpresion("1", c.terminos);
        // Every failure shows "Error" as its text, and the message is the fixed prefix followed by
        // the description.
        EXPECT_EQ(r.Texto, "Error") << c.descripcion;
        EXPECT_EQ(r.Mensaje, kPrefijo + Q(c.descripcion));
    }
}

TEST(ConversionCompuesta, FailureOfTheLastProductOnlyShowsError)
{
    // When the failing product belongs to the last term, no later term reports it. Only "Error" is
    // shown and the message stays empty, unlike the two-term cases above.
    const QList<TerminoExpresion> casos[] = {
        {Termino("Longitud", "km", "mm", 20, "Numerador")},     // 1E+60 is beyond a single
        {Termino("Longitud", "mm", "km", 200, "Denominador")},  // division by a factor of zero
    };
    for (const auto &terminos : casos) {
        const ResultadoConversionCompuesta r = ConvertirExpresion("1", terminos);
        EXPECT_EQ(r.Texto, "Error");
        EXPECT_TRUE(r.Mensaje.isEmpty());
    }
}

TEST(ConversionCompuesta, ResultDisplayRule)
{
    // Zero shows 0.0. A magnitude of at least 0.005 is rounded to two decimals, with trailing
    // zeros dropped but one decimal kept. A smaller non-zero value, such as 0.0049 or -0.001, goes
    // to scientific form with two decimals and a two-digit exponent. Large values such as 1e20
    // stay in plain digits.
    struct Caso { double valor; const char *texto; } casos[] = {
        {0, "0.0"},           {3, "3.0"},          {0.02, "0.02"},       {0.001, "1.00E-03"},
        {0.005, "0.01"},      {0.0049, "4.90E-03"}, {-0.001, "-1.00E-03"}, {1234.567, "1234.57"},
        {-2.5, "-2.5"},       {1e20, "100000000000000000000.0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextoResultadoConversion(c.valor), Q(c.texto)) << c.valor;
    // The second argument marks a failed conversion and takes precedence over the value.
    EXPECT_EQ(TextoResultadoConversion(3, true), "Error");
}
