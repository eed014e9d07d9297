/*
 * Tests classUnidades in three parts. First, its catalogue: unit types, the symbols of each type,
 * their 1-based positions and long names, with ASCII forms such as "m3" accepted for symbols such
 * as "m³". Second, Convert: it returns the value unchanged for matching texts, converts
 * temperatures by offsets and other units by factors, and raises numbered ErrorEjecucion errors
 * (1001 for refused pairs, 6 for overflow). Third, a registry of named variables with values and
 * units, matched case-insensitively, where the first record of a name is the one read and changed.
 * NumeroDeError turns a raised ErrorEjecucion into its number so each case can be checked in one
 * line.
 */
#include "runtime/ErrorEjecucion.h"
#include "units/classUnidades.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

// The number of the ErrorEjecucion raised by f, 0 when none.
int NumeroDeError(const std::function<void()> &f, QString *descripcion = nullptr)
{
    // Only ErrorEjecucion is caught. Any other exception passes through and fails the test. When
    // no error is raised, descripcion is left as it was.
    try {
        f();
    } catch (const ErrorEjecucion &e) {
        if (descripcion)
            *descripcion = e.Description();
        return e.Number();
    }
    return 0;
}

// Texts with characters such as "°", "²" or "é" are built from UTF-8 explicitly.
QString Q(const char *utf8) { return QString::fromUtf8(utf8); }

}  // namespace

// --- Catalogue -------------------------------------------------------------

TEST(CatalogoUnidades, TypeListEndsWithPersonalizar)
{
    // "Personalizar..." closes the list as a thirteenth entry. "Moneda" is not in it, though
    // getUnits still answers for it below.
    const QStringList esperado{"Area", "Caudal", Q("Energía"), "Fuerza", "Longitud", "Peso", "Potencia",
                               Q("Presión"), "Temperatura", "Tiempo", "Velocidad", "Volumen", "Personalizar..."};
    EXPECT_EQ(classUnidades().getTypeUnits(), esperado);
}

TEST(CatalogoUnidades, UnitsOfEachTypeInCatalogueOrder)
{
    const classUnidades u;
    // The counts add up to 55 symbols over 13 types, which is the total checked at the end of
    // EverySymbolNamesItsTypeAndPosition.
    struct Caso { const char *tipo; int cantidad; } casos[] = {
        {"Area", 6}, {"Caudal", 2}, {"Energía", 4}, {"Fuerza", 4}, {"Longitud", 8}, {"Peso", 5},
        {"Potencia", 3}, {"Presión", 4}, {"Temperatura", 4}, {"Tiempo", 4}, {"Velocidad", 4},
        {"Volumen", 4}, {"Moneda", 3},
    };
    for (const auto &c : casos)
        EXPECT_EQ(u.getUnits(Q(c.tipo)).size(), c.cantidad) << c.tipo;

    // "MONEDA" in capitals finds the type, so type names are matched without regard to case.
    EXPECT_EQ(u.getUnits("MONEDA"), (QStringList{"$", "US$", Q("€")}));
    EXPECT_EQ(u.getUnits("Potencia"), (QStringList{"kW", "BTU/h", "hp"}));
    EXPECT_EQ(u.getUnits("Temperatura"), (QStringList{Q("°R"), Q("°F"), Q("°C"), "K"}));
    EXPECT_EQ(u.getUnits("Longitud"), (QStringList{"mm", "cm", "m", "km", "pie", "plg", "mi", "yd"}));
    // ASCII forms are never listed.
    EXPECT_EQ(u.getUnits("Area"), (QStringList{Q("cm²"), Q("m²"), Q("pulg²"), Q("pie²"), "ha", "acre"}));
    EXPECT_EQ(u.getUnits("Volumen"), (QStringList{"L", "gal", Q("pie³"), Q("m³")}));
}

TEST(CatalogoUnidades, UnknownTypeGivesListWithoutBounds)
{
    const classUnidades u;
    // "Personalizar...", an empty text, a trailing blank and an unknown name each give an empty
    // list, and LimiteSuperior on an empty list raises 9. For the 8 lengths the upper bound is 7,
    // and for the 13 types it is 12.
    for (const char *tipo : {"Personalizar...", "", "Longitud ", "Metros"}) {
        const QStringList lista = u.getUnits(Q(tipo));
        EXPECT_TRUE(lista.isEmpty()) << tipo;
        EXPECT_EQ(NumeroDeError([&] { LimiteSuperior(lista); }), 9) << tipo;
    }
    EXPECT_EQ(LimiteSuperior(u.getUnits("Longitud")), 7);
    EXPECT_EQ(LimiteSuperior(u.getTypeUnits()), 12);
}

TEST(CatalogoUnidades, ExistUnit)
{
    const classUnidades u;
    // An empty type means any type. Case is ignored in both unit and type. ASCII forms count as
    // units of their type only, and blanks are never trimmed.
    struct Caso { const char *unidad; const char *tipo; bool existe; } casos[] = {
        {"pie", "Longitud", true},
        {"acre", "", true},
        {"pies", "Longitud", false},
        {"ac", "", false},
        {"m3", "Volumen", true},
        {"m³", "Volumen", true},
        {"m3", "Area", false},
        {"$", "", true},
        {"$", "Moneda", true},
        {"°F", "Personalizar...", false},
        {"", "", false},
        {"", "Longitud", false},
        {"KM", "LONGITUD", true},
        {"días", "tiempo", true},
        {"DÍAS", "Tiempo", true},
        {"km/h", "Longitud", false},
        {" m", "Longitud", false},  // blanks count
        {"m", "Longitud ", false},
        {"m", "Metros", false},
        {"W", "", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(u.ExistUnit(Q(c.unidad), Q(c.tipo)), c.existe) << c.unidad << " / " << c.tipo;
    // With the type left out, the unit is searched in every type.
    EXPECT_TRUE(u.ExistUnit("US$"));
    EXPECT_FALSE(u.ExistUnit("Personalizar..."));
}

TEST(CatalogoUnidades, IndexAndLongNameOfSymbolsAndAsciiForms)
{
    const classUnidades u;
    // The index is the 1-based position within the unit's own type: "m3" gives 4 because Volumen
    // lists L, gal, pie³, m³. Unknown texts give 0 and an empty name.
    struct Caso { const char *texto; int indice; const char *nombre; } casos[] = {
        {"m3", 4, "Metros cúbicos"},
        {"m³", 4, "Metros cúbicos"},
        {"yd", 8, "Yardas"},
        {"MM", 1, "Milímetros"},
        {"W", 0, ""},
        {"J", 0, ""},
        {"", 0, ""},
        {"pie2", 4, "Pies cuadrados"},
        {"PIE2", 4, "Pies cuadrados"},
        {"cm2", 1, "Centímetros cuadrados"},
        {"pulg2", 3, "Pulgadas cuadradas"},
        {"m2", 2, "Metros cuadrados"},
        {"pie3", 3, "Pies cúbicos"},
        {"m3/h", 1, "Metros cúbicos por hora"},
        {"pie3/h", 2, "Pies cúbicos por hora"},
        {"US$", 2, "Dolares"},
        {"€", 3, "Euros"},
        {"KM", 4, "Kilometros"},
        {"°R", 1, "Grados Rankine"},
        {"K", 4, "Grados Kelvin"},
        {"°c", 3, "Grados Centígrados ó Celsius"},
        {"m/s", 4, "Metros por segundo"},
        {"ton", 5, "Toneladas"},
        {"kPa", 4, "Kilo-Pascal"},
        {"hp", 3, "Caballos de Fuerza (Horse-Power)"},
        {"mi", 7, "Millas"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(u.getIndexUnit(Q(c.texto)), c.indice) << c.texto;
        EXPECT_EQ(u.getNameUnit(Q(c.texto)), Q(c.nombre)) << c.texto;
    }
}

TEST(CatalogoUnidades, EverySymbolNamesItsTypeAndPosition)
{
    // No symbol lies in two types, so a symbol alone gives its position, and
    // position - 1 selects it in the list of its type.
    const classUnidades u;
    // Removing "Personalizar..." and adding "Moneda" gives the 13 real types. vistos catches any
    // symbol repeated across types, comparing without regard to case.
    QStringList vistos;
    QStringList tipos = u.getTypeUnits();
    tipos.removeLast();
    tipos.append("Moneda");
    for (const QString &tipo : tipos) {
        const QStringList lista = u.getUnits(tipo);
        for (int i = 0; i < lista.size(); ++i) {
            EXPECT_EQ(u.getIndexUnit(lista[i]), i + 1) << lista[i].toStdString();
            EXPECT_TRUE(u.ExistUnit(lista[i], tipo.toUpper())) << lista[i].toStdString();
            EXPECT_FALSE(u.getNameUnit(lista[i]).isEmpty()) << lista[i].toStdString();
            EXPECT_FALSE(vistos.contains(lista[i], Qt::CaseInsensitive)) << lista[i].toStdString();
            vistos.append(lista[i]);
        }
    }
    EXPECT_EQ(vistos.size(), 55);
}

TEST(CatalogoUnidades, CurrencySymbolFromName)
{
    const classUnidades u;
    // The name must match a currency name apart from case. An accented spelling, a trailing blank
    // or a symbol gives an empty text.
    struct Caso { const char *nombre; const char *simbolo; } casos[] = {
        {"Pesos", "$"}, {"PESOS", "$"}, {"dolares", "US$"}, {"Euros", "€"},
        {"$", ""}, {"Dólares", ""}, {"Pesos ", ""}, {"", ""}, {"Metros", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(u.getUnitCurrency(Q(c.nombre)), Q(c.simbolo)) << c.nombre;
}

// --- Conversion ------------------------------------------------------------

TEST(ConversionUnidades, SameUnitReturnsTheValueUnchanged)
{
    const classUnidades u;
    struct Caso { const char *origen; const char *destino; } casos[] = {
        {"xyz", "XYZ"}, {"", ""}, {"m³", "m3"}, {"PIE2", "pie²"}, {"$", "$"},
        {"°F", "°f"}, {"pie3/h", "PIE³/H"}, {"Personalizar...", "personalizar..."},
    };
    // Matching texts return the value as given, even for unknown units, the empty text and 1e300.
    // They are compared without regard to case and with ASCII forms equal to symbols.
    for (const double valor : {0.1, -273.5, 1e300}) {
        for (const auto &c : casos)
            EXPECT_EQ(u.Convert(Q(c.origen), Q(c.destino), valor), valor) << c.origen << " -> " << c.destino;
    }
}

TEST(ConversionUnidades, Temperatures)
{
    const classUnidades u;
    // Temperatures convert by offsets as well as factors: °F to °C is (212 − 32) × 5/9 = 100, and
    // K to °R is 100 × 1.8 = 180.
    struct Caso { const char *origen; const char *destino; double valor; double esperado; } casos[] = {
        {"°F", "°C", 212, 100},     {"°F", "K", 32, 273.15},     {"°F", "°R", 0, 459.67},
        {"°C", "°F", 100, 212},     {"°C", "K", 0, 273.15},      {"°C", "°R", 100, 671.67},
        {"K", "°F", 0, -459.67},    {"K", "°C", 300, 26.85},     {"K", "°R", 100, 180},
        {"°R", "°F", 459.67, 0},    {"°R", "°C", 491.67, 0},     {"°R", "K", 180, 100},
        {"°f", "°c", -40, -40},     {"k", "°r", 0, 0},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(u.Convert(Q(c.origen), Q(c.destino), c.valor), c.esperado, 1e-9)
            << c.valor << " " << c.origen << " -> " << c.destino;
}

TEST(ConversionUnidades, EveryTypeThroughItsFactors)
{
    const classUnidades u;
    // Each case goes through the two units' factors. For example, 1000 pie is 304.8 m, which is
    // 0.3048 km.
    struct Caso { const char *origen; const char *destino; double valor; double esperado; double tolerancia; } casos[] = {
        // Longitud
        {"pie", "km", 1000, 0.3048, 1e-12},
        {"plg", "km", 1, 0.0000254, 1e-15},
        {"mi", "m", 1, 1609.347088, 1e-6},
        {"pie", "plg", 1, 12, 1e-12},
        {"yd", "pie", 1, 3, 1e-12},
        {"km", "mi", 1, 0.62137, 1e-12},
        {"MM", "Cm", 5, 0.5, 1e-12},
        // Area
        {"acre", "ha", 1, 0.4046856, 1e-12},
        {"ha", "acre", 1, 2.471054073, 1e-9},
        {"pie²", "pulg²", 1, 144, 1e-9},
        {"m2", "cm²", 1, 10000, 1e-9},
        // Volumen
        {"gal", "m³", 1, 0.00378541, 1e-15},
        {"m³", "L", 1, 1000, 1e-9},
        {"m3", "pie³", 1, 35.31466672, 1e-8},
        // Caudal
        {"m³/h", "pie³/h", 1, 35.31466672, 1e-8},
        {"pie3/h", "m3/h", 35.31466672, 1, 1e-12},
        // Tiempo
        {"seg", "días", 86400, 1, 1e-12},
        {"días", "seg", 1, 86400, 1e-9},
        {"h", "min", 1.5, 90, 1e-9},
        // Velocidad
        {"m/s", "km/h", 1, 3.6, 1e-12},
        {"mi/h", "m/s", 1, 0.4470408577, 1e-10},
        {"mi/h", "km/h", 1, 1.6093470879, 1e-10},
        {"yd/h", "m/s", 3600, 0.9144, 1e-12},
        // Energía
        {"BTU", "kJ", 1, 1.055056, 1e-12},
        {"cal", "kJ", 1, 0.0041869, 1e-15},
        {"kJ", "erg", 1, 1e10, 1e-3},
        // Potencia
        {"kW", "BTU/h", 1, 3412.141156, 1e-6},
        {"hp", "kW", 1, 0.7457, 1e-12},
        // Presión
        {"psi", "atm", 14.696, 1, 1e-9},
        {"atm", "bar", 1, 1.01325, 1e-12},
        {"psi", "bar", 1, 0.0689473326, 1e-12},
        {"bar", "kPa", 1, 100, 1e-12},
        // Fuerza
        {"kgf", "N", 1, 9.806652, 1e-12},
        {"lbf", "N", 1, 4.4482205, 1e-12},
        {"N", "dina", 1, 100000, 1e-9},
        // Peso
        {"ton", "lb", 1, 2240.006667, 1e-6},
        {"lb", "ton", 2240, 0.999997024, 1e-9},
        {"lb", "oz", 1, 16, 1e-12},
        {"kg", "g", 1, 1000, 1e-9},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(u.Convert(Q(c.origen), Q(c.destino), c.valor), c.esperado, c.tolerancia)
            << c.valor << " " << c.origen << " -> " << c.destino;
}

TEST(ConversionUnidades, PairsWithAConstantOfTheirOwn)
{
    const classUnidades u;
    // These pairs use their own constants instead of the quotient of their factors.
    struct Caso { const char *origen; const char *destino; double valor; double esperado; double tolerancia; } casos[] = {
        {"BTU", "cal", 1, 251.996, 1e-12},  // not 251.98978 from the factors
        {"cal", "BTU", 251.996, 1, 1e-12},
        {"gal", "pie³", 1, 0.1336807125, 1e-10},
        {"gal", "PIE3", 1, 0.1336807125, 1e-10},
        {"pie³", "gal", 1, 7.4805106977, 1e-9},
        {"pie3", "gal", 1, 7.4805106977, 1e-9},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(u.Convert(Q(c.origen), Q(c.destino), c.valor), c.esperado, c.tolerancia)
            << c.origen << " -> " << c.destino;
}

TEST(ConversionUnidades, RefusedPairsRaise1001WithTheTextsAsPassed)
{
    const classUnidades u;
    // Currency pairs, pairs across types and unknown units all raise 1001. The message keeps both
    // texts exactly as passed and writes the value in a short form: 1e-5 becomes "1E-05", and an
    // empty unit leaves two blanks.
    struct Caso { const char *origen; const char *destino; double valor; const char *descripcion; } casos[] = {
        {"$", "US$", 1, "No se puede convertir 1 $ a US$"},
        {"m", "kg", 2.5, "No se puede convertir 2.5 m a kg"},
        {"W", "kW", -3, "No se puede convertir -3 W a kW"},
        {"Personalizar...", "m", 0, "No se puede convertir 0 Personalizar... a m"},
        {"MM", "KG", 0.1, "No se puede convertir 0.1 MM a KG"},
        {"°F", "kJ", 1e-5, "No se puede convertir 1E-05 °F a kJ"},
        {"", "m", 1, "No se puede convertir 1  a m"},
        {"m ", "cm", 1, "No se puede convertir 1 m  a cm"},
    };
    for (const auto &c : casos) {
        QString descripcion;
        EXPECT_EQ(NumeroDeError([&] { u.Convert(Q(c.origen), Q(c.destino), c.valor); }, &descripcion), 1001)
            << c.origen << " -> " << c.destino;
        EXPECT_EQ(descripcion, Q(c.descripcion));
    }
}

TEST(ConversionUnidades, ResultBeyondADoubleRaisesOverflow)
{
    const classUnidades u;
    // 1e306 km times 1e6 gives 1e312 mm, beyond the largest double (about 1.8e308), so 6 is
    // raised. 1.7e308 °C times 1.8 also passes that limit.
    EXPECT_EQ(NumeroDeError([&] { u.Convert("km", "mm", 1e306); }), 6);
    EXPECT_EQ(NumeroDeError([&] { u.Convert("°C", "°R", 1.7e308); }), 6);
}

// --- Unit-bound variables --------------------------------------------------

TEST(VariablesUnidades, FirstRecordOfANameWins)
{
    // AddVariable always appends, even for a name already held. Reads and ModifyVariable act on
    // the first record of a name, and removing it exposes the second.
    classUnidades u;
    u.AddVariable("X", 1, "m");
    u.AddVariable("X", 2, "cm");
    EXPECT_EQ(u.Count(), 2);
    EXPECT_EQ(u.getValueVariable("x"), 1);
    EXPECT_EQ(u.getUnitVariable("x"), "m");

    u.ModifyVariable("x", 10, "km");
    EXPECT_EQ(u.Count(), 2);
    EXPECT_EQ(u.getValueVariable("X"), 10);
    EXPECT_EQ(u.getUnitVariable("X"), "km");

    u.RemoveVariable("X");
    EXPECT_EQ(u.Count(), 1);
    EXPECT_EQ(u.getValueVariable("X"), 2);
    EXPECT_EQ(u.getUnitVariable("X"), "cm");
}

TEST(VariablesUnidades, SettersUpdateWithoutCreatingASecondRecord)
{
    // The setters change the first record of the name in place, matching it without regard to
    // case.
    classUnidades u;
    u.AddVariable("TemperaturaInterior", 100, Q("°F"));
    u.setValueVariable("temperaturainterior", 250);
    u.setUnitVariable("TEMPERATURAINTERIOR", Q("°C"));
    EXPECT_EQ(u.Count(), 1);
    EXPECT_EQ(u.getValueVariable("TemperaturaInterior"), 250);
    EXPECT_EQ(u.getUnitVariable("TemperaturaInterior"), Q("°C"));
}

TEST(VariablesUnidades, SettersAppendAnAbsentName)
{
    // A setter for an absent name appends a record: its value starts at 0 and its unit at an empty
    // text.
    classUnidades u;
    u.setUnitVariable("X", "pie");
    u.setValueVariable("Y", 3);
    ASSERT_EQ(u.Count(), 2);
    EXPECT_EQ(u.getValueVariable("X"), 0);
    EXPECT_EQ(u.getUnitVariable("X"), "pie");
    EXPECT_EQ(u.getValueVariable("Y"), 3);
    EXPECT_EQ(u.getUnitVariable("Y"), "");

    u.setUnitVariable("Y", Q("°F"));
    EXPECT_EQ(u.getValueVariable("Y"), 3);
    EXPECT_EQ(u.getUnitVariable("Y"), Q("°F"));

    // Any catalogue text is a unit here: ASCII forms, other capitals, money.
    u.setUnitVariable("Z", "PIE2");
    u.setUnitVariable("W", "$");
    EXPECT_EQ(u.getUnitVariable("Z"), "PIE2");
    EXPECT_EQ(u.getUnitVariable("W"), "$");
    EXPECT_EQ(u.Count(), 4);
}

TEST(VariablesUnidades, UnitOutsideTheCatalogueRaises1003AndChangesNothing)
{
    // setUnitVariable checks the unit against the catalogue and raises 1003 for both a held name
    // and a new one, leaving the registry untouched. ModifyVariable stores any text, and for an
    // absent name such as "K" it appends a record.
    classUnidades u;
    u.AddVariable("X", 5, "m");
    struct Caso { const char *unidad; const char *descripcion; } casos[] = {
        {"pies", "La Unidad 'pies' no existe."},
        {"%", "La Unidad '%' no existe."},
        {"", "La Unidad '' no existe."},
        {" m", "La Unidad ' m' no existe."},
    };
    for (const auto &c : casos) {
        for (const char *nombre : {"X", "Nueva"}) {
            QString descripcion;
            EXPECT_EQ(NumeroDeError([&] { u.setUnitVariable(nombre, Q(c.unidad)); }, &descripcion), 1003);
            EXPECT_EQ(descripcion, Q(c.descripcion));
        }
    }
    EXPECT_EQ(u.Count(), 1);
    EXPECT_EQ(u.getUnitVariable("X"), "m");
    EXPECT_EQ(u.getValueVariable("X"), 5);
    EXPECT_FALSE(u.ExistVariable("Nueva"));

    // ModifyVariable stores any unit text.
    u.ModifyVariable("X", 50, "%");
    u.ModifyVariable("K", 0.3, Q("BTU plg/pie² h °F"));
    EXPECT_EQ(u.getUnitVariable("X"), "%");
    EXPECT_EQ(u.getValueVariable("X"), 50);
    EXPECT_EQ(u.getUnitVariable("K"), Q("BTU plg/pie² h °F"));
}

TEST(VariablesUnidades, NameNotHeld)
{
    // An absent name reads as an empty unit and a value of 0, and removing it changes nothing.
    classUnidades u;
    u.AddVariable("A", 1, "m");
    EXPECT_EQ(u.getUnitVariable("B"), "");
    EXPECT_EQ(u.getValueVariable("B"), 0);
    EXPECT_FALSE(u.ExistVariable("B"));
    EXPECT_FALSE(u.ExistVariable("A "));  // blanks count
    u.RemoveVariable("B");
    EXPECT_EQ(u.Count(), 1);
    EXPECT_TRUE(u.ExistVariable("a"));
}

TEST(VariablesUnidades, RemoveKeepsOrderAndResetEmpties)
{
    // Removing a record keeps the others in their order, and ResetVariables empties the registry,
    // duplicates included.
    classUnidades u;
    u.AddVariable("A", 1);
    u.AddVariable("B", 2);
    u.AddVariable("C", 3);
    u.RemoveVariable("b");
    ASSERT_EQ(u.Count(), 2);
    u.RemoveVariable("A");
    EXPECT_EQ(u.Count(), 1);
    EXPECT_EQ(u.getValueVariable("C"), 3);
    u.RemoveVariable("C");
    EXPECT_EQ(u.Count(), 0);

    u.AddVariable("A", 1);
    u.AddVariable("A", 2);
    u.ResetVariables();
    EXPECT_EQ(u.Count(), 0);
    EXPECT_FALSE(u.ExistVariable("A"));
}

TEST(VariablesUnidades, EmptyTextIsAnOrdinaryName)
{
    // The empty text is matched like any other name, and a single blank is a different name.
    classUnidades u;
    EXPECT_FALSE(u.ExistVariable(""));
    u.setValueVariable("", 7);
    EXPECT_TRUE(u.ExistVariable(""));
    EXPECT_EQ(u.getValueVariable(""), 7);
    EXPECT_FALSE(u.ExistVariable(" "));
    u.RemoveVariable("");
    EXPECT_EQ(u.Count(), 0);
}

TEST(VariablesUnidades, SetVariablesCopiesTheWholeRegistryInOrder)
{
    // setVariables replaces the whole target registry with the source's records in their order,
    // duplicates included, so "A" at 3 is reached only once the first "A" is removed.
    classUnidades origen;
    origen.AddVariable("A", 1, "m");
    origen.AddVariable("B", 2, Q("°F"));
    origen.AddVariable("a", 3, "cm");  // a namesake is copied as it is

    classUnidades destino;
    destino.AddVariable("Z", 9, "kg");
    destino.AddVariable("B", 99);
    destino.setVariables(origen);

    ASSERT_EQ(destino.Count(), 3);
    EXPECT_FALSE(destino.ExistVariable("Z"));
    EXPECT_EQ(destino.getValueVariable("B"), 2);
    EXPECT_EQ(destino.getUnitVariable("B"), Q("°F"));
    EXPECT_EQ(destino.getValueVariable("A"), 1);
    destino.RemoveVariable("A");
    EXPECT_EQ(destino.getValueVariable("A"), 3);  // the namesake came after "B"
    EXPECT_EQ(destino.getUnitVariable("A"), "cm");
    destino.RemoveVariable("B");
    EXPECT_EQ(destino.Count(), 1);

    // The copy is independent of its source.
    destino.ModifyVariable("A", 100, "km");
    EXPECT_EQ(origen.Count(), 3);
    EXPECT_EQ(origen.getValueVariable("A"), 1);
    EXPECT_EQ(origen.getUnitVariable("A"), "m");
    EXPECT_EQ(origen.getValueVariable("B"), 2);

    // Copying an empty registry empties the target; an instance into itself
    // stays as it is.
    origen.setVariables(origen);
    EXPECT_EQ(origen.Count(), 3);
    destino.setVariables(classUnidades());
    EXPECT_EQ(destino.Count(), 0);
}

TEST(VariablesUnidades, RegistryHoldsAtMost32767Records)
{
    // At 32767 records, each of the four calls that could append raises 6 and adds nothing.
    // Updating a held name still works, and copying a full registry keeps all 32767 records.
    classUnidades u;
    for (int i = 0; i < 32767; ++i)
        u.AddVariable("V", i);
    EXPECT_EQ(u.Count(), 32767);
    EXPECT_EQ(NumeroDeError([&] { u.AddVariable("W", 1); }), 6);
    EXPECT_EQ(NumeroDeError([&] { u.ModifyVariable("W", 1, "m"); }), 6);
    EXPECT_EQ(NumeroDeError([&] { u.setValueVariable("W", 1); }), 6);
    EXPECT_EQ(NumeroDeError([&] { u.setUnitVariable("W", "m"); }), 6);
    EXPECT_EQ(u.Count(), 32767);
    EXPECT_FALSE(u.ExistVariable("W"));
    // A name held is still updated in place.
    u.setValueVariable("V", -1);
    EXPECT_EQ(u.getValueVariable("V"), -1);

    classUnidades copia;
    copia.setVariables(u);
    EXPECT_EQ(copia.Count(), 32767);
}
