#include "flat/CalculoPlanaFria.h"

#include "flat/ConstantesPlanas.h"
#include "runtime/Aritmetica.h"
#include "runtime/Biseccion.h"
#include "runtime/ErrorEjecucion.h"

#include <cmath>

using rt::Real;

namespace {

using namespace ConstantesPlanas;

class GananciaPlana {
public:
    explicit GananciaPlana(const DatosPlanaFria &d) : d_(d)
    {
        // Wind factor (88·V is the speed in feet per minute); 1 in still air.
        viento_ = rt::pow((88 * Real(d_.V) + 68.9) / 68.9, Real(0.5));
    }

    // ((T + 459.6) / 100)⁴
    static Real R(Real t) { return rt::pow((t + GradosAbsolutos) / 100, Real(4)); }
    // Radiation gain of a surface at t with emissivity e.
    Real Radiacion(Real t, double e) const { return (R(d_.TA) - R(t)) * (Real(e) * CoeficienteRadiacion); }
    // Film factor of a surface at t with coefficient c.
    Real Pelicula(Real t, double c) const
    {
        const Real media = ((t + GradosAbsolutos) + (Real(d_.TA) + GradosAbsolutos)) / 2;
        return rt::pow(1 / media, Real(ExponenteMedia)) * c;
    }
    // Convection gain of a surface at t, without and with wind.
    Real ConveccionQuieta(Real t, double c) const { return rt::pow(Real(d_.TA) - t, Real(ExponenteDiferencia)) * Pelicula(t, c); }
    Real Conveccion(Real t, double c) const { return ConveccionQuieta(t, c) * viento_; }
    // Gain of the insulated surface at t.
    Real Ganancia(Real t, double c) const { return Radiacion(t, d_.EM) + Conveccion(t, c); }
    // Gain of the bare surface.
    Real Desnuda(double c) const { return Radiacion(d_.TI, d_.EM1) + Conveccion(d_.TI, c); }

    // The surface temperature between TI and TA at which the gain of
    // orientation o is within the tolerance of `objetivo`, by halving. The
    // gain falls as the temperature rises, so the search runs on its
    // opposite. A search that closes on an end of the interval has no
    // solution.
    double Buscar(double objetivo, int o) const
    {
        const double c = Coeficiente[o];
        const rt::ResultadoBiseccion b =
            rt::Biseccion(d_.TI, d_.TA, -objetivo, Tolerancia, [&](double t) -> double { return -Ganancia(t, c); });
        if (b.Hallado)
            return b.X;
        throw ErrorEjecucion(ErrorBusquedaSinSolucionPlanaFria,
                             QStringLiteral("No se encontró una temperatura de superficie que dé la ganancia de calor "
                                            "buscada entre la temperatura interior y la temperatura ambiente (%1, "
                                            "espesor práctico).")
                                 .arg(QString::fromUtf16(Orientacion[o])));
    }

private:
    const DatosPlanaFria &d_;
    Real viento_ = 1.0;
};

}  // namespace

double EspesorPracticoPlanaFria(double E)
{
    const double entero = std::floor(E);
    return E - entero < 0.5 ? entero + 0.5 : entero + 1;
}

RegistroResultadosPlana CalcularPlanaFria(const DatosPlanaFria &d)
{
    const GananciaPlana g(d);
    const Real TI = d.TI;
    const Real TS = d.TS;
    const Real TA = d.TA;
    const Real K = d.K;
    RegistroResultadosPlana r;

    // Reference gain: facing up at TS, without wind. It serves only the
    // efficiency of the three ideal blocks.
    const Real q0 = g.Radiacion(TS, d.EM) + g.ConveccionQuieta(TS, Coeficiente[0]);

    // Ideal thickness: the outer face held at TS.
    for (int o = 0; o < 3; ++o) {
        BloqueResultadosPlana &b = r.Bloque[Ideal[o]];
        const double c = Coeficiente[o];
        b.TS = d.TS;
        b.TM = (TS + TI) / 2;
        b.Qr = g.Radiacion(TS, d.EM);
        b.Qc = g.Conveccion(TS, c);
        b.Qt = Real(b.Qr) + b.Qc;
        b.E = (TS - TI) * K / b.Qt;
        b.f = (TS - TI) * K / ((TA - TS) * b.E);
        b.Qdt = g.Desnuda(c);
        b.Ef = (Real(b.Qdt) - q0) / b.Qdt * 100;
    }

    // Practical thickness of each orientation, the surface temperature the
    // ideal gradient gives through it, and the gains there.
    for (int o = 0; o < 3; ++o) {
        const BloqueResultadosPlana &ideal = r.Bloque[Ideal[o]];
        BloqueResultadosPlana &b = r.Bloque[Practico[o]];
        const double c = Coeficiente[o];
        b.E = EspesorPracticoPlanaFria(ideal.E);
        const Real qp = (TS - TI) / (Real(b.E) / K);
        const Real t2 = g.Buscar(qp, o);
        b.TS = t2;
        b.TM = (t2 + TI) / 2;
        b.Qr = g.Radiacion(t2, d.EM);
        b.Qc = g.Conveccion(t2, c);
        b.Qt = Real(b.Qr) + b.Qc;
        b.f = (t2 - TI) * K / ((TA - t2) * b.E);
        b.Qdt = g.Desnuda(c);
        b.Ef = (Real(b.Qdt) - qp) / b.Qdt * 100;
    }

    r.RepetirEntradas(d.TI, d.TA, d.V, d.IdSA, d.EM, d.EM1);
    for (BloqueResultadosPlana &b : r.Bloque)
        b.k = d.K;
    return r;
}
