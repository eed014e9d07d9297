#include "platform/Configuracion.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"

#include <gtest/gtest.h>

using namespace modTesmora;

namespace {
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
    ConversionAutomatica = true;
    PreguntarAntesDeCerrarVentana = false;
    LeerEmisividadBD = false;
    CargarOpciones();
    EXPECT_FALSE(ConversionAutomatica);
    EXPECT_TRUE(PreguntarAntesDeCerrarVentana);
    EXPECT_TRUE(LeerEmisividadBD);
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
    modImprimir::Orientacion = 2;
    modImprimir::Alineacion = 0;
    modImprimir::MargenIzquierdo = 12.5f;
    modImprimir::TamanoPapel = 5;
    modImprimir::FuenteInforme = {QStringLiteral("Arial "), 11.5f, true, true};
    GuardarOpciones();
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Izquierdo")), QStringLiteral("12.5"));
    EXPECT_EQ(Configuracion::GetSetting(QStringLiteral("Opciones"), QStringLiteral("ConversionAutomatica")), QStringLiteral("1"));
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
    struct Caso { const char *justificar; int alineacion; const char *booleano; bool valor; } casos[] = {
        {"1.5", 2, "-1", true}, {"2.5", 2, "2", true}, {"abc", 0, "abc", false}, {"0,9", 0, "0", false}, {"1E0", 1, "1", true},
    };
    for (const auto &c : casos) {
        Configuracion::SaveSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Justificar"), QString::fromLatin1(c.justificar));
        Configuracion::SaveSetting(QStringLiteral("Opciones"), QStringLiteral("LeerEmisividadBD"), QString::fromLatin1(c.booleano));
        CargarOpciones();
        EXPECT_EQ(modImprimir::Alineacion, c.alineacion) << c.justificar;
        EXPECT_EQ(LeerEmisividadBD, c.valor) << c.booleano;
    }
    // A number beyond a 32-bit integer leaves the value as it was.
    modImprimir::Orientacion = 2;
    Configuracion::SaveSetting(QStringLiteral("ConfigurarPagina"), QStringLiteral("Orientacion"), QStringLiteral("1E12"));
    CargarOpciones();
    EXPECT_EQ(modImprimir::Orientacion, 2);
}

TEST_F(Opciones, PageSetupOutsideWhatTheDialogGivesFallsBackToItsDefault)
{
    using namespace modImprimir;
    const QString seccion = QStringLiteral("ConfigurarPagina");
    // Stores the keys' texts, then loads the settings.
    const auto cargar = [&seccion](std::initializer_list<std::pair<const char *, const char *>> claves) {
        for (const auto &[clave, valor] : claves)
            Configuracion::SaveSetting(seccion, QString::fromUtf8(clave), QString::fromUtf8(valor));
        CargarOpciones();
    };
    cargar({{"Fuente.Tamaño", "1e6"}, {"Derecho", "1e30"}, {"Izquierdo", "-5"}, {"Superior", "9.99"},
            {"Inferior", "50.5"}, {"Orientacion", "3"}, {"Tamaño", "2"}, {"Justificar", "7"},
            {"Fuente.Nombre", "Zqxv Inexistente"}});
    EXPECT_EQ(FuenteInforme.Tamano, 10.0f);
    EXPECT_EQ(MargenDerecho, 15.0f);
    EXPECT_EQ(MargenIzquierdo, 15.0f);
    EXPECT_EQ(MargenSuperior, 15.0f);
    EXPECT_EQ(MargenInferior, 15.0f);
    EXPECT_EQ(Orientacion, 1);
    EXPECT_EQ(TamanoPapel, 1);
    EXPECT_EQ(Alineacion, 2);
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));

    // More that no dialog gives: a font size of 0 or 7.9, a huge paper code
    // (left as it was, then refused), a font name with a control character
    // or of blanks only.
    TamanoPapel = 0;
    cargar({{"Fuente.Tamaño", "7.9"}, {"Tamaño", "1E12"}, {"Orientacion", "0"}, {"Fuente.Nombre", "Arial\x1b"}});
    EXPECT_EQ(FuenteInforme.Tamano, 10.0f);
    EXPECT_EQ(TamanoPapel, 1);
    EXPECT_EQ(Orientacion, 1);
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));
    cargar({{"Fuente.Nombre", "   "}});
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Courier New"));

    // The dialog's own limits are kept.
    cargar({{"Fuente.Tamaño", "8"}, {"Derecho", "10"}, {"Izquierdo", "50"}, {"Superior", "12.5"}, {"Inferior", "49"},
            {"Orientacion", "2"}, {"Tamaño", "5"}, {"Justificar", "0"}, {"Fuente.Nombre", "Arial"}});
    EXPECT_EQ(FuenteInforme.Tamano, 8.0f);
    EXPECT_EQ(MargenDerecho, 10.0f);
    EXPECT_EQ(MargenIzquierdo, 50.0f);
    EXPECT_EQ(MargenSuperior, 12.5f);
    EXPECT_EQ(MargenInferior, 49.0f);
    EXPECT_EQ(Orientacion, 2);
    EXPECT_EQ(TamanoPapel, 5);
    EXPECT_EQ(Alineacion, 0);
    EXPECT_EQ(FuenteInforme.Nombre, QStringLiteral("Arial"));
    cargar({{"Fuente.Tamaño", "12"}});
    EXPECT_EQ(FuenteInforme.Tamano, 12.0f);
}
