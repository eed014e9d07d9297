/*
 * Checks how a list of terms is laid out as text. TextoExpresion builds one line when every term
 * is in the numerator; otherwise it builds three lines (numerator, a rule of dashes, denominator),
 * with origin units on the left, destination units on the right and " ==> " between them.
 * TextoExponente writes exponents in the given locale, Centrar pads each column, and
 * EntradasEliminar numbers the terms for the remove dialog.
 */
#include "units/ExpresionCompuesta.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {
QString Q(const char *utf8) { return QString::fromUtf8(utf8); }
// The type is left empty, since these layouts are checked on units, exponent and place alone.
TerminoExpresion Termino(const char *origen, const char *destino, float exponente, const char *ubicacion)
{
    return TerminoExpresion{QString(), Q(origen), Q(destino), exponente, Q(ubicacion)};
}
// The C locale fixes the decimal point, so the expected texts do not depend on the machine's
// locale.
const QLocale kC = QLocale::c();
}  // namespace

TEST(ExpresionCompuesta, HeatFluxAsAFraction)
{
    // Origin column 8 wide ("(pie)^2 "), destination column 6 wide ("(m)^2 ");
    // "kW " is centred one short (one blank, kW, two blanks), as 6 − 3 is odd.
    const QList<TerminoExpresion> flujo = {Termino("BTU/h", "kW", 1, "Numerador"), Termino("pie", "m", 2, "Denominador")};
    // Each term is written as its unit and a blank, or as "(unit)^exponent " when the exponent is
    // not 1. Each column is as wide as its longer line, and the outer lines use five blanks where
    // the rule line has " ==> ".
    const QString esperado = QStringLiteral(" BTU/h  ") + "     " + " kW  " + "\r\n" +
                             "--------" + " ==> " + "------" + "\r\n" +
                             "(pie)^2 " + "     " + "(m)^2 ";
    EXPECT_EQ(TextoExpresion(flujo, kC), esperado);
}

TEST(ExpresionCompuesta, OneLineWhileAllTermsAreInTheNumerator)
{
    // An empty list gives an empty text. A single line keeps each term's trailing blank before "
    // ==> ", and the place is matched ignoring case.
    struct Caso { QList<TerminoExpresion> terminos; const char *texto; } casos[] = {
        {{}, ""},
        {{Termino("m", "pie", 1, "Numerador")}, "m  ==> pie "},
        {{Termino("m", "pie", 1, "NUMERADOR")}, "m  ==> pie "},
        {{Termino("m", "pie", 2, "Numerador")}, "(m)^2  ==> (pie)^2 "},
        {{Termino("m", "pie", 1, "Numerador"), Termino("kg", "lb", -1, "Numerador")}, "m (kg)^-1  ==> pie (lb)^-1 "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextoExpresion(c.terminos, kC), Q(c.texto));
}

TEST(ExpresionCompuesta, DenominatorOnlyLeavesTheFirstLineBlank)
{
    // Anything but "Numerador" goes below the line.
    const QList<TerminoExpresion> t = {Termino("pie", "m", 1, "Denominador")};
    // With nothing above the rule, the first line is only blanks: four for "pie ", five for the
    // gap and two for "m ".
    EXPECT_EQ(TextoExpresion(t, kC), QStringLiteral("    ") + "     " + "  " + "\r\n" + "---- ==> --" + "\r\n" +
                                         "pie " + "     " + "m ");
    EXPECT_EQ(TextoExpresion({Termino("pie", "m", 1, "")}, kC), TextoExpresion(t, kC));
}

TEST(ExpresionCompuesta, ExponentText)
{
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    // The exponent uses the locale's decimal mark and up to seven significant digits. 1e8 needs
    // more than seven and turns scientific, while 1234567 still fits.
    struct Caso { float e; const char *c; const char *es; } casos[] = {
        {2, "2", "2"},           {0.5f, "0.5", "0,5"},   {-2, "-2", "-2"},       {1.5f, "1.5", "1,5"},
        {0.1f, "0.1", "0,1"},    {1234567, "1234567", "1234567"},                {1e8f, "1E+08", "1E+08"},
        {1.0f / 3, "0.3333333", "0,3333333"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TextoExponente(c.e, kC), Q(c.c)) << c.e;
        EXPECT_EQ(TextoExponente(c.e, es), Q(c.es)) << c.e;
    }
    EXPECT_EQ(TextoExpresion({Termino("m", "pie", 0.5f, "Numerador")}, es), "(m)^0,5  ==> (pie)^0,5 ");
}

TEST(ExpresionCompuesta, Centring)
{
    // Each side gets half the free width, rounded down, so an odd gap leaves the text one short:
    // "ab" centred in 5 is 4 wide, and an empty text in 3 is two blanks. A text already as wide as
    // the column is unchanged.
    struct Caso { const char *texto; int ancho; const char *centrado; } casos[] = {
        {"ab", 6, "  ab  "}, {"ab", 5, " ab "}, {"abc", 3, "abc"}, {"", 4, "    "}, {"", 3, "  "},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Centrar(Q(c.texto), c.ancho), Q(c.centrado)) << c.texto << " " << c.ancho;
}

TEST(ExpresionCompuesta, EntriesOfTheRemoveDialog)
{
    const QList<TerminoExpresion> t = {Termino("BTU/h", "kW", 1, "Numerador"), Termino("m", "pie", 2, "Denominador")};
    // Entries are numbered from 1 and show the origin, "a" and the destination, without exponent
    // or place.
    EXPECT_EQ(EntradasEliminar(t), (QStringList{"1. BTU/h a kW", "2. m a pie"}));
    EXPECT_TRUE(EntradasEliminar({}).isEmpty());
}
