/*
 * Tests the product lookups by type number: names with and without their suffix, highest
 * temperature, help code, conductivity and brochure name. It includes type numbers outside the
 * table.
 */
#include "shell/Productos.h"

#include <gtest/gtest.h>

using namespace modTesmora;

// Types 0 and 15 fall outside the named products and give an empty name.
TEST(Productos, NamesWithAndWithoutCase)
{
    EXPECT_EQ(NombreProducto(1, true), QStringLiteral("Mantas Aislantes de 80 kg/m³ (Superficies Planas - Calor)"));
    EXPECT_EQ(NombreProducto(9, true), QStringLiteral("Kestran (Superficies Cilíndricas - Calor)"));
    EXPECT_EQ(NombreProducto(13, true), QStringLiteral("Láminas de Poliuretano (Superficies Planas - Frío)"));
    EXPECT_EQ(NombreProducto(14, false), QStringLiteral("Cañuelas de Poliuretano"));
    EXPECT_EQ(NombreProducto(14, true), QStringLiteral("Cañuelas de Poliuretano (Superficies Cilíndricas - Frío)"));
    EXPECT_EQ(NombreProducto(0, true), QString());
    EXPECT_EQ(NombreProducto(15, false), QString());
}

TEST(Productos, LimitsConductivitiesAndCodes)
{
    // Types 15 to 19 still have codes, 112 to 116, but a highest temperature of 0. Types 0 and 20
    // give 0 for both.
    struct Caso { int tipo; double maxima; int codigo; } casos[] = {
        {1, 1400, 100}, {3, 1400, 100}, {4, 650, 101}, {7, 850, 104}, {8, 1400, 105}, {10, 650, 107},
        {12, 850, 109}, {13, 850, 110}, {14, 850, 111}, {15, 0, 112}, {19, 0, 116}, {20, 0, 0}, {0, 0, 0},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(TemperaturaMaximaProducto(c.tipo), c.maxima) << c.tipo;
        EXPECT_EQ(CodigoTipo(static_cast<std::int16_t>(c.tipo)), c.codigo) << c.tipo;
    }
    // k = a·e^(b·T): 0.217·e^0.19, 0.20304·e^0, 0.21·e^0.44
    EXPECT_NEAR(CalcularConductividad(1, 100), 0.262407, 1e-6);
    EXPECT_DOUBLE_EQ(CalcularConductividad(13, 0), 0.20304);
    EXPECT_NEAR(CalcularConductividad(4, 200), 0.326068, 1e-6);
    EXPECT_EQ(CalcularConductividad(20, 300), 0);
    EXPECT_TRUE(NombreFolleto(5).isEmpty());
}
