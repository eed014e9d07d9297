/*
 * Checks the helpers of the single-unit converter: the unit lists by type, the tooltip and status
 * texts, the conversion of a typed value, the key filter of the number boxes, and the reading of
 * an exponent in single precision. Failures that behave like runtime errors are raised as
 * ErrorEjecucion and checked by their number.
 */
#include "runtime/ErrorEjecucion.h"
#include "units/ConvertidorUnidades.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {
QString Q(const char *utf8) { return QString::fromUtf8(utf8); }
}  // namespace

TEST(ListaUnidades, UnitsOfATypeLessTheOneLeftOut)
{
    const QStringList longitud = {"mm", "cm", "m", "km", "pie", "plg", "mi", "yd"};
    EXPECT_EQ(ListaUnidades("Longitud"), longitud);
    // The type and the left-out unit match ignoring case, so "PIE" removes "pie". A unit of
    // another type, such as kg, leaves the list whole.
    EXPECT_EQ(ListaUnidades("longitud", "PIE"), (QStringList{"mm", "cm", "m", "km", "plg", "mi", "yd"}));
    EXPECT_EQ(ListaUnidades("Longitud", "kg"), longitud);
    // Area works the same way: leaving out cm² gives the remaining five units in order.
    EXPECT_EQ(ListaUnidades("Area", Q("cm²")), (QStringList{Q("m²"), Q("pulg²"), Q("pie²"), "ha", "acre"}));
}

TEST(ListaUnidades, TypeWithoutUnitsFailsAsAnArrayWithoutBounds)
{
    // Personalizar..., an empty name and an unknown type have no unit list, so each call must
    // throw; reaching the next line means it did not.
    for (const char *tipo : {"Personalizar...", "", "Moneda2"}) {
        try {
            ListaUnidades(Q(tipo));
            ADD_FAILURE() << tipo;
        } catch (const ErrorEjecucion &e) {
            EXPECT_EQ(e.Number(), 9) << tipo;
        }
    }
}

TEST(ConvertidorUnidades, Tooltips)
{
    // A unit tooltip joins the name and its description with " ==> "; an empty name gives only the
    // separator.
    EXPECT_EQ(TextoTooltipUnidad("pie"), "pie ==> Pies");
    EXPECT_EQ(TextoTooltipUnidad(Q("°C")), Q("°C ==> Grados Centígrados ó Celsius"));
    EXPECT_EQ(TextoTooltipUnidad(""), " ==> ");
    EXPECT_EQ(TextoTooltipResultado("3", "pie", "36.0", "plg"), "3 pie ==> 36.0 plg");
    // An empty result, as for a value that is no number, gives no tooltip at all.
    EXPECT_EQ(TextoTooltipResultado("3", "pie", "", "plg"), "");
    // The status hint gets the last result in parentheses only when a result exists.
    EXPECT_EQ(TextoEstadoConResultado("Escriba el Valor a Convertir", "3 pie ==> 36.0 plg"),
              "Escriba el Valor a Convertir (3 pie ==> 36.0 plg)");
    EXPECT_EQ(TextoEstadoConResultado("Escriba el Valor a Convertir", ""), "Escriba el Valor a Convertir");
}

TEST(ConvertidorUnidades, ConversionOfATypedValue)
{
    // Unlike a compound term, a single conversion keeps the offset of the temperature scale: 100
    // °C is 212 °F, and -40 is the same on both scales. Results follow the display rule, so 0.001
    // m and 1 m in km go scientific. Texts that are no number, including "5-" with a minus after a
    // digit, give an empty text and no message.
    struct Caso { const char *valor, *origen, *destino, *texto; } casos[] = {
        {"3", "pie", "plg", "36.0"},
        {"100", "°C", "°F", "212.0"},     // a single temperature keeps the offset of its scale
        {"-40", "°F", "°C", "-40.0"},
        {"0", "m", "pie", "0.0"},
        {"0.001", "m", "m", "1.00E-03"},
        {"1", "m", "km", "1.00E-03"},
        {"2.5", "kg", "g", "2500.0"},
        {"3", "", "", "3.0"},             // two empty unit names are the same unit
        {"", "m", "pie", ""},
        {"-", "m", "pie", ""},
        {".", "m", "pie", ""},
        {"5-", "m", "pie", ""},
    };
    for (const auto &c : casos) {
        const ConversionTexto r = ConvertirValorTexto(Q(c.valor), Q(c.origen), Q(c.destino));
        EXPECT_EQ(r.Texto, Q(c.texto)) << c.valor << " " << c.origen << " -> " << c.destino;
        EXPECT_TRUE(r.Mensaje.isEmpty());
    }
}

TEST(ConvertidorUnidades, TheConvertedNumberComesWithItsRoundedText)
{
    // Texto is rounded for display, while Valor keeps the full 1.905.
    ConversionTexto r = ConvertirValorTexto("0.75", "plg", "cm");
    EXPECT_EQ(r.Texto, "1.91");
    ASSERT_TRUE(r.Valor);
    EXPECT_DOUBLE_EQ(*r.Valor, 1.905);  // 0.75 × 2.54
    // ConvertirValor takes a number rather than text; converting back from the unrounded Valor
    // gives exactly 0.75.
    r = ConvertirValor(*r.Valor, "cm", "plg");
    EXPECT_EQ(r.Texto, "0.75");
    EXPECT_DOUBLE_EQ(*r.Valor, 0.75);
    // A value that is no number leaves Valor empty.
    EXPECT_FALSE(ConvertirValorTexto("", "m", "pie").Valor);
}

TEST(ConvertidorUnidades, RefusedConversionGivesErrorAndItsMessage)
{
    // A unit of another type gives "Error", the prefixed message and no Valor.
    ConversionTexto r = ConvertirValorTexto("1", "m", "kg");
    EXPECT_EQ(r.Texto, "Error");
    EXPECT_EQ(r.Mensaje, Q("Error de Conversión de Unidades: No se puede convertir 1 m a kg"));
    EXPECT_FALSE(r.Valor);
    // A pasted value whose result goes beyond a double.
    r = ConvertirValorTexto("1E308", "km", "mm");
    EXPECT_EQ(r.Texto, "Error");
    EXPECT_EQ(r.Mensaje, Q("Error de Conversión de Unidades: Desbordamiento"));
}

TEST(FiltrarTeclaNumerica, EachCharacterTyped)
{
    using T = TeclaNumerica;
    // Each case holds the text and caret before the key, the key itself, the expected action and
    // accepted character, and whether a zero must go in first along with the caret that follows
    // it.
    struct Caso {
        const char *texto;
        int cursor;
        char16_t tecla;
        T::Accion accion;
        char16_t caracter;
        bool cero;
        int cursorTrasCero;
        int largo = 0;  // the selection from the caret
    } casos[] = {
        {"", 0, u'7', T::Aceptar, u'7', false, 0},
        {"-3", 0, u'5', T::Aceptar, u'5', false, 0},   // a digit goes in anywhere, even before the minus
        {"", 0, u'-', T::Aceptar, u'-', false, 0},
        {"3", 0, u'-', T::Aceptar, u'-', false, 0},
        {"3", 1, u'-', T::Descartar, 0, false, 0},     // only at the start
        {"-3", 0, u'-', T::Descartar, 0, false, 0},    // only once
        // Typed over a selection, the sign replaces it and is judged on the
        // text it leaves.
        {"-2", 0, u'-', T::Aceptar, u'-', false, 0, 2},
        {"2", 0, u'-', T::Aceptar, u'-', false, 0, 1},
        {"-25", 0, u'-', T::Aceptar, u'-', false, 0, 1},
        {"-25", 1, u'-', T::Descartar, 0, false, 0, 2},
        {"1-", 1, u'-', T::Descartar, 0, false, 0, 1},
        {"3.5", 0, u'.', T::Descartar, 0, false, 0, 3}, // the point: the whole text
        {"", 0, u',', T::Aceptar, u'.', true, 1},      // "0."
        {"", 0, u'.', T::Aceptar, u'.', true, 1},
        {"-", 1, u',', T::Aceptar, u'.', true, 2},     // "-0."
        {"3", 1, u',', T::Aceptar, u'.', false, 0},
        {"3.5", 3, u'.', T::Descartar, 0, false, 0},   // one decimal point
        {"3.5", 0, u',', T::Descartar, 0, false, 0},
        {"3", 1, 8, T::Aceptar, 8, false, 0},          // Backspace
        {"3.5", 3, 13, T::Tabular, 0, false, 0},       // Enter on a number moves on
        {"-0.", 3, 13, T::Tabular, 0, false, 0},
        {"-", 1, 13, T::Descartar, 0, false, 0},
        {"", 0, 13, T::Descartar, 0, false, 0},
        {"3-", 2, 13, T::Descartar, 0, false, 0},
        {"3", 1, u'a', T::Descartar, 0, false, 0},
        {"3", 1, u'e', T::Descartar, 0, false, 0},
        {"3", 1, u' ', T::Descartar, 0, false, 0},
        {"3", 1, 3, T::Descartar, 0, false, 0},        // a control character (Ctrl+C)
        {"3", 1, 22, T::Descartar, 0, false, 0},       // Ctrl+V
    };
    // A comma is accepted as a point. A point or comma at the very start, or right after a lone
    // minus, asks for a zero first, with the caret one past that zero (1 in "0.", 2 in "-0.").
    // Enter gives Tabular only when the text is a number. Letters, e, blanks and control keys
    // other than Backspace are dropped.
    for (const auto &c : casos) {
        const TeclaNumerica r = FiltrarTeclaNumerica(Q(c.texto), c.cursor, c.largo, QChar(c.tecla));
        const std::string caso = std::string(c.texto) + " @" + std::to_string(c.cursor) + " key " + std::to_string(c.tecla);
        EXPECT_EQ(r.Resultado, c.accion) << caso;
        // Caracter and CursorTrasCero are checked only in the cases where they have a meaning.
        if (c.accion == T::Aceptar)
            EXPECT_EQ(r.Caracter, QChar(c.caracter)) << caso;
        EXPECT_EQ(r.InsertarCero, c.cero) << caso;
        if (c.cero)
            EXPECT_EQ(r.CursorTrasCero, c.cursorTrasCero) << caso;
    }
}

TEST(LeerExponente, NumberValueInSinglePrecision)
{
    // An empty text, a lone minus and zero written with a point all read as 0; the add dialog
    // refuses these texts as a zero exponent.
    struct Caso { const char *texto; float valor; } casos[] = {
        {"", 0}, {"-", 0}, {"0.", 0}, {"-0.00", 0}, {"1", 1}, {"-2", -2}, {"0.5", 0.5f}, {"2.5", 2.5f},
    };
    for (const auto &c : casos)
        EXPECT_EQ(LeerExponente(Q(c.texto)), c.valor) << c.texto;
    // 0.1 equals 0.1f rather than the double 0.1, so the exponent is read as a single.
    EXPECT_EQ(LeerExponente("0.1"), 0.1f);
    // 1E300 does not fit in a single, so the read throws ErrorEjecucion with number 6 rather than
    // returning a value.
    try {
        LeerExponente("1E300");
        ADD_FAILURE();
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 6);
    }
}
