/*
 * Each operation computes in double precision and passes the result through Verificar, so an
 * infinite or NaN result becomes error 6. Checks made before the call turn a zero divisor into
 * error 11 and an argument outside the domain into error 5. The whole-number conversions round
 * first and check the range after.
 */
#include "runtime/Aritmetica.h"

#include "runtime/ErrorEjecucion.h"

#include <cmath>
#include <limits>

namespace rt {

double Verificar(double x)
{
    if (!std::isfinite(x))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    return x;
}

double Sumar(double a, double b) { return Verificar(a + b); }
double Restar(double a, double b) { return Verificar(a - b); }
double Multiplicar(double a, double b) { return Verificar(a * b); }

double Dividir(double a, double b)
{
    if (b == 0.0)
        throw ErrorEjecucion(ErrorEjecucion::DivisionPorCero);
    return Verificar(a / b);
}

double Potencia(double base, double e)
{
    // A negative base has a real power only for a whole exponent: (-8)^3 is -512, while (-8)^(1/3)
    // raises error 5.
    if (base < 0.0 && e != std::floor(e))
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    if (base == 0.0 && e < 0.0)
        throw ErrorEjecucion(ErrorEjecucion::DivisionPorCero);
    return Verificar(std::pow(base, e));
}

double Exponencial(double x) { return Verificar(std::exp(x)); }

double Logaritmo(double x)
{
    // Written as a negated comparison so that NaN, for which every comparison is false, raises
    // error 5 too.
    if (!(x > 0.0))
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return Verificar(std::log(x));
}

double Raiz(double x)
{
    if (x < 0.0 || std::isnan(x))
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return Verificar(std::sqrt(x));
}

double RedondearPar(double x)
{
    Verificar(x);
    return std::nearbyint(x);  // the default rounding mode: halves to even
}

std::int16_t CInt(double x)
{
    const double r = RedondearPar(x);
    // Checked after rounding: 32767.4 gives 32767, while 32767.5 rounds to the even 32768 and
    // raises error 6.
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double x)
{
    const double r = RedondearPar(x);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    return static_cast<std::int32_t>(r);
}

float CSng(double x)
{
    Verificar(x);
    if (std::fabs(x) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    return static_cast<float>(x);
}

}  // namespace rt
