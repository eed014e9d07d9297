#include "pipes/CalculoTuberiaFria.h"

#include "pipes/ConstantesTuberia.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"

#include <cmath>

using rt::Real;

namespace {

using namespace ConstantesTuberia;

// Per-foot values of cold pipes: a flux times π·d/12 with π taken as 3.1416.
constexpr double kPi = 3.1416;

// Values of one block, per square foot.
struct Bloque {
    double T = 0.0;  // surface temperature
    double Qv = 0.0, Qc = 0.0, Qt = 0.0;
    double Tm = 0.0, Eeq = 0.0, f = 0.0;
    double Qdt = 0.0, Ef = 0.0;
};

ErrorEjecucion SinSolucion(const QString &que, const char16_t *caso)
{
    return ErrorEjecucion(ErrorBusquedaSinSolucionTuberia, que.arg(QString::fromUtf16(caso)));
}

class Calculo {
public:
    Calculo(const DatosTuberiaFria &d, const TablaTubos::FuenteTubos &tubos) : d_(d), tubos_(tubos) {}

    ResultadoTuberiaFria Ejecutar();

private:
    // ((T + 459.6) / 100)⁴
    static Real Absoluto(Real t) { return rt::pow((t + GradosAbsolutos) / 100, Real(4)); }
    // Radiation gain of the insulated surface at t.
    Real Radiacion(Real t) const { return CoeficienteRadiacion * d_.EM * (Absoluto(d_.TA) - Absoluto(t)); }
    // Convection gain of a surface at t, diameter d, coefficient c, with the
    // actual air.
    Real Conveccion(Real t, Real d, double c) const
    {
        return c * rt::pow(1 / d, Real(ExponenteDiametro)) *
               rt::pow(2 / ((t + GradosAbsolutos) + (Real(d_.TA) + GradosAbsolutos)), Real(ExponenteMedia)) *
               rt::pow(d_.TA - t, Real(ExponenteDiferencia)) * viento_;
    }
    // A flux per square foot as a flow per foot of pipe of diameter d.
    static Real PorPie(Real q, Real d) { return q * kPi * d / 12; }

    // The block of a run at surface temperature t.
    Bloque Valores(double t, double c) const;
    // Exact thickness for an equivalent flat thickness Eeq.
    double BuscarEspesor(double Eeq, const char16_t *caso) const;
    // Surface temperature at which the insulated pipe gains Qp.
    double BuscarTemperatura(double Qp, double c, const char16_t *caso) const;

    struct Corrida {
        Bloque ideal, practico;
        double E = 0.0, Ep = 0.0;
    };
    Corrida Correr(double c, const char16_t *caso) const;

    const DatosTuberiaFria &d_;
    const TablaTubos::FuenteTubos &tubos_;
    TablaTubos::FilaTubo fila_;
    double dreal_ = 0.0;
    double dint_ = 0.0;
    double dins_ = 0.0;
    double viento_ = 1.0;
    double Qvd_ = 0.0;  // radiation gain of the bare pipe, per square foot
};

Bloque Calculo::Valores(double t, double c) const
{
    const Real TI = d_.TI;
    const Real TA = d_.TA;
    Bloque b;
    b.T = t;
    b.Qv = Radiacion(t);
    b.Qc = Conveccion(t, dins_, c);
    b.Qt = Real(b.Qv) + b.Qc;
    b.Tm = (Real(t) + TI) / 2;
    b.Eeq = (Real(t) - TI) * d_.K / b.Qt;
    b.f = (Real(t) - TI) * d_.K / ((TA - t) * b.Eeq);
    b.Qdt = Real(Qvd_) + Conveccion(TI, dreal_, c);
    b.Ef = (Real(b.Qdt) - b.Qt) / b.Qdt * 100;
    return b;
}

double Calculo::BuscarEspesor(double Eeq, const char16_t *caso) const
{
    // The outer radius r of a cylindrical layer as thick, for conduction, as
    // a flat layer Eeq: r·ln(r/r1) = Eeq. Only a positive Eeq has one.
    if (!(Eeq > 0))
        throw SinSolucion(QStringLiteral("La temperatura de superficie no está por encima de la temperatura interior: "
                                         "ningún espesor de aislamiento la da (%1)."),
                          caso);
    const double r1 = Real(dreal_) / 2;
    const rt::ResultadoBiseccion b = RadioEquivalente(r1, Eeq);
    if (b.Hallado)
        return Real(b.X) - r1;
    throw SinSolucion(QStringLiteral("No se encontró el espesor ideal de aislamiento (%1)."), caso);
}

double Calculo::BuscarTemperatura(double Qp, double c, const char16_t *caso) const
{
    // The gain falls as the surface warms: the search runs on its opposite.
    // A gain outside what the surface gains between the interior and the
    // ambient temperature closes the interval on one end without a result.
    const rt::ResultadoBiseccion b = rt::Biseccion(d_.TI, d_.TA, -Qp, ToleranciaFlujo, [&](double t) -> double {
        return -(Radiacion(t) + Conveccion(t, dins_, c));
    });
    if (b.Hallado)
        return b.X;
    throw SinSolucion(QStringLiteral("No se encontró una temperatura de superficie entre la temperatura interior y la "
                                     "ambiente que dé la ganancia de calor de la cañuela elegida (%1)."),
                      caso);
}

Calculo::Corrida Calculo::Correr(double c, const char16_t *caso) const
{
    Corrida x;
    x.ideal = Valores(d_.TS, c);
    x.E = BuscarEspesor(x.ideal.Eeq, caso);
    const double Dreq = 2 * Real(x.E) + dreal_;
    const int s = ElegirSeccionFria(fila_, Dreq);
    if (s < 0)
        throw ErrorEjecucion(ErrorSinCanuelaTuberiaFria, MensajeSinCanuela());
    const double Dsec = fila_.Seccion(s);
    x.Ep = TablaTubos::EspesorSeccion[static_cast<std::size_t>(s)];
    const Real r1 = Real(dreal_) / 2;
    const Real r2 = (Real(Dsec) - dint_) / 2 + r1;
    const double Qp = (Real(d_.TA) - d_.TI) / (r2 * rt::log(r2 / r1) / d_.K + 1 / Real(x.ideal.f));
    x.practico = Valores(BuscarTemperatura(Qp, c, caso), c);
    return x;
}

ResultadoTuberiaFria Calculo::Ejecutar()
{
    fila_ = tubos_(d_.D);
    dreal_ = fila_.Real;
    dint_ = fila_.Interior;
    dins_ = Real(dreal_) + AumentoDiametro;
    viento_ = rt::pow((88 * Real(d_.V) + 68.9) / 68.9, Real(0.5));
    Qvd_ = CoeficienteRadiacion * (Absoluto(d_.TA) - Absoluto(d_.TI));

    const Corrida v = Correr(CoeficienteVertical, u"tubería vertical");
    const Corrida h = Correr(CoeficienteHorizontal, u"tubería horizontal");

    ResultadoTuberiaFria resultado;
    RegistroResultadosTuberia &r = resultado.Registro;
    auto llenar = [&](RegistroResultadosTuberia::Indice indice, const Bloque &b, double espesor) {
        BloqueResultadosTuberia &x = r.Bloque[indice];
        x.TI = d_.TI;
        x.TS = b.T;
        x.TA = d_.TA;
        x.V = d_.V;
        x.D = d_.D;
        x.IdSA = d_.IdSA;
        x.Es = d_.EM;
        x.TM = b.Tm;
        x.k = d_.K;
        x.f = b.f;
        x.E = espesor;
        x.Qr = PorPie(b.Qv, dins_);
        x.Qc = PorPie(b.Qc, dins_);
        x.Qt = PorPie(b.Qt, dins_);
        x.Qdt = PorPie(b.Qdt, dreal_);
        x.Ef = b.Ef;
    };
    llenar(RegistroResultadosTuberia::VerticalIdeal, v.ideal, v.E);
    llenar(RegistroResultadosTuberia::VerticalPractico, v.practico, v.Ep);
    llenar(RegistroResultadosTuberia::HorizontalIdeal, h.ideal, h.E);
    llenar(RegistroResultadosTuberia::HorizontalPractico, h.practico, h.Ep);

    PerdidasDesnudas &p = resultado.Publicados;
    p.DM = dreal_;
    p.QDRL1 = p.QDRDL1 = p.QDRL2 = p.QDRDL2 = PorPie(Qvd_, dreal_);
    p.QDCL1 = p.QDCDL1 = PorPie(Conveccion(d_.TI, dreal_, CoeficienteVertical), dreal_);
    p.QDCL2 = p.QDCDL2 = PorPie(Conveccion(d_.TI, dreal_, CoeficienteHorizontal), dreal_);
    return resultado;
}

}  // namespace

QString MensajeSinCanuela()
{
    return QStringLiteral("Cañuelas de mas de 4 plg de espesor, no prevista en este programa");
}

int ElegirSeccionFria(const TablaTubos::FilaTubo &fila, double Dreq)
{
    for (int i = 0; i < TablaTubos::NumeroSecciones; ++i)
        if (Real(fila.Seccion(i)) - Dreq > 0)
            return i;
    return -1;
}

ResultadoTuberiaFria CalcularTuberiaFria(const DatosTuberiaFria &datos, const TablaTubos::FuenteTubos &tubos)
{
    return Calculo(datos, tubos).Ejecutar();
}
