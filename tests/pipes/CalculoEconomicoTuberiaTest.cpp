// The economic analysis of a hot pipe: golden savings and costs, linearity,
// the currency symbols, negative amounts, the heating value 0, the
// validation messages of the pipe window, the 19 handed-over values and the
// grid cells they come from.
//
// Reference values: tests/pipes/fixtures/economico_tuberia_referencia.py works
// the cases out independently in exact rational arithmetic; case A is also
// worked by hand below.
#include "pipes/CalculoEconomicoTuberia.h"

#include "pipes/ResultadosTuberia.h"
#include "platform/GridModel.h"
#include "common/Cerca.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace CalculoEconomicoTuberia;

namespace {

// A fixed English (US) locale keeps the expected texts independent of the machine: a comma groups
// thousands and a dot marks decimals, as in "$4,161.0".
const QLocale kIngles(QLocale::English, QLocale::UnitedStates);
// The expected texts carry accents and "€", so they are read as UTF-8 rather than taken as
// Latin-1.
QString U(const char *texto) { return QString::fromUtf8(texto); }

// The economic workings are matched to 1E-12.
void Cerca(double obtenido, double esperado, const char *que) { prueba::Cerca(obtenido, esperado, que, 1e-12); }

// The losses of the practical-thickness blocks; the rest only stored.
DatosEconomicoTuberia Datos(double qd1, double qt1, double qd2, double qt2)
{
    // The four losses fill the first four places of setVariables; the other fifteen values are
    // arbitrary, since Calcular's results depend only on the losses.
    DatosEconomicoTuberia d;
    d.setVariables(qd1, qt1, qd2, qt2, 2, 2.5, 80, 78, 600, 130, 77, 0, 4, 4.5, U("ALUMINIO"), 0.1, U("°F"),
                   U("°F"), U("°F"));
    return d;
}

// One golden case: bare and insulated losses of the vertical (1) and horizontal (2) runs, the two
// lengths in one unit, the user's texts, the expected savings AV and AH, their total, the bare and
// insulated costs, and the three texts shown for AV, AH and total.
struct Caso {
    const char *nombre;
    double qd1, qt1, qd2, qt2;
    const char *largos[2];
    const char *unidad;
    const char *horas, *precio, *poder, *eficiencia, *moneda;
    double av, ah, total, costoSD, costoSA;
    const char *textos[3];
};

// Every case uses the fuel IndiceOtro under the name "Combustible", so the price and heating value
// are the case's own texts; the validation then also requires that name to be non-blank.
Entradas EntradasDe(const Caso &c)
{
    Entradas e;
    e.Medida = {U(c.largos[0]), U(c.largos[1])};
    e.UnidadMedida = {U(c.unidad), U(c.unidad)};
    e.Horas = U(c.horas);
    e.IndiceCombustible = IndiceOtro;
    e.NombreCombustible = U("Combustible");
    e.Precio = U(c.precio);
    e.PoderCalorifico = U(c.poder);
    e.Moneda = U(c.moneda);
    e.Eficiencia = U(c.eficiencia);
    return e;
}

// A: by hand, AV = (150 − 30) × 100 × 8760 ÷ 1000 ÷ 0.8 × 0.02 = 2628,
// AH = (180 − 40) × 50 × 8760 ÷ 1000 ÷ 0.8 × 0.02 = 1533, T = 4161;
// bare (100 × 150 + 180 × 50) × 0.02 × 8760 ÷ 1000 ÷ 0.8 = 5256,
// insulated (30 × 100 + 40 × 50) × ... = 1095.
const Caso kA{"A", 150, 30, 180, 40, {"100", "50"}, "pie", "8760", "0.02", "1000", "80", "Pesos",
              2628, 1533, 4161, 5256, 1095, {"$2,628.0", "$1,533.0", "$4,161.0"}};

}  // namespace

// Case B checked: bare cost (955 + 2405) × 1.5 × 5256 ÷ 138500 ÷ 0.75 = 255.020…, and the
// insulated cost is the same because the losses are equal.
TEST(CalculoEconomicoTuberia, GoldenSavingsAndCosts)
{
    // The texts pad the whole part to four digits with grouping ("$0,000.0", "$-0,012.5") and keep
    // the decimals the amount needs, one or two.
    const Caso casos[] = {
        kA,
        // B: equal bare and insulated losses: nothing saved, equal non-zero costs.
        {"B", 95.5, 95.5, 120.25, 120.25, {"10", "20"}, "pie", "5256", "1.5", "138500", "75", "Dolares",
         0, 0, 0, 255.02036101083033, 255.02036101083033, {"US$0,000.0", "US$0,000.0", "US$0,000.0"}},
        // C: only the horizontal losses equal, lengths in metres, 85.3 % in
        // single precision.
        {"C", 412.73, 35.61, 388.4, 388.4, {"12.5", "30"}, "m", "7008", "2.35", "150000", "85.3", "Euros",
         1990.6562198393426, 0, 1990.6562198393426, 7099.1027882364588, 5108.4465683971166,
         {"€1,990.66", "€0,000.0", "€1,990.66"}},
        // D: the insulated vertical run loses more than the bare one.
        {"D", 10, 12.5, 20, 20, {"5", "1"}, "pie", "1000", "1", "1000", "100", "Pesos",
         -12.5, 0, -12.5, 70, 82.5, {"$-0,012.5", "$0,000.0", "$-0,012.5"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        const Entradas e = EntradasDe(c);
        // Each golden case must first pass the window's validation, so Calcular is tested only on
        // inputs the window would accept.
        ASSERT_TRUE(ValidarEntradas(DisenoTuberia(), e).Valida);
        DatosEconomicoTuberia d = Datos(c.qd1, c.qt1, c.qd2, c.qt2);
        const Calculo calculo = Calcular(d, e, kIngles);
        ASSERT_TRUE(calculo.Resultado) << calculo.Error.toStdString();
        const ResultadoEconomico &r = *calculo.Resultado;
        ASSERT_EQ(r.Ahorro.size(), 2u);
        Cerca(r.Ahorro[0], c.av, "AV");
        Cerca(r.Ahorro[1], c.ah, "AH");
        Cerca(r.Total, c.total, "total");
        Cerca(r.CostoTotalSD, c.costoSD, "CostoTotalSD");
        Cerca(r.CostoTotalSA, c.costoSA, "CostoTotalSA");
        // Holds for every case, including D with its negative saving: 70 − 82.5 = −12.5.
        Cerca(r.CostoTotalSD - r.CostoTotalSA, r.Total, "bare − insulated = total");
        EXPECT_EQ(r.Textos, (QStringList{U(c.textos[0]), U(c.textos[1]), U(c.textos[2])}));

        // AplicarResultado writes the currency, the two costs and the efficiency into the data;
        // the efficiency is kept in single precision, so case C's 85.3 is compared as a float.
        AplicarResultado(d, r);
        EXPECT_EQ(d.Moneda, U(c.moneda));
        EXPECT_EQ(d.CostoTotalSD, r.CostoTotalSD);
        EXPECT_EQ(d.CostoTotalSA, r.CostoTotalSA);
        EXPECT_EQ(d.Eficiencia, static_cast<float>(std::atof(c.eficiencia)));
    }
}

// Each factor follows from AV = (QD − QT) × length × hours ÷ heating value ÷ (efficiency ÷ 100) ×
// price.
TEST(CalculoEconomicoTuberia, SavingsAreLinearInPriceHoursAndLengthAndInverseInHeatingValue)
{
    // From case A: each input scaled alone scales the amounts it enters.
    struct Escala {
        const char *que;
        std::function<void(Entradas &)> cambiar;
        double av, ah;  // factors of AV and AH
    } escalas[] = {
        {"price × 3", [](Entradas &e) { e.Precio = U("0.06"); }, 3, 3},
        {"hours ÷ 10", [](Entradas &e) { e.Horas = U("876"); }, 0.1, 0.1},
        {"vertical length × 2", [](Entradas &e) { e.Medida[0] = U("200"); }, 2, 1},
        {"horizontal length × 4", [](Entradas &e) { e.Medida[1] = U("200"); }, 1, 4},
        {"heating value × 2", [](Entradas &e) { e.PoderCalorifico = U("2000"); }, 0.5, 0.5},
        {"efficiency halved", [](Entradas &e) { e.Eficiencia = U("40"); }, 2, 2},
        {"lengths in plg (÷ 12)", [](Entradas &e) { e.UnidadMedida = {U("plg"), U("plg")}; }, 1.0 / 12, 1.0 / 12},
    };
    // The data are built once; each scaling starts again from case A's inputs, so exactly one
    // input changes per row.
    const DatosEconomicoTuberia d = Datos(kA.qd1, kA.qt1, kA.qd2, kA.qt2);
    for (const Escala &s : escalas) {
        Entradas e = EntradasDe(kA);
        s.cambiar(e);
        const Calculo calculo = Calcular(d, e, kIngles);
        ASSERT_TRUE(calculo.Resultado) << s.que;
        // For example, price × 3 gives AV 7884 and AH 4599, and "lengths in plg" gives 100 plg =
        // 8.33 pie, so AV falls to 219.
        Cerca(calculo.Resultado->Ahorro[0], kA.av * s.av, s.que);
        Cerca(calculo.Resultado->Ahorro[1], kA.ah * s.ah, s.que);
        Cerca(calculo.Resultado->Total, kA.av * s.av + kA.ah * s.ah, s.que);
    }
}

TEST(CalculoEconomicoTuberia, CurrencySymbols)
{
    const DatosEconomicoTuberia d = Datos(kA.qd1, kA.qt1, kA.qd2, kA.qt2);
    struct { const char *moneda, *total; } casos[] = {
        {"Pesos", "$4,161.0"}, {"Dolares", "US$4,161.0"}, {"Euros", "€4,161.0"}};
    for (const auto &c : casos) {
        Entradas e = EntradasDe(kA);
        e.Moneda = U(c.moneda);
        const Calculo calculo = Calcular(d, e, kIngles);
        ASSERT_TRUE(calculo.Resultado) << c.moneda;
        EXPECT_EQ(calculo.Resultado->Textos.value(2), U(c.total));
    }
    // The user's own separators.
    EXPECT_EQ(TextoDinero(U("€"), -1234.5, QLocale(QLocale::German, QLocale::Germany)), U("€-1.234,5"));
}

// The failure must leave the data as they were, so the values set here (Euros, 7, 50) differ from
// anything the calculation would write.
TEST(CalculoEconomicoTuberia, HeatingValueZeroFailsBeforeAnythingIsKept)
{
    DatosEconomicoTuberia d = Datos(kA.qd1, kA.qt1, kA.qd2, kA.qt2);
    d.Moneda = U("Euros");
    d.CostoTotalSD = 7;
    d.Eficiencia = 50;
    Entradas e = EntradasDe(kA);
    e.PoderCalorifico = U("0");
    // Validation passes a zero heating value; only the division in Calcular catches it, and it
    // returns an error text instead of a result.
    ASSERT_TRUE(ValidarEntradas(DisenoTuberia(), e).Valida);  // the heating value is not checked
    const Calculo calculo = Calcular(d, e, kIngles);
    EXPECT_FALSE(calculo.Resultado);
    EXPECT_EQ(calculo.Error, U("Error inesperado: División por cero"));
    EXPECT_EQ(d.Moneda, U("Euros"));
    EXPECT_EQ(d.CostoTotalSD, 7);
    EXPECT_EQ(d.Eficiencia, 50);
}

// Each case changes one input of case A; the expected focus gives the control to select, with
// Valor followed by the index of its text box.
TEST(CalculoEconomicoTuberia, ValidationMessagesOfThePipeWindow)
{
    using F = Foco;
    struct {
        const char *que;
        std::function<void(Entradas &)> cambiar;
        const char *mensaje;
        Foco foco;
    } casos[] = {
        {"vertical blank", [](auto &e) { e.Medida[0] = U("  "); },
         "Por favor ingrese la Longitud de la tubería vertical.", {F::Valor, 1}},
        {"vertical 0", [](auto &e) { e.Medida[0] = U("0"); },
         "La Longitud de la tubería vertical debe ser mayor que cero.", {F::Valor, 1}},
        {"vertical without unit before horizontal 0",
         [](auto &e) { e.UnidadMedida[0].clear(); e.Medida[1] = U("0"); },
         "Por favor seleccione la unidad para la Longitud de la tubería vertical.", {F::Unidad, 1}},
        {"horizontal negative", [](auto &e) { e.Medida[1] = U("-2"); },
         "La Longitud de la tubería horizontal debe ser mayor que cero.", {F::Valor, 2}},
        {"8761 hours", [](auto &e) { e.Horas = U("8761"); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].", {F::Horas, 0}},
        {"0 hours", [](auto &e) { e.Horas = U("0"); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].", {F::Horas, 0}},
        {"8760 hours", [](auto &e) { e.Horas = U("8760"); }, "", {}},
        {"no fuel", [](auto &e) { e.IndiceCombustible = -1; }, "Por favor seleccione el combustible utilizado.",
         {F::Combustible, 0}},
        {"Otro without a name", [](auto &e) { e.NombreCombustible = U(" "); },
         "Por favor ingrese el Nombre del combustible utilizado.", {F::Valor, 5}},
        {"price 0", [](auto &e) { e.Precio = U("0"); },
         "El Valor del Combustible utilizado debe ser mayor que cero.", {F::Valor, 6}},
        {"efficiency 0", [](auto &e) { e.Eficiencia = U("0"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 0.5", [](auto &e) { e.Eficiencia = U("0.5"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 100.5", [](auto &e) { e.Eficiencia = U("100.5"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 1", [](auto &e) { e.Eficiencia = U("1"); }, "", {}},
        {"efficiency 100", [](auto &e) { e.Eficiencia = U("100"); }, "", {}},
    };
    for (const auto &c : casos) {
        Entradas e = EntradasDe(kA);
        c.cambiar(e);
        const Validacion v = ValidarEntradas(DisenoTuberia(), e);
        EXPECT_EQ(v.Mensaje, U(c.mensaje)) << c.que;
        // Valida is true exactly when no message is given.
        EXPECT_EQ(v.Valida, v.Mensaje.isEmpty()) << c.que;
        EXPECT_EQ(v.foco, c.foco) << c.que;
    }
}

// Status bar texts depend on the box index and, for the price and name, on the chosen fuel index.
TEST(CalculoEconomicoTuberia, StatusTextsOfThePipeFields)
{
    const Diseno &d = DisenoTuberia();
    EXPECT_EQ(TextoEstadoValor(d, 1, QString(), 0), U("Ingrese la longitud de la tubería vertical"));
    EXPECT_EQ(TextoEstadoValor(d, 2, QString(), 0), U("Ingrese la longitud de la tubería horizontal"));
    EXPECT_EQ(TextoEstadoValor(d, 6, QString(), 1), U("Ingrese el valor del combustible utilizado por galón"));
    // The name typed for IndiceOtro is trimmed and each word capitalised, but the double space
    // inside it is kept.
    EXPECT_EQ(TextoEstadoValor(d, 5, U(" aceite  USADO"), IndiceOtro), U("Combustible utilizado: Aceite  Usado"));
    EXPECT_EQ(TextoEstadoValor(d, 7, QString(), IndiceOtro),
              U("Ingrese el Poder Calorífico del combustible utilizado por unidad de volumen/peso"));
    EXPECT_EQ(TextoEstadoValor(d, 0, QString(), 0), U("Ingrese la eficiencia del equipo"));
    EXPECT_TRUE(TextoEstadoValor(d, 8, QString(), 0).isEmpty());
    EXPECT_EQ(TextoEstadoCombustible(d, -1, QString()), U("Seleccione el combustible utilizado"));
    EXPECT_EQ(TextoEstadoHoras(d, U("x")), U("Ingrese el número de horas trabajadas por el equipo en el año"));
    // The operating cycle is hours ÷ 8760: 5256 gives 60 %, a huge number reports "> 100%", and
    // text that is not a number gets the prompt back.
    EXPECT_EQ(TextoEstadoHoras(d, U("999999999999")), U("Ciclo de Operación > 100%"));
    EXPECT_EQ(TextoEstadoHoras(d, U("5256")), U("Ciclo de Operación = 60%"));
    EXPECT_EQ(TooltipValor(d, 9), U("Ahorro tubería horizontal"));
    // Index 11 has no tooltip; index 9 names the horizontal run's saving.
    EXPECT_TRUE(TooltipValor(d, 11).isEmpty());
}

// Distinct arguments show which field each position of setVariables fills.
TEST(CalculoEconomicoTuberia, SetVariablesStoresInItsOrder)
{
    DatosEconomicoTuberia d;
    d.setVariables(1, 2, 3, 4, 5, 6, 7, 8, 1234.56789, 10, 11, 12, 13, 14.1, U("SA"), 0.16, U("°C"), U("°F"), U("K"));
    EXPECT_EQ(d.QDDL1, 1);
    EXPECT_EQ(d.QTDL1, 2);
    EXPECT_EQ(d.QDDL2, 3);
    EXPECT_EQ(d.QTDL2, 4);
    EXPECT_EQ(d.ESPD1, 5);
    EXPECT_EQ(d.ESPD2, 6);
    EXPECT_EQ(d.ED1, 7);
    EXPECT_EQ(d.ED2, 8);
    // 1234.56789 has no exact float, so TI equals its float rounding and differs from the double
    // value.
    EXPECT_EQ(d.TI, 1234.56789f);  // single precision
    EXPECT_NE(static_cast<double>(d.TI), 1234.56789);
    EXPECT_EQ(d.TS, 10.0f);
    EXPECT_EQ(d.TA, 11.0f);
    EXPECT_EQ(d.V, 12.0f);
    EXPECT_EQ(d.D, 13);
    EXPECT_EQ(d.DM, 14.1f);
    EXPECT_EQ(d.MaterialSA, U("SA"));
    EXPECT_EQ(d.EM, 0.16f);
    EXPECT_EQ(d.unitTI, U("°C"));
    EXPECT_EQ(d.unitTS, U("°F"));
    EXPECT_EQ(d.unitTA, U("K"));
    // Fields that setVariables does not take keep their defaults until AplicarResultado writes
    // them.
    EXPECT_TRUE(d.Moneda.isEmpty());
    EXPECT_EQ(d.Eficiencia, 0);
    EXPECT_EQ(d.CostoTotalSD, 0);
}

// In each cell " N.25 x" the leading spaces are skipped and the unit after the number is ignored,
// so a value of 34.25 proves it was read from row 34.
TEST(CalculoEconomicoTuberia, HandedOverValuesComeFromTheirCells)
{
    // Every value cell holds its row number with a unit after it, so each
    // value names the row it was read from.
    GridModel MSFG;
    MSFG.setRows(70);
    MSFG.setCols(3);
    for (int fila = 0; fila < 70; ++fila) {
        MSFG.setTextMatrix(fila, 1, QStringLiteral("u%1").arg(fila));
        MSFG.setTextMatrix(fila, 2, QStringLiteral(" %1.25 x").arg(fila));
    }
    // Row 9 holds no number; V16 is the only value read from the grid that is expected to be 0.
    MSFG.setTextMatrix(9, 2, U("n/d"));  // a cell without a number gives 0
    // The last four arguments are handed straight through as V10, V14, V15 and V18; V17 and V19
    // are the unit texts in column 1 of rows 3 and 5.
    const ResultadosTuberia::ValoresEconomicos v = ResultadosTuberia::ValoresAnalisisEconomico(MSFG, 55.5, 4.5, U("ACERO"), U("°C"));
    const double numeros[] = {v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.V7, v.V8, v.V9, v.V11, v.V12, v.V13};
    const double filas[] = {34, 33, 68, 67, 30, 64, 35, 69, 3, 5, 6, 7};
    // The order of filas matches the blocks checked in the window test: rows 30 to 35 and 64 to 69
    // of the two result blocks, then rows 3, 5, 6 and 7.
    for (std::size_t i = 0; i < std::size(filas); ++i)
        EXPECT_EQ(numeros[i], filas[i] + 0.25) << "value " << i;
    EXPECT_EQ(v.V10, 55.5);
    EXPECT_EQ(v.V14, 4.5);
    EXPECT_EQ(v.V15, U("ACERO"));
    EXPECT_EQ(v.V16, 0);
    EXPECT_EQ(v.V17, U("u3"));
    EXPECT_EQ(v.V18, U("°C"));
    EXPECT_EQ(v.V19, U("u5"));
}
