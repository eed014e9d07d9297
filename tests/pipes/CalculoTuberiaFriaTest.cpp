// Cold pipe heat-gain calculation.
#include "pipes/CalculoTuberiaFria.h"

#include "BaseTubosPrueba.h"
#include "common/Errores.h"
#include "common/Cerca.h"

#include <QElapsedTimer>

#include <array>
#include <cmath>

using prueba::NumeroDeError;

namespace {

// Records worked out by tests/pipes/fixtures/tuberia_fria_referencia.py, an
// independent implementation of the heat-transfer equations (run it without
// arguments to print these initialisers again): the 68 values of the record
// and DM, QDRL1, QDCL1, QDRL2, QDCL2, QDRDL1, QDCDL1, QDRDL2, QDCDL2. The
// pipe rows are those of the database.
struct Referencia {
    // Inputs handed to Datos in this same order and passed unchanged to CalcularTuberiaFria; the
    // first test also builds its failure label from TI and D.
    double TI, TS, TA, V, D, K, EM;
    // Finish code, given as the last argument of Datos.
    std::int16_t IdSA;
    // Compared index by index with Registro.Valores(), in the order that method returns them; each
    // record here begins with the case's own inputs: TI, TS, TA, V, D, finish code, EM.
    std::array<double, 68> registro;
    // Same order as the array the first test builds from PerdidasDesnudas: DM, then the four gains
    // and the four gains with the D suffix.
    std::array<double, 9> publicados;
};

// Five cases, each a full calculation; the first test runs every one of them, and the section and
// failure tests reuse the inputs of the first three.
const Referencia kReferencias[] = {
    // TI, TS, TA, V, D, K, EM, finish code
    {20.0, 61.0, 80.0, 0.0, 2.0, 0.16, 0.9, 5,
     {{
         20, 61, 80, 0,
         2, 5, 0.90000000000000002, 40.5,
         0.16, 1.5537348503475292, 0.20485443421251537, 24.955503258098208,
         16.585656664619687, 41.541159922717902, 71.746140219881312, 74.416189932074616,
         0, 20, 75.2392578125, 80,
         0, 2, 5, 0.90000000000000002,
         47.61962890625, 0.16, 1.3994640378971506, 1,
         6.5063686573341624, 2.8689171695199622, 9.3752858268541246, 71.746140219881312,
         94.226075237837122, 0, 20, 61,
         80, 0, 2, 5,
         0.90000000000000002, 40.5, 0.16, 1.4437309417830892,
         0.22046315173594966, 24.955503258098208, 13.64455641397053, 38.600059672068738,
         65.138055438690031, 73.815858939372376, 0, 20,
         75.0048828125, 80, 0, 2,
         5, 0.90000000000000002, 47.50244140625, 0.16,
         1.3274368506013587, 1, 6.8222292856017921, 2.5083296846159873,
         9.3305589702177798, 65.138055438690031, 93.670665943880067, 0,
     }},
     {{2.375, 34.481369878460114, 37.264770341421205, 34.481369878460114, 30.656685560229917, 34.481369878460114, 37.264770341421205, 34.481369878460114, 30.656685560229917}}},
    // TI, TS, TA, V, D, K, EM, finish code
    {0.0, 80.0, 84.0, 10.0, 2.0, 0.16, 0.9, 7,
     {{
         0, 80, 84, 10,
         2, 7, 0.90000000000000002, 40,
         0.16, 2.5102710816741705, 0.96105158427393267, 5.6014664669811634,
         8.5280963704382398, 14.129562837419401, 258.54305332375679, 97.585200945463512,
         0, 0, 80.15478515625, 84,
         10, 2, 7, 0.90000000000000002,
         40.077392578125, 0.16, 2.4948360382726458, 1,
         5.3870136005824483, 8.1122702639102009, 13.499283864492647, 258.54305332375679,
         97.692918154087067, 0, 0, 80,
         84, 10, 2, 7,
         0.90000000000000002, 40, 0.16, 2.2415998572795894,
         1.056722943797257, 5.6014664669811634, 7.0158266496884609, 12.617293116669623,
         220.88844589342361, 97.476064000318956, 0, 0,
         81.216064453125, 84, 10, 2,
         7, 0.90000000000000002, 40.6080322265625, 0.16,
         2.1301647757186766, 1.5, 3.9116477516039954, 4.4332397464806732,
         8.3448874980846686, 220.88844589342361, 98.330706770862164, 0,
     }},
     {{2.375, 46.198577632152173, 212.34447569160466, 46.198577632152173, 174.68986826127147, 46.198577632152173, 212.34447569160466, 46.198577632152173, 174.68986826127147}}},
    // TI, TS, TA, V, D, K, EM, finish code
    {-40.0, 85.0, 87.0, 10.0, 6.0, 0.16, 0.9, 2,
     {{
         -40, 85, 87, 10,
         6, 2, 0.90000000000000002, 22.5,
         0.16, 2.1372841933343438, 3.3640549201054473, 5.1271576221392312,
         5.6440066627981951, 10.771164284937425, 995.60805367953651, 99.255337655551529,
         0, -40, 85.08538818359375, 87,
         10, 6, 2, 0.90000000000000002,
         22.542694091796875, 0.16, 2.1245842102443468, 3.5,
         4.9094092312855144, 5.3406190771461519, 10.250028308431666, 995.60805367953651,
         99.291366289761854, 0, -40, 85,
         87, 10, 6, 2,
         0.90000000000000002, 22.5, 0.16, 1.9386910275595364,
         3.641914453943679, 5.1271576221392312, 4.6431666149011868, 9.770324237040418,
         850.24036594953668, 99.209043860974603, 0, -40,
         85.19390869140625, 87, 10, 6,
         2, 0.90000000000000002, 22.596954345703125, 0.16,
         1.9145468906559699, 4, 4.6325232871825515, 4.0806447674346238,
         8.7131680546171761, 850.24036594953668, 99.294625889995331, 0,
     }},
     {{6.625, 175.8404995857027, 819.76755409383384, 175.8404995857027, 674.39986636383412, 175.8404995857027, 819.76755409383384, 175.8404995857027, 674.39986636383412}}},
    // TI, TS, TA, V, D, K, EM, finish code
    {-20.0, 70.0, 90.0, 5.0, 4.0, 0.14, 0.3, 9,
     {{
         -20, 70, 90, 5,
         4, 9, 0.29999999999999999, 25,
         0.14000000000000001, 1.921954396927313, 0.30730437774395192, 12.88713413556367,
         62.588015031771903, 75.475149167335573, 476.20648936322414, 90.490450988822971,
         0, -20, 82.279052734375, 90,
         5, 4, 9, 0.29999999999999999,
         31.1395263671875, 0.14000000000000001, 1.57417095774389, 1,
         5.1452910507255094, 18.719266533171048, 23.864557583896559, 476.20648936322414,
         96.993166857199967, 0, -20, 70,
         90, 5, 4, 9,
         0.29999999999999999, 25, 0.14000000000000001, 1.6393314411017545,
         0.35728170052443042, 12.88713413556367, 51.489411556502226, 64.376545692065903,
         411.35297312706263, 90.610028384720493, 0, -20,
         81.32568359375, 90, 5, 4,
         9, 0.29999999999999999, 30.662841796875, 0.14000000000000001,
         1.3864449612616119, 1, 5.7655646264087039, 17.848394048264836,
         23.61395867467354, 411.35297312706263, 96.555664810904958, 0,
     }},
     {{4.5, 110.48003935564698, 365.72645000757711, 110.48003935564698, 300.87293377141566, 110.48003935564698, 365.72645000757711, 110.48003935564698, 300.87293377141566}}},
    // TI, TS, TA, V, D, K, EM, finish code
    {40.0, 60.0, 75.0, 0.0, 0.5, 0.2, 0.85, 1,
     {{
         40, 60, 75, 0,
         0.5, 1, 0.84999999999999998, 50,
         0.20000000000000001, 1.490256748205939, 0.15377663408842207, 13.067341992766346,
         9.4052528880197848, 22.472594880786129, 15.594478792518828, 68.476791077299282,
         0, 40, 72.11181640625, 75,
         0, 0.5, 1, 0.84999999999999998,
         56.055908203125, 0.20000000000000001, 1.2981649417447085, 1,
         2.603272876007269, 1.1659822978251246, 3.7692551738323936, 15.594478792518828,
         94.71271479960339, 0, 40, 60,
         75, 0, 0.5, 1,
         0.84999999999999998, 50, 0.20000000000000001, 1.3796566509306902,
         0.16459409171125822, 13.067341992766346, 7.7374388131401615, 20.80478080590651,
         14.144137076502078, 67.823800231314308, 0, 40,
         71.966552734375, 75, 0, 0.5,
         1, 0.84999999999999998, 55.9832763671875, 0.20000000000000001,
         1.2309376463328081, 1, 2.7330915017553199, 1.0207278609994015,
         3.7538193627547218, 14.144137076502078, 94.194428538402789, 0,
     }},
     {{0.83999999999999997, 7.4156111245705061, 8.178867667948321, 7.4156111245705061, 6.7285259519315757, 7.4156111245705061, 8.178867667948321, 7.4156111245705061, 6.7285259519315757}}},
};

// Fills only the seven inputs and the finish code; IdSA defaults to 0, so every call that omits it
// runs with finish code 0.
DatosTuberiaFria Datos(double TI, double TS, double TA, double V, double D, double K, double EM, std::int16_t IdSA = 0)
{
    DatosTuberiaFria d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.V = V;
    d.D = D;
    d.K = K;
    d.EM = EM;
    d.IdSA = IdSA;
    return d;
}

using prueba::Cerca;

class CalculoTuberiaFriaTest : public prueba::BaseTubosPrueba {
protected:
    // The returned source captures this, so it must not outlive the fixture; every call bumps
    // consultas_ before querying the database file of BaseTubosPrueba.
    TablaTubos::FuenteTubos Fuente()
    {
        return [this](double D) {
            ++consultas_;
            // Throws the table's errors unchanged, so a missing diameter still counts as one
            // consultation.
            return TablaTubos::Consultar(archivo_, D);
        };
    }
    // Reset by each test before a calculation, then checked to be exactly 1.
    int consultas_ = 0;
};

TEST_F(CalculoTuberiaFriaTest, RecordsMatchTheIndependentWorking)
{
    for (const Referencia &ref : kReferencias) {
        // std::to_string prints six decimals, so the label reads, for example, "TI -40.000000, D
        // 6.000000".
        const std::string caso = "TI " + std::to_string(ref.TI) + ", D " + std::to_string(ref.D);
        // Reset per case so the count of 1 below belongs to this calculation alone.
        consultas_ = 0;
        const ResultadoTuberiaFria r =
            CalcularTuberiaFria(Datos(ref.TI, ref.TS, ref.TA, ref.V, ref.D, ref.K, ref.EM, ref.IdSA), Fuente());
        // One row lookup per calculation, although the vertical and horizontal runs each choose a
        // section from it.
        EXPECT_EQ(consultas_, 1) << caso;
        const auto valores = r.Registro.Valores();
        for (std::size_t n = 0; n < valores.size(); ++n)
            Cerca(valores[n], ref.registro[n], caso + ", element " + std::to_string(n + 1));
        const PerdidasDesnudas &p = r.Publicados;
        // Built in the order of Referencia::publicados so both arrays can be walked by one index.
        const double publicados[] = {p.DM, p.QDRL1, p.QDCL1, p.QDRL2, p.QDCL2, p.QDRDL1, p.QDCDL1, p.QDRDL2, p.QDCDL2};
        for (std::size_t n = 0; n < 9; ++n)
            Cerca(publicados[n], ref.publicados[n], caso + ", published value " + std::to_string(n + 1));
        // The found temperatures lie between TI and TA; the ideal blocks keep TS.
        for (int b : {RegistroResultadosTuberia::VerticalPractico, RegistroResultadosTuberia::HorizontalPractico}) {
            // Both bounds are strict: a found TS equal to TI or TA fails.
            EXPECT_GT(r.Registro.Bloque[b].TS, ref.TI) << caso;
            EXPECT_LT(r.Registro.Bloque[b].TS, ref.TA) << caso;
        }
        // The efficiency comes from the fluxes per square foot, not the gains per foot.
        const BloqueResultadosTuberia &v = r.Registro.Bloque[0];
        // A difference above 1e-6 is required, so an Ef that equals the ratio of the per-foot
        // gains fails the case.
        EXPECT_GT(std::fabs(v.Ef - (v.Qdt - v.Qt) / v.Qdt * 100), 1e-6) << caso;
    }
}

TEST_F(CalculoTuberiaFriaTest, TheRunsChooseTheirSectionsApart)
{
    // Worked out above: 0 °F in 2 plg at 10 mi/h takes 1 plg vertically and
    // 1.5 plg horizontally; -40 °F in 6 plg takes 3.5 and 4 plg.
    const ResultadoTuberiaFria a = CalcularTuberiaFria(Datos(0, 80, 84, 10, 2, 0.16, 0.9), Fuente());
    // Block 1 holds the vertical run's chosen thickness in E and block 3 the horizontal one; the
    // comparison is exact.
    EXPECT_EQ(a.Registro.Bloque[1].E, 1.0);
    EXPECT_EQ(a.Registro.Bloque[3].E, 1.5);
    const ResultadoTuberiaFria b = CalcularTuberiaFria(Datos(-40, 85, 87, 10, 6, 0.16, 0.9), Fuente());
    EXPECT_EQ(b.Registro.Bloque[1].E, 3.5);
    EXPECT_EQ(b.Registro.Bloque[3].E, 4.0);
}

// ElegirSeccionFria returns the index of the first section strictly greater than Dreq, or -1 when
// none is.
TEST(ElegirSeccionFria, FirstSectionStrictlyAboveTheRequiredDiameter)
{
    TablaTubos::FilaTubo f;
    // Seven sections one inch apart, so each index in the table below can be checked by hand.
    const std::array<double, 7> s = {5.5, 6.5, 7.5, 8.5, 9.5, 10.5, 11.5};
    for (std::size_t i = 0; i < s.size(); ++i)
        f.Secciones[i] = s[i];
    struct Caso {
        double Dreq;
        int seccion;
    } casos[] = {
        {4.0, 0}, {5.5, 1},    // equal to "Una": the next one
        {9.5, 5}, {9.6, 5},    // at or above "Tres", below "TresMedia": 3.5 plg
        {10.5, 6}, {11.4, 6},  // at or above "TresMedia", below "Cuatro": 4 plg
        {11.5, -1}, {12, -1},  // none
    };
    // Tracing 9.6: 5.5 through 9.5 are not above it, 10.5 is, so the result is index 5; for 11.4
    // only 11.5 is above it, index 6.
    for (const Caso &c : casos)
        EXPECT_EQ(ElegirSeccionFria(f, c.Dreq), c.seccion) << c.Dreq;
    // Column 2 (7.5) is emptied: the scan reads columns in order, so it throws only when it
    // reaches this one.
    f.Secciones[2].reset();  // an empty column fails when it is read
    // For 7, both 5.5 and 6.5 are not above it, so the scan reads the empty column 2 and throws.
    EXPECT_THROW(ElegirSeccionFria(f, 7), ErrorEjecucion);
    // For 5, the scan stops at index 0 and never reads the empty column.
    EXPECT_EQ(ElegirSeccionFria(f, 5), 0);
}

TEST_F(CalculoTuberiaFriaTest, ARequiredDiameterEqualToASectionTakesTheNext)
{
    // The reference's first case needs an outer diameter of 2·0.20485443421251537
    // + 2.375 plg vertically; a "Una" of exactly that is passed over.
    const double Dreq = 2 * 0.20485443421251537 + 2.375;
    // 17 significant digits make the stored value the same double as Dreq, so the strict
    // comparison sees exact equality.
    Sql(QStringLiteral("UPDATE Tubos SET Una = %1 WHERE Nominal = 2").arg(Dreq, 0, 'g', 17));
    const ResultadoTuberiaFria r = CalcularTuberiaFria(Datos(20, 61, 80, 0, 2, 0.16, 0.9), Fuente());
    // The equal "Una" is passed over and the next section, 1.5 plg, is taken.
    EXPECT_EQ(r.Registro.Bloque[1].E, 1.5);
    // The horizontal run needs more than that "Una" as well.
    EXPECT_EQ(r.Registro.Bloque[3].E, 1.5);
}

// Each input must end in its own error number, within 2 seconds and after exactly one table
// lookup.
TEST_F(CalculoTuberiaFriaTest, FailuresAreErrorsAndNeverHang)
{
    struct Caso {
        const char *que;
        DatosTuberiaFria d;
        int error;
    } casos[] = {
        {"no section thick enough", Datos(-40, 85, 87, 0, 2, 0.16, 0.9), ErrorSinCanuelaTuberiaFria},
        {"missing diameter", Datos(20, 61, 80, 0, 5.5, 0.16, 0.9), 1005},
        {"TS equal to TA", Datos(20, 80, 80, 0, 2, 0.16, 0.9), 11},
        {"TS above TA", Datos(20, 85, 80, 0, 2, 0.16, 0.9), 5},
        {"TS equal to TI", Datos(20, 20, 80, 0, 2, 0.16, 0.9), 11},
        {"TS below TI", Datos(50, 40, 80, 0, 2, 0.16, 0.9), ErrorBusquedaSinSolucionTuberia},
        {"TI above TA", Datos(90, 70, 80, 0, 2, 0.16, 0.9), 5},
        {"no conductivity", Datos(20, 61, 80, 0, 2, 0, 0.9), 11},
        {"huge conductivity", Datos(20, 61, 80, 0, 2, 1e300, 0.9), ErrorSinCanuelaTuberiaFria},
        {"huge air speed", Datos(20, 61, 80, 1e300, 2, 0.16, 0.9), ErrorBusquedaSinSolucionTuberia},
    };
    // The counter and timer are restarted per case so every limit applies to one calculation.
    for (const Caso &c : casos) {
        consultas_ = 0;
        QElapsedTimer reloj;
        reloj.start();
        // NumeroDeError runs the calculation and yields the number of the error it throws,
        // compared here with the expected number.
        EXPECT_EQ(NumeroDeError([&] { CalcularTuberiaFria(c.d, Fuente()); }), c.error) << c.que;
        // A search that loops instead of failing shows up as more than 2000 ms.
        EXPECT_LT(reloj.elapsed(), 2000) << c.que;
        // Even the missing-diameter case consults once: the lookup itself is what throws.
        EXPECT_EQ(consultas_, 1) << c.que;
    }
}

TEST_F(CalculoTuberiaFriaTest, TheMessagesOfTheTable)
{
    try {
        // 2.25 plg is not a row of the table, so the lookup fails with 1005 and the diameter's
        // text.
        CalcularTuberiaFria(Datos(20, 61, 80, 0, 2.25, 0.16, 0.9), Fuente());
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 1005);
        EXPECT_EQ(e.Description(), QStringLiteral("No se encontró un diámetro de 2.25 plg en la Base de Datos."));
    }
    try {
        // Same input as the first failure case: a 2 plg pipe at -40 °F with no wind.
        CalcularTuberiaFria(Datos(-40, 85, 87, 0, 2, 0.16, 0.9), Fuente());
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Description(), QStringLiteral("Cañuelas de mas de 4 plg de espesor, no prevista en este programa"));
    }
    // An empty section column that the choice reaches is an error.
    Sql(QStringLiteral("UPDATE Tubos SET Una = NULL WHERE Nominal = 2"));
    // Only a nonzero error number is required, whatever the number.
    EXPECT_NE(NumeroDeError([&] { CalcularTuberiaFria(Datos(20, 61, 80, 0, 2, 0.16, 0.9), Fuente()); }), 0);
}

}  // namespace
