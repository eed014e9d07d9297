// Time per call of the calculation entries.
#include "flat/CalculoPlanaCaliente.h"

#include <benchmark/benchmark.h>

namespace {

DatosPlanaCaliente CasoPlanaCaliente(bool graficar)
{
    DatosPlanaCaliente d;
    d.TI = 600;
    d.TS = 140;
    d.TA = 70;
    d.V = 5;
    d.EM = 0.3;
    d.EM1 = 0.9;
    d.IdSA = 9;
    d.TipoAnalisis = 4;
    d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    d.Graficar = graficar;
    d.TipoG = graficar ? 2 : 0;
    return d;
}

void BM_PlanaCaliente(benchmark::State &state)
{
    const DatosPlanaCaliente d = CasoPlanaCaliente(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularPlanaCaliente(d));
}
BENCHMARK(BM_PlanaCaliente);

void BM_PlanaCalienteGrafica(benchmark::State &state)
{
    const DatosPlanaCaliente d = CasoPlanaCaliente(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularPlanaCaliente(d));
}
BENCHMARK(BM_PlanaCalienteGrafica);

}  // namespace

BENCHMARK_MAIN();
