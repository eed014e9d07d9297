/*
 * Checks that the arithmetic and conversion helpers raise a numbered runtime error instead of
 * giving infinities, NaN or wrapped values. It also checks that valid operations give plain
 * results and that whole-number conversions round halves to even. NumeroDeError runs a callable
 * and returns the number of the error it throws.
 */
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"

#include <functional>
#include <gtest/gtest.h>

#include "common/Errores.h"
#include <limits>

using namespace rt;

using prueba::NumeroDeError;

TEST(Aritmetica, FailuresRaiseTheRuntimeError)
{
    const double grande = std::numeric_limits<double>::max();
    // Each case holds a label for the failure message, the call and the expected error number: 11
    // for any zero divisor, 6 for a result beyond its type's range. CInt(32767.5) rounds to the
    // even 32768, which is past 32767.
    struct Caso { const char *nombre; std::function<void()> f; int numero; } casos[] = {
        {"1/0", [] { Dividir(1, 0); }, 11},
        {"0/0", [] { Dividir(0, 0); }, 11},
        {"max*10", [=] { Multiplicar(grande, 10); }, 6},
        {"max+max", [=] { Sumar(grande, grande); }, 6},
        {"(-8)^(1/3)", [] { Potencia(-8, 1.0 / 3.0); }, 5},
        {"0^-1", [] { Potencia(0, -1); }, 11},
        {"exp(1000)", [] { Exponencial(1000); }, 6},
        {"log(0)", [] { Logaritmo(0); }, 5},
        {"log(-1)", [] { Logaritmo(-1); }, 5},
        {"sqrt(-1)", [] { Raiz(-1); }, 5},
        {"CInt(32767.5)", [] { CInt(32767.5); }, 6},
        {"CLng(3e9)", [] { CLng(3e9); }, 6},
        {"CSng(1e39)", [] { CSng(1e39); }, 6},
    };
    for (const auto &c : casos)
        EXPECT_EQ(NumeroDeError(c.f), c.numero) << c.nombre;
}

TEST(Aritmetica, ValidOperations)
{
    EXPECT_DOUBLE_EQ(Potencia(-2, 3), -8);
    EXPECT_DOUBLE_EQ(Potencia(8, 1.0 / 3.0), 2);
    EXPECT_DOUBLE_EQ(Dividir(1, 4), 0.25);
    Real a = 3, b = 4;
    EXPECT_DOUBLE_EQ(sqrt(a * a + b * b), 5);
    // Real arithmetic raises like Dividir does: b − 4 is 0, so 3 / 0 gives 11.
    EXPECT_EQ(NumeroDeError([&] { Real z = a / (b - 4); (void)z; }), 11);
}

TEST(Aritmetica, WholeNumbersRoundHalfToEven)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and −3.5 gives −4; other fractions go to the
    // nearest whole number.
    struct Caso { double x; int r; } casos[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-3.5, -4}};
    for (const auto &c : casos) {
        EXPECT_EQ(CInt(c.x), c.r) << c.x;
        EXPECT_EQ(CLng(c.x), c.r) << c.x;
    }
}

TEST(ErrorEjecucion, StandardDescriptions)
{
    EXPECT_EQ(ErrorEjecucion(11).Description(), QStringLiteral("División por cero"));
    EXPECT_EQ(ErrorEjecucion(6).Description(), QStringLiteral("Desbordamiento"));
    ErrorEjecucion propio(1001, QStringLiteral("No se puede convertir"));
    EXPECT_EQ(propio.Number(), 1001);
    EXPECT_STREQ(propio.what(), "No se puede convertir");
}
