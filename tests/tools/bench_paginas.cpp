// Time of the page engine: laying out a long report, a report of ten pages,
// and drawing one page into an image at 96 dots per inch (the preview).
#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "platform/GridModel.h"
#include "reports/DisposicionPagina.h"
#include "reports/InformeTecnico.h"
#include "reports/RenderizadorPagina.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The technical report of a hot flat surface with the whole header: the
// longest technical report (three orientations, two thicknesses each).
GridModel &InformeLargo()
{
    static GridModel g;
    static GridModel resultados;
    static bool lleno = false;
    if (!lleno) {
        DatosPlanaCaliente d;
        d.TI = 600;
        d.TS = 120;
        d.TA = 80;
        d.EM = 0.9;
        d.EM1 = 0.8;
        d.TipoAnalisis = 1;
        d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
        LlenarGrillaResultadosPlana(resultados, CalcularPlanaCaliente(d).Registro, d.unitTemp, d.TipoAnalisis);
        InformeTecnico::Datos datos;
        datos.TipoResultados = QStringLiteral("2");
        datos.TipoAnalisis = 1;
        datos.Valores.MaterialSA = QStringLiteral("ALUMINIO");
        datos.Valores.MaterialSD = QStringLiteral("ACERO");
        datos.Valores.TS = 120;
        datos.Valores.unitTS = QStringLiteral("°F");
        datos.Resultados = &resultados;
        datos.Vendedor = QStringLiteral("Aislamientos del Norte");
        datos.Comprador = QStringLiteral("Refinería Ejemplo S.A.");
        datos.Trabajo = QStringLiteral("Horno 3");
        datos.Fecha = QDateTime(QDate(2026, 12, 13), QTime(10, 0));
        InformeTecnico::Llenar(g, datos);
        lleno = true;
    }
    return g;
}

// Ten pages of plain rows in three columns.
GridModel &InformeDiezPaginas()
{
    static GridModel g;
    if (g.Rows() < 100) {
        g.setRows(560);
        g.setCols(3);
        for (int r = 0; r < g.Rows(); ++r) {
            g.setTextMatrix(r, 0, QStringLiteral("Renglón número %1 del informe").arg(r));
            g.setTextMatrix(r, 1, QStringLiteral("BTU/pie² h"));
            g.setTextMatrix(r, 2, QString::number(r * 1.25, 'f', 2));
        }
    }
    return g;
}

void BM_DisponerInformeLargo(benchmark::State &state)
{
    const OpcionesDisposicion o;
    benchmark::DoNotOptimize(InformeLargo());
    int paginas = 0;
    for (auto _ : state)
        paginas = static_cast<int>(DisponerInforme(InformeLargo(), QStringLiteral("x"), o).paginas.size());
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_DisponerInformeLargo)->Unit(benchmark::kMillisecond);

void BM_DisponerDiezPaginas(benchmark::State &state)
{
    const OpcionesDisposicion o;
    int paginas = 0;
    for (auto _ : state)
        paginas = static_cast<int>(DisponerInforme(InformeDiezPaginas(), QStringLiteral("x"), o).paginas.size());
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_DisponerDiezPaginas)->Unit(benchmark::kMillisecond);

// The same with a measurer that has measured nothing yet (the first layout
// of a report).
void BM_DisponerDiezPaginasEnFrio(benchmark::State &state)
{
    for (auto _ : state) {
        const MedidorReferencia medidor;
        OpcionesDisposicion o;
        o.medidor = &medidor;
        benchmark::DoNotOptimize(DisponerInforme(InformeDiezPaginas(), QStringLiteral("x"), o));
    }
}
BENCHMARK(BM_DisponerDiezPaginasEnFrio)->Unit(benchmark::kMillisecond);

void BM_PaginaAImagen96(benchmark::State &state)
{
    const OpcionesDisposicion o;
    const DocumentoPaginas d = DisponerInforme(InformeLargo(), QStringLiteral("x"), o);
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderizarPagina(d.paginas.first(), 96));
}
BENCHMARK(BM_PaginaAImagen96)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
