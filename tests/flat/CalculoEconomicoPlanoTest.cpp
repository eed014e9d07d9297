// The economic analysis of a hot flat surface: golden savings and costs, the
// money texts, the currency, the validation messages and the failures.
//
// Reference values: tests/flat/fixtures/economico_plano_referencia.py works the
// cases out independently in exact rational arithmetic; case A is also worked
// by hand below.
#include "flat/CalculoEconomicoPlano.h"

#include "runtime/ErrorEjecucion.h"
#include "common/Cerca.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace CalculoEconomicoPlano;

namespace {

// US English locale, so every money text compares against fixed strings with a comma for thousands
// and a point for decimals, whatever locale the machine runs in.
const QLocale kIngles(QLocale::English, QLocale::UnitedStates);

// Relative closeness for values worked out in exact arithmetic.
// The economic workings are matched to 1E-12.
void Cerca(double obtenido, double esperado, const char *que) { prueba::Cerca(obtenido, esperado, que, 1e-12); }

// Results as the results window hands them over: the fluxes of the
// practical-thickness blocks, the rest only stored.
DatosEconomicoPlano Datos(double qd1, double qt1, double qd2, double qt2, double qd3, double qt3)
{
    // The arguments map in order to QD1D, QT1D, QD2D, QT2D, QD3D, QT3D, E1D to E3D, TI, TS, TA, V,
    // MaterialSA, EM, MaterialSD, EM1, LD and the three units, as the setVariables test below
    // checks; in case A the QD values are the bare losses and the QT values the insulated ones.
    DatosEconomicoPlano d;
    d.setVariables(qd1, qt1, qd2, qt2, qd3, qt3, 90, 91, 92, 400, 140, 80, 0, QStringLiteral("Aluminio"), 0.1,
                   QStringLiteral("Acero"), 0.8, 2.5, QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F"));
    return d;
}

// Inputs of the window that pass every check.
EntradasEconomicoPlano Validas()
{
    // These are exactly the inputs of case A: areas of 10, 20 and 5 pie², 8760 hours, natural gas
    // at 0.01 with a heating value of 1000, and an efficiency of 80.
    EntradasEconomicoPlano e;
    e.Medida = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("5")};
    e.UnidadMedida = {QStringLiteral("pie²"), QStringLiteral("pie²"), QStringLiteral("pie²")};
    e.Horas = QStringLiteral("8760");
    e.IndiceCombustible = 4;  // Gas natural
    e.NombreCombustible = QStringLiteral("Gas natural");
    e.Precio = QStringLiteral("0.01");
    e.PoderCalorifico = QStringLiteral("1000");
    e.Moneda = QStringLiteral("Pesos");
    e.Eficiencia = QStringLiteral("80");
    return e;
}

}  // namespace

TEST(CalculoEconomicoPlano, GoldenSavingsAndCosts)
{
    // One golden case: its data and inputs, the three orientation savings, their total, the yearly
    // cost bare (SD) and insulated (SA), the four box texts and the currency name expected after
    // AplicarResultado.
    struct Caso {
        const char *nombre;
        DatosEconomicoPlano datos;
        EntradasEconomicoPlano entradas;
        double s1, s2, s3, total, costoSD, costoSA;
        // Texts of boxes 9 to 12: the face-up, vertical and face-down savings, then the total.
        const char *textos[4];
        const char *moneda;
    };

    // A, by hand: (QD − QT) × A × h ÷ HV ÷ (Ef ÷ 100) × P
    //   S1 = 2800 × 10 × 8760 ÷ 1000 ÷ 0.8 × 0.01 = 245280 ÷ 0.8 × 0.01 = 3066
    //   S2 = 2350 × 20 × 8760 ÷ 1000 ÷ 0.8 × 0.01 = 411720 ÷ 0.8 × 0.01 = 5146.5
    //   S3 = 1900 × 5 × 8760 ÷ 1000 ÷ 0.8 × 0.01  = 83220 ÷ 0.8 × 0.01  = 1040.25
    //   T  = 5146.5 + 3066 + 1040.25 = 9252.75
    //   bare:      (10×3000 + 20×2500 + 5×2000) = 90000 × 0.01 × 8760 ÷ 1000 ÷ 0.8 = 9855
    //   insulated: (10×200 + 20×150 + 5×100)    = 5500 × 0.01 × 8760 ÷ 1000 ÷ 0.8 = 602.25
    //   and 9855 − 602.25 = 9252.75, the total.
    Caso a{"A", Datos(3000, 200, 2500, 150, 2000, 100), Validas(),
           3066, 5146.5, 1040.25, 9252.75, 9855, 602.25,
           {"$3,066.0", "$5,146.5", "$1,040.25", "$9,252.75"}, "Pesos"};

    // B: areas in m² (1 m² = 1 ÷ 0.3048² pie²), ACPM, an efficiency of 85.3
    // that the calculation takes in single precision (85.30000305...).
    EntradasEconomicoPlano eb = Validas();
    // 1.5 m² becomes 1.5 ÷ 0.3048² ≈ 16.146 pie² before the saving formula applies.
    eb.Medida = {QStringLiteral("1.5"), QStringLiteral("12"), QStringLiteral("0.8")};
    eb.UnidadMedida = {QStringLiteral("m²"), QStringLiteral("m²"), QStringLiteral("m²")};
    eb.Horas = QStringLiteral("7008");
    eb.IndiceCombustible = 1;
    eb.NombreCombustible = QStringLiteral("ACPM");
    eb.Precio = QStringLiteral("2.35");
    eb.PoderCalorifico = QStringLiteral("138500");
    eb.Moneda = QStringLiteral("Dolares");
    eb.Eficiencia = QStringLiteral("85.3");
    // The texts show the money format's integer part padded with zeros to four digits, so 514.19
    // is written 0,514.19.
    Caso b{"B", Datos(612.37, 28.41, 548.9, 30.05, 455.12, 26.77), eb,
           1314.3395270730216, 9342.3530874969147, 514.18803700867988, 11170.880651578616,
           11808.035374185809, 637.15472260719253,
           {"US$1,314.34", "US$9,342.35", "US$0,514.19", "US$11,170.88"}, "Dolares"};

    // C: a fuel of the user's in Euros; face up loses more with insulation
    // than bare (negative saving), face down saves nothing.
    EntradasEconomicoPlano ec = Validas();
    // Only the area values change; UnidadMedida stays pie² from Validas, so no unit conversion
    // enters case C.
    ec.Medida = {QStringLiteral("100"), QStringLiteral("0.5"), QStringLiteral("250")};
    ec.Horas = QStringLiteral("876");
    ec.IndiceCombustible = IndiceOtro;
    ec.NombreCombustible = QStringLiteral("Bagazo");
    ec.Precio = QStringLiteral("0.05");
    ec.PoderCalorifico = QStringLiteral("3500");
    ec.Moneda = QStringLiteral("Euros");
    ec.Eficiencia = QStringLiteral("60");
    // S1 traced: (150 − 162.5) × 100 × 876 = −1095000, ÷ 3500 ÷ 0.6 × 0.05 ≈ −26.0714. S2: 60.3 ×
    // 0.5 × 876 = 26411.4, ÷ 3500 ÷ 0.6 × 0.05 ≈ 0.6288. S3 is zero because QD3 equals QT3.
    Caso c{"C", Datos(150, 162.5, 80.4, 20.1, 45, 45), ec,
           -26.071428571428573, 0.62884285714285715, 0, -25.442585714285713,
           548.33845714285712, 573.78104285714289,
           {"€-0,026.07", "€0,000.63", "€0,000.0", "€-0,025.44"}, "Euros"};

    // Each case goes through validation first, so the calculation is only checked on inputs that
    // validation accepts.
    for (const Caso *k : {&a, &b, &c}) {
        SCOPED_TRACE(k->nombre);
        ASSERT_TRUE(ValidarEntradas(DisenoPlano(), k->entradas).Valida);
        const Calculo calculo = Calcular(k->datos, k->entradas, kIngles);
        // Resultado is empty when Calcular fails, and Error then holds the message, streamed here
        // so that a failure shows its cause.
        ASSERT_TRUE(calculo.Resultado) << calculo.Error.toStdString();
        const ResultadoEconomicoPlano &r = *calculo.Resultado;
        Cerca(r.Ahorro[0], k->s1, "S1");
        Cerca(r.Ahorro[1], k->s2, "S2");
        Cerca(r.Ahorro[2], k->s3, "S3");
        Cerca(r.Total, k->total, "total");
        Cerca(r.CostoTotalSD, k->costoSD, "CostoTotalSD");
        Cerca(r.CostoTotalSA, k->costoSA, "CostoTotalSA");
        // A check independent of the reference: the total saving must equal the bare cost minus
        // the insulated cost, which ties both cost sums to the three savings.
        Cerca(r.CostoTotalSD - r.CostoTotalSA, r.Total, "bare − insulated = total");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r.Textos[i], QString::fromUtf8(k->textos[i])) << "box " << 9 + i;

        // A copy, so that AplicarResultado writes the currency and both cost totals into it
        // without changing the case's own data.
        DatosEconomicoPlano d = k->datos;
        AplicarResultado(d, r);
        EXPECT_EQ(d.Moneda, QString::fromUtf8(k->moneda));
        EXPECT_EQ(d.CostoTotalSD, r.CostoTotalSD);
        EXPECT_EQ(d.CostoTotalSA, r.CostoTotalSA);
    }
}

// The format these cases show: the symbol first and the minus after it, an integer part grouped
// and padded with zeros to four digits, and two decimals with a trailing zero dropped to one;
// 999.995 rounds up to 1000 before it is padded.
TEST(CalculoEconomicoPlano, MoneyTexts)
{
    struct Caso { const char *simbolo; double valor; const char *texto; } casos[] = {
        {"$", 12.25, "$0,012.25"},
        {"$", 1234567, "$1,234,567.0"},
        {"$", 0, "$0,000.0"},
        {"$", -12.5, "$-0,012.5"},  // the minus stays after the symbol
        {"$", 999.995, "$1,000.0"},
        {"US$", 3066, "US$3,066.0"},
        {"", 5.5, "0,005.5"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TextoDinero(QString::fromUtf8(c.simbolo), c.valor, kIngles), QString::fromUtf8(c.texto)) << c.valor;

    // The user's own separators.
    EXPECT_EQ(TextoDinero(QStringLiteral("€"), 1234567.5, QLocale(QLocale::German, QLocale::Germany)),
              QStringLiteral("€1.234.567,5"));
}

// Case A's data and inputs with only the currency changed: the total stays 9252.75, and the
// currency name is carried into the result exactly as given.
TEST(CalculoEconomicoPlano, CurrencyChangesTheSymbolOnly)
{
    const DatosEconomicoPlano d = Datos(3000, 200, 2500, 150, 2000, 100);
    struct Caso { const char *moneda; const char *total; } casos[] = {
        {"Pesos", "$9,252.75"}, {"Dolares", "US$9,252.75"}, {"Euros", "€9,252.75"},
        {"Libras", "9,252.75"},  // a currency name not in the catalogue has no symbol
    };
    for (const auto &c : casos) {
        EntradasEconomicoPlano e = Validas();
        e.Moneda = QString::fromUtf8(c.moneda);
        const Calculo calculo = Calcular(d, e, kIngles);
        ASSERT_TRUE(calculo.Resultado) << c.moneda;
        EXPECT_EQ(calculo.Resultado->Textos[3], QString::fromUtf8(c.total));
        // Compared exactly, not within a tolerance, since the currency must not touch the
        // arithmetic.
        EXPECT_EQ(calculo.Resultado->Total, 9252.75);
        EXPECT_EQ(calculo.Resultado->Moneda, e.Moneda);
    }
}

// In each case below, Calcular returns no result and an error text that starts with "Error
// inesperado: ", rather than an infinite or undefined saving.
TEST(CalculoEconomicoPlano, HeatingValueZeroAndBadUnitGiveTheErrorAndNoResult)
{
    const DatosEconomicoPlano d = Datos(3000, 200, 2500, 150, 2000, 100);

    EntradasEconomicoPlano e = Validas();
    e.IndiceCombustible = IndiceOtro;
    e.NombreCombustible = QStringLiteral("Leña");
    e.PoderCalorifico = QStringLiteral("0");
    ASSERT_TRUE(ValidarEntradas(DisenoPlano(), e).Valida);  // the heating value is not checked
    Calculo calculo = Calcular(d, e, kIngles);
    EXPECT_FALSE(calculo.Resultado);
    EXPECT_EQ(calculo.Error, QStringLiteral("Error inesperado: División por cero"));

    // Every orientation saving nothing: 0 ÷ 0 is still refused.
    calculo = Calcular(Datos(10, 10, 10, 10, 10, 10), e, kIngles);
    // With all six fluxes equal the numerator is zero, yet the division by a zero heating value is
    // still reported instead of giving zero.
    EXPECT_FALSE(calculo.Resultado);
    EXPECT_EQ(calculo.Error, QStringLiteral("Error inesperado: División por cero"));

    // An area unit that cannot become pie² skips the calculation.
    e = Validas();
    // "m" is a length unit, so the vertical area cannot be turned into pie²; only the fixed start
    // of the message is checked, since the rest names the failed conversion.
    e.UnidadMedida[1] = QStringLiteral("m");
    calculo = Calcular(d, e, kIngles);
    EXPECT_FALSE(calculo.Resultado);
    EXPECT_TRUE(calculo.Error.startsWith(QStringLiteral("Error inesperado: No se puede convertir "))) << calculo.Error.toStdString();

    // An overflow is an error too, never an infinite saving.
    e = Validas();
    // Case A's S1 is 3066 for an area of 10, so an area of 1e306 gives about 3.07e308, beyond the
    // largest double (about 1.8e308).
    e.Medida[0] = QStringLiteral("1e306");
    calculo = Calcular(d, e, kIngles);
    EXPECT_FALSE(calculo.Resultado);
    EXPECT_EQ(calculo.Error, QStringLiteral("Error inesperado: Desbordamiento"));
}

// ValidarEntradas stops at the first failing check, and the "first failure wins" case shows that
// area 2 comes before the hours. Foco pairs the kind of control with a box number: areas are value
// boxes 1 to 3, the fuel name is 6, the price is 7 and the efficiency is 0.
TEST(CalculoEconomicoPlano, ValidationMessagesInOrder)
{
    using F = Foco;
    struct Caso {
        const char *que;
        std::function<void(EntradasEconomicoPlano &)> cambiar;
        const char *mensaje;  // empty: valid
        // Default-constructed in the valid cases.
        Foco foco;
    } casos[] = {
        {"area 1 not a number", [](auto &e) { e.Medida[0] = QStringLiteral("abc"); },
         "Por favor ingrese el Area superficie plana horizontal cara hacia arriba.", {F::Valor, 1}},
        {"area 2 zero", [](auto &e) { e.Medida[1] = QStringLiteral("0"); },
         "El Area superficie plana vertical debe ser mayor que cero.", {F::Valor, 2}},
        {"area 3 negative", [](auto &e) { e.Medida[2] = QStringLiteral("-3"); },
         "El Area superficie plana horizontal cara hacia abajo debe ser mayor que cero.", {F::Valor, 3}},
        {"area 3 without unit", [](auto &e) { e.UnidadMedida[2].clear(); },
         "Por favor seleccione la unidad para el Area superficie plana horizontal cara hacia abajo.", {F::Unidad, 3}},
        {"first failure wins", [](auto &e) { e.Medida[1] = QStringLiteral("0"); e.Horas = QStringLiteral("0"); },
         "El Area superficie plana vertical debe ser mayor que cero.", {F::Valor, 2}},
        {"9000 hours", [](auto &e) { e.Horas = QStringLiteral("9000"); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].", {F::Horas, 0}},
        {"0 hours", [](auto &e) { e.Horas = QStringLiteral("0"); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].", {F::Horas, 0}},
        {"8760 hours", [](auto &e) { e.Horas = QStringLiteral("8760"); }, "", {}},
        {"1 hour", [](auto &e) { e.Horas = QStringLiteral(" 1 "); }, "", {}},
        {"no fuel", [](auto &e) { e.IndiceCombustible = -1; },
         "Por favor seleccione el combustible utilizado.", {F::Combustible, 0}},
        {"Otro without name", [](auto &e) { e.IndiceCombustible = IndiceOtro; e.NombreCombustible = QStringLiteral("  "); },
         "Por favor ingrese el Nombre del combustible utilizado.", {F::Valor, 6}},
        {"price 0", [](auto &e) { e.Precio = QStringLiteral("0"); },
         "El Valor del Combustible utilizado debe ser mayor que cero.", {F::Valor, 7}},
        {"efficiency 0", [](auto &e) { e.Eficiencia = QStringLiteral("0"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 0.5", [](auto &e) { e.Eficiencia = QStringLiteral("0.5"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 101", [](auto &e) { e.Eficiencia = QStringLiteral("101"); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", {F::Valor, 0}},
        {"efficiency 1", [](auto &e) { e.Eficiencia = QStringLiteral("1"); }, "", {}},
        {"efficiency 100", [](auto &e) { e.Eficiencia = QStringLiteral("100"); }, "", {}},
        {"heating value 0 passes", [](auto &e) { e.PoderCalorifico = QStringLiteral("0"); }, "", {}},
    };
    // Each case starts from Validas and changes one thing, so the message comes from that change
    // alone. The bounds are inclusive: 1 and 8760 hours pass while 0 and 9000 fail, efficiency 1
    // and 100 pass while 0.5 and 101 fail, and the blanks around " 1 " are ignored.
    for (const auto &c : casos) {
        EntradasEconomicoPlano e = Validas();
        c.cambiar(e);
        const Validacion v = ValidarEntradas(DisenoPlano(), e);
        const QString esperado = QString::fromUtf8(c.mensaje);
        // Valid exactly when the expected message is empty; Mensaje must then be empty and the
        // focus default as well.
        EXPECT_EQ(v.Valida, esperado.isEmpty()) << c.que;
        EXPECT_EQ(v.Mensaje, esperado) << c.que;
        EXPECT_EQ(v.foco, c.foco) << c.que;
    }
}

// EntradasCompletas is the lighter check behind enabling Calculate. Each incomplete case leaves a
// box empty, blank or not parseable as a number, or leaves no fuel chosen.
TEST(CalculoEconomicoPlano, CalculateIsEnabledOnlyWhenInputsAreComplete)
{
    EXPECT_TRUE(EntradasCompletas(Validas()));
    struct Caso { const char *que; std::function<void(EntradasEconomicoPlano &)> cambiar; } incompletos[] = {
        {"empty efficiency", [](auto &e) { e.Eficiencia.clear(); }},
        {"area with letters", [](auto &e) { e.Medida[1] = QStringLiteral("12a"); }},
        {"Otro, no heating value yet", [](auto &e) { e.IndiceCombustible = IndiceOtro; e.PoderCalorifico.clear(); }},
        {"blank fuel name", [](auto &e) { e.NombreCombustible = QStringLiteral("   "); }},
        {"empty price", [](auto &e) { e.Precio.clear(); }},
        {"hours not a number", [](auto &e) { e.Horas = QStringLiteral("x"); }},
        {"no fuel chosen", [](auto &e) { e.IndiceCombustible = -1; }},
    };
    for (const auto &c : incompletos) {
        EntradasEconomicoPlano e = Validas();
        c.cambiar(e);
        EXPECT_FALSE(EntradasCompletas(e)) << c.que;
    }
}

// setVariables takes twenty-one arguments in a fixed order; the distinct values here make any
// swapped pair show up.
TEST(CalculoEconomicoPlano, SetVariablesStoresInTheHandedOverOrder)
{
    DatosEconomicoPlano d;
    d.setVariables(1, 2, 3, 4, 5, 6, 7, 8, 9, 1234.56789, 11, 12, 13, QStringLiteral("SA"), 0.15,
                   QStringLiteral("SD"), 0.17, 18, QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("K"));
    EXPECT_EQ(d.QD1D, 1);
    EXPECT_EQ(d.QT1D, 2);
    EXPECT_EQ(d.QD2D, 3);
    EXPECT_EQ(d.QT2D, 4);
    EXPECT_EQ(d.QD3D, 5);
    EXPECT_EQ(d.QT3D, 6);
    EXPECT_EQ(d.E1D, 7);
    EXPECT_EQ(d.E2D, 8);
    EXPECT_EQ(d.E3D, 9);
    // TI, EM and EM1 are single precision: 1234.56789 is kept as its nearest float, which differs
    // from the double, as the next line proves.
    EXPECT_EQ(d.TI, 1234.56789f);  // the nearest single value, 1234.5679...
    EXPECT_NE(static_cast<double>(d.TI), 1234.56789);
    EXPECT_EQ(d.TS, 11.0f);
    EXPECT_EQ(d.TA, 12.0f);
    EXPECT_EQ(d.V, 13.0f);
    EXPECT_EQ(d.MaterialSA, QStringLiteral("SA"));
    EXPECT_EQ(d.EM, 0.15f);
    EXPECT_EQ(d.MaterialSD, QStringLiteral("SD"));
    EXPECT_EQ(d.EM1, 0.17f);
    EXPECT_EQ(d.LD, 18);
    EXPECT_EQ(d.unitTI, QStringLiteral("°C"));
    EXPECT_EQ(d.unitTS, QStringLiteral("°F"));
    EXPECT_EQ(d.unitTA, QStringLiteral("K"));
    // Nothing else is touched.
    EXPECT_TRUE(d.Moneda.isEmpty());
    EXPECT_EQ(d.CostoTotalSD, 0);
    EXPECT_EQ(d.FileState, 0);
    EXPECT_FALSE(d.hayEncabezado);
}

// Eight fuels in a fixed order, indexed as IndiceCombustible counts them, so case B's index 1 is
// ACPM and Validas' index 4 is natural gas.
TEST(CalculoEconomicoPlano, FixedLists)
{
    const auto &f = ListaCombustibles();
    const char *nombres[] = {"Carbón", "ACPM", "Crudo", "Fuel Oil", "Gas natural", "Energia eléctrica", "Propano", "Otro"};
    // Seven values for the catalogue fuels. Index 5, electric energy, is only required to be
    // positive, and the eighth fuel has no heating value.
    const double calor[] = {26455, 138500, 150000, 150000, 1000, 0 /* own value */, 91690};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f[i].Nombre, QString::fromUtf8(nombres[i]));
        if (i < 7 && i != 5) {
            EXPECT_EQ(f[i].PoderCalorifico.value_or(-1), calor[i]) << nombres[i];
        }
    }
    EXPECT_GT(f[5].PoderCalorifico.value_or(0), 0);  // electric energy has a fixed value
    EXPECT_FALSE(f[IndiceOtro].PoderCalorifico);
    EXPECT_TRUE(TextoPoderCalorifico(f[IndiceOtro]).isEmpty());
    EXPECT_EQ(TextoPoderCalorifico(f[0]), QStringLiteral("26455"));

    // The price and heating-value labels carry the fuel's unit: kg for coal, pie³ for natural gas,
    // kW h for electricity, and a generic unit for the user's own fuel.
    EXPECT_EQ(EtiquetaPrecio(f[0]), QStringLiteral("Valor del co&mbustible por kg:"));
    EXPECT_EQ(EtiquetaPoderCalorifico(f[0]), QStringLiteral("&Poder Calorífico (BTU/kg):"));
    EXPECT_EQ(EtiquetaPrecio(f[4]), QStringLiteral("Valor del co&mbustible por pie³:"));
    EXPECT_EQ(EtiquetaPoderCalorifico(f[5]), QStringLiteral("&Poder Calorífico (BTU/kW h):"));
    EXPECT_EQ(EtiquetaPrecio(f[IndiceOtro]), QStringLiteral("Valor del co&mbustible por unid. de volumen ó peso:"));
    // PalabraUnidad is the unit in words that the price status text uses, as the TextoEstadoValor
    // case for IndiceOtro shows below.
    EXPECT_EQ(f[5].PalabraUnidad, QStringLiteral("kilovatio-hora"));
    EXPECT_EQ(f[IndiceOtro].PalabraUnidad, QStringLiteral("unidad de volumen/peso"));

    // The hours list: nine entries from 876 to 8760.
    EXPECT_EQ(ListaHorasTrabajadas().join(u' '), QStringLiteral("876 1752 2628 3480 5256 6132 7008 7884 8760"));
    EXPECT_EQ(ListaHorasTrabajadas().at(3), QStringLiteral("3480"));  // the entry a new window shows
    EXPECT_EQ(ListaMonedas(), (QStringList{QStringLiteral("Pesos"), QStringLiteral("Dolares"), QStringLiteral("Euros")}));
}

// The hours are rounded to a whole number and set against marks: on a mark the text reads "= n%",
// and between two marks it names both, so 4000 lies between 3480 (40%) and 5256 (60%) and reads
// "entre 40% y 60%". Below 876 the text uses <, and above 8760 it uses >.
TEST(CalculoEconomicoPlano, OperatingCycle)
{
    struct Caso { const char *horas; const char *texto; } casos[] = {
        {"500", "Ciclo de Operación < 10%"},
        {"876", "Ciclo de Operación = 10%"},
        {"1000", "Ciclo de Operación entre 10% y 20%"},
        {"1752", "Ciclo de Operación = 20%"},
        {"2000", "Ciclo de Operación entre 20% y 30%"},
        {"2628", "Ciclo de Operación = 30%"},
        {"3000", "Ciclo de Operación entre 30% y 40%"},
        {"3480", "Ciclo de Operación = 40%"},
        {"4000", "Ciclo de Operación entre 40% y 60%"},
        {"5256", "Ciclo de Operación = 60%"},
        {"7007", "Ciclo de Operación entre 70% y 80%"},
        {"7884", "Ciclo de Operación = 90%"},
        {"8759", "Ciclo de Operación entre 90% y 100%"},
        {"8760", "Ciclo de Operación = 100%"},
        {"8761", "Ciclo de Operación > 100%"},
        {"875.5", "Ciclo de Operación = 10%"},       // brought to the nearest whole number
        {"876.5", "Ciclo de Operación = 10%"},       // halves to even
        {"99999999999", "Ciclo de Operación > 100%"},  // beyond a 32-bit number
    };
    for (const auto &c : casos) {
        const auto t = TextoCicloOperacionDeTexto(QString::fromUtf8(c.horas));
        ASSERT_TRUE(t) << c.horas;
        EXPECT_EQ(*t, QString::fromUtf8(c.texto)) << c.horas;
    }
    // An empty or non-numeric text gives no cycle text at all.
    EXPECT_FALSE(TextoCicloOperacionDeTexto(QString()));
    EXPECT_FALSE(TextoCicloOperacionDeTexto(QStringLiteral("12x")));
}

// TeclaValor's first argument is true only for box 6, the fuel name. In number boxes, digits and
// backspace give Pasar, and the first comma or point gives Punto, or CeroYPunto on an empty box. A
// second separator, a minus or an e is refused, and Enter advances only on a non-blank box.
TEST(CalculoEconomicoPlano, KeysOfTheBoxes)
{
    using A = AccionTecla;
    struct Caso { int caja; const char *texto; char16_t tecla; A accion; } casos[] = {
        {1, "", u'7', A::Pasar},
        {1, "", u',', A::CeroYPunto},
        {1, "", u'.', A::CeroYPunto},
        {1, "12", u',', A::Punto},
        {1, "1.2", u'.', A::Rechazar},
        {1, "1.2", u',', A::Rechazar},
        {1, "12", u'-', A::Rechazar},
        {0, "12", u'e', A::Rechazar},
        {1, "12", TeclaRetroceso, A::Pasar},
        {1, "12", TeclaEnter, A::Avanzar},
        {1, "", TeclaEnter, A::Rechazar},
        {1, "0.", TeclaEnter, A::Avanzar},
        {6, "Le", u'ñ', A::Pasar},   // the fuel name takes any key
        {6, "Gas", u'-', A::Pasar},
        {6, "Gas", u',', A::Punto},  // but points and commas as a number box does
        {6, "  ", TeclaEnter, A::Rechazar},
        {6, "Gas", TeclaEnter, A::Avanzar},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TeclaValor(c.caja == 6, QString::fromUtf8(c.texto), c.tecla), c.accion)
            << c.caja << " '" << c.texto << "' " << int(c.tecla);

    // The hours box refuses both decimal separators, and it refuses Enter on an empty box as the
    // value boxes do.
    EXPECT_EQ(TeclaHoras(QStringLiteral("12"), u'3'), A::Pasar);
    EXPECT_EQ(TeclaHoras(QStringLiteral("12"), u'.'), A::Rechazar);
    EXPECT_EQ(TeclaHoras(QStringLiteral("12"), u','), A::Rechazar);
    EXPECT_EQ(TeclaHoras(QStringLiteral("12"), TeclaRetroceso), A::Pasar);
    EXPECT_EQ(TeclaHoras(QStringLiteral("12"), TeclaEnter), A::Avanzar);
    EXPECT_EQ(TeclaHoras(QString(), TeclaEnter), A::Rechazar);
}

// NombrePropio capitalises the first letter of each word and lowers the rest; a tab starts a new
// word but a hyphen does not, so "ACPM-b" becomes "Acpm-b".
TEST(CalculoEconomicoPlano, StatusTexts)
{
    EXPECT_EQ(NombrePropio(QStringLiteral("bagazo DE caña")), QStringLiteral("Bagazo De Caña"));
    EXPECT_EQ(NombrePropio(QStringLiteral("ACPM-b\tx")), QStringLiteral("Acpm-b\tX"));

    // For a catalogue fuel the status text uses the catalogue name and ignores the typed one ("x"
    // gives Fuel Oil). For IndiceOtro it uses the typed name, trimmed and in proper case, and a
    // blank name falls back to the prompt, as index −1 does.
    EXPECT_EQ(TextoEstadoCombustible(DisenoPlano(), -1, QString()), QStringLiteral("Seleccione el combustible utilizado"));
    EXPECT_EQ(TextoEstadoCombustible(DisenoPlano(), 3, QStringLiteral("x")), QStringLiteral("Combustible utilizado: Fuel Oil"));
    EXPECT_EQ(TextoEstadoCombustible(DisenoPlano(), IndiceOtro, QStringLiteral("  ")), QStringLiteral("Seleccione el combustible utilizado"));
    EXPECT_EQ(TextoEstadoCombustible(DisenoPlano(), IndiceOtro, QStringLiteral(" leña seca ")),
              QStringLiteral("Combustible utilizado: Leña Seca"));

    // The text depends on the box. For the price (7) it names the fuel's unit; for the fuel name
    // (6) it echoes the typed name or asks for it; for an area box it asks for that area; and box
    // 9 gives an empty text.
    EXPECT_EQ(TextoEstadoValor(DisenoPlano(), 7, QString(), 4), QStringLiteral("Ingrese el valor del combustible utilizado por pie³"));
    EXPECT_EQ(TextoEstadoValor(DisenoPlano(), 7, QString(), IndiceOtro),
              QStringLiteral("Ingrese el valor del combustible utilizado por unidad de volumen/peso"));
    EXPECT_EQ(TextoEstadoValor(DisenoPlano(), 6, QStringLiteral(" gas POBRE"), IndiceOtro),
              QStringLiteral("Combustible utilizado: Gas Pobre"));
    EXPECT_EQ(TextoEstadoValor(DisenoPlano(), 6, QString(), IndiceOtro), QStringLiteral("Ingrese el nombre del combustible utilizado"));
    EXPECT_EQ(TextoEstadoValor(DisenoPlano(), 3, QString(), 0), QStringLiteral("Ingrese el área de la superficie horizontal cara hacia abajo"));
    EXPECT_TRUE(TextoEstadoValor(DisenoPlano(), 9, QString(), 0).isEmpty());

    // The hours status text is the operating-cycle text of the typed hours, or a prompt when the
    // box is empty.
    EXPECT_EQ(TextoEstadoHoras(DisenoPlano(), QStringLiteral("1752")), QStringLiteral("Ciclo de Operación = 20%"));
    EXPECT_EQ(TextoEstadoHoras(DisenoPlano(), QString()), QStringLiteral("Ingrese el número de horas trabajadas por el equipo en el año"));
}
