/*
 * Tests CargarOpciones and GuardarOpciones, which move the program's option flags and the
 * modImprimir page-setup globals to and from the "Opciones" and "ConfigurarPagina" sections
 * through Configuracion. The fixture deletes both sections before each test, so a load finds
 * absent keys and takes the defaults unless the test stores texts first. Cases store raw texts
 * with SaveSetting and then load them, to check how texts become numbers and which values are
 * kept. Others save and read the texts back with GetSetting. The globals outlive each test, so
 * each test sets whatever it later checks.
 */
#include "platform/Configuracion.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"

#include <gtest/gtest.h>

using namespace modTesmora;

namespace {
// Fixture for a clean start: without it, values saved by an earlier test or run would be loaded
// instead of the defaults.
class Opciones : public ::testing::Test {
protected:
    void SetUp() override
    {
        Configuracion::DeleteSetting(QStringLiteral("Opciones"));
        Configuracion::DeleteSetting(QStringLiteral("ConfigurarPagina"));
    }
};
}  // namespace

TEST_F(Opciones, FirstRunGivesTheDefaults)
{
    // Each flag starts opposite to its default, so the checks below prove that CargarOpciones
    // wrote it rather than left it alone.
    ConversionAutomatica = true;
    PreguntarAntesDeCerrarVentana = false;
    LeerEmisividadBD = false;
    CargarOpciones();
    EXPECT_FALSE(ConversionAutomatica);
    EXPECT_TRUE(PreguntarAntesDeCerrarVentana);
    EXPECT_TRUE(LeerEmisividadBD);
    // The print globals are not set first, so these checks hold only if absent keys overwrite
    // whatever an earlier test left in them.
    EXPECT_EQ(modImprimir::Orientacion, 1);
    EXPECT_EQ(modImprimir::Alineacion, 2);
    EXPECT_EQ(modImprimir::MargenDerecho, 15.0f);
    EXPECT_EQ(modImprimir::MargenInferior, 15.0f);
    EXPECT_EQ(modImprimir::TamanoPapel, 1);
    EXPECT_EQ(modImprimir::FuenteInforme.Nombre, QStringLiteral("Courier New"));
    EXPECT_EQ(modImprimir::FuenteInforme.Tamano, 10.0f);
    EXPECT_FALSE(modImprimir::FuenteInforme.Negrita);
    EXPECT_FALSE(modImprimir::FuenteInforme.Cursiva);
}

TEST_F(Opciones, RoundTripKeepsEveryValue)
{
    ConversionAutomatica = true;
    PreguntarAntesDeCerrarVentana = false;
    LeerEmisividadBD = false;
    // Every value differs from its default, so a load that fell back to a default would fail the
    // checks.
    modImprimir::Orientacion = 2;
    modImprimir::Alineacion = 0;
    modImprimir::MargenIzquierdo = 12.5f;
    modImprimir::TamanoPapel = 5;
    modImprimir::FuenteInforme = {QStringLiteral("Arial "), 11.5f, true, true};
    GuardarOpciones();
    // GuardarOpciones writes numbers as plain texts: the margin 12.5 as "12.5" and the true flag
    // as "1".
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Izquierdo")), QStringLiteral("12.5"));
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("Opciones"), QStringLiteral("ConversionAutomatica")), QStringLiteral("1"));
    // Values are changed before loading, so each value the checks find must have come from the
    // stored texts; the font becomes an empty one.
    ConversionAutomatica = false;
    modImprimir::MargenIzquierdo = 0;
    modImprimir::FuenteInforme = {};
    CargarOpciones();
    EXPECT_TRUE(ConversionAutomatica);
    EXPECT_FALSE(PreguntarAntesDeCerrarVentana);
    EXPECT_FALSE(LeerEmisividadBD);
    EXPECT_EQ(modImprimir::Orientacion, 2);
    EXPECT_EQ(modImprimir::Alineacion, 0);
    EXPECT_EQ(modImprimir::MargenIzquierdo, 12.5f);
    EXPECT_EQ(modImprimir::TamanoPapel, 5);
    EXPECT_EQ(modImprimir::FuenteInforme.Nombre, QStringLiteral("Arial "));  // trailing blank kept
    EXPECT_EQ(modImprimir::FuenteInforme.Tamano, 11.5f);
    EXPECT_TRUE(modImprimir::FuenteInforme.Negrita);
    EXPECT_TRUE(modImprimir::FuenteInforme.Cursiva);
}

TEST_F(Opciones, StoredTextsReadAsNumbers)
{
    // Each case stores one alignment text and one flag text. 1.5 and 2.5 both end as alignment 2,
    // "abc" and "0,9" both read as 0, and "1E0" reads as 1. For the flag, any non-zero number is
    // true and a text that is no number is false.
    struct Caso { const char *justificar; int alineacion; const char *booleano; bool valor; } casos[] = {
        {"1.5", 2, "-1", true}, {"2.5", 2, "2", true}, {"abc", 0, "abc", false}, {"0,9", 0, "0", false}, {"1E0", 1, "1", true},
    };
    for (const auto &c : casos) {
        // The section is not deleted between passes: each SaveSetting replaces the text from the
        // pass before.
        Configuracion::SaveSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Justificar"), QString::fromLatin1(c.justificar));
        Configuracion::SaveSetting(QStringLiteral("Opciones"), QStringLiteral("LeerEmisividadBD"), QString::fromLatin1(c.booleano));
        CargarOpciones();
        EXPECT_EQ(modImprimir::Alineacion, c.alineacion) << c.justificar;
        EXPECT_EQ(LeerEmisividadBD, c.valor) << c.booleano;
    }
    // A number beyond a 32-bit integer leaves the value as it was.
    modImprimir::Orientacion = 2;
    // Orientacion was set to 2, not its default 1, so reading 2 back shows the oversized text was
    // ignored and not replaced by the default.
    Configuracion::SaveSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Orientacion"), QStringLiteral("1E12"));
    CargarOpciones();
    EXPECT_EQ(modImprimir::Orientacion, 2);
}

TEST_F(Opciones, PageSetupKeepsWhatThePageCanUseAndOnlyThat)
{
    using namespace modImprimir;
    const QString seccion = QStringLiteral("ConfigurarPagina");
    // The variable behind a key, as a number.
    const auto valor = [](const QString &clave) -> double {
        if (clave == u"Orientacion") return Orientacion;
        if (clave == u"Tamaño") return TamanoPapel;
        if (clave == u"Justificar") return Alineacion;
        if (clave == u"Superior") return MargenSuperior;
        if (clave == u"Inferior") return MargenInferior;
        if (clave == u"Izquierdo") return MargenIzquierdo;
        if (clave == u"Derecho") return MargenDerecho;
        if (clave == u"Fuente.Tamaño") return FuenteInforme.Tamano;
        // A key missing from this list fails the test at once instead of being compared against
        // the wrong variable.
        ADD_FAILURE() << clave.toStdString();
        return -1;
    };
    // One or two keys stored (the others absent), and what each reads as.
    // The bounds: margins of 0 mm or more; left + right at most 100 mm and
    // 2 × top + bottom at most 150 mm (what the dialog's 50 mm margins
    // take of the 216 mm side); font sizes from 1 to 72 points.
    const struct Caso {
        const char *clave, *texto;
        double leido;
        // The second key is optional: a null clave2 stores only the first key, and leido2 is then
        // not checked.
        const char *clave2 = nullptr, *texto2 = nullptr;
        double leido2 = 0;
    } casos[] = {
        // Codes as the page engine reads them: every one is kept.
        {"Orientacion", "3", 3}, {"Orientacion", "0", 0}, {"Orientacion", "-1", -1}, {"Orientacion", "2", 2},
        {"Tamaño", "3", 3}, {"Tamaño", "2", 2}, {"Tamaño", "0", 0}, {"Tamaño", "5", 5},
        // An alignment the list cannot show takes the default (left, 2).
        {"Justificar", "-1", 2}, {"Justificar", "3", 2}, {"Justificar", "7", 2}, {"Justificar", "0", 0},
        {"Justificar", "1", 1},
        // A margin outside the dialog's 10 to 50 mm is kept; below 0 or no
        // finite number is not.
        {"Superior", "5", 5}, {"Inferior", "0", 0}, {"Izquierdo", "9.99", 9.99f}, {"Derecho", "50.5", 50.5f},
        {"Superior", "-0.01", 15}, {"Inferior", "-5", 15}, {"Derecho", "1e30", 15}, {"Izquierdo", "1e39", 15},
        {"Superior", "inf", 15}, {"Inferior", "nan", 15}, {"Derecho", "1e999", 15},
        // The text width: left + right up to 100 mm; beyond it the larger
        // margin goes back to 15 mm, then the other if still too much.
        {"Izquierdo", "50", 50, "Derecho", "50", 50},
        {"Izquierdo", "50", 50, "Derecho", "50.5", 15},
        {"Izquierdo", "5", 5, "Derecho", "95", 95},
        {"Izquierdo", "95.5", 15, "Derecho", "5", 5},
        {"Izquierdo", "200", 15, "Derecho", "200", 15},
        // The body: 2 × top + bottom up to 150 mm.
        {"Superior", "50", 50, "Inferior", "50", 50},
        {"Superior", "50", 15, "Inferior", "50.5", 50.5f},
        {"Superior", "15", 15, "Inferior", "120", 120},
        {"Superior", "15", 15, "Inferior", "120.5", 15},
        {"Superior", "75", 75, "Inferior", "0", 0},
        {"Superior", "75.5", 15, "Inferior", "0", 0},
        {"Superior", "1e20", 15, "Inferior", "1e20", 15},
        // Font sizes from 1 to 72 points are kept.
        {"Fuente.Tamaño", "14", 14}, {"Fuente.Tamaño", "7.9", 7.9f}, {"Fuente.Tamaño", "1", 1},
        {"Fuente.Tamaño", "72", 72}, {"Fuente.Tamaño", "0.99", 10}, {"Fuente.Tamaño", "72.01", 10},
        {"Fuente.Tamaño", "0", 10}, {"Fuente.Tamaño", "-12", 10}, {"Fuente.Tamaño", "1e6", 10},
        {"Fuente.Tamaño", "inf", 10},
    };
    // Each pass deletes the section, so only the case's keys are stored. Worked: Izquierdo 95.5
    // with Derecho 5 sums to 100.5, over 100, so the larger left margin goes back to 15. Superior
    // 50 with Inferior 50.5 gives 2 × 50 + 50.5 = 150.5, over 150, and the top returns to 15. With
    // 200 and 200, resetting the left still leaves 215, so the right goes to 15 too.
    for (const Caso &c : casos) {
        Configuracion::DeleteSetting(seccion);
        Configuracion::SaveSetting(seccion, QString::fromUtf8(c.clave), QString::fromUtf8(c.texto));
        if (c.clave2)
            Configuracion::SaveSetting(seccion, QString::fromUtf8(c.clave2), QString::fromUtf8(c.texto2));
        CargarOpciones();
        const std::string caso = std::string(c.clave) + "=" + c.texto + (c.clave2 ? std::string(" ") + c.clave2 + "=" + c.texto2 : "");
        // The variables are float, so the comparison is done as float, and expected values such as
        // 9.99f match.
        EXPECT_FLOAT_EQ(valor(QString::fromUtf8(c.clave)), c.leido) << caso;
        if (c.clave2)
            EXPECT_FLOAT_EQ(valor(QString::fromUtf8(c.clave2)), c.leido2) << caso;
    }

    // Saved and read again, a kept value stays.
    Configuracion::DeleteSetting(seccion);
    MargenSuperior = 5;
    TamanoPapel = 3;
    FuenteInforme.Tamano = 14;
    GuardarOpciones();
    // Zeroing first means the 5, 3 and 14 found after loading can only have come from the saved
    // texts.
    MargenSuperior = 0;
    TamanoPapel = 0;
    FuenteInforme.Tamano = 0;
    CargarOpciones();
    EXPECT_EQ(MargenSuperior, 5.0f);
    EXPECT_EQ(TamanoPapel, 3);
    EXPECT_EQ(FuenteInforme.Tamano, 14.0f);
}

TEST_F(Opciones, FontFaceNoInstalledFontAnswersFallsBackToTheDefault)
{
    using namespace modImprimir;
    const QString seccion = QStringLiteral("ConfigurarPagina");
    const struct {
        const char *nombre, *leido;
    } casos[] = {
        {"Zqxv Inexistente", "Courier New"}, {"Arial\x1b", "Courier New"}, {"   ", "Courier New"},
        {"Arial", "Arial"}, {"Courier New ", "Courier New "},
    };
    for (const auto &c : casos) {
        // Only Fuente.Nombre is rewritten on each pass. The expected face is either the stored
        // text, trailing blank included, or Courier New when the name is rejected.
        Configuracion::SaveSetting(seccion, QStringLiteral("Fuente.Nombre"), QString::fromUtf8(c.nombre));
        CargarOpciones();
        EXPECT_EQ(FuenteInforme.Nombre, QString::fromUtf8(c.leido)) << c.nombre;
    }
}
