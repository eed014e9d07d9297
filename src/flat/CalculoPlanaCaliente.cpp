#include "flat/CalculoPlanaCaliente.h"

#include "runtime/Aritmetica.h"
#include "runtime/Biseccion.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Productos.h"

#include <cmath>

using rt::Real;

namespace {

// °F to absolute degrees (°R as the radiation formula takes them).
constexpr double kAbsoluto = 459.6;
// Radiation coefficient, BTU/pie² h per (°R/100)⁴.
constexpr double kRadiacion = 0.174;
// Free-convection coefficients of the three orientations.
constexpr double kCoeficiente[3] = {0.941, 0.7383, 0.4714};
constexpr double kExponenteMedia = 0.181;
constexpr double kExponenteDiferencia = 1.266;
// Heat-flux match of the surface-temperature search, BTU/pie² h.
constexpr double kTolerancia = 0.01;

// The orientations in record order, with the ideal and practical block of each.
constexpr RegistroResultadosPlana::Indice kIdeal[3] = {
    RegistroResultadosPlana::ArribaIdeal, RegistroResultadosPlana::VerticalIdeal, RegistroResultadosPlana::AbajoIdeal};
constexpr RegistroResultadosPlana::Indice kPractico[3] = {RegistroResultadosPlana::ArribaPractico,
                                                           RegistroResultadosPlana::VerticalPractico,
                                                           RegistroResultadosPlana::AbajoPractico};
const char16_t *const kOrientacion[3] = {u"superficie plana horizontal cara hacia arriba",
                                          u"superficie plana vertical",
                                          u"superficie plana horizontal cara hacia abajo"};

class Calculo {
public:
    explicit Calculo(const DatosPlanaCaliente &d) : d_(d), enGrafica_(d.Graficar) {}

    ResultadoPlanaCaliente Ejecutar();

private:
    // One step of the calculation: `destino = formula()`. In chart mode a
    // step that fails leaves its target as it was and the next step runs.
    template <typename F>
    void Paso(double &destino, F formula)
    {
        if (!enGrafica_) {
            destino = formula();
            return;
        }
        try {
            destino = formula();
        } catch (const ErrorEjecucion &) {
        }
    }

    // ((T + 459.6) / 100)⁴
    Real Absoluto(Real t) const { return rt::pow((t + kAbsoluto) / 100, Real(4)); }
    // Radiation loss of a surface at t with emissivity e.
    Real Radiacion(Real t, Real e) const { return kRadiacion * e * (Absoluto(t) - Absoluto(d_.TA)); }
    // Free-convection loss of a surface at t with coefficient c, still air.
    Real Conveccion(Real t, double c) const
    {
        const Real media = ((t + kAbsoluto) + (Real(d_.TA) + kAbsoluto)) / 2;
        return c * rt::pow(1 / media, Real(kExponenteMedia)) * rt::pow(t - d_.TA, Real(kExponenteDiferencia));
    }
    Real Conductividad(Real tm) const
    {
        return modTesmora::CalcularConductividad(rt::CInt(d_.TipoAnalisis), tm);
    }

    // The surface temperature at which the loss of orientation o (wind
    // included) matches the flux `objetivo`, by halving [TA, 2·TS].
    // False when the interval closes without a match.
    bool Buscar(double objetivo, int o, double &temperatura);
    [[noreturn]] void SinSolucion(int o, bool practico) const;

    const DatosPlanaCaliente &d_;
    const bool enGrafica_;
    RegistroResultadosPlana r_;
    double viento_ = 0.0;  // wind factor
    double q_ = 0.0;       // flux of the current pass of a search
};

bool Calculo::Buscar(double objetivo, int o, double &temperatura)
{
    const double c = kCoeficiente[o];
    const rt::ResultadoBiseccion b = rt::Biseccion(d_.TA, d_.TS + d_.TS, objetivo, kTolerancia, [&](double medio) {
        Paso(q_, [&] { return Radiacion(medio, d_.EM) + viento_ * Conveccion(medio, c); });
        return q_;
    });
    if (b.Hallado)
        temperatura = b.X;
    return b.Hallado;
}

void Calculo::SinSolucion(int o, bool practico) const
{
    throw ErrorEjecucion(ErrorBusquedaSinSolucionPlana,
                         QStringLiteral("No se encontró una temperatura de superficie que dé la pérdida de calor "
                                        "buscada entre la temperatura ambiente y el doble de la temperatura de "
                                        "superficie de diseño (%1, espesor %2).")
                             .arg(QString::fromUtf16(kOrientacion[o]),
                                  practico ? QStringLiteral("práctico") : QStringLiteral("ideal")));
}

ResultadoPlanaCaliente Calculo::Ejecutar()
{
    const Real TI = d_.TI;
    const Real TA = d_.TA;

    // Wind factor of the convection losses (1 in still air).
    Paso(viento_, [&] { return rt::pow((88 * Real(d_.V) + 68.9) / 68.9, Real(0.5)); });

    // Target flux: the upward face at the design surface temperature, still air.
    double q0 = 0.0;
    Paso(q0, [&] { return Radiacion(d_.TS, d_.EM) + Conveccion(d_.TS, kCoeficiente[0]); });

    // Ideal thickness of each orientation: the surface temperature at which
    // its loss equals q0, and the thickness that lets that flux through.
    double convDesnuda[3] = {0.0, 0.0, 0.0};
    for (int o = 0; o < 3; ++o) {
        BloqueResultadosPlana &b = r_.Bloque[kIdeal[o]];
        const double c = kCoeficiente[o];
        double t = 0.0;
        if (!Buscar(q0, o, t)) {
            if (!enGrafica_)
                SinSolucion(o, false);
            continue;
        }
        b.TS = t;
        Paso(convDesnuda[o], [&] { return viento_ * Conveccion(TI, c); });
        Paso(b.TM, [&] { return (Real(t) + TI) / 2; });
        Paso(b.k, [&] { return Conductividad(b.TM); });
        Paso(b.Qr, [&] { return Radiacion(t, d_.EM); });
        Paso(b.Qc, [&] { return viento_ * Conveccion(t, c); });
        Paso(b.Qt, [&] { return Real(b.Qr) + b.Qc; });
        Paso(b.E, [&] { return (TI - t) * b.k / b.Qt; });
        Paso(b.f, [&] { return (TI - t) * b.k / ((Real(t) - TA) * b.E); });
    }

    // Bare surface and efficiency of the ideal thickness.
    double radDesnuda = 0.0;
    Paso(radDesnuda, [&] { return kRadiacion * Real(d_.EM1) * (Absoluto(TI) - Absoluto(TA)); });
    for (int o = 0; o < 3; ++o) {
        BloqueResultadosPlana &b = r_.Bloque[kIdeal[o]];
        Paso(b.Qdt, [&] { return Real(radDesnuda) + convDesnuda[o]; });
        Paso(b.Ef, [&] { return (Real(b.Qdt) - q0) / b.Qdt * 100; });
    }

    // One practical thickness for all three orientations, from the smallest
    // ideal one (vertical wins a tie with facing up; facing down only when
    // strictly smaller).
    const BloqueResultadosPlana &arriba = r_.Bloque[RegistroResultadosPlana::ArribaIdeal];
    const BloqueResultadosPlana &vertical = r_.Bloque[RegistroResultadosPlana::VerticalIdeal];
    const BloqueResultadosPlana &abajo = r_.Bloque[RegistroResultadosPlana::AbajoIdeal];
    double minimo = arriba.E < vertical.E ? arriba.E : vertical.E;
    if (abajo.E < minimo)
        minimo = abajo.E;
    double Lr = EspesorPracticoPlana(minimo);
    // A chart point whose design surface is about as hot as the interior
    // needs no insulation: an orientation's ideal surface temperature then
    // lies above TI and its ideal thickness below 0, and the point lies at
    // thickness 0, not below.
    if (enGrafica_ && Lr < 0)
        Lr = 0;

    // Practical results: the flux the ideal surface temperature drives
    // through the practical thickness, and the surface temperature it gives.
    double qp[3] = {0.0, 0.0, 0.0};
    double convDesnudaPractica[3] = {0.0, 0.0, 0.0};
    for (int o = 0; o < 3; ++o) {
        const BloqueResultadosPlana &ideal = r_.Bloque[kIdeal[o]];
        BloqueResultadosPlana &b = r_.Bloque[kPractico[o]];
        const double c = kCoeficiente[o];
        b.E = Lr;
        Paso(qp[o], [&] { return (TI - ideal.TS) / (Real(Lr) / ideal.k); });
        double t2 = 0.0;
        if (!Buscar(qp[o], o, t2)) {
            if (!enGrafica_)
                SinSolucion(o, true);
            continue;
        }
        b.TS = t2;
        Paso(convDesnudaPractica[o], [&] { return viento_ * Conveccion(TI, c); });
        Paso(b.TM, [&] { return (Real(t2) + TI) / 2; });
        Paso(b.k, [&] { return Conductividad(b.TM); });
        Paso(b.Qr, [&] { return Radiacion(t2, d_.EM); });
        Paso(b.Qc, [&] { return viento_ * Conveccion(t2, c); });
        Paso(b.Qt, [&] { return Real(b.Qr) + b.Qc; });
        Paso(b.f, [&] { return (TI - t2) * b.k / ((Real(t2) - TA) * Lr); });
    }

    // Bare surface and efficiency of the practical thickness.
    Paso(radDesnuda, [&] { return kRadiacion * Real(d_.EM1) * (Absoluto(TI) - Absoluto(TA)); });
    for (int o = 0; o < 3; ++o) {
        BloqueResultadosPlana &b = r_.Bloque[kPractico[o]];
        Paso(b.Qdt, [&] { return Real(radDesnuda) + convDesnudaPractica[o]; });
        Paso(b.Ef, [&] { return (Real(b.Qdt) - qp[o]) / b.Qdt * 100; });
    }

    r_.RepetirEntradas(d_.TI, d_.TA, d_.V, d_.IdSA, d_.EM, d_.EM1);

    ResultadoPlanaCaliente resultado;
    resultado.Registro = r_;
    if (enGrafica_) {
        if (d_.TipoG == 1)
            resultado.Retorno = PuntoGraficaPlana{Lr, d_.TS};
        else if (d_.TipoG == 2)
            resultado.Retorno = PuntoGraficaPlana{Lr, r_.Bloque[RegistroResultadosPlana::VerticalPractico].Qt};
    }
    return resultado;
}

}  // namespace

double EspesorPracticoPlana(double Lm)
{
    const double n = std::floor(Lm);
    const double r = Lm - n;
    if (r < 0.25)
        return n;
    if (r < 0.75)
        return n + 0.5;
    return n + 1;
}

ResultadoPlanaCaliente CalcularPlanaCaliente(const DatosPlanaCaliente &datos)
{
    return Calculo(datos).Ejecutar();
}
