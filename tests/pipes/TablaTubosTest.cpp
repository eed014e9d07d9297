// The pipe table lookup.
#include "pipes/TablaTubos.h"

#include "BaseTubosPrueba.h"
#include "units/classUnidades.h"

#include <QLocale>

using namespace TablaTubos;

namespace {

// Adds nothing to BaseTubosPrueba; it exists so the database tests can use TEST_F with its
// database file and Sql.
class TablaTubosTest : public prueba::BaseTubosPrueba {};

TEST(TextoDiametro, GeneralNumberTextWithAPoint)
{
    struct Caso {
        double D;
        const char *texto;
    } casos[] = {
        {2, "2"}, {2.5, "2.5"}, {0.75, "0.75"}, {0.5, "0.5"}, {24, "24"}, {2.25, "2.25"},
        // 19.05 mm in plg: differs from 0.75 beyond the 15th digit.
        {19.05 / 25.4, "0.75"}, {0.75000000000000011, "0.75"}, {1.0 / 3.0, "0.333333333333333"},
    };
    for (const auto &c : casos) {
        // Text is limited to 15 significant digits, so 19.05/25.4 and 0.75000000000000011 both
        // render "0.75", and 1/3 gives fifteen threes.
        EXPECT_EQ(TextoDiametro(c.D), QString::fromLatin1(c.texto)) << c.D;
        // The query embeds that same text, so an inexact diameter still matches the stored value.
        EXPECT_EQ(TextoConsulta(c.D), QStringLiteral("SELECT * FROM Tubos WHERE Nominal = ") + QString::fromLatin1(c.texto));
    }
}

TEST(TextoDiametro, DoesNotFollowTheUsersLocale)
{
    const QLocale antes;
    // Spanish uses a decimal comma; the texts must keep the point regardless.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QString consulta = TextoConsulta(2.5);
    const QString mensaje = DescripcionNoEncontrado(2.25);
    // Restored before the checks so later tests keep the saved default.
    QLocale::setDefault(antes);
    EXPECT_EQ(consulta, QStringLiteral("SELECT * FROM Tubos WHERE Nominal = 2.5"));
    EXPECT_EQ(mensaje, QStringLiteral("No se encontró un diámetro de 2.25 plg en la Base de Datos."));
}

TEST_F(TablaTubosTest, FindsTheRowOfANominalDiameter)
{
    const FilaTubo f = Consultar(archivo_, 2.5);
    EXPECT_DOUBLE_EQ(f.Nominal, 2.5);
    EXPECT_DOUBLE_EQ(f.Real, 2.875);
    EXPECT_DOUBLE_EQ(f.Interior, 2.875);
    const double secciones[] = {4.875, 5.875, 6.875, 7.875, 8.875, 9.875, 10.875};
    for (int i = 0; i < NumeroSecciones; ++i)
        EXPECT_DOUBLE_EQ(f.Seccion(i), secciones[i]) << ColumnasSecciones()[static_cast<std::size_t>(i)].toStdString();
}

TEST_F(TablaTubosTest, ADiameterConvertedFromMillimetresFindsItsRow)
{
    classUnidades u;
    const double D = u.Convert(QStringLiteral("mm"), QStringLiteral("plg"), 19.05);
    // Guards the test's premise: with an exact 0.75 the case would prove nothing.
    ASSERT_NE(D, 0.75);  // the conversion is not exact
    const FilaTubo f = Consultar(archivo_, D);
    EXPECT_DOUBLE_EQ(f.Nominal, 0.75);
    EXPECT_DOUBLE_EQ(f.Real, 1.05);
}

TEST_F(TablaTubosTest, AMissingDiameterIsError1005)
{
    try {
        Consultar(archivo_, 2.25);
        FAIL() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 1005);
        EXPECT_EQ(e.Description(), QStringLiteral("No se encontró un diámetro de 2.25 plg en la Base de Datos."));
    }
}

TEST_F(TablaTubosTest, EmptyColumnsFailWhenRead)
{
    // Two statements in one call: an empty section column in row 3 and an empty "Interior" in row
    // 4.
    Sql(QStringLiteral("UPDATE Tubos SET Una = NULL WHERE Nominal = 3; UPDATE Tubos SET Interior = NULL WHERE Nominal = 4;"));
    // A section column is read only when a section is chosen.
    const FilaTubo f = Consultar(archivo_, 3);
    // The neighbouring column reads normally.
    EXPECT_DOUBLE_EQ(f.Seccion(1), 6.5);
    EXPECT_THROW(f.Seccion(0), ErrorEjecucion);
    // "Real" and "Interior" are read at once.
    EXPECT_THROW(Consultar(archivo_, 4), ErrorEjecucion);
}

TEST_F(TablaTubosTest, DatabaseFailuresAreRaised)
{
    // A database file that does not exist fails as an ErrorEjecucion.
    EXPECT_THROW(Consultar(carpeta_.filePath(QStringLiteral("no-existe.db")), 2), ErrorEjecucion);
    Sql(QStringLiteral("DROP TABLE Tubos;"));
    EXPECT_THROW(Consultar(archivo_, 2), ErrorEjecucion);
}

TEST_F(TablaTubosTest, TheFileSourceReadsOneRowPerCall)
{
    // The source keeps the path and queries one row on each call.
    const FuenteTubos fuente = FuenteArchivo(archivo_);
    EXPECT_DOUBLE_EQ(fuente(14).Real, 14);
    EXPECT_DOUBLE_EQ(fuente(0.5).Real, 0.84);
}

}  // namespace
