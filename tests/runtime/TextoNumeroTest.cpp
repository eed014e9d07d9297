/*
 * Pins down how numbers turn into text and back. Val reads the leading number of a text and can
 * report a value that does not fit. EsNumerico accepts a text only when all of it is a number.
 * TextoGeneral writes fifteen significant digits, while TextoExacto writes a text that reads back
 * through Val to the same double. Formato, FormatoFecha and RedondearDecimales cover patterns,
 * dates and half-away-from-zero rounding.
 */
#include "runtime/TextoNumero.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Val, ReadsTheLeadingNumber)
{
    // Reading stops at the first character that cannot continue a number, so a comma gives 25.
    // Blanks inside are skipped ("1 2 3" gives 123), D works as an exponent mark, and a bare
    // exponent mark adds nothing. &H and &O read hex and octal; &HFFFF gives −1.
    struct Caso { const char *texto; double valor; } casos[] = {
        {"25,5", 25}, {"1E-05", 0.00001}, {"&H1F", 31}, {"&O17", 15}, {"&HFFFF", -1},
        {"  12.5abc", 12.5}, {"1 2 3", 123}, {"-3.5", -3.5}, {"+.5", 0.5}, {"abc", 0},
        {"", 0}, {".", 0}, {"1e", 1}, {"2D3", 2000}, {"1.5E+2x", 150}, {"-", 0},
    };
    for (const auto &c : casos)
        EXPECT_DOUBLE_EQ(Val(QString::fromUtf8(c.texto)), c.valor) << c.texto;
}

TEST(Val, TellsANumberThatDoesNotFit)
{
    // A million digits overflow a double, while a million zeros before a 1 give a value too small
    // to tell from 0, which still counts as fitting.
    const QString muchosDigitos = QStringLiteral("9") + QString(1000000, u'9');
    const QString muchosCeros = QStringLiteral("0.") + QString(1000000, u'0') + QStringLiteral("1");
    struct Caso { QString texto; bool cabe; double valor; } casos[] = {
        {QStringLiteral("1e999"), false, 0}, {QStringLiteral("-1.5E+400  '%"), false, 0},
        {QStringLiteral("inf"), false, 0}, {QStringLiteral("-Infinity"), false, 0}, {QStringLiteral("NaN"), false, 0},
        {muchosDigitos, false, 0}, {QStringLiteral("&H") + QString(17, u'F'), false, 0},
        {QStringLiteral("&O") + QString(23, u'7'), false, 0},
        // What fits: numbers, texts without a number, values too small to tell from 0.
        {QStringLiteral("1.7E+308"), true, 1.7e308}, {QStringLiteral("&H") + QString(16, u'F'), true, 18446744073709551615.0},
        {QStringLiteral("abc"), true, 0}, {QString(), true, 0}, {QStringLiteral("1e-999"), true, 0},
        {muchosCeros, true, 0}, {QStringLiteral("25,5"), true, 25},
    };
    for (const auto &c : casos) {
        // The flag starts opposite to the expected answer, so the check proves that Val wrote it.
        // The third check shows that the result is the same when no flag is passed.
        bool cabe = !c.cabe;
        EXPECT_EQ(Val(c.texto, &cabe), c.valor) << qPrintable(c.texto.left(30));
        EXPECT_EQ(cabe, c.cabe) << qPrintable(c.texto.left(30));
        EXPECT_EQ(Val(c.texto), c.valor) << qPrintable(c.texto.left(30));
    }
}

TEST(EsNumerico, WholeTextMustBeANumber)
{
    // Unlike Val, a comma, trailing letters, a bare sign, a lone point or a dangling exponent
    // reject the whole text. Blanks around the number are allowed.
    struct Caso { const char *texto; bool numerico; } casos[] = {
        {"25.5", true}, {" 25.5 ", true}, {"-1E-05", true}, {"&H1F", true}, {".5", true},
        {"25,5", false}, {"", false}, {"abc", false}, {"1e", false}, {"12a", false}, {".", false}, {"-", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(EsNumerico(QString::fromUtf8(c.texto)), c.numerico) << c.texto;
}

TEST(TextoGeneral, FifteenSignificantDigits)
{
    // Exponent form is used below 0.0001 and from 1E+15 on. At fifteen digits the error in 0.1 +
    // 0.2 rounds away and gives "0.3".
    struct Caso { double valor; const char *texto; } casos[] = {
        {0, "0"}, {1, "1"}, {25.5, "25.5"}, {-3.25, "-3.25"}, {0.00001, "1E-05"}, {0.0001, "0.0001"},
        {1.0 / 3.0, "0.333333333333333"}, {123456789012345.0, "123456789012345"}, {1e15, "1E+15"},
        {0.1 + 0.2, "0.3"}, {212, "212"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextoGeneral(c.valor), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(TextoExacto, ReadsBackAsTheSameNumber)
{
    // Doubles that fifteen digits cannot tell apart get as many digits as they need, for example
    // seventeen for 0.1 + 0.2.
    struct Caso { double valor; const char *texto; } casos[] = {
        {0, "0"}, {1.905, "1.905"}, {0.1 + 0.2, "0.30000000000000004"}, {0.75 * 0.0254 / 0.9144, "0.020833333333333332"},
        {2.5e-05, "2.5E-05"}, {-3.25, "-3.25"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TextoExacto(c.valor), QString::fromUtf8(c.texto)) << c.valor;
        EXPECT_EQ(Val(TextoExacto(c.valor)), c.valor);
        EXPECT_TRUE(EsNumerico(TextoExacto(c.valor)));
    }
}

TEST(Formato, DecimalPatterns)
{
    // Rounding is half away from zero on the decimal value, so 2.675 and 1.005 round up although
    // their doubles lie just below the half. A negative value that rounds to zero loses its sign.
    // Optional # places are dropped when they are zero.
    struct Caso { double valor; const char *patron; const char *texto; } casos[] = {
        {2, "0.0#", "2.0"}, {2.346, "0.0#", "2.35"}, {2.675, "0.0#", "2.68"}, {1.005, "0.0#", "1.01"},
        {0, "0.0#", "0.0"}, {-2.5, "0.0#", "-2.5"}, {0.004, "0.0#", "0.0"}, {-0.004, "0.0#", "0.0"},
        {9.999, "0.0#", "10.0"}, {1234.5, "0.0#", "1234.5"}, {0.0005, "0.0##", "0.001"},
        {3.14159, "0.0##", "3.142"}, {3.1, "0.0##", "3.1"}, {2.25, "0.0", "2.3"}, {2.35, "0.0", "2.4"},
        {0.4, "##0", "0"}, {2.5, "##0", "3"}, {1234.4, "##0", "1234"}, {-7.6, "##0", "-8"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Formato(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.texto))
            << c.valor << " " << c.patron;
}

TEST(Formato, MoneyUsesTheLocaleSeparators)
{
    const QLocale ingles(QLocale::English, QLocale::UnitedStates);
    // The four zeros before the point force leading zeros, so 12.25 gives "0,012.25". A carry can
    // add a digit: 999.999 gives "1,000.0".
    struct Caso { double valor; const char *texto; } casos[] = {
        {12.25, "0,012.25"}, {1234567, "1,234,567.0"}, {0, "0,000.0"}, {5.25, "0,005.25"},
        {1234.5, "1,234.5"}, {-1234.5, "-1,234.5"}, {999.999, "1,000.0"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Formato(c.valor, QStringLiteral("0,000.0#"), ingles), QString::fromUtf8(c.texto)) << c.valor;
    const QLocale espanol(QLocale::Spanish, QLocale::Spain);
    EXPECT_EQ(Formato(1234.5, QStringLiteral("0,000.0#"), espanol), QStringLiteral("1.234,5"));
}

TEST(Formato, Scientific)
{
    // The mantissa keeps two decimals and the exponent at least two digits. 0.0099951 rounds to
    // 10.00E-03 and is renormalised to 1.00E-02.
    struct Caso { double valor; const char *texto; } casos[] = {
        {0.001, "1.00E-03"}, {0.00315, "3.15E-03"}, {-0.000123456, "-1.23E-04"}, {123456, "1.23E+05"},
        {0.0099951, "1.00E-02"}, {0, "0.00E+00"}, {1e-100, "1.00E-100"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Formato(c.valor, QStringLiteral("Scientific")), QString::fromUtf8(c.texto)) << c.valor;
}

TEST(FormatoFecha, DayMonthYear)
{
    EXPECT_EQ(FormatoFecha(QDate(2026, 3, 7)), QStringLiteral("07/03/2026"));
}

TEST(RedondearDecimales, HalfAwayFromZeroOnTheDecimalText)
{
    // The value is rounded as its decimal text reads, so 2.675 gives 2.68 and not the 2.67 its
    // binary value would give.
    EXPECT_DOUBLE_EQ(RedondearDecimales(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(RedondearDecimales(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(RedondearDecimales(2.5, 0), 3);
}
