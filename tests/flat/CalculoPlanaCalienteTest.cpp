// Hot flat heat-loss calculation and its results grid.
#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "platform/GridModel.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Estado.h"
#include "common/Cerca.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds a calculation input with all three temperature units set to °F, so the reference figures
// compare with no conversion. IdSA defaults to 0, and fields not set here, such as Graficar, TipoG
// and IdSD, keep whatever DatosPlanaCaliente gives them.
DatosPlanaCaliente Datos(double TI, double TS, double TA, double V, double EM, double EM1, int tipo,
                         std::int16_t IdSA = 0)
{
    DatosPlanaCaliente d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.V = V;
    d.EM = EM;
    d.EM1 = EM1;
    d.TipoAnalisis = tipo;
    d.IdSA = IdSA;
    d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    return d;
}

// Takes the input by value and returns a changed copy, so one reference input serves both normal
// and chart runs. The tests ask for kind 1 (temperature point) and kind 2 (loss point), and kinds
// 0 and 3 yield no point.
DatosPlanaCaliente EnGrafica(DatosPlanaCaliente d, int tipoG)
{
    d.Graficar = true;
    d.TipoG = tipoG;
    return d;
}

// Records worked out by tests/flat/fixtures/plana_caliente_referencia.py, an
// independent implementation of the heat-transfer equations: the 102 values
// of the record, the practical thickness and the vertical total loss at it.
struct Referencia {
    double TI, TS, TA, V, EM, EM1;
    int tipo;
    std::int16_t IdSA;
    // Six blocks of 17 values in Valores() order: facing up ideal then practical, vertical ideal
    // then practical, facing down ideal then practical. Within a block, item 1 holds TI, 5 the
    // finish code, 11 the thickness, 14 the total loss and 16 the efficiency. Item 17 is 0 in
    // every record here.
    std::array<double, 102> registro;
    // Equals item 11 of all three practical blocks in each record (2, 2.5 and 11). It is the X the
    // chart point must report.
    double espesorPractico;
    // Item 14 of block 4 (vertical, practical), the Y a kind 2 chart point must report.
    double perdidaVerticalPractica;
};

const Referencia kReferencias[] = {
    // TI, TS, TA, V, EM, EM1, product, finish code
    {500.0, 120.0, 80.0, 0.0, 0.9, 0.8, 1, 5,
     {{
         500, 120, 80, 0,
         5, 0.90000000000000002, 0.80000000000000004, 310,
         0.39107421632270872, 1.897783162779201, 1.9576551883962421, 43.964206905692208,
         31.947119605475837, 75.911326511168042, 1656.9830985846061, 95.418702425147757,
         0, 500, 119.27734375, 80,
         0, 5, 0.90000000000000002, 0.80000000000000004,
         309.638671875, 0.39080582684577575, 1.8940770717813791, 2,
         43.084462875661224, 31.221836261133614, 74.306299136794834, 1656.9830985846061,
         95.515699516501698, 0, 500, 123.388671875,
         80, 0, 5, 0.90000000000000002,
         0.80000000000000004, 311.6943359375, 0.39233520603485994, 1.7493462393969568,
         1.9466977541093751, 48.133603724252872, 27.768206252706875, 75.901809976959754,
         1528.8848485783865, 95.034856511152356, 0, 500,
         122.40234375, 80, 0, 5,
         0.90000000000000002, 0.80000000000000004, 311.201171875, 0.39196775552872704,
         1.7452585485114878, 2, 46.912503759150653, 26.975780625814764,
         73.888284384965417, 1528.8848485783865, 95.167789021116448, 0,
         500, 129.0234375, 80, 0,
         5, 0.90000000000000002, 0.80000000000000004, 314.51171875,
         0.3944410183275876, 1.5483263449215887, 1.9278013502530389, 55.229368645565884,
         20.67491115430105, 75.904279799866941, 1360.2147798726144, 94.419166176221296,
         0, 500, 127.5, 80,
         0, 5, 0.90000000000000002, 0.80000000000000004,
         313.75, 0.39387057029515682, 1.5443872361573256, 2,
         53.290704134853399, 19.869768897330481, 73.160473032183887, 1360.2147798726144,
         94.621129866642377, 0,
     }},
     2, 73.888284384965417},
    // TI, TS, TA, V, EM, EM1, product, finish code
    {600.0, 140.0, 70.0, 5.0, 0.3, 0.9, 4, 9,
     {{
         600, 106.83074951171875, 70, 5,
         9, 0.29999999999999999, 0.90000000000000002, 353.41537475585938,
         0.45697165055812067, 2.4755389954962386, 2.4717521447700181, 12.670956911480539,
         78.504999738133264, 91.175956649613809, 3997.7185087421244, 97.719110505091322,
         0, 600, 106.4910888671875, 70,
         5, 9, 0.29999999999999999, 0.90000000000000002,
         353.24554443359375, 0.45680094563616841, 2.471127546846696, 2.5,
         12.542183698573012, 77.593909339460907, 90.13609303803392, 3997.7185087421244,
         97.745070185333773, 0, 600, 113.4893798828125,
         70, 5, 9, 0.29999999999999999,
         0.90000000000000002, 356.74468994140625, 0.46033102423686867, 2.0965200363496574,
         2.4562939468825467, 15.242573670046268, 75.933782622691851, 91.17635629273812,
         3535.2664420952965, 97.420744857695198, 0, 600,
         112.8741455078125, 70, 5, 9,
         0.29999999999999999, 0.90000000000000002, 356.43707275390625, 0.4600195970121701,
         2.0906533447937479, 2.5, 15.001172840976007, 74.583924116244987,
         89.585096957220998, 3535.2664420952965, 97.466036173183895, 0,
         600, 128.19091796875, 70, 5,
         9, 0.29999999999999999, 0.90000000000000002, 364.095458984375,
         0.46783587524213721, 1.5668528285010523, 2.420897512709292, 21.246498537720203,
         69.930105874688451, 91.176604412408651, 2926.3446039697992, 96.884046349899393,
         0, 600, 126.6912841796875, 70,
         5, 9, 0.29999999999999999, 0.90000000000000002,
         363.34564208984375, 0.46706477068806684, 1.5597870467607828, 2.5,
         20.613034525740265, 67.672884737609053, 88.285919263349314, 2926.3446039697992,
         96.98286777927872, 0,
     }},
     2.5, 89.585096957220998},
    // TI, TS, TA, V, EM, EM1, product, finish code
    {1200.0, 150.0, 90.0, 10.0, 0.1, 0.95, 3, 12,
     {{
         1200, 112.8662109375, 90, 10,
         12, 0.10000000000000001, 0.94999999999999996, 656.43310546875,
         0.62638849243878736, 2.6760642750658326, 11.128484339386484, 2.8115721478718547,
         58.379878048091491, 61.191450195963348, 19430.100580464004, 99.685062176061521,
         0, 1200, 113.07769775390625, 90,
         10, 12, 0.10000000000000001, 0.94999999999999996,
         656.53884887695312, 0.62648785499985549, 2.6824151294428438, 11,
         2.8392022677387136, 59.062276978222833, 61.901479245961546, 19430.100580464004,
         99.681390272699403, 0, 1200, 117.48046875,
         90, 10, 12, 0.10000000000000001,
         0.94999999999999996, 658.740234375, 0.62855998620476472, 2.2264627371411541,
         11.120976010933003, 3.4214009613543261, 57.762838709692609, 61.184239671046939,
         17913.353596027267, 99.658395980243796, 0, 1200,
         117.7239990234375, 90, 10, 12,
         0.10000000000000001, 0.94999999999999996, 658.86199951171875, 0.62867480172882573,
         2.2310819450705899, 11, 3.4539956040783784, 58.409369728897225,
         61.863365332975604, 17913.353596027267, 99.654687032532692, 0,
         1200, 128.4136962890625, 90, 10,
         12, 0.10000000000000001, 0.94999999999999996, 664.20684814453125,
         0.63373531787411908, 1.5928185834453437, 11.098969364614968, 4.9258897748468309,
         56.260159533197353, 61.186049308044183, 15916.216101472924, 99.615532136740043,
         0, 1200, 128.68927001953125, 90,
         10, 12, 0.10000000000000001, 0.94999999999999996,
         664.34463500976562, 0.6338663120148641, 1.5956215933956559, 11,
         4.9649122370272547, 56.769116780288272, 61.734029017315528, 15916.216101472924,
         99.612115386264364, 0,
     }},
     11, 61.863365332975604},
};

DatosPlanaCaliente Datos(const Referencia &r)
{
    return Datos(r.TI, r.TS, r.TA, r.V, r.EM, r.EM1, r.tipo, r.IdSA);
}

// Relative agreement for large values, absolute near zero.
using prueba::Cerca;

// Returns a reference into the result, so the result must outlive it; every caller here keeps the
// result in a local const.
const BloqueResultadosPlana &Bloque(const ResultadoPlanaCaliente &r, RegistroResultadosPlana::Indice i)
{
    return r.Registro.Bloque[i];
}

}  // namespace

TEST(CalculoPlanaCaliente, ReproduceLosRegistrosDeReferencia)
{
    for (const Referencia &ref : kReferencias) {
        // Valores() is indexed from 0, while Elemento takes positions 1 to 102.
        const auto valores = CalcularPlanaCaliente(Datos(ref)).Registro.Valores();
        // The message names the case by its TS and the 1-based element n + 1, which is item n % 17
        // + 1 of block n / 17 + 1.
        for (int n = 0; n < 102; ++n)
            Cerca(valores[n], ref.registro[n], "TS " + std::to_string(ref.TS) + ", element " + std::to_string(n + 1));
    }
}

// Elemento takes the 1-based position 17·(block − 1) + item, so 17·3 + 14 = 65 is Qt of block 4.
// Valores() is 0-based and needs the extra − 1. Positions 0 and 103 fall outside and must throw.
TEST(CalculoPlanaCaliente, RegistroOrdenadoPorBloquesDeDiecisieteElementos)
{
    RegistroResultadosPlana r;
    r.Bloque[RegistroResultadosPlana::VerticalPractico].Qt = 7.5;  // block 4, item 14
    r.Bloque[RegistroResultadosPlana::AbajoPractico].Ef = 9.5;     // block 6, item 16
    EXPECT_EQ(r.Elemento(17 * 3 + 14), 7.5);
    EXPECT_EQ(r.Valores()[17 * 5 + 16 - 1], 9.5);
    EXPECT_THROW(r.Elemento(0), ErrorEjecucion);
    EXPECT_THROW(r.Elemento(103), ErrorEjecucion);
}

TEST(CalculoPlanaCaliente, OrientacionesYViento)
{
    // Still air: the upward face reaches the design temperature itself; the
    // other faces lose heat less easily, so their surfaces run hotter.
    const auto quieto = CalcularPlanaCaliente(Datos(500, 120, 80, 0, 0.9, 0.8, 1));
    const double arriba = Bloque(quieto, RegistroResultadosPlana::ArribaIdeal).TS;
    EXPECT_NEAR(arriba, 120, 0.01);
    EXPECT_GT(Bloque(quieto, RegistroResultadosPlana::VerticalIdeal).TS, arriba);
    EXPECT_GT(Bloque(quieto, RegistroResultadosPlana::AbajoIdeal).TS,
              Bloque(quieto, RegistroResultadosPlana::VerticalIdeal).TS);
    // Wind cools the upward face below the design temperature.
    const auto viento = CalcularPlanaCaliente(Datos(500, 120, 80, 10, 0.9, 0.8, 1));
    EXPECT_LT(Bloque(viento, RegistroResultadosPlana::ArribaIdeal).TS, 120 - 1);
    // Every orientation's ideal loss matches the same target flux.
    for (auto i : {RegistroResultadosPlana::ArribaIdeal, RegistroResultadosPlana::VerticalIdeal,
                   RegistroResultadosPlana::AbajoIdeal})
        EXPECT_NEAR(Bloque(viento, i).Qt, Bloque(viento, RegistroResultadosPlana::ArribaIdeal).Qt, 0.02);
}

// The cases keep the whole part and round the fraction to half an inch. Below 0.25 it drops, below
// 0.75 it becomes .5, and from 0.75 it adds one: 2.24 → 2, 2.25 → 2.5, 2.74 → 2.5, 2.75 → 3. The
// bounds are exact, so 0.2499 goes down while 0.25 goes up.
TEST(CalculoPlanaCaliente, EspesorPracticoEnMediasPulgadas)
{
    const struct {
        double ideal, practico;
    } casos[] = {
        {2.24, 2}, {2.25, 2.5}, {2.74, 2.5}, {2.75, 3}, {3.0, 3}, {0.2499, 0}, {0.24, 0}, {0.25, 0.5}, {0.0, 0},
        {-0.3, -0.5},  // no lower bound: Int(-0.3) is -1, the fraction 0.7
    };
    for (const auto &c : casos)
        EXPECT_EQ(EspesorPracticoPlana(c.ideal), c.practico) << c.ideal;
}

TEST(CalculoPlanaCaliente, TemperaturaDeDisenoIgualAlAmbiente)
{
    // No heat is to pass: every ideal surface sits just above the ambient,
    // with a loss below the tolerance and a very large thickness.
    const auto r = CalcularPlanaCaliente(Datos(300, 80, 80, 0, 0.9, 0.8, 1));
    // With TS equal to TA at 80, each ideal surface must fall strictly between 80 and 80.1.
    for (auto i : {RegistroResultadosPlana::ArribaIdeal, RegistroResultadosPlana::VerticalIdeal,
                   RegistroResultadosPlana::AbajoIdeal}) {
        EXPECT_GT(Bloque(r, i).TS, 80);
        EXPECT_LT(Bloque(r, i).TS, 80.1);
        EXPECT_LT(Bloque(r, i).Qt, 0.01);
        // With almost no flux to carry, the thickness must pass 1000.
        EXPECT_GT(Bloque(r, i).E, 1000);
    }
}

TEST(CalculoPlanaCaliente, EmisividadDesnudaSoloCambiaLaSuperficieDesnuda)
{
    // The second reference input; the copy differs only in EM1 and IdSD.
    DatosPlanaCaliente a = Datos(600, 140, 70, 5, 0.3, 0.9, 4, 9);
    DatosPlanaCaliente b = a;
    b.EM1 = 0.2;
    b.IdSD = 3;  // the bare finish's code plays no part
    const auto va = CalcularPlanaCaliente(a).Registro.Valores();
    const auto vb = CalcularPlanaCaliente(b).Registro.Valores();
    for (int n = 1; n <= 102; ++n) {
        // Items 7, 15 and 16 are Ed, Qdt and Ef (grid rows 9, 17 and 18 of each block). Every
        // other value of all six blocks must stay exactly equal.
        const int item = (n - 1) % 17 + 1;
        if (item == 7 || item == 15 || item == 16)
            EXPECT_NE(va[n - 1], vb[n - 1]) << n;
        else
            EXPECT_EQ(va[n - 1], vb[n - 1]) << n;
    }
}

// In chart mode Retorno carries a single point. X is the practical thickness; Y is the given TS
// for kind 1 and the vertical practical total loss for kind 2.
TEST(CalculoPlanaCaliente, ModoGraficaDevuelveElPuntoDelTipoPedido)
{
    for (const Referencia &ref : kReferencias) {
        const auto temperatura = CalcularPlanaCaliente(EnGrafica(Datos(ref), 1));
        ASSERT_TRUE(temperatura.Retorno);
        EXPECT_EQ(temperatura.Retorno->RetornoX, ref.espesorPractico);
        EXPECT_EQ(temperatura.Retorno->RetornoY, ref.TS);  // the design temperature as given

        const auto perdida = CalcularPlanaCaliente(EnGrafica(Datos(ref), 2));
        ASSERT_TRUE(perdida.Retorno);
        EXPECT_EQ(perdida.Retorno->RetornoX, ref.espesorPractico);
        // The kind 2 Y is computed, so it is compared with tolerance, while X and the kind 1 Y
        // must match exactly.
        Cerca(perdida.Retorno->RetornoY, ref.perdidaVerticalPractica, "vertical loss");
    }
    // Any other chart kind gives no point; normal mode neither.
    EXPECT_FALSE(CalcularPlanaCaliente(EnGrafica(Datos(kReferencias[0]), 0)).Retorno);
    EXPECT_FALSE(CalcularPlanaCaliente(EnGrafica(Datos(kReferencias[0]), 3)).Retorno);
    EXPECT_FALSE(CalcularPlanaCaliente(Datos(kReferencias[0])).Retorno);
}

namespace {

// A failing input, paired with what each mode must do with it.
struct CasoFallido {
    const char *que;
    DatosPlanaCaliente datos;
    int error;            // the error of normal mode
    bool espesorCero;     // chart mode: the point lies at thickness 0
};

// Every case throws in normal mode. ModoGraficaIgnoraLosFallos runs the same inputs in chart mode,
// where none may throw.
std::vector<CasoFallido> CasosFallidos()
{
    return {
        // The smallest ideal thickness is under 0.25 inch: practical 0.
        {"espesor practico 0", Datos(200, 195, 80, 0, 0.9, 0.8, 1), ErrorEjecucion::DivisionPorCero, true},
        // A product without conductivity law: conductivity 0, thickness 0.
        {"producto desconocido", Datos(300, 100, 80, 0, 0.9, 0.8, 0), ErrorEjecucion::DivisionPorCero, true},
        // Surface colder than the air: fractional power of a negative number.
        {"superficie bajo el ambiente", Datos(300, 50, 80, 0, 0.9, 0.8, 1), ErrorEjecucion::LlamadaNoValida, false},
        {"velocidad negativa", Datos(300, 100, 80, -1, 0.9, 0.8, 1), ErrorEjecucion::LlamadaNoValida, false},
        // The conductivity law overflows at such a mean temperature.
        {"desbordamiento", Datos(1e9, 1e8, 80, 0, 0.9, 0.8, 1), ErrorEjecucion::Desbordamiento, false},
        // 2·TS lies below the design temperature's own surface: no solution.
        {"sin solucion", Datos(100, -10, -100, 0, 0.9, 0.8, 1), ErrorBusquedaSinSolucionPlana, true},
        // So far from 0 °F that the interval stops shrinking before the flux
        // is matched: the search must still end.
        {"intervalo que no se achica", Datos(2e7, 1e7, 80, 5, 0.9, 0.8, 1), ErrorBusquedaSinSolucionPlana, false},
    };
}

}  // namespace

TEST(CalculoPlanaCaliente, FallosEnModoNormal)
{
    for (const CasoFallido &c : CasosFallidos()) {
        try {
            CalcularPlanaCaliente(c.datos);
            // ADD_FAILURE rather than FAIL lets the loop go on to the remaining cases. An
            // exception that is not ErrorEjecucion escapes the catch and fails the test.
            ADD_FAILURE() << c.que << ": no error";
        } catch (const ErrorEjecucion &e) {
            // Each case must carry the error code expected for normal mode and a non-empty
            // description.
            EXPECT_EQ(e.Number(), c.error) << c.que;
            EXPECT_FALSE(e.Description().isEmpty()) << c.que;
        }
    }
}

// Checks the whole message of ErrorBusquedaSinSolucionPlana. It names the search interval, from TA
// up to twice TS, and the facing-up ideal block.
TEST(CalculoPlanaCaliente, BusquedaSinSolucionLoDiceEnSuMensaje)
{
    try {
        CalcularPlanaCaliente(Datos(100, -10, -100, 0, 0.9, 0.8, 1));
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Description(),
                  QStringLiteral("No se encontró una temperatura de superficie que dé la pérdida de calor buscada "
                                 "entre la temperatura ambiente y el doble de la temperatura de superficie de "
                                 "diseño (superficie plana horizontal cara hacia arriba, espesor ideal)."));
    }
}

TEST(CalculoPlanaCaliente, ModoGraficaIgnoraLosFallos)
{
    for (const CasoFallido &c : CasosFallidos()) {
        for (int tipoG : {1, 2}) {
            // r is declared outside ASSERT_NO_THROW because the macro runs its statement in a
            // scope of its own.
            ResultadoPlanaCaliente r;
            ASSERT_NO_THROW(r = CalcularPlanaCaliente(EnGrafica(c.datos, tipoG))) << c.que;
            ASSERT_TRUE(r.Retorno) << c.que;
            EXPECT_TRUE(std::isfinite(r.Retorno->RetornoX)) << c.que;
            EXPECT_TRUE(std::isfinite(r.Retorno->RetornoY)) << c.que;
            if (c.espesorCero)
                EXPECT_EQ(r.Retorno->RetornoX, 0.0) << c.que;
            if (tipoG == 1)
                EXPECT_EQ(r.Retorno->RetornoY, c.datos.TS) << c.que;
        }
    }
}

TEST(CalculoPlanaCaliente, ModoGraficaConEspesorPracticoCero)
{
    // The practical flux divides by a zero thickness: it stays 0, so the
    // practical surfaces settle just above the ambient with almost no loss.
    const auto r = CalcularPlanaCaliente(EnGrafica(Datos(200, 195, 80, 0, 0.9, 0.8, 1), 2));
    // For kind 2, Y is the vertical practical loss; with X at 0 it must be non-negative and under
    // 0.01.
    ASSERT_TRUE(r.Retorno);
    EXPECT_EQ(r.Retorno->RetornoX, 0.0);
    EXPECT_GE(r.Retorno->RetornoY, 0.0);
    EXPECT_LT(r.Retorno->RetornoY, 0.01);
}

TEST(CalculoPlanaCaliente, ModoGraficaNuncaDaEspesorNegativo)
{
    // Aluminium sheet (0.03) on oxidised steel, still air: with the design
    // surface at or near the interior temperature the vertical and downward
    // surfaces would have to be hotter than the interior to lose the upward
    // face's flux, so their ideal thickness is below 0 (-0.3 plg and less).
    // Such a point needs no insulation: it lies at thickness 0.
    for (double ts : {1153.0, 1300.0, 1400.0}) {
        // EM is 0.03, and TS ranges from 1153 up to TI itself at 1400.
        const DatosPlanaCaliente d = Datos(1400, ts, 80, 0, 0.03, 0.8, 1);
        for (int tipoG : {1, 2}) {
            const auto r = CalcularPlanaCaliente(EnGrafica(d, tipoG));
            ASSERT_TRUE(r.Retorno);
            // An ideal thickness under −0.25 would round to −0.5 or less by EspesorPracticoPlana,
            // so an X of 0 shows that chart mode reports no negative thickness.
            EXPECT_LT(r.Registro.Bloque[RegistroResultadosPlana::AbajoIdeal].E, -0.25) << ts;
            EXPECT_EQ(r.Retorno->RetornoX, 0.0) << ts << " kind " << tipoG;
        }
    }
}

// --- Results grid -----------------------------------------------------------

namespace {

// SetUp fills the colour table before each test, because the style checks compare cells with
// entries of modTesmora::Colores. It also gives the grid a fixed font.
class GrillaResultadosPlanaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        modTesmora::LlenarColores();
        grilla.setFont(QFont(QStringLiteral("Courier New"), 10));
    }
    GridModel grilla;
    // Three °F units, so the fill converts nothing and each shown value is the record's own.
    const std::array<QString, 3> enF = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
};

// Rows 0 and 1 are headers. From row 2 on, each block takes 17 rows and its first is a title: rows
// 2, 19, 36, 53, 70 and 87.
bool EsFilaTitulo(int fila)
{
    return fila < 2 || (fila - 2) % 17 == 0;
}

}  // namespace

TEST_F(GrillaResultadosPlanaTest, CadaFilaDeItemMuestraSuElementoDelRegistro)
{
    // Element n holds n + 0.25, so row r must show "(r − 2).25".
    RegistroResultadosPlana r;
    // Elemento returns a writable reference, which this loop assigns through.
    for (int n = 1; n <= 102; ++n)
        r.Elemento(n) = n + 0.25;
    LlenarGrillaResultadosPlana(grilla, r, enF, 1);

    // Two header rows plus six blocks of 17 rows give 104.
    ASSERT_EQ(grilla.Rows(), 104);
    ASSERT_EQ(grilla.Cols(), 3);
    EXPECT_EQ(grilla.MergeCells(), GridModel::MergeFree);
    for (int fila = 0; fila < 104; ++fila) {
        if (EsFilaTitulo(fila)) {
            EXPECT_TRUE(grilla.MergeRow(fila)) << fila;
            EXPECT_EQ(grilla.RowData(fila), 0) << fila;
            continue;
        }
        EXPECT_FALSE(grilla.MergeRow(fila)) << fila;
        // Row fila shows element fila − 2, so row 3 shows element 1 as "1.25". Elements at
        // multiples of 17 have no row of their own: they fall on a title row or past the last row.
        EXPECT_EQ(grilla.TextMatrix(fila, 2), QStringLiteral("%1.25").arg(fila - 2)) << fila;
    }
}

TEST_F(GrillaResultadosPlanaTest, TitulosDatosDeFilaYEstilos)
{
    // An empty record with product 1.
    LlenarGrillaResultadosPlana(grilla, RegistroResultadosPlana{}, enF, 1);
    const int alto = grilla.DefaultRowHeight();
    EXPECT_EQ(grilla.TextMatrix(0, 0), QStringLiteral("PELVANOR S.A."));
    // Row 1 is merged, so column 2 holds the same text as column 0. Product 1 selects this second
    // line.
    EXPECT_EQ(grilla.TextMatrix(1, 2), QStringLiteral("TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (CALOR)\r\n"
                                                      "MANTAS AISLANTES DE 80 kg/m³"));
    const char *orientacion[] = {"SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA", "SUPERFICIE PLANA VERTICAL",
                                 "SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO"};
    for (int b = 1; b <= 6; ++b) {
        const int fila = FilaTituloBloquePlana(b);
        // b is the 1-based block: odd blocks are ideal, even ones practical, and (b − 1) / 2 picks
        // the orientation.
        EXPECT_EQ(fila, (std::array{2, 19, 36, 53, 70, 87}[b - 1]));
        EXPECT_EQ(grilla.TextMatrix(fila, 1),
                  QString::fromUtf8(orientacion[(b - 1) / 2]) + QStringLiteral("\r\n") +
                      (b % 2 ? QStringLiteral("CALCULOS PARA ESPESOR IDEAL")
                             : QStringLiteral("CALCULOS PARA ESPESOR PRACTICO")));
    }
    for (int fila = 0; fila < 104; ++fila) {
        const bool titulo = EsFilaTitulo(fila);
        if (titulo) {
            // Title rows are two and a half default rows tall, made whole with rt::CLng.
            EXPECT_EQ(grilla.RowHeight(fila), rt::CLng(2.5 * alto)) << fila;
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(grilla.TextMatrix(fila, c), grilla.TextMatrix(fila, 0)) << fila;
                EXPECT_TRUE(grilla.CellFontBold(fila, c)) << fila;
                EXPECT_EQ(grilla.CellAlignment(fila, c), GridModel::AlignCenterCenter);
                EXPECT_EQ(grilla.CellBackColor(fila, c), modTesmora::Colores[5]);
                EXPECT_EQ(grilla.CellForeColor(fila, c), modTesmora::Colores[4]);
            }
            continue;
        }
        // item is the row's place within its block, 1 to 16 here. The finish code row (item 5)
        // gets +fila as RowData, the thickness row (item 11) gets −fila, and every other row gets
        // 0.
        const int item = (fila - 2) % 17;
        const int esperado = item == 5 ? fila : item == 11 ? -fila : 0;
        EXPECT_EQ(grilla.RowData(fila), esperado) << fila;
        EXPECT_EQ(grilla.RowHeight(fila), alto) << fila;
        EXPECT_TRUE(grilla.CellFontBold(fila, 0));
        EXPECT_FALSE(grilla.CellFontBold(fila, 2));
        EXPECT_EQ(grilla.CellAlignment(fila, 0), GridModel::AlignLeftCenter);
        EXPECT_EQ(grilla.CellAlignment(fila, 1), GridModel::AlignCenterCenter);
        EXPECT_EQ(grilla.CellAlignment(fila, 2), GridModel::AlignCenterCenter);
        EXPECT_EQ(grilla.CellBackColor(fila, 0), modTesmora::Colores[1]);
        EXPECT_EQ(grilla.CellBackColor(fila, 1), modTesmora::Colores[1]);
        EXPECT_EQ(grilla.CellBackColor(fila, 2), modTesmora::Colores[2]);
    }
    // The finish rows and the thickness rows the tooltip and printing look for.
    for (int fila : {7, 24, 41, 58, 75, 92})
        EXPECT_EQ(grilla.RowData(fila), fila);
    for (int fila : {13, 30, 47, 64, 81, 98})
        EXPECT_EQ(grilla.RowData(fila), -fila);
    // No column carries data.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grilla.ColData(c), 0);
}

TEST_F(GrillaResultadosPlanaTest, EtiquetasUnidadesFormatosYConversiones)
{
    RegistroResultadosPlana r;
    BloqueResultadosPlana &b = r.Bloque[RegistroResultadosPlana::ArribaIdeal];
    b.TI = 212;  // 100 °C
    b.TS = 32;   // 0 °C
    b.TA = 212;  // 671.67 °R
    b.V = 2;
    b.IdSA = 12;
    b.Es = 0.9;
    b.Ed = 0.875;
    b.TM = 212;
    b.k = 2.346;
    b.f = 0.004;
    b.E = 2.5;
    b.Ef = 93.456;
    // TI and TS are shown in °C: 212 °F → 100.0 and 32 °F → 0.0. TA is shown in °R: 212 + 459.67 =
    // 671.67. TM stays in °F, V in mi/h, and codes and emissivities appear as stored.
    LlenarGrillaResultadosPlana(grilla, r, {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°R")}, 7);

    // Measured values show one decimal and at most two: 2.346 → "2.35", 0.004 → "0.0", 93.456 →
    // "93.46". Emissivities appear in full (0.875) and the code as a whole number.
    const struct {
        int fila;
        const char *etiqueta, *unidad, *valor;
    } filas[] = {
        {3, "Temperatura Interior (TI)", "°C", "100.0"},
        {4, "Temperatura Superficie Aislamiento (TS)", "°C", "0.0"},
        {5, "Temperatura Ambiente (TA)", "°R", "671.67"},
        {6, "Velocidad del Aire (V)", "mi/h", "2.0"},
        {7, "Material Superficie Aislamiento", "", "12"},
        {8, "Emisividad Superficie Aislamiento (Es)", "", "0.9"},
        {9, "Emisividad Superficie Desnuda (Ed)", "", "0.875"},
        {10, "Temperatura Media (TM)", "°F", "212.0"},
        {11, "Coeficiente de Conductividad Térmica (k)", "BTU plg/pie² h °F", "2.35"},
        {12, "Conductancia de la película de aire (f)", "BTU/pie² h °F", "0.0"},
        {13, "Espesor del Aislamiento recomendado (E)", "plg", "2.5"},
        {14, "Pérdida de Calor por Radiación (Qr)", "BTU/pie² h", "0.0"},
        {15, "Pérdida de Calor por Convección (Qc)", "BTU/pie² h", "0.0"},
        {16, "Pérdida de Calor Total (Qt)", "BTU/pie² h", "0.0"},
        {17, "Pérdida de Calor Superficie Desnuda (Qdt)", "BTU/pie² h", "0.0"},
        {18, "Eficiencia del aislamiento (Ef)", "%", "93.46"},
    };
    for (const auto &f : filas) {
        EXPECT_EQ(grilla.TextMatrix(f.fila, 0), QString::fromUtf8(f.etiqueta)) << f.fila;
        EXPECT_EQ(grilla.TextMatrix(f.fila, 1), QString::fromUtf8(f.unidad)) << f.fila;
        EXPECT_EQ(grilla.TextMatrix(f.fila, 2), QString::fromUtf8(f.valor)) << f.fila;
    }
    // Product 7 changes the title's second line.
    EXPECT_EQ(grilla.TextMatrix(1, 0), QStringLiteral("TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (CALOR)\r\n"
                                                      "PLACA TÉRMICA"));
}

TEST_F(GrillaResultadosPlanaTest, CeldasQueLeeElAnalisisEconomico)
{
    // First reference case: practical block facing up, values worked out by
    // the reference script (2, 74.3063, 1656.983, 95.5157).
    const Referencia &ref = kReferencias[0];
    // Rows 30, 33, 34 and 35 are items 11, 14, 15 and 16 of block 2 (facing up, practical),
    // rounded for display: 2 → "2.0", 74.3063 → "74.31".
    LlenarGrillaResultadosPlana(grilla, CalcularPlanaCaliente(Datos(ref)).Registro, enF, ref.tipo);
    EXPECT_EQ(grilla.TextMatrix(30, 2), QStringLiteral("2.0"));
    EXPECT_EQ(grilla.TextMatrix(33, 2), QStringLiteral("74.31"));
    EXPECT_EQ(grilla.TextMatrix(34, 2), QStringLiteral("1656.98"));
    EXPECT_EQ(grilla.TextMatrix(35, 2), QStringLiteral("95.52"));
}

// A temperature unit the conversion does not know makes the fill throw error 1001 at row 4's
// value. Each row gets its unit before its value, so row 4 already shows "m" but no value, and row
// 5 has nothing.
TEST_F(GrillaResultadosPlanaTest, UnidadQueNoSeConvierteDetieneElLlenado)
{
    RegistroResultadosPlana r;
    try {
        LlenarGrillaResultadosPlana(grilla, r, {QStringLiteral("°F"), QStringLiteral("m"), QStringLiteral("°F")}, 1);
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 1001);
    }
    // Rows up to the failing cell keep what was written.
    EXPECT_EQ(grilla.TextMatrix(3, 2), QStringLiteral("0.0"));
    EXPECT_EQ(grilla.TextMatrix(4, 1), QStringLiteral("m"));
    EXPECT_TRUE(grilla.TextMatrix(4, 2).isEmpty());
    EXPECT_TRUE(grilla.TextMatrix(5, 0).isEmpty());
}

TEST_F(GrillaResultadosPlanaTest, GrillaDeSuperficieFria)
{
    // CasoPlana::Frio swaps loss for gain in the labels and names the ambient temperature by its
    // dry bulb; product 13 sets the title's second line.
    LlenarGrillaResultadosPlana(grilla, RegistroResultadosPlana{}, enF, 13, CasoPlana::Frio);
    EXPECT_EQ(grilla.TextMatrix(1, 0), QStringLiteral("TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (FRÍO)\r\n"
                                                      "LÁMINAS DE POLIURETANO"));
    EXPECT_EQ(grilla.TextMatrix(5, 0), QStringLiteral("Temperatura Ambiente (Bulbo Seco) (TA)"));
    EXPECT_EQ(grilla.TextMatrix(9, 0), QStringLiteral("Emisividad Superficie Fría (Ed)"));
    EXPECT_EQ(grilla.TextMatrix(14, 0), QStringLiteral("Ganancia de Calor por Radiación (Qr)"));
    EXPECT_EQ(grilla.TextMatrix(17, 0), QStringLiteral("Ganancia de Calor Superficie Desnuda (Qdt)"));
    EXPECT_EQ(grilla.TextMatrix(18, 0), QStringLiteral("Eficiencia del aislamiento (Ef)"));
}
