// Hot pipe heat-loss calculation.
#include "pipes/CalculoTuberiaCaliente.h"

#include "BaseTubosPrueba.h"
#include "common/Errores.h"
#include "common/Cerca.h"

#include <QElapsedTimer>

#include <array>
#include <cmath>
#include <cstring>

using prueba::NumeroDeError;

namespace {

// Records worked out by tests/pipes/fixtures/tuberia_caliente_referencia.py,
// an independent implementation of the heat-transfer equations (run it
// without arguments to print these initialisers again): the 68 values of the
// record; DM, QDRL1, QDCL1, QDRL2, QDCL2, QDRDL1, QDCDL1, QDRDL2, QDCDL2; and
// the chart pair (practical thickness of the horizontal run, its total loss
// per foot). Pipe rows: nullptr for those of the database, or a table of the
// test's own (TablaPropia). A chart point is computed in chart mode only.
struct Referencia {
    double TI, TS, TA, V, D, EM;
    int tipo;
    std::int16_t IdSA;
    const char *tabla;
    bool grafica;
    std::array<double, 68> registro;
    std::array<double, 9> publicados;
    double espesorHorizontal;
    double perdidaHorizontal;
};

const Referencia kReferencias[] = {
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {400.0, 120.0, 80.0, 0.0, 2.0, 0.9, 8, 5, nullptr, false,
     {{
         400, 120, 80, 0,
         2, 5, 0.90000000000000002, 260,
         0.34561350576853839, 1.847918140431829, 0.98317856070445364, 50.355385731810941,
         34.306785895088261, 84.662171626899209, 791.91225628006362, 94.196394331191442,
         0, 400, 118.828125, 80,
         0, 2, 5, 0.90000000000000002,
         259.4140625, 0.34530987734823765, 1.8698632273260589, 1,
         48.723282961807335, 34.434507986705349, 83.157790948512684, 791.91225628006362,
         94.29951987197731, 0, 400, 122.099609375,
         80, 0, 2, 5,
         0.90000000000000002, 261.0498046875, 0.34615817452047237, 1.7559419485112473,
         0.97851231871372235, 53.304429436510986, 31.3666125265927, 84.671041963103676,
         739.96702416184132, 93.788334017331209, 0, 400,
         121.26953125, 80, 0, 2,
         5, 0.90000000000000002, 260.634765625, 0.34594273784206386,
         1.7500804294910073, 1, 52.134703798228252, 30.589810956738901,
         82.724514754967146, 739.96702416184132, 93.931135813113869, 0,
     }},
     {{2.375, 498.97909798780512, 292.93315829225855, 498.97909798780512, 240.98792617403615, 498.97909798780512, 292.93315829225855, 498.97909798780512, 240.98792617403615}},
     1, 82.724514754967146},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {600.0, 140.0, 70.0, 5.0, 4.0, 0.3, 9, 9, nullptr, false,
     {{
         600, 107.452392578125, 70, 5,
         4, 9, 0.29999999999999999, 353.7261962890625,
         0.45728423800466578, 2.2223937141429353, 2.0017809840223197, 28.72240709248365,
         156.49769507655662, 185.22010216904027, 4879.8512963748171, 97.990559646332642,
         0, 600, 108.1317138671875, 70,
         5, 4, 9, 0.29999999999999999,
         354.06585693359375, 0.45762607291724505, 2.1851982351770909, 2,
         29.298965320038349, 156.12451099462388, 185.42347631466222, 4879.8512963748171,
         97.988353253990141, 0, 600, 113.4381103515625,
         70, 5, 4, 9,
         0.29999999999999999, 356.71905517578125, 0.46030506391749515, 1.9160951294132678,
         1.9932027579722185, 33.874388068080727, 151.34035076288228, 185.214738830963,
         4444.1431013835163, 97.793616013320701, 0, 600,
         113.297119140625, 70, 5, 4,
         9, 0.29999999999999999, 356.6485595703125, 0.46023368058787184,
         1.9146401728879479, 2, 33.751162644323308, 150.72222367898505,
         184.47338632330835, 4444.1431013835163, 97.802447428745282, 0,
     }},
     {{4.5, 2422.7754022457998, 2457.0758941290169, 2422.7754022457998, 2021.3676991377172, 2422.7754022457998, 2457.0758941290169, 2422.7754022457998, 2021.3676991377172}},
     2, 184.47338632330835},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {750.0, 130.0, 85.0, 8.0, 16.7, 0.1, 10, 12, nullptr, false,
     {{
         750, 104.00177001953125, 85, 8,
         16, 12, 0.10000000000000001, 427.00088500976562,
         0.59867750393959906, 1.719613122076135, 8.4369442334179467, 19.443751402576826,
         262.85397115646464, 282.29772255904146, 25898.394102169532, 99.471505366244074,
         0, 750, 105.4864501953125, 85,
         8, 16, 12, 0.10000000000000001,
         427.74322509765625, 0.59965603184661287, 1.5813416531011668, 8.5,
         21.048316930284063, 258.83369637339109, 279.88201330367514, 25898.394102169532,
         99.476027858903947, 0, 750, 108.8189697265625,
         85, 8, 16, 12,
         0.10000000000000001, 429.40948486328125, 0.60185826780937191, 1.371636472766357,
         8.4233434277734887, 24.696268631520571, 257.56062899109543, 282.25689762261601,
         23959.02226719091, 99.428808790174372, 0, 750,
         108.61602783203125, 85, 8, 16,
         12, 0.10000000000000001, 429.30801391601562, 0.60172392632204419,
         1.3687655884753986, 8.5, 24.472274512783272, 254.79400341022787,
         279.26627792301116, 23959.02226719091, 99.434860779332951, 0,
     }},
     {{16, 14961.753845554922, 10936.640256614608, 14961.753845554922, 8997.2684216359885, 14961.753845554922, 10936.640256614608, 14961.753845554922, 8997.2684216359885}},
     8.5, 279.26627792301116},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {800.0, 140.0, 75.0, 3.0, 12.0, 0.2, 11, 7, nullptr, false,
     {{
         800, 114.18197631835938, 75, 3,
         12, 7, 0.20000000000000001, 457.09098815917969,
         0.57404495075179462, 1.5597888692146891, 4.9083606050008921, 55.360035849731069,
         308.64063352555178, 364.00066937528283, 20795.875377098051, 99.019034440988008,
         0, 800, 115.50201416015625, 75,
         3, 12, 7, 0.20000000000000001,
         457.75100708007812, 0.57487909337381182, 1.4774910231579015, 5,
         57.434542176219935, 298.97678641658581, 356.41132859280577, 20795.875377098051,
         99.03948737569273, 0, 800, 121.94580078125,
         75, 3, 12, 7,
         0.20000000000000001, 460.972900390625, 0.57896840715018372, 1.3017178153991744,
         4.8964195868625371, 67.76827743117083, 296.20007920368022, 363.96835663485109,
         19616.663357698082, 98.960158197717661, 0, 800,
         121.0699462890625, 75, 3, 12,
         7, 0.20000000000000001, 460.53497314453125, 0.57841087447967043,
         1.2959887321502377, 5, 66.343353269028412, 289.26254777509212,
         355.60590104412057, 19616.663357698082, 98.984049370492613, 0,
     }},
     {{12.75, 14145.981112445252, 6649.8942646528012, 14145.981112445252, 5470.6822452528313, 14145.981112445252, 6649.8942646528012, 14145.981112445252, 5470.6822452528313}},
     5, 355.60590104412057},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {500.0, 130.0, 80.0, 2.0, 3.0, 0.9, 12, 6, nullptr, false,
     {{
         500, 118.748779296875, 80, 2,
         3, 6, 0.90000000000000002, 309.3743896484375,
         0.38726171526759567, 2.4432712323421799, 1.2122695921007978, 72.225227551521684,
         88.880763300289217, 161.1059908518109, 2266.1952845647447, 96.172025408388478,
         0, 500, 125.94482421875, 80,
         2, 3, 6, 0.90000000000000002,
         312.972412109375, 0.38977793196593352, 2.5259229616125602, 1,
         87.343217647905931, 110.14385777275879, 197.48707542066472, 2266.1952845647447,
         95.307589104012067, 0, 500, 122.2589111328125,
         80, 2, 3, 6,
         0.90000000000000002, 311.12945556640625, 0.38848705545407791, 2.2400687034937241,
         1.2065616131629744, 79.529523621174889, 81.557895818599775, 161.08741943977466,
         2080.0974127562527, 95.830032806809498, 0, 500,
         129.8175048828125, 80, 2, 3,
         6, 0.90000000000000002, 314.90875244140625, 0.39113883916413961,
         2.3124800679425848, 1, 95.713343320941661, 100.3254196626154,
         196.03876298355706, 2080.0974127562527, 94.925269688482956, 0,
     }},
     {{3.5, 1216.7392494803264, 1049.4560350844179, 1216.7392494803264, 863.35816327592602, 1216.7392494803264, 1049.4560350844179, 1216.7392494803264, 863.35816327592602}},
     1, 196.03876298355706},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {850.0, 120.0, 70.0, 0.0, 14.0, 0.15, 12, 8, nullptr, false,
     {{
         850, 119.991455078125, 70, 0,
         14, 8, 0.14999999999999999, 484.9957275390625,
         0.53124278528630242, 0.81060304285614415, 6.9205735328075946, 39.703123966717015,
         140.64912216058869, 180.35224612730568, 21817.474370510005, 99.31923660529462,
         0, 850, 150.9637451171875, 70,
         0, 14, 8, 0.14999999999999999,
         500.48187255859375, 0.54625953440402319, 0.90948543115697311, 4,
         70.049455120319081, 257.67125226424025, 327.72070738455932, 21817.474370510005,
         98.762974866878636, 0, 850, 126.4453125,
         70, 0, 14, 8,
         0.14999999999999999, 488.22265625, 0.53433747296173839, 0.71824021106781533,
         6.9009304032224286, 45.639897105145529, 134.79276031957218, 180.43265742471772,
         21186.087531734946, 99.298635956216359, 0, 850,
         160.60302734375, 70, 0, 14,
         8, 0.14999999999999999, 505.301513671875, 0.55101914504524896,
         0.80482981218528415, 4, 80.48768081516701, 244.04939007465069,
         324.5370708898177, 21186.087531734946, 98.738484287458022, 0,
     }},
     {{14, 18256.913887006809, 3560.5604835031936, 18256.913887006809, 2929.1736447281332, 18256.913887006809, 3560.5604835031936, 18256.913887006809, 2929.1736447281332}},
     4, 324.5370708898177},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {200.0, 150.0, 80.0, 0.0, 1.0, 0.9, 8, 5, nullptr, false,
     {{
         200, 149.998779296875, 80, 0,
         1, 5, 0.90000000000000002, 174.9993896484375,
         0.30424101501033113, 2.0964574075200786, 0.097183634036049016, 72.459973145376509,
         54.898742093339372, 127.35871523871589, 116.83163316516578, 56.75753507682284,
         0, 200, 93.280029296875, 80,
         0, 1, 5, 0.90000000000000002,
         146.6400146484375, 0.29157029831908515, 1.63893393966451, 1,
         11.76840602009014, 7.1207538092180931, 18.889159829308234, 116.83163316516578,
         93.586510119734285, 0, 200, 153.4698486328125,
         80, 0, 1, 5,
         0.90000000000000002, 176.73492431640625, 0.30503407809725036, 1.9974441900795974,
         0.090671396350790245, 76.771260967359822, 50.589591756249838, 127.36085272360965,
         107.21542519497881, 52.878304777515005, 0, 200,
         94.1058349609375, 80, 0, 1,
         5, 0.90000000000000002, 147.05291748046875, 0.29175093955663783,
         1.5398618998006428, 1, 12.528815241837039, 6.3221126072853693,
         18.850927849122407, 107.21542519497881, 93.025426119789685, 0,
     }},
     {{1.3149999999999999, 62.603245753380627, 54.228387411785171, 62.603245753380627, 44.612179441598165, 62.603245753380627, 54.228387411785171, 62.603245753380627, 44.612179441598165}},
     1, 18.850927849122407},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {500.0, 130.0, 80.0, 2.0, 3.0, 0.9, 12, 6, "delgadas", false,
     {{
         500, 118.748779296875, 80, 2,
         3, 6, 0.90000000000000002, 309.3743896484375,
         0.38726171526759567, 2.4432712323421799, 1.2122695921007978, 72.225227551521684,
         88.880763300289217, 161.1059908518109, 2266.1952845647447, 96.172025408388478,
         0, 500, 153.8885498046875, 80,
         2, 3, 6, 0.90000000000000002,
         326.94427490234375, 0.39970489997051639, 2.7968700856089326, 4,
         151.56135180484108, 200.10548904214673, 351.66684084698778, 2266.1952845647447,
         91.644185766420065, 0, 500, 122.2589111328125,
         80, 2, 3, 6,
         0.90000000000000002, 311.12945556640625, 0.38848705545407791, 2.2400687034937241,
         1.2065616131629744, 79.529523621174889, 81.557895818599775, 161.08741943977466,
         2080.0974127562527, 95.830032806809498, 0, 500,
         159.5355224609375, 80, 2, 3,
         6, 0.90000000000000002, 329.76776123046875, 0.40174148119681419,
         2.5579117320023332, 4, 165.65295741464811, 180.54832747777883,
         346.20128489242694, 2080.0974127562527, 91.038108343516228, 0,
     }},
     {{3.5, 1216.7392494803264, 1049.4560350844179, 1216.7392494803264, 863.35816327592602, 1216.7392494803264, 1049.4560350844179, 1216.7392494803264, 863.35816327592602}},
     4, 346.20128489242694},
    // TI, TS, TA, V, D, EM, product, finish code; pipe rows; chart point
    {800.0, 120.0, 80.0, 0.0, 3.0, 0.9, 12, 6, "rasante", true,
     {{
         800, 120, 80, 0,
         3, 6, 0.90000000000000002, 460,
         0.50787067070437242, 1.8199908204738002, 3.0008226011792125, 74.813715944404819,
         49.069129531624448, 123.88284547602927, 4943.8594664627908, 98.650727270535825,
         0, 800, 0, 80,
         0, 3, 6, 0.90000000000000002,
         0, 0, 0, 1,
         0, 0, 0, 0,
         0, 0, 800, 122.578125,
         80, 0, 3, 6,
         0.90000000000000002, 461.2890625, 0.50905045757778966, 1.7096358036339898,
         2.9966593509061852, 80.200374391779846, 43.671332007830422, 123.87170639961028,
         4754.9006467387171, 98.597233579516782, 0, 800,
         0, 80, 0, 3,
         6, 0.90000000000000002, 0, 0,
         0, 1, 0, 0,
         0, 0, 0, 0,
     }},
     {{3.5, 3878.2697753247508, 1065.5896911380396, 3878.2697753247508, 876.63087141396602, 0, 0, 0, 0}},
     1, 0},
};

// The test's own pipe rows (nominal 3 plg), as the reference script has them.
TablaTubos::FilaTubo TablaPropia(const char *nombre, double D)
{
    TablaTubos::FilaTubo f;
    if (D != 3.0)
        throw ErrorEjecucion(TablaTubos::ErrorDiametroNoEncontrado, TablaTubos::DescripcionNoEncontrado(D));
    f.Nominal = 3.0;
    f.Real = 3.5;
    std::array<double, 7> s{};
    if (std::strcmp(nombre, "delgadas") == 0) {
        f.Interior = 3.5;
        s = {4.0, 4.1, 4.2, 4.3, 4.4, 4.5, 4.6};
    } else {
        f.Interior = 19.99;
        s = {20.0, 21.0, 22.0, 23.0, 24.0, 25.0, 26.0};
    }
    for (int i = 0; i < 7; ++i)
        f.Secciones[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(i)];
    return f;
}

DatosTuberiaCaliente Datos(const Referencia &r)
{
    DatosTuberiaCaliente d;
    d.TI = r.TI;
    d.TS = r.TS;
    d.TA = r.TA;
    d.V = r.V;
    d.D = r.D;
    d.EM = r.EM;
    d.TipoAnalisis = r.tipo;
    d.IdSA = r.IdSA;
    return d;
}

DatosTuberiaCaliente Datos(double TI, double TS, double TA, double V, double D, double EM, int tipo)
{
    DatosTuberiaCaliente d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.V = V;
    d.D = D;
    d.EM = EM;
    d.TipoAnalisis = tipo;
    return d;
}

using prueba::Cerca;

class CalculoTuberiaCalienteTest : public prueba::BaseTubosPrueba {
protected:
    // The pipe rows of a reference case, counting the lookups.
    TablaTubos::FuenteTubos Fuente(const char *tabla)
    {
        return [this, tabla](double D) {
            ++consultas_;
            return tabla ? TablaPropia(tabla, D) : TablaTubos::Consultar(archivo_, D);
        };
    }
    int consultas_ = 0;
};

TEST_F(CalculoTuberiaCalienteTest, RecordsMatchTheIndependentWorking)
{
    for (const Referencia &ref : kReferencias) {
        if (ref.grafica)
            continue;
        const std::string caso = "product " + std::to_string(ref.tipo) + ", D " + std::to_string(ref.D);
        consultas_ = 0;
        const ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(Datos(ref), Fuente(ref.tabla));
        const auto valores = r.Registro.Valores();
        for (std::size_t n = 0; n < valores.size(); ++n)
            Cerca(valores[n], ref.registro[n], caso + ", element " + std::to_string(n + 1));
        const PerdidasDesnudas &p = r.Publicados;
        const double publicados[] = {p.DM, p.QDRL1, p.QDCL1, p.QDRL2, p.QDCL2, p.QDRDL1, p.QDCDL1, p.QDRDL2, p.QDCDL2};
        for (std::size_t n = 0; n < 9; ++n)
            Cerca(publicados[n], ref.publicados[n], caso + ", published value " + std::to_string(n + 1));
        EXPECT_EQ(r.D, ref.registro[4]) << caso;
        EXPECT_FALSE(r.Retorno) << caso;
        // The table is read once, except for products 8 to 11 from 14 plg on.
        EXPECT_EQ(consultas_, ref.tipo == 12 || ref.D < 14 ? 1 : 0) << caso;
    }
}

TEST_F(CalculoTuberiaCalienteTest, ChartPointsOfBothKinds)
{
    for (const Referencia &ref : kReferencias) {
        const std::string caso = "product " + std::to_string(ref.tipo) + ", D " + std::to_string(ref.D);
        DatosTuberiaCaliente d = Datos(ref);
        d.Graficar = true;
        d.TipoG = 1;
        ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(d, Fuente(ref.tabla));
        ASSERT_TRUE(r.Retorno) << caso;
        EXPECT_EQ(r.Retorno->RetornoX, ref.espesorHorizontal) << caso;
        EXPECT_EQ(r.Retorno->RetornoY, ref.TS) << caso;
        d.TipoG = 2;
        r = CalcularTuberiaCaliente(d, Fuente(ref.tabla));
        ASSERT_TRUE(r.Retorno) << caso;
        EXPECT_EQ(r.Retorno->RetornoX, ref.espesorHorizontal) << caso;
        Cerca(r.Retorno->RetornoY, ref.perdidaHorizontal, caso);
        // Any other kind returns no point.
        d.TipoG = 3;
        EXPECT_FALSE(CalcularTuberiaCaliente(d, Fuente(ref.tabla)).Retorno) << caso;
    }
}

TEST_F(CalculoTuberiaCalienteTest, APracticalSearchWithoutResultFailsOutsideCharts)
{
    // The case the chart point above completes with zeros: shown as a result
    // they would reach the economic analysis, so a calculation fails.
    const Referencia &ref = kReferencias[std::size(kReferencias) - 1];
    ASSERT_TRUE(ref.grafica);
    try {
        CalcularTuberiaCaliente(Datos(ref), Fuente(ref.tabla));
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ErrorBusquedaSinSolucionTuberia);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("tubería vertical, espesor práctico"))) << e.Description().toStdString();
    }
}

TEST_F(CalculoTuberiaCalienteTest, TheTableIsReadOnlyWhereItIsNeeded)
{
    struct Caso {
        double D;
        int tipo;
        int consultas;
        int error;
        double diametro;  // the nominal diameter recorded
    } casos[] = {
        {16.7, 10, 0, 0, 16},      // whole part, no row needed
        {14, 9, 0, 0, 14},
        {13.5, 9, 1, 1005, 0},     // below 14: the table has no 13.5
        {16, 12, 1, 0, 16},        // sections always read the table
        {17, 12, 1, 1005, 0},
        {2.25, 8, 1, 1005, 0},
    };
    for (const Caso &c : casos) {
        consultas_ = 0;
        ResultadoTuberiaCaliente r;
        const int error = NumeroDeError([&] { r = CalcularTuberiaCaliente(Datos(600, 140, 70, 0, c.D, 0.9, c.tipo), Fuente(nullptr)); });
        EXPECT_EQ(error, c.error) << c.D << " " << c.tipo;
        EXPECT_EQ(consultas_, c.consultas) << c.D << " " << c.tipo;
        if (!error) {
            EXPECT_EQ(r.D, c.diametro);
            EXPECT_EQ(r.Registro.Bloque[3].D, c.diametro);
        }
    }
    // 16.7 plg with product 10: a 16 plg bare pipe.
    const ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(Datos(600, 140, 70, 0, 16.7, 0.9, 10), Fuente(nullptr));
    EXPECT_EQ(r.Publicados.DM, 16);
}

TEST_F(CalculoTuberiaCalienteTest, AMissingDiameterIsTheSameErrorInChartMode)
{
    DatosTuberiaCaliente d = Datos(600, 140, 70, 0, 2.25, 0.9, 8);
    d.Graficar = true;
    d.TipoG = 2;
    consultas_ = 0;
    try {
        CalcularTuberiaCaliente(d, Fuente(nullptr));
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 1005);
        EXPECT_EQ(e.Description(), QStringLiteral("No se encontró un diámetro de 2.25 plg en la Base de Datos."));
    }
    EXPECT_EQ(consultas_, 1);
}

TEST(EspesorPracticoTuberia, HalfInchesAndAtLeastOneInch)
{
    struct Caso {
        double E, Ep;
    } casos[] = {
        {1.2, 1}, {1.25, 1.5}, {1.74, 1.5}, {1.75, 2}, {2.74, 2.5}, {2.75, 3}, {2.0, 2},
        {0.3, 1}, {0.75, 1}, {0.0, 1}, {3.9, 4}, {5.5, 5.5},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(EspesorPracticoTuberia(c.E), c.Ep) << c.E;
}

TEST(ElegirSeccion, NearestSectionATieTakesTheThinner)
{
    TablaTubos::FilaTubo f;
    const std::array<double, 7> base = {4.5, 5.75, 7, 8, 9, 10, 11};
    auto fila = [&](double unaMedia) {
        for (int i = 0; i < 7; ++i)
            f.Secciones[static_cast<std::size_t>(i)] = base[static_cast<std::size_t>(i)];
        f.Secciones[1] = unaMedia;
        return f;
    };
    EXPECT_EQ(ElegirSeccion(fila(5.75), 5), 0);   // excess 0.75 against shortfall 0.5
    EXPECT_EQ(ElegirSeccion(fila(5.5), 5), 0);    // a tie
    EXPECT_EQ(ElegirSeccion(fila(5.25), 5), 1);   // excess 0.25
    EXPECT_EQ(ElegirSeccion(fila(5.75), 4), 0);   // below "Una"
    EXPECT_EQ(ElegirSeccion(fila(5.75), 7), 2);   // equal to "Dos": shortfall 0
    EXPECT_EQ(ElegirSeccion(fila(5.75), 11), 6);  // equal to the thickest
    EXPECT_EQ(ElegirSeccion(fila(5.75), 12), 6);  // above the thickest
    f.Secciones[3].reset();                       // an empty column fails when read
    EXPECT_THROW(ElegirSeccion(f, 7.9), ErrorEjecucion);
}

TEST_F(CalculoTuberiaCalienteTest, EverySearchEnds)
{
    // Inputs at and beyond the edges: each call ends, and quickly. Where the
    // searches lead to a known end it is checked, in normal and chart mode:
    // the error number (0: the call completes; -1: any end will do).
    constexpr int kCualquiera = -1;
    struct Caso {
        double TI, TS, TA, V, D;
        int tipo;
        int errorNormal, errorGrafica;
    } casos[] = {
        // TS = TA above 0 °F: the target flux is 0 and the searches end just
        // above TA, with a very large thickness.
        {600, 70, 70, 0, 2, 8, 0, 0},
        // TS below TA / 2 (TA below 0 °F): the first temperature tried, half
        // way between TA and 2·TS, lies below TA, and the fractional power of
        // the convection fails.
        {600, -7, -10, 0, 2, 9, 5, 5},
        // Below TA itself the target flux fails in the same way.
        {600, -20, -10, 0, 2, 9, 5, 5},
        // TS = TA / 2: the search interval shrinks to TA, where the flux is 0,
        // and the ideal search ends without a temperature: in normal mode
        // that is the calculation's error; in chart mode the block keeps k
        // and f at 0 and the practical flux divides by zero.
        {600, -5, -10, 0, 2, 9, ErrorBusquedaSinSolucionTuberia, 11},
        // TS = TA at 0 °F: TA itself meets the zero flux, and the equivalent
        // thickness divides by the zero loss there.
        {600, 0, 0, 0, 2, 9, 11, 11},
        // TS = TA below 0 °F: 2·TS lies below TA, as in the second case.
        {600, -10, -10, 0, 2, 9, 5, 5},
        {1e6, 1e5, 70, 0, 2, 8, kCualquiera, kCualquiera},     // far from 0 °F
        {600, 599.99, 70, 0, 2, 8, kCualquiera, kCualquiera},  // surface at the interior temperature
        {600, 140, 70, 1e6, 2, 12, kCualquiera, kCualquiera},  // a gale
        {600, 140, 70, 0, 1e9, 10, kCualquiera, kCualquiera},  // an enormous pipe
        {600, 140, 70, 0, 2, 0, kCualquiera, kCualquiera},     // no product: k = 0
        {70, 70, 70, 0, 2, 8, kCualquiera, kCualquiera},
    };
    for (const Caso &c : casos) {
        for (bool grafica : {false, true}) {
            const std::string caso = "TI " + std::to_string(c.TI) + ", TS " + std::to_string(c.TS) + ", TA " +
                                     std::to_string(c.TA) + (grafica ? ", chart" : "");
            DatosTuberiaCaliente d = Datos(c.TI, c.TS, c.TA, c.V, c.D, 0.9, c.tipo);
            d.Graficar = grafica;
            d.TipoG = 2;
            ResultadoTuberiaCaliente r;
            QElapsedTimer reloj;
            reloj.start();
            const int error = NumeroDeError([&] { r = CalcularTuberiaCaliente(d, Fuente(nullptr)); });
            EXPECT_LT(reloj.elapsed(), 2000) << caso;
            const int esperado = grafica ? c.errorGrafica : c.errorNormal;
            if (esperado != kCualquiera)
                EXPECT_EQ(error, esperado) << caso;
            if (esperado != 0 || error != 0)
                continue;
            // Completed with TS = TA: the thickness of a run is far beyond any
            // ready-made one (an ordinary case gives a few plg).
            if (grafica) {
                ASSERT_TRUE(r.Retorno) << caso;
                EXPECT_GT(r.Retorno->RetornoX, 100) << caso;
                continue;
            }
            for (int b : {RegistroResultadosTuberia::VerticalIdeal, RegistroResultadosTuberia::HorizontalIdeal}) {
                const BloqueResultadosTuberia &bloque = r.Registro.Bloque[static_cast<std::size_t>(b)];
                EXPECT_GT(bloque.TS, c.TA) << caso << ", block " << b + 1;
                EXPECT_LT(bloque.TS, c.TA + 1) << caso << ", block " << b + 1;
                EXPECT_GT(bloque.E, 100) << caso << ", block " << b + 1;
            }
        }
    }
}

}  // namespace
