/*
 * Maps the 1-based item and element numbers of the pipe result record to block fields. Any number
 * outside the range raises SubindiceFueraDeIntervalo.
 */
#include "pipes/RegistroResultadosTuberia.h"

#include "runtime/ErrorEjecucion.h"

namespace {

// One switch serves both the const and the writable Item. auto& deduces a single reference type,
// which works because every field, IdSA included, is a double.
template <typename B>
auto &ItemDe(B &b, int i)
{
    switch (i) {
    case 1: return b.TI;
    case 2: return b.TS;
    case 3: return b.TA;
    case 4: return b.V;
    case 5: return b.D;
    case 6: return b.IdSA;
    case 7: return b.Es;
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

double &BloqueResultadosTuberia::Item(int i) { return ItemDe(*this, i); }
double BloqueResultadosTuberia::Item(int i) const { return ItemDe(*this, i); }

double &RegistroResultadosTuberia::Elemento(int n)
{
    if (n < 1 || n > Elementos)
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    // For n = 18: (18 − 1) / 17 = 1 selects the VerticalPractico block, and 17 % 17 + 1 = 1
    // selects its TI.
    return Bloque[(n - 1) / BloqueResultadosTuberia::Items].Item((n - 1) % BloqueResultadosTuberia::Items + 1);
}

double RegistroResultadosTuberia::Elemento(int n) const
{
    // Returns a copy of the value the writable lookup finds, with the same range check.
    return const_cast<RegistroResultadosTuberia *>(this)->Elemento(n);
}

std::array<double, RegistroResultadosTuberia::Elementos> RegistroResultadosTuberia::Valores() const
{
    std::array<double, Elementos> v{};
    for (int n = 1; n <= Elementos; ++n)
        v[n - 1] = Elemento(n);
    return v;
}
