#pragma once
// What the flat and the pipe result records share: a block of 17 numbers
// whose items are reached by number (1 to 17), and a record of such blocks
// whose elements are reached by number (1 to 17 × blocks), element n being
// item i of block b with n = 17·(b − 1) + i.
//
// A block is a plain struct that derives from BloqueResultados<itself> and
// declares exactly its 17 numbers, in item order and nothing else: item i is
// its i-th member, so each block keeps its own names for them.
#include "runtime/ErrorEjecucion.h"

#include <array>
#include <type_traits>

template <typename B>
struct BloqueResultados {
    static constexpr int Items = 17;

    // Item i (1 to 17) by number; ErrorEjecucion 9 outside that range.
    double &Item(int i) { return ItemDe(static_cast<B &>(*this), i); }
    double Item(int i) const { return ItemDe(static_cast<const B &>(*this), i); }

private:
    template <typename X>
    static auto &ItemDe(X &b, int i)
    {
        static_assert(std::is_aggregate_v<B> && sizeof(B) == Items * sizeof(double),
                      "a result block holds its 17 numbers and nothing else");
        auto &[i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17] = b;
        const std::array items{&i1, &i2, &i3, &i4, &i5, &i6, &i7, &i8, &i9, &i10, &i11, &i12, &i13, &i14, &i15, &i16, &i17};
        if (i < 1 || i > Items)
            throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
        return *items[i - 1];
    }
};

// N blocks of type B in record order.
template <typename B, int N>
struct RegistroResultados {
    static constexpr int NumeroBloques = N;
    static constexpr int Elementos = N * B::Items;

    std::array<B, N> Bloque{};

    // Element n (1 to Elementos); ErrorEjecucion 9 outside that range.
    double &Elemento(int n)
    {
        if (n < 1 || n > Elementos)
            throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
        return Bloque[(n - 1) / B::Items].Item((n - 1) % B::Items + 1);
    }
    double Elemento(int n) const { return const_cast<RegistroResultados *>(this)->Elemento(n); }

    // The elements in record order (index 0 holds element 1).
    std::array<double, Elementos> Valores() const
    {
        std::array<double, Elementos> v{};
        for (int n = 1; n <= Elementos; ++n)
            v[n - 1] = Elemento(n);
        return v;
    }
};
