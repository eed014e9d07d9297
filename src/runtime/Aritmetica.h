#pragma once
// Checked double-precision arithmetic. A division by zero, a result beyond
// the range of a double, a fractional power of a negative number, a
// logarithm or square root outside its domain raise ErrorEjecucion, so a
// failed calculation never yields inf or NaN.
#include <cstdint>

namespace rt {

double Verificar(double x);  // raises error 6 when x is inf or NaN
double Sumar(double a, double b);
double Restar(double a, double b);
double Multiplicar(double a, double b);
double Dividir(double a, double b);      // b == 0: error 11
double Potencia(double base, double e);  // base < 0 with fractional e: error 5
double Exponencial(double x);            // overflow: error 6
double Logaritmo(double x);              // x <= 0: error 5
double Raiz(double x);                   // x < 0: error 5

// Conversions to whole numbers: half to even, error 6 when out of range.
std::int16_t CInt(double x);
std::int32_t CLng(double x);
double RedondearPar(double x);  // to the nearest whole number, halves to even
// Single precision, as the runtime stores a Single: error 6 beyond its range.
float CSng(double x);

// A double whose operators are checked; lets formulas be written as they read.
struct Real {
    double v = 0.0;
    constexpr Real() = default;
    constexpr Real(double x) : v(x) {}
    constexpr operator double() const { return v; }
};
inline Real operator+(Real a, Real b) { return Sumar(a.v, b.v); }
inline Real operator-(Real a, Real b) { return Restar(a.v, b.v); }
inline Real operator*(Real a, Real b) { return Multiplicar(a.v, b.v); }
inline Real operator/(Real a, Real b) { return Dividir(a.v, b.v); }
inline Real operator-(Real a) { return Real(-a.v); }
inline Real operator+(Real a, double b) { return Sumar(a.v, b); }
inline Real operator-(Real a, double b) { return Restar(a.v, b); }
inline Real operator*(Real a, double b) { return Multiplicar(a.v, b); }
inline Real operator/(Real a, double b) { return Dividir(a.v, b); }
inline Real operator+(double a, Real b) { return Sumar(a, b.v); }
inline Real operator-(double a, Real b) { return Restar(a, b.v); }
inline Real operator*(double a, Real b) { return Multiplicar(a, b.v); }
inline Real operator/(double a, Real b) { return Dividir(a, b.v); }
inline Real operator+(Real a, int b) { return Sumar(a.v, b); }
inline Real operator-(Real a, int b) { return Restar(a.v, b); }
inline Real operator*(Real a, int b) { return Multiplicar(a.v, b); }
inline Real operator/(Real a, int b) { return Dividir(a.v, b); }
inline Real operator+(int a, Real b) { return Sumar(a, b.v); }
inline Real operator-(int a, Real b) { return Restar(a, b.v); }
inline Real operator*(int a, Real b) { return Multiplicar(a, b.v); }
inline Real operator/(int a, Real b) { return Dividir(a, b.v); }
inline Real &operator+=(Real &a, Real b) { return a = a + b; }
inline Real &operator-=(Real &a, Real b) { return a = a - b; }
inline Real &operator*=(Real &a, Real b) { return a = a * b; }
inline Real &operator/=(Real &a, Real b) { return a = a / b; }
inline Real pow(Real a, Real b) { return Potencia(a.v, b.v); }
inline Real exp(Real a) { return Exponencial(a.v); }
inline Real log(Real a) { return Logaritmo(a.v); }
inline Real sqrt(Real a) { return Raiz(a.v); }

}  // namespace rt
