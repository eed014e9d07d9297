// The series of a hot pipe chart: the pipe row read once per series, a point
// that fails ending the series, and the points, ranges and table against the
// independent working in fixtures/serie_tuberia_referencia.py.
#include "reports/SerieGrafica.h"

#include <gtest/gtest.h>

using namespace Grafica;

namespace {

const QString kBase = QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db");

EntradaGrafica Tuberia(std::int32_t tipo, double ti, double ts, double ta, double v, double d, double em)
{
    EntradaGrafica e;
    e.TipoAnalisis = tipo;
    e.TI = ti;
    e.TS = ts;
    e.TA = ta;
    e.V = v;
    e.D = d;
    e.EM = em;
    e.IdSA = 5;
    e.MaterialSA = QStringLiteral("PINTURA");
    return e;
}

// The built database's pipe rows, counting the reads.
TablaTubos::FuenteTubos Contando(int &lecturas)
{
    return [&lecturas, base = TablaTubos::FuenteArchivo(kBase)](double D) {
        ++lecturas;
        return base(D);
    };
}

struct Punto {
    int i;
    double x, y;
};

void CompararPuntos(const SerieGrafica &s, std::initializer_list<Punto> puntos)
{
    for (const Punto &p : puntos) {
        EXPECT_DOUBLE_EQ(s.ValoresX.at(p.i), p.x) << "point " << p.i;
        EXPECT_NEAR(s.ValoresY.at(p.i), p.y, 1e-9 * std::max(1.0, std::fabs(p.y))) << "point " << p.i;
    }
}

}  // namespace

TEST(SerieGraficaTuberia, LaFilaDelTuboSeLeeUnaVezPorSerie)
{
    struct Caso {
        std::int32_t tipo;
        double d;
        int lecturas;
    } casos[] = {
        {8, 2, 1},    // below 14 plg: the table
        {12, 3, 1},   // ready-made sections: the table, the sections of the same row
        {12, 14, 1},  // sections read the table at any diameter
        {9, 16, 0},   // 14 plg and more: the whole part, no table
    };
    for (const Caso &c : casos) {
        int lecturas = 0;
        const EntradaGrafica e = Tuberia(c.tipo, 160, 110, 80, 2, c.d, 0.9);
        for (int kind : {TemperaturaSuperficie, PerdidaCalor}) {
            lecturas = 0;
            const ResultadoSerie r = CalcularSerie(e, CalculoDelProducto(e, kind, Contando(lecturas)));
            EXPECT_EQ(r.estado, ResultadoSerie::Completa) << c.tipo << " " << c.d << ": " << r.Error.toStdString();
            EXPECT_EQ(r.Serie.NumeroPuntos, 81);
            EXPECT_EQ(lecturas, c.lecturas) << c.tipo << " " << c.d << " kind " << kind;
        }
    }
}

TEST(SerieGraficaTuberia, UnPuntoQueFallaTerminaLaSerieConSuDescripcion)
{
    struct Caso {
        const char *que;
        EntradaGrafica entrada;
        int puntos;  // points asked for before the series ends
        QString error;
    } casos[] = {
        {"a diameter missing from the table", Tuberia(8, 400, 120, 80, 0, 2.25, 0.9), 1,
         QStringLiteral("No se encontró un diámetro de 2.25 plg en la Base de Datos.")},
        // At 0 °F ambient the first stepped point (TS = TA) divides by zero.
        {"the point at the ambient temperature", Tuberia(8, 300, 100, 0, 0, 2, 0.9), 2,
         QStringLiteral("División por cero")},
    };
    for (const Caso &c : casos) {
        int lecturas = 0;
        int puntos = 0;
        const ResultadoSerie r = CalcularSerie(c.entrada, CalculoDelProducto(c.entrada, PerdidaCalor, Contando(lecturas)),
                                               [&](int) { return ++puntos > 0; });
        EXPECT_EQ(r.estado, ResultadoSerie::Fallida) << c.que;
        EXPECT_EQ(r.Error, c.error) << c.que;
        EXPECT_EQ(puntos, c.puntos) << c.que;
        EXPECT_EQ(lecturas, 1) << c.que;
    }
}

// Mantas para Tubería on a 2 plg pipe, 400 °F inside, 120 °F design surface,
// 80 °F ambient, still air, emissivity 0.9:
//   serie_tuberia_referencia.py 400 120 80 0 2 0.9 8 2
TEST(SerieGraficaTuberia, SerieDeUnaTuberiaCaliente)
{
    const EntradaGrafica e = Tuberia(8, 400, 120, 80, 0, 2, 0.9);
    int lecturas = 0;
    const ResultadoSerie q = CalcularSerie(e, CalculoDelProducto(e, PerdidaCalor, Contando(lecturas)));
    ASSERT_EQ(q.estado, ResultadoSerie::Completa) << q.Error.toStdString();
    const SerieGrafica &s = q.Serie;
    ASSERT_EQ(s.NumeroPuntos, 321);
    CompararPuntos(s, {{0, 1, 82.724514754967146},
                       {1, 1531.5, 15.786137952253272},
                       {2, 25.5, 18.002374592114666},
                       {3, 14.5, 21.685084762723509},
                       {10, 4, 37.191965724995306},
                       {310, 1, 106.6601243545055},
                       {321, 1, 107.67623430125063}});
    const RangosGrafica g = CalcularRangos(s);
    EXPECT_EQ(g.k, 6);
    EXPECT_DOUBLE_EQ(g.xA, 1);
    EXPECT_DOUBLE_EQ(g.xB, 6.5);
    EXPECT_NEAR(g.yMin, 15.786137952253272, 1e-9);
    EXPECT_NEAR(g.yMax, 107.67623430125063, 1e-9);
    EXPECT_NEAR(g.dx, 0.55, 1e-12);
    // The loss grows to the last point: the curve runs to N.
    EXPECT_EQ(FinCurva(s, PerdidaCalor, g.yMax), 321);
    const std::vector<FilaTabla> filas = TablaGrafica(s, PerdidaCalor, g.yMax);
    const FilaTabla esperadas[] = {
        {15.786137952253272, 1531.5}, {18.002374592114666, 25.5}, {21.685084762723509, 14.5},
        {24.85604724034496, 10},      {27.166245650974115, 8},    {29.687983751000683, 6.5},
        {31.973409983494946, 5.5},    {33.406942452255272, 5},    {35.148364857350501, 4.5},
        {37.191965724995306, 4},      {39.811320167109614, 3.5},  {43.11711772110354, 3},
        {47.630259141639463, 2.5},    {54.060144302897655, 2},    {64.15795735341527, 1.5},
        {94.890954769016133, 1}};
    ASSERT_EQ(filas.size(), std::size(esperadas));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        EXPECT_NEAR(filas[i].Valor, esperadas[i].Valor, 1e-9 * esperadas[i].Valor) << i;
        EXPECT_DOUBLE_EQ(filas[i].Espesor, esperadas[i].Espesor) << i;
    }

    // Kind 1: the same thicknesses, the value is the surface temperature
    // each point was computed at.
    const ResultadoSerie t = CalcularSerie(e, CalculoDelProducto(e, TemperaturaSuperficie, Contando(lecturas)));
    ASSERT_EQ(t.estado, ResultadoSerie::Completa);
    EXPECT_EQ(t.Serie.ValoresX, s.ValoresX);
    EXPECT_DOUBLE_EQ(t.Serie.ValoresY[0], 120);
    for (int i = 1; i <= 321; ++i)
        ASSERT_DOUBLE_EQ(t.Serie.ValoresY[i], 80 + (i - 1)) << i;
    EXPECT_EQ(lecturas, 2);  // once per series
}

// Cañuelas (ready-made sections) on a 3 plg pipe, 500 °F inside, 130 °F
// design surface, 80 °F ambient, 2 mi/h, emissivity 0.9:
//   serie_tuberia_referencia.py 500 130 80 2 3 0.9 12 2
TEST(SerieGraficaTuberia, SerieConSeccionesPrefabricadas)
{
    const EntradaGrafica e = Tuberia(12, 500, 130, 80, 2, 3, 0.9);
    const ResultadoSerie q = CalcularSerie(e, CalculoDelProducto(e, PerdidaCalor, TablaTubos::FuenteArchivo(kBase)));
    ASSERT_EQ(q.estado, ResultadoSerie::Completa) << q.Error.toStdString();
    const SerieGrafica &s = q.Serie;
    ASSERT_EQ(s.NumeroPuntos, 421);
    CompararPuntos(s, {{0, 1, 196.03876298355706},
                       {1, 4, 37.193459926317736},
                       {2, 4, 37.647556288020098},
                       {200, 1, 226.14920807991726},
                       {421, 1, 277.1762071111699}});
    const RangosGrafica g = CalcularRangos(s);
    EXPECT_EQ(g.k, 8);
    EXPECT_DOUBLE_EQ(g.xB, 4);
    const std::vector<FilaTabla> filas = TablaGrafica(s, PerdidaCalor, g.yMax);
    ASSERT_EQ(filas.size(), 7u);
    EXPECT_NEAR(filas.front().Valor, 38.018237195878079, 1e-9);
    EXPECT_DOUBLE_EQ(filas.front().Espesor, 4);
    EXPECT_NEAR(filas.back().Valor, 234.65553216950104, 1e-9);
    EXPECT_DOUBLE_EQ(filas.back().Espesor, 1);
}
