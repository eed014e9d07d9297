// The series of a chart against thickness: the points computed, the ranges
// of the scale, where the curve ends and the data table.
#include "reports/SerieGrafica.h"

#include "runtime/ErrorEjecucion.h"
#include "units/classUnidades.h"

#include <gtest/gtest.h>

using namespace Grafica;

namespace {

// NumeroPuntos is one less than the count, so the indexes run 0..N; four values give N = 3. Index
// 0 holds the design point.
SerieGrafica Serie(std::vector<double> x, std::vector<double> y)
{
    SerieGrafica s;
    s.NumeroPuntos = static_cast<int>(x.size()) - 1;
    s.ValoresX = std::move(x);
    s.ValoresY = std::move(y);
    return s;
}

// Only the three temperatures vary; TipoAnalisis, V, EM and EM1 are fixed for every test.
EntradaGrafica Entrada(double ti, double ts, double ta)
{
    EntradaGrafica e;
    e.TipoAnalisis = 4;
    e.TI = ti;
    e.TS = ts;
    e.TA = ta;
    e.V = 5;
    e.EM = 0.9;
    e.EM1 = 0.8;
    return e;
}

}  // namespace

TEST(SerieGrafica, NumeroDePuntosUnoPorGradoDesdeElAmbiente)
{
    struct Caso {
        double ti, ta;
        int n;
    } casos[] = {
        {100.5, 100, 1},   // less than one degree: the design point and TS = TA
        {110, 100, 11},
        {110.99, 100, 11},
        {1400, 80, 1321},
        {-10, -40, 31},
    };
    // The cases fit whole degrees from TA to TI plus one: 110.99 − 100 = 10.99 gives 10 whole
    // degrees, so 11 points, and −10 − (−40) = 30 gives 31.
    for (const Caso &c : casos)
        EXPECT_EQ(NumeroPuntos(c.ti, c.ta), c.n) << c.ti << " " << c.ta;
    // More points than the table's counters hold: refused before computing.
    try {
        // 40000 − 0 would give 40001 points, and an ErrorEjecucion numbered 6 is raised before any
        // computing.
        NumeroPuntos(40000, 0);
        FAIL();
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(SerieGrafica, PuntosDesdeElDisenoLuegoCadaGradoDesdeElAmbiente)
{
    std::vector<double> temperaturas;
    // The callback records each surface temperature asked for and returns x = 1000 − ts and y =
    // 2·ts, so the output shows the order of the calls.
    const CalculoPunto registrar = [&](double ts, double &x, double &y, QString &) {
        temperaturas.push_back(ts);
        x = 1000 - ts;
        y = ts * 2;
        return true;
    };
    // TI 103.7, TS 90 and TA 100 give the design point 90 first, then the whole degrees 100 to
    // 103. 104 would pass 103.7, so N = 4.
    const ResultadoSerie r = CalcularSerie(Entrada(103.7, 90, 100), registrar);
    EXPECT_EQ(r.estado, ResultadoSerie::Completa);
    ASSERT_EQ(r.Serie.NumeroPuntos, 4);
    EXPECT_EQ(temperaturas, (std::vector<double>{90, 100, 101, 102, 103}));
    EXPECT_EQ(r.Serie.ValoresX, (std::vector<double>{910, 900, 899, 898, 897}));
    EXPECT_EQ(r.Serie.ValoresY, (std::vector<double>{180, 200, 202, 204, 206}));
}

TEST(SerieGrafica, UnPuntoFallidoDetieneLaSerieYElLlamadorPuedeInterrumpirla)
{
    int llamadas = 0;
    // The third call fails. The series stops there, with its text carried in r.Error.
    const CalculoPunto fallaEnElTercero = [&](double, double &x, double &, QString &error) {
        if (++llamadas == 3) {
            error = QStringLiteral("No se encontró un diámetro de 30 plg en la Base de Datos.");
            return false;
        }
        x = 1;
        return true;
    };
    ResultadoSerie r = CalcularSerie(Entrada(110, 90, 100), fallaEnElTercero);
    EXPECT_EQ(r.estado, ResultadoSerie::Fallida);
    EXPECT_EQ(llamadas, 3);
    EXPECT_EQ(r.Error, QStringLiteral("No se encontró un diámetro de 30 plg en la Base de Datos."));

    llamadas = 0;
    std::vector<int> avisos;
    // The notice runs before each point with its index, and returning false at i = 5 interrupts.
    // That is why there are six notices but only five computations.
    r = CalcularSerie(Entrada(110, 90, 100),
                      [&](double, double &, double &, QString &) {
                          ++llamadas;
                          return true;
                      },
                      [&](int i) {
                          avisos.push_back(i);
                          return i < 5;
                      });
    EXPECT_EQ(r.estado, ResultadoSerie::Interrumpida);
    EXPECT_EQ(llamadas, 5);
    EXPECT_EQ(avisos, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

// The hot flat calculation itself, against the independent working in
// fixtures/serie_grafica_referencia.py (200 °F interior, 110 °F design
// surface, 80 °F ambient, 5 mi/h, emissivities 0.9 and 0.8, product 4).
TEST(SerieGrafica, SerieDeUnaSuperficiePlanaCaliente)
{
    const EntradaGrafica e = Entrada(200, 110, 80);

    // TemperaturaSuperficie is the kind that ends its curve at the first zero thickness;
    // PerdidaCalor ends at the largest value.
    const ResultadoSerie t = CalcularSerie(e, TemperaturaSuperficie);
    ASSERT_EQ(t.estado, ResultadoSerie::Completa);
    const SerieGrafica &s1 = t.Serie;
    // 200 − 80 = 120 whole degrees, plus one, gives 121 points.
    ASSERT_EQ(s1.NumeroPuntos, 121);
    const double x1[] = {0.5, 5936, 26.5, 12.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(s1.ValoresX[i], x1[i]) << i;
    EXPECT_DOUBLE_EQ(s1.ValoresY[0], 110);
    EXPECT_DOUBLE_EQ(s1.ValoresY[121], 200);
    const RangosGrafica g1 = CalcularRangos(s1);
    // The scale skips the first k points. The cases fit n × 0.02 rounded to nearest with halves to
    // even: 121 gives 2.42, so 2; 25 gives 0.5, so 0; 75 gives 1.5, so 2.
    EXPECT_EQ(g1.k, 2);
    EXPECT_DOUBLE_EQ(g1.xA, 0);
    EXPECT_DOUBLE_EQ(g1.xB, 26.5);
    EXPECT_DOUBLE_EQ(g1.yMin, 80);
    EXPECT_DOUBLE_EQ(g1.yMax, 200);
    // xB is x[k] = 26.5 and xA is x[N] = 0, so dx = (26.5 − 0) × 0.1 = 2.65; dy = (200 − 80) × 0.1
    // = 12.
    EXPECT_DOUBLE_EQ(g1.dx, 2.65);
    EXPECT_DOUBLE_EQ(g1.dy, 12);
    // Index i ≥ 1 holds 80 + i − 1 degrees, so index 49, the first zero thickness, holds 128.
    EXPECT_EQ(FinCurva(s1, TemperaturaSuperficie, g1.yMax), 49);
    const std::vector<FilaTabla> filas1 = TablaGrafica(s1, TemperaturaSuperficie, g1.yMax);
    // Each row is the mean over a run of equal thicknesses. 88.5 comes from 88 and 89 at 2.5, and
    // 115 from 103 to 127 at 0.5. The last row, 128 at 0, is point 49.
    const FilaTabla esperadas1[] = {{80, 5936}, {81, 26.5}, {82, 12.5}, {83, 8},   {84, 6},     {85, 4.5}, {86, 3.5},
                                    {87, 3},    {88.5, 2.5}, {90.5, 2}, {93.5, 1.5}, {99, 1}, {115, 0.5}, {128, 0}};
    ASSERT_EQ(filas1.size(), std::size(esperadas1));
    for (std::size_t i = 0; i < filas1.size(); ++i) {
        EXPECT_DOUBLE_EQ(filas1[i].Valor, esperadas1[i].Valor) << i;
        EXPECT_DOUBLE_EQ(filas1[i].Espesor, esperadas1[i].Espesor) << i;
    }

    const ResultadoSerie q = CalcularSerie(e, PerdidaCalor);
    ASSERT_EQ(q.estado, ResultadoSerie::Completa);
    const SerieGrafica &s2 = q.Serie;
    // Both kinds use the same surface temperatures, so their thicknesses match and only the values
    // differ.
    EXPECT_EQ(s2.ValoresX, s1.ValoresX);
    EXPECT_NEAR(s2.ValoresY[0], 57.501622869394922, 1e-9);
    EXPECT_NEAR(s2.ValoresY[1], 0.011443106903671339, 1e-12);
    const RangosGrafica g2 = CalcularRangos(s2);
    // The largest loss, 60.10 at thickness 0.5, exceeds the design point's 57.50, so yMax comes
    // from the series.
    EXPECT_NEAR(g2.yMax, 60.09890694860772, 1e-9);
    EXPECT_NEAR(g2.yMin, 0.0048839497682297995, 1e-12);
    // The curve and the table end at the largest loss (thickness 0.5).
    EXPECT_EQ(FinCurva(s2, PerdidaCalor, g2.yMax), 24);
    const std::vector<FilaTabla> filas2 = TablaGrafica(s2, PerdidaCalor, g2.yMax);
    const FilaTabla esperadas2[] = {
        {0.011443106903671339, 5936}, {1.2924195307686004, 26.5}, {2.7064610283703736, 12.5},
        {4.204593917379027, 8},       {5.596775341553073, 6},     {7.4057928778482545, 4.5},
        {9.4800469957429137, 3.5},    {10.992154889727487, 3},    {13.07821301222209, 2.5},
        {16.161207620887023, 2},      {21.194343335124003, 1.5},  {30.777244597860069, 1},
        {60.09890694860772, 0.5}};
    ASSERT_EQ(filas2.size(), std::size(esperadas2));
    for (std::size_t i = 0; i < filas2.size(); ++i) {
        EXPECT_NEAR(filas2[i].Valor, esperadas2[i].Valor, 1e-9) << i;
        EXPECT_DOUBLE_EQ(filas2[i].Espesor, esperadas2[i].Espesor) << i;
    }
}

TEST(SerieGrafica, ElRangoDeEspesoresSaltaElPrimeroDosPorCiento)
{
    struct Caso {
        int n, k;
    } casos[] = {{1, 0}, {10, 0}, {25, 0}, {50, 1}, {75, 2}, {100, 2}, {1321, 26}};
    for (const Caso &c : casos) {
        // Each point gets its own thickness, so xB = x[k] and xA = x[N] can be read directly from
        // the index.
        std::vector<double> x(c.n + 1), y(c.n + 1);
        for (int i = 0; i <= c.n; ++i) {
            x[i] = 1000 + i;  // every point its own thickness
            y[i] = i;
        }
        const RangosGrafica g = CalcularRangos(Serie(x, y));
        EXPECT_EQ(g.k, c.k) << c.n;
        EXPECT_DOUBLE_EQ(g.xB, 1000 + c.k) << c.n;
        EXPECT_DOUBLE_EQ(g.xA, 1000 + c.n) << c.n;
    }
}

TEST(SerieGrafica, RangosYMargenes)
{
    // The design point's value counts for the extremes; xB of 0 becomes 1
    // while dx keeps (xB − xA)·0.1.
    RangosGrafica g = CalcularRangos(Serie({0, 0, 0, 0}, {300, 80, 81, 82}));
    // Here N = 3, so k = 0 and xB = x[0] = 0, which becomes 1. dx = (0 − 0) × 0.1 stays 0, and dy
    // = (300 − 80) × 0.1 = 22.
    EXPECT_DOUBLE_EQ(g.yMin, 80);
    EXPECT_DOUBLE_EQ(g.yMax, 300);
    EXPECT_DOUBLE_EQ(g.dy, 22);
    EXPECT_DOUBLE_EQ(g.xB, 1);
    EXPECT_DOUBLE_EQ(g.dx, 0);

    // Degenerate series get a margin of a tenth of their value (at least
    // 0.1), never an empty scale.
    g = CalcularRangos(Serie({2, 2}, {80, 80}));
    // Thickness 2 gives a margin of 0.2 and value 80 gives 8, a tenth of each.
    EXPECT_DOUBLE_EQ(g.dx, 0.2);
    EXPECT_DOUBLE_EQ(g.dy, 8);
    g = CalcularRangos(Serie({0.5, 0.5, 0.5}, {0, 0, 0}));
    // A tenth of 0.5 is 0.05, which is raised to 0.1; value 0 gives 0.1 as well.
    EXPECT_DOUBLE_EQ(g.dx, 0.1);
    EXPECT_DOUBLE_EQ(g.dy, 0.1);
    // These widths stay positive, so the drawn scale is never empty.
    EXPECT_GT(g.xB - g.xA + 3 * g.dx, 0);
    EXPECT_GT(g.yMax - g.yMin + 2 * g.dy, 0);
}

TEST(SerieGrafica, FinDeLaCurvaYFilasDeLaTabla)
{
    // Kind 1 ends at the first thickness 0; a run of equal thicknesses is one
    // row with the mean of its values; the design point is in no row.
    const SerieGrafica s = Serie({9, 4, 2, 2, 2, 1, 0, 0}, {500, 80, 81, 82, 86, 90, 95, 99});
    // x[0] = 9 is the design point; the first zero thickness after it is at index 6.
    EXPECT_EQ(FinCurva(s, TemperaturaSuperficie, 500), 6);
    std::vector<FilaTabla> filas = TablaGrafica(s, TemperaturaSuperficie, 500);
    ASSERT_EQ(filas.size(), 4u);
    EXPECT_DOUBLE_EQ(filas[0].Valor, 80);
    EXPECT_DOUBLE_EQ(filas[0].Espesor, 4);
    // The thickness-2 run holds 81, 82 and 86, whose mean is 83.
    EXPECT_DOUBLE_EQ(filas[1].Valor, 83);
    EXPECT_DOUBLE_EQ(filas[1].Espesor, 2);
    EXPECT_DOUBLE_EQ(filas[2].Valor, 90);
    EXPECT_DOUBLE_EQ(filas[3].Valor, 95);  // the point that completes the table
    EXPECT_DOUBLE_EQ(filas[3].Espesor, 0);

    // Kind 2 ends at the first value equal to the largest of the series; when
    // that is the design point's alone, curve and table run to point N.
    const SerieGrafica q = Serie({3, 3, 3, 1, 0}, {10, 4, 6, 12, 2});
    // The largest value, 12, first appears at index 3. The thickness-3 run of 4 and 6 gives the
    // row with 5.
    EXPECT_EQ(FinCurva(q, PerdidaCalor, 12), 3);
    filas = TablaGrafica(q, PerdidaCalor, 12);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_DOUBLE_EQ(filas[0].Valor, 5);
    EXPECT_DOUBLE_EQ(filas[1].Valor, 12);
    const SerieGrafica d = Serie({3, 3, 2, 1}, {50, 4, 6, 8});
    // Only the design point reaches 50, so the curve runs to N = 3 and the table gives one row
    // each for 3, 2 and 1.
    EXPECT_EQ(FinCurva(d, PerdidaCalor, 50), 3);
    EXPECT_EQ(TablaGrafica(d, PerdidaCalor, 50).size(), 3u);
}

TEST(SerieGrafica, TextosSegunLaClaseYElProducto)
{
    EXPECT_EQ(Titulo(1, 3), QStringLiteral("Temperatura Superficie (°F) vs Espesor (plg)"));
    EXPECT_EQ(Titulo(2, 7), QStringLiteral("Pérdida de Calor (BTU/pie² h) vs Espesor (plg)"));
    EXPECT_EQ(Titulo(2, 12), QStringLiteral("Pérdida de Calor (BTU/pie h) vs Espesor (plg)"));
    // Product 13 gives an empty title.
    EXPECT_EQ(Titulo(2, 13), QString());
    EXPECT_EQ(EtiquetaY(2, 8), QStringLiteral("Pérdida de Calor (BTU/pie h)"));
    EXPECT_EQ(EtiquetaX(1), QStringLiteral("Espesor (plg)"));
    EXPECT_EQ(FormatoTabla(1, 9), QStringLiteral("^ Temperatura Superficie (°F) |^ Espesor Recomendado (plg)"));
    EXPECT_EQ(FormatoTabla(2, 1), QStringLiteral("^ Pérdida de Calor (BTU/pie² h) |^ Espesor Recomendado (plg)"));
    EXPECT_EQ(FormatoTabla(2, 10), QStringLiteral("^ Pérdida de Calor (BTU/pie h) |^ Espesor Recomendado (plg)"));
    EXPECT_EQ(ClaveCaption(2, 9), QStringLiteral("Gráfica Pérdida de Calor (BTU/pie h) vs Espesor (plg) - Kestran ["));
}

TEST(SerieGrafica, EntradaLeidaDeLosTextosDeLaVentana)
{
    classUnidades unit;
    FuenteGrafica f;
    f.TipoAnalisis = 2;
    // Valor is indexed from 1; index 0 is unused.
    f.Valor = {QString(), QStringLiteral("200"), QStringLiteral("50"), QStringLiteral("25"), QStringLiteral("0"),
               QStringLiteral("17"), QStringLiteral("0.03"), QStringLiteral("1.5"), QStringLiteral("0.9 ")};
    f.Unidad = {QString(), QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("mi/h"),
                QString()};
    f.MaterialSA = QStringLiteral("LÁMINA DE ALUMINIO");
    const EntradaGrafica e = EntradaDesdeFuente(f, unit);
    // The °C inputs are converted to °F: 200 → 392, 50 → 122, 25 → 77.
    EXPECT_NEAR(e.TI, 392, 1e-9);
    EXPECT_NEAR(e.TS, 122, 1e-9);
    EXPECT_NEAR(e.TA, 77, 1e-9);
    // "17" at Valor[5] becomes IdSA, and "1.5" at Valor[7] becomes IdSD.
    EXPECT_EQ(e.IdSA, 17);
    EXPECT_EQ(e.IdSD, 2);  // codes to the nearest whole number, halves to even
    EXPECT_DOUBLE_EQ(e.EM, 0.03);
    // EM1 comes from "0.9 " at Valor[8], read despite its trailing blank.
    EXPECT_DOUBLE_EQ(e.EM1, 0.9);
    EXPECT_EQ(e.MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
}
