#include "pipes/CalculoTuberiaCaliente.h"

#include "pipes/ConstantesTuberia.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Productos.h"

#include <cmath>
#include <numbers>

using rt::Real;

namespace {

using namespace ConstantesTuberia;

// From this nominal diameter on (plg) products 8 to 11 need no table row.
constexpr double kDiametroSinTabla = 14.0;
// The ready-made sections.
constexpr std::int32_t kCanuelas = 12;
// Per-foot values: a flux times π·d/12 (d in plg).
constexpr double kPi = std::numbers::pi;

// Values of one block while it is worked out, per square foot.
struct Bloque {
    bool hallado = false;  // its temperature search found a temperature
    double T = 0.0;        // surface temperature
    double Qr = 0.0, Qc = 0.0, Qt = 0.0;
    double Tm = 0.0, k = 0.0, Eeq = 0.0, f = 0.0;
    double Qdr = 0.0, Qdc = 0.0, Qdt = 0.0, Ef = 0.0;
};

class Calculo {
public:
    Calculo(const DatosTuberiaCaliente &d, const TablaTubos::FuenteTubos &tubos) : d_(d), tubos_(tubos) {}

    ResultadoTuberiaCaliente Ejecutar();

private:
    // ((T + 459.6) / 100)⁴
    static Real Absoluto(Real t) { return rt::pow((t + GradosAbsolutos) / 100, Real(4)); }
    // Radiation loss of the insulated surface at t.
    Real Radiacion(Real t) const { return CoeficienteRadiacion * d_.EM * (Absoluto(t) - Absoluto(d_.TA)); }
    // Still-air convection loss of a surface at t, diameter d, coefficient c.
    Real Conveccion(Real t, Real d, double c) const
    {
        return c * rt::pow(1 / d, Real(ExponenteDiametro)) *
               rt::pow(2 / ((t + GradosAbsolutos) + (Real(d_.TA) + GradosAbsolutos)), Real(ExponenteMedia)) *
               rt::pow(t - d_.TA, Real(ExponenteDiferencia));
    }
    // Loss of the insulated surface at t with the actual air.
    Real Perdida(Real t, double c) const { return Radiacion(t) + viento_ * Conveccion(t, dins_, c); }
    Real Conductividad(Real tm) const
    {
        return modTesmora::CalcularConductividad(rt::CInt(d_.TipoAnalisis), tm);
    }
    // A flux per square foot as a flow per foot of pipe of diameter d.
    static Real PorPie(Real q, Real d) { return q * kPi * d / 12; }

    bool BuscarTemperatura(double objetivo, double c, double &temperatura) const;
    double BuscarEspesor(double Eeq) const;
    // Works out a block whose search found the surface temperature t.
    Bloque Valores(double t, double c) const;
    // The temperature search and the values of a block.
    Bloque CalcularBloque(double objetivo, double c, const char16_t *caso) const;
    // The practical thickness of a run with ideal thickness E; sets r2 (outer
    // radius of the insulation) and, for products 8 to 11, the Dins in force.
    double Practico(double E, double &r2);

    const DatosTuberiaCaliente &d_;
    const TablaTubos::FuenteTubos &tubos_;
    std::optional<TablaTubos::FilaTubo> fila_;
    double D_ = 0.0;       // nominal diameter in use
    double dreal_ = 0.0;   // outer diameter of the bare pipe
    double dint_ = 0.0;    // inner diameter of the ready-made sections
    double dins_ = 0.0;    // insulated diameter in force
    double viento_ = 0.0;  // wind factor
};

bool Calculo::BuscarTemperatura(double objetivo, double c, double &temperatura) const
{
    const rt::ResultadoBiseccion b = rt::Biseccion(d_.TA, Real(d_.TS) + d_.TS, objetivo, ToleranciaFlujo,
                                                   [&](double t) -> double { return Perdida(t, c); });
    if (b.Hallado)
        temperatura = b.X;
    return b.Hallado;
}

double Calculo::BuscarEspesor(double Eeq) const
{
    // The outer radius of the cylindrical layer as thick as the flat layer
    // Eeq: met or not, the last radius tried gives the thickness.
    const double r1 = Real(dreal_) / 2;
    return Real(RadioEquivalente(r1, Eeq).X) - r1;
}

Bloque Calculo::Valores(double t, double c) const
{
    const Real TI = d_.TI;
    const Real TA = d_.TA;
    Bloque b;
    b.hallado = true;
    b.T = t;
    b.Qr = Radiacion(t);
    b.Qc = viento_ * Conveccion(t, dins_, c);
    b.Qt = Real(b.Qr) + b.Qc;
    b.Tm = (Real(t) + TI) / 2;
    b.k = Conductividad(b.Tm);
    b.Eeq = (TI - t) * b.k / b.Qt;
    b.f = (TI - t) * b.k / ((Real(t) - TA) * b.Eeq);
    // The bare pipe, at TI, without an emissivity factor.
    b.Qdr = CoeficienteRadiacion * (Absoluto(TI) - Absoluto(TA));
    b.Qdc = viento_ * Conveccion(TI, dreal_, c);
    b.Qdt = Real(b.Qdr) + b.Qdc;
    b.Ef = (Real(b.Qdt) - b.Qt) / b.Qdt * 100;
    return b;
}

Bloque Calculo::CalcularBloque(double objetivo, double c, const char16_t *caso) const
{
    double t = 0.0;
    if (BuscarTemperatura(objetivo, c, t))
        return Valores(t, c);
    if (!d_.Graficar)
        throw ErrorEjecucion(ErrorBusquedaSinSolucionTuberia,
                             QStringLiteral("No se encontró una temperatura de superficie que dé la pérdida de calor "
                                            "buscada entre la temperatura ambiente y el doble de la temperatura de "
                                            "superficie de diseño (%1).")
                                 .arg(QString::fromUtf16(caso)));
    // A chart point goes on with the block's values at zero.
    return Bloque{};
}

double Calculo::Practico(double E, double &r2)
{
    const Real r1 = Real(dreal_) / 2;
    if (d_.TipoAnalisis != kCanuelas) {
        const double Ep = EspesorPracticoTuberia(E);
        dins_ = 2 * Real(Ep) + dreal_;
        r2 = Real(dins_) / 2;
        return Ep;
    }
    // The ready-made section nearest to the outer diameter the ideal
    // thickness asks for; the insulated diameter stays Dins0.
    const double Dreq = 2 * Real(E) + dreal_;
    const int s = ElegirSeccion(*fila_, Dreq);
    const double Dsec = fila_->Seccion(s);
    r2 = (Real(Dsec) - dint_) / 2 + r1;
    return TablaTubos::EspesorSeccion[static_cast<std::size_t>(s)];
}

ResultadoTuberiaCaliente Calculo::Ejecutar()
{
    const Real TI = d_.TI;
    const Real TA = d_.TA;
    ResultadoTuberiaCaliente resultado;

    // The pipe: its row of the table, or for a large pipe of products 8 to
    // 11 the whole part of the nominal diameter as its outer diameter.
    D_ = DiametroCalculo(d_.D, d_.TipoAnalisis);
    if (LeeTablaTubos(d_.D, d_.TipoAnalisis)) {
        fila_ = tubos_(D_);
        dreal_ = fila_->Real;
        dint_ = fila_->Interior;
    } else {
        dreal_ = D_;
        dint_ = D_;
    }
    const double dins0 = Real(dreal_) + AumentoDiametro;
    dins_ = dins0;

    // Wind factor (1 in still air) and the target flux: the vertical pipe at
    // the design surface temperature, still air, first insulated diameter.
    viento_ = rt::pow((88 * Real(d_.V) + 68.9) / 68.9, Real(0.5));
    const double q0 = Radiacion(d_.TS) + Conveccion(d_.TS, dins0, CoeficienteVertical);

    const Real r1 = Real(dreal_) / 2;
    // The flux the ideal surface temperature drives through the practical
    // thickness, with the ideal block's conductivity and film conductance.
    auto fluxPractico = [&](const Bloque &ideal, double r2) -> double {
        return (TI - TA) / (Real(r2) * rt::log(Real(r2) / r1) / ideal.k + 1 / Real(ideal.f));
    };

    // Vertical run.
    const Bloque v1 = CalcularBloque(q0, CoeficienteVertical, u"tubería vertical, espesor ideal");
    const double Ev = BuscarEspesor(v1.Eeq);
    double r2v = 0.0;
    const double Epv = Practico(Ev, r2v);
    const double Qpv = fluxPractico(v1, r2v);
    const Bloque v2 = CalcularBloque(Qpv, CoeficienteVertical, u"tubería vertical, espesor práctico");
    const double dinsV2 = dins_;

    // Horizontal run, against the same target flux.
    const Bloque h1 = CalcularBloque(q0, CoeficienteHorizontal, u"tubería horizontal, espesor ideal");
    // The per-foot values of both ideal blocks use the insulated diameter in
    // force now (for products 8 to 11 that of the vertical practical thickness).
    const double dinsIdeal = dins_;
    const double Eh = BuscarEspesor(h1.Eeq);
    double r2h = 0.0;
    const double Eph = Practico(Eh, r2h);
    const double Qph = fluxPractico(h1, r2h);
    const Bloque h2 = CalcularBloque(Qph, CoeficienteHorizontal, u"tubería horizontal, espesor práctico");
    const double dinsH2 = dins_;

    // The record.
    RegistroResultadosTuberia &r = resultado.Registro;
    auto llenar = [&](RegistroResultadosTuberia::Indice indice, const Bloque &b, double espesor, double dins) {
        BloqueResultadosTuberia &x = r.Bloque[indice];
        x.TS = b.T;
        x.TM = b.Tm;
        x.k = b.k;
        x.f = b.f;
        x.E = espesor;
        x.Ef = b.Ef;
        if (b.hallado) {
            x.Qr = PorPie(b.Qr, dins);
            x.Qc = PorPie(b.Qc, dins);
            x.Qt = PorPie(b.Qt, dins);
            x.Qdt = PorPie(b.Qdt, dreal_);
        }
    };
    llenar(RegistroResultadosTuberia::VerticalIdeal, v1, Ev, dinsIdeal);
    llenar(RegistroResultadosTuberia::VerticalPractico, v2, Epv, dinsV2);
    llenar(RegistroResultadosTuberia::HorizontalIdeal, h1, Eh, dinsIdeal);
    llenar(RegistroResultadosTuberia::HorizontalPractico, h2, Eph, dinsH2);
    for (BloqueResultadosTuberia &x : r.Bloque) {
        x.TI = d_.TI;
        x.TA = d_.TA;
        x.V = d_.V;
        x.D = D_;
        x.IdSA = d_.IdSA;
        x.Es = d_.EM;
    }

    PerdidasDesnudas &p = resultado.Publicados;
    p.DM = dreal_;
    p.QDRL1 = PorPie(v1.Qdr, dreal_);
    p.QDCL1 = PorPie(v1.Qdc, dreal_);
    p.QDRL2 = PorPie(h1.Qdr, dreal_);
    p.QDCL2 = PorPie(h1.Qdc, dreal_);
    if (v2.hallado) {
        p.QDRDL1 = PorPie(v2.Qdr, dreal_);
        p.QDCDL1 = PorPie(v2.Qdc, dreal_);
    }
    if (h2.hallado) {
        p.QDRDL2 = PorPie(h2.Qdr, dreal_);
        p.QDCDL2 = PorPie(h2.Qdc, dreal_);
    }
    resultado.D = D_;

    if (d_.Graficar) {
        const double x = r.Bloque[RegistroResultadosTuberia::HorizontalPractico].E;
        if (d_.TipoG == 1)
            resultado.Retorno = PuntoGraficaTuberia{x, d_.TS};
        else if (d_.TipoG == 2)
            resultado.Retorno = PuntoGraficaTuberia{x, r.Bloque[RegistroResultadosTuberia::HorizontalPractico].Qt};
    }
    return resultado;
}

}  // namespace

bool LeeTablaTubos(double D, std::int32_t tipoAnalisis) { return tipoAnalisis == kCanuelas || D < kDiametroSinTabla; }

double DiametroCalculo(double D, std::int32_t tipoAnalisis)
{
    return LeeTablaTubos(D, tipoAnalisis) ? D : std::floor(D);
}

double EspesorPracticoTuberia(double E)
{
    const double n = std::floor(E);
    const double resto = E - n;
    double Ep = n + 1;
    if (resto < 0.25)
        Ep = n;
    else if (resto < 0.75)
        Ep = n + 0.5;
    return Ep < 1 ? 1.0 : Ep;
}

int ElegirSeccion(const TablaTubos::FilaTubo &fila, double Dreq)
{
    for (int i = 0; i < TablaTubos::NumeroSecciones; ++i) {
        const double exceso = Real(fila.Seccion(i)) - Dreq;
        if (exceso > 0) {
            if (i == 0)
                return 0;
            const double falta = Real(Dreq) - fila.Seccion(i - 1);
            return exceso >= falta ? i - 1 : i;
        }
    }
    return TablaTubos::NumeroSecciones - 1;
}

ResultadoTuberiaCaliente CalcularTuberiaCaliente(const DatosTuberiaCaliente &datos, const TablaTubos::FuenteTubos &tubos)
{
    return Calculo(datos, tubos).Ejecutar();
}
