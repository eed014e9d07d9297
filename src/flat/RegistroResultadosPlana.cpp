#include "flat/RegistroResultadosPlana.h"

#include "runtime/ErrorEjecucion.h"

namespace {

template <typename B>
auto &ItemDe(B &b, int i)
{
    switch (i) {
    case 1: return b.TI;
    case 2: return b.TS;
    case 3: return b.TA;
    case 4: return b.V;
    case 5: return b.IdSA;
    case 6: return b.Es;
    case 7: return b.Ed;
    case 8: return b.TM;
    case 9: return b.k;
    case 10: return b.f;
    case 11: return b.E;
    case 12: return b.Qr;
    case 13: return b.Qc;
    case 14: return b.Qt;
    case 15: return b.Qdt;
    case 16: return b.Ef;
    case 17: return b.Libre;
    default: throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    }
}

}  // namespace

double &BloqueResultadosPlana::Item(int i) { return ItemDe(*this, i); }
double BloqueResultadosPlana::Item(int i) const { return ItemDe(*this, i); }

double &RegistroResultadosPlana::Elemento(int n)
{
    if (n < 1 || n > Elementos)
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    return Bloque[(n - 1) / BloqueResultadosPlana::Items].Item((n - 1) % BloqueResultadosPlana::Items + 1);
}

double RegistroResultadosPlana::Elemento(int n) const
{
    return const_cast<RegistroResultadosPlana *>(this)->Elemento(n);
}

std::array<double, RegistroResultadosPlana::Elementos> RegistroResultadosPlana::Valores() const
{
    std::array<double, Elementos> v{};
    for (int n = 1; n <= Elementos; ++n)
        v[n - 1] = Elemento(n);
    return v;
}

void RegistroResultadosPlana::RepetirEntradas(double TI, double TA, double V, double IdSA, double Es, double Ed)
{
    for (BloqueResultadosPlana &b : Bloque) {
        b.TI = TI;
        b.TA = TA;
        b.V = V;
        b.IdSA = IdSA;
        b.Es = Es;
        b.Ed = Ed;
    }
}
