// Time per call of the calculation entries.
#include "flat/CalculoPlanaCaliente.h"
#include "flat/CalculoPlanaFria.h"
#include "pipes/CalculoTuberiaCaliente.h"
#include "pipes/CalculoTuberiaFria.h"
#include "reports/DibujoGrafica.h"
#include "reports/SerieGrafica.h"
#include "runtime/RegistrosVectoriales.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// Heat-loss input for a hot flat surface in °F; asking for a chart also sets TipoG to 2, and 0
// otherwise.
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
    // Built outside the loop, so only the calculation is timed; DoNotOptimize keeps the result
    // from being discarded.
    const DatosPlanaCaliente d = CasoPlanaCaliente(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularPlanaCaliente(d));
}
BENCHMARK(BM_PlanaCaliente);

void BM_PlanaCalienteGrafica(benchmark::State &state)
{
    // The same input with the chart fields on, for comparison with BM_PlanaCaliente.
    const DatosPlanaCaliente d = CasoPlanaCaliente(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularPlanaCaliente(d));
}
BENCHMARK(BM_PlanaCalienteGrafica);

void BM_PlanaFria(benchmark::State &state)
{
    // Cold flat surface: the inside is colder than the ambient, and the conductivity K is given.
    DatosPlanaFria d;
    d.TI = -20;
    d.TS = 51;
    d.TA = 86;
    d.V = 5;
    d.K = 0.16;
    d.EM = 0.9;
    d.EM1 = 0.8;
    d.IdSA = 12;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularPlanaFria(d));
}
BENCHMARK(BM_PlanaFria);

// A hot pipe calculation, the table row given (the lookup is timed apart).
DatosTuberiaCaliente CasoTuberiaCaliente(std::int32_t tipo, bool graficar)
{
    DatosTuberiaCaliente d;
    d.TI = 600;
    d.TS = 140;
    d.TA = 70;
    d.V = 5;
    d.D = 4;
    d.EM = 0.3;
    d.IdSA = 9;
    d.TipoAnalisis = tipo;
    d.Graficar = graficar;
    d.TipoG = graficar ? 2 : 0;
    return d;
}

// A fixed 4-inch row that the pipe benchmarks pass in, so that no table lookup is part of their
// timing.
TablaTubos::FilaTubo FilaCuatroPulgadas()
{
    TablaTubos::FilaTubo f;
    f.Nominal = 4;
    f.Real = 4.5;
    f.Interior = 4.5;
    const double secciones[] = {6.5, 7.5, 8.5, 9.5, 10.5, 11.5, 12.5};
    for (int i = 0; i < TablaTubos::NumeroSecciones; ++i)
        f.Secciones[static_cast<std::size_t>(i)] = secciones[i];
    return f;
}

void BM_TuberiaCaliente(benchmark::State &state)
{
    const DatosTuberiaCaliente d = CasoTuberiaCaliente(static_cast<std::int32_t>(state.range(0)), false);
    const TablaTubos::FilaTubo fila = FilaCuatroPulgadas();
    // Returns the same row whatever diameter is asked for.
    const TablaTubos::FuenteTubos fuente = [&fila](double) { return fila; };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularTuberiaCaliente(d, fuente));
}
// Runs once with TipoAnalisis 9 and once with 12, read back through state.range(0).
BENCHMARK(BM_TuberiaCaliente)->Arg(9)->Arg(12);

void BM_TuberiaCalienteGrafica(benchmark::State &state)
{
    const DatosTuberiaCaliente d = CasoTuberiaCaliente(9, true);
    const TablaTubos::FilaTubo fila = FilaCuatroPulgadas();
    const TablaTubos::FuenteTubos fuente = [&fila](double) { return fila; };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularTuberiaCaliente(d, fuente));
}
BENCHMARK(BM_TuberiaCalienteGrafica);

// A cold pipe calculation, the table row given.
void BM_TuberiaFria(benchmark::State &state)
{
    DatosTuberiaFria d;
    d.TI = -20;
    d.TS = 70;
    d.TA = 90;
    d.V = 5;
    d.D = 4;
    d.K = 0.14;
    d.EM = 0.3;
    d.IdSA = 9;
    const TablaTubos::FilaTubo fila = FilaCuatroPulgadas();
    const TablaTubos::FuenteTubos fuente = [&fila](double) { return fila; };
    for (auto _ : state)
        benchmark::DoNotOptimize(CalcularTuberiaFria(d, fuente));
}
BENCHMARK(BM_TuberiaFria);

// A chart of 1321 points: 1400 °F interior, 80 °F ambient (heat loss).
Grafica::EntradaGrafica EntradaSeriePlana()
{
    Grafica::EntradaGrafica e;
    e.TipoAnalisis = 1;
    e.TI = 1400;
    e.TS = 150;
    e.TA = 80;
    e.V = 5;
    e.EM = 0.3;
    e.EM1 = 0.9;
    e.IdSA = 9;
    return e;
}

// The same points as the chart's calculations, one by one: what the series
// may cost (at most 1.5 times this).
void BM_PuntosSeriePlana(benchmark::State &state)
{
    const Grafica::EntradaGrafica e = EntradaSeriePlana();
    // Starts from the chart-enabled flat input and copies in the series' fields, so each call
    // matches a series point.
    DatosPlanaCaliente d = CasoPlanaCaliente(true);
    d.TI = e.TI;
    d.TA = e.TA;
    d.V = e.V;
    d.EM = e.EM;
    d.EM1 = e.EM1;
    d.IdSA = e.IdSA;
    d.TipoAnalisis = e.TipoAnalisis;
    // The loop runs n + 1 calculations. The first uses TS 150, and the next starts at the ambient,
    // 80, rising by 1 each time: 150, 80, 81, 82 and so on.
    const int n = Grafica::NumeroPuntos(e.TI, e.TA);
    for (auto _ : state) {
        // Reset on each benchmark pass, so every pass computes the same points.
        d.TS = e.TS;
        for (int i = 0; i <= n; ++i) {
            // Freed before every point, in the same order as the series, so the two timings stay
            // comparable.
            rt::LiberarRegistrosVectoriales();  // as the series does
            benchmark::DoNotOptimize(CalcularPlanaCaliente(d));
            d.TS = i == 0 ? e.TA : d.TS + 1.0;
        }
    }
}
BENCHMARK(BM_PuntosSeriePlana)->Unit(benchmark::kMillisecond);

void BM_SeriePlana(benchmark::State &state)
{
    const Grafica::EntradaGrafica e = EntradaSeriePlana();
    // The whole series in one call, to compare against the point-by-point timing above.
    for (auto _ : state)
        benchmark::DoNotOptimize(Grafica::CalcularSerie(e, Grafica::PerdidaCalor));
}
BENCHMARK(BM_SeriePlana)->Unit(benchmark::kMillisecond);

// The series with its drawing (at the window's usual size) and its table.
void BM_GraficaPlana(benchmark::State &state)
{
    const Grafica::EntradaGrafica e = EntradaSeriePlana();
    for (auto _ : state) {
        // The ranges are derived from the series, and yMax then sets the table's scale before the
        // drawing at 690 by 330.
        const Grafica::ResultadoSerie r = Grafica::CalcularSerie(e, Grafica::PerdidaCalor);
        const Grafica::RangosGrafica g = Grafica::CalcularRangos(r.Serie);
        benchmark::DoNotOptimize(Grafica::TablaGrafica(r.Serie, Grafica::PerdidaCalor, g.yMax));
        benchmark::DoNotOptimize(Grafica::DibujarGrafica(r.Serie, Grafica::PerdidaCalor,
                                                         Grafica::Titulo(2, 1), Grafica::EtiquetaX(2), QSize(690, 330)));
    }
}
BENCHMARK(BM_GraficaPlana)->Unit(benchmark::kMillisecond);

// A pipe chart of 1321 points: the same temperatures, a 4 plg pipe of
// Mantas para Tubería (heat loss).
Grafica::EntradaGrafica EntradaSerieTuberia()
{
    // The flat series' inputs with TipoAnalisis 8, a 4 plg diameter and EM1 set to 0.
    Grafica::EntradaGrafica e = EntradaSeriePlana();
    e.TipoAnalisis = 8;
    e.D = 4;
    e.EM1 = 0;
    return e;
}

// The pipe rows of the program's database, beside the program.
TablaTubos::FuenteTubos FuenteBaseDatos()
{
    // Opens Tesmora.db from the BD folder next to the benchmark's executable.
    return TablaTubos::FuenteArchivo(QCoreApplication::applicationDirPath() + QStringLiteral("/BD/Tesmora.db"));
}

// The points one by one, the row given: what the series may cost (at most
// 1.5 times this).
void BM_PuntosSerieTuberia(benchmark::State &state)
{
    const Grafica::EntradaGrafica e = EntradaSerieTuberia();
    // Uses the given 4-inch row in place of the database, so only the calculations are timed.
    DatosTuberiaCaliente d = CasoTuberiaCaliente(e.TipoAnalisis, true);
    d.TI = e.TI;
    d.TA = e.TA;
    d.V = e.V;
    d.D = e.D;
    d.EM = e.EM;
    d.IdSA = e.IdSA;
    const TablaTubos::FilaTubo fila = FilaCuatroPulgadas();
    const TablaTubos::FuenteTubos fuente = [&fila](double) { return fila; };
    const int n = Grafica::NumeroPuntos(e.TI, e.TA);
    for (auto _ : state) {
        d.TS = e.TS;
        for (int i = 0; i <= n; ++i) {
            rt::LiberarRegistrosVectoriales();  // as the series does
            benchmark::DoNotOptimize(CalcularTuberiaCaliente(d, fuente));
            d.TS = i == 0 ? e.TA : d.TS + 1.0;
        }
    }
}
BENCHMARK(BM_PuntosSerieTuberia)->Unit(benchmark::kMillisecond);

// The series as the chart computes it: the row read from the database once.
void BM_SerieTuberia(benchmark::State &state)
{
    // The source is built inside the loop, so each pass also pays for opening it.
    const Grafica::EntradaGrafica e = EntradaSerieTuberia();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Grafica::CalcularSerie(e, Grafica::CalculoDelProducto(e, Grafica::PerdidaCalor, FuenteBaseDatos())));
}
BENCHMARK(BM_SerieTuberia)->Unit(benchmark::kMillisecond);

void BM_GraficaTuberia(benchmark::State &state)
{
    const Grafica::EntradaGrafica e = EntradaSerieTuberia();
    for (auto _ : state) {
        const Grafica::ResultadoSerie r =
            Grafica::CalcularSerie(e, Grafica::CalculoDelProducto(e, Grafica::PerdidaCalor, FuenteBaseDatos()));
        const Grafica::RangosGrafica g = Grafica::CalcularRangos(r.Serie);
        benchmark::DoNotOptimize(Grafica::TablaGrafica(r.Serie, Grafica::PerdidaCalor, g.yMax));
        benchmark::DoNotOptimize(Grafica::DibujarGrafica(r.Serie, Grafica::PerdidaCalor,
                                                         Grafica::Titulo(2, 8), Grafica::EtiquetaX(2), QSize(690, 330)));
    }
}
BENCHMARK(BM_GraficaTuberia)->Unit(benchmark::kMillisecond);

// The drawing and the table alone, from a stored series (every redraw of a
// chart window at a new size).
void BM_DibujoGrafica(benchmark::State &state)
{
    // Argument 1 chooses the flat series, and any other value the pipe series.
    const Grafica::EntradaGrafica e = state.range(0) == 1 ? EntradaSeriePlana() : EntradaSerieTuberia();
    // Computed once, outside the loop, so each pass times only the ranges, the table and the
    // drawing.
    const Grafica::ResultadoSerie r =
        Grafica::CalcularSerie(e, Grafica::CalculoDelProducto(e, Grafica::PerdidaCalor, FuenteBaseDatos()));
    for (auto _ : state) {
        const Grafica::RangosGrafica g = Grafica::CalcularRangos(r.Serie);
        benchmark::DoNotOptimize(Grafica::TablaGrafica(r.Serie, Grafica::PerdidaCalor, g.yMax));
        benchmark::DoNotOptimize(Grafica::DibujarGrafica(r.Serie, Grafica::PerdidaCalor,
                                                         Grafica::Titulo(2, e.TipoAnalisis), Grafica::EtiquetaX(2),
                                                         QSize(690, 330)));
    }
}
BENCHMARK(BM_DibujoGrafica)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

// The chart's drawing needs the application's fonts: an offscreen one.
int main(int argc, char **argv)
{
    // Takes the benchmark's own flags out of argc and argv; any argument left over makes the
    // program exit with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Falls back to offscreen only when no platform has been chosen, so a display can still be
    // used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created after the benchmark flags have been removed and before any benchmark draws.
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
