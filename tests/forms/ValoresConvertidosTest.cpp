#include "forms/ValoresConvertidos.h"
#include "runtime/TextoNumero.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {
QString Q(const char *utf8) { return QString::fromUtf8(utf8); }
}  // namespace

TEST(ValoresConvertidos, ABoxShowsTheRoundedTextAndComputesWithTheNumberBehindIt)
{
    ValoresConvertidos v;
    const ConversionTexto r = v.Convertir(5, Q("0.75"), Q("plg"), Q("cm"));
    EXPECT_EQ(r.Texto, Q("1.91"));
    ASSERT_TRUE(v.Valor(5, Q("1.91")));
    EXPECT_DOUBLE_EQ(*v.Valor(5, Q("1.91")), 1.905);  // 0.75 × 2.54
    // The text to compute with reads back as that very number.
    EXPECT_EQ(rt::Val(v.TextoCalculo(5, Q("1.91"))), *v.Valor(5, Q("1.91")));
    // Another text in the box, or another box, has nothing behind it.
    EXPECT_EQ(v.TextoCalculo(5, Q("1.9")), Q("1.9"));
    EXPECT_EQ(v.TextoCalculo(4, Q("1.91")), Q("1.91"));
}

TEST(ValoresConvertidos, AChainOfConversionsStartsFromTheKeptNumber)
{
    // Each case converts its first text through the units in turn; the box
    // shows the texts listed after each step.
    struct Caso { const char *texto; std::vector<const char *> unidades, textos; double final; } casos[] = {
        {"0.75", {"plg", "yd", "plg"}, {"0.02", "0.75"}, 0.75},        // 0.0208333 yd, not 0.02 yd = 0.72 plg
        {"0.75", {"plg", "cm", "mm", "plg"}, {"1.91", "19.05", "0.75"}, 0.75},
        {"400", {"°F", "°C", "°F"}, {"204.44", "400.0"}, 400},          // 368 × 5 ÷ 9 and back
        {"100", {"°F", "K", "°R", "°C"}, {"310.93", "559.67", "37.78"}, 340.0 / 9},
        {"1", {"m", "km", "m"}, {"1.00E-03", "1.0"}, 1},
    };
    for (const auto &c : casos) {
        ValoresConvertidos v;
        QString texto = Q(c.texto);
        for (std::size_t i = 1; i < c.unidades.size(); ++i) {
            texto = v.Convertir(1, texto, Q(c.unidades[i - 1]), Q(c.unidades[i])).Texto;
            v.Cambio(1, texto);  // the window writes the text into the box
            EXPECT_EQ(texto, Q(c.textos[i - 1])) << c.texto << " " << c.unidades[i];
        }
        ASSERT_TRUE(v.Valor(1, texto)) << c.texto;
        EXPECT_NEAR(*v.Valor(1, texto), c.final, 1e-12 * c.final) << c.texto;
    }
}

TEST(ValoresConvertidos, AnEditForgetsTheKeptNumber)
{
    ValoresConvertidos v;
    const QString mostrado = v.Convertir(5, Q("0.75"), Q("plg"), Q("cm")).Texto;
    v.Cambio(5, mostrado);
    ASSERT_TRUE(v.Valor(5, mostrado));
    // Typed away and back: what the user typed counts, 1.91 cm.
    v.Cambio(5, Q("1.9"));
    v.Cambio(5, Q("1.91"));
    EXPECT_FALSE(v.Valor(5, Q("1.91")));
    EXPECT_EQ(v.TextoCalculo(5, Q("1.91")), Q("1.91"));
    EXPECT_EQ(v.Convertir(5, Q("1.91"), Q("cm"), Q("plg")).Texto, Q("0.75"));  // 0.751968...
    EXPECT_NEAR(*v.Valor(5, Q("0.75")), 1.91 / 2.54, 1e-15);
}

TEST(ValoresConvertidos, NothingIsKeptWhenNothingWasConverted)
{
    ValoresConvertidos v;
    v.Convertir(2, Q("5"), Q("m"), Q("pie"));
    // No number in the box: an empty text; a refused pair: "Error" and its message.
    EXPECT_EQ(v.Convertir(2, Q(""), Q("m"), Q("pie")).Texto, Q(""));
    EXPECT_FALSE(v.Valor(2, Q("")));
    const QString antes = v.Convertir(3, Q("5"), Q("m"), Q("pie")).Texto;
    const ConversionTexto r = v.Convertir(3, antes, Q("pie"), Q("kg"));
    EXPECT_EQ(r.Texto, Q("Error"));
    EXPECT_FALSE(r.Mensaje.isEmpty());
    EXPECT_FALSE(v.Valor(3, antes));
    EXPECT_FALSE(v.Valor(3, Q("Error")));
}
