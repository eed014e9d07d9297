// Checking the values read from a project data file: notes, errors, the
// default units and the messages of the decision.
#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "shell/Estado.h"
#include "shell/ValidacionArchivo.h"
#include "units/classUnidades.h"

#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

// Reads a project text into a fresh classUnidades. The product type found in the text is dropped;
// each caller passes its own type to RevisarDatosLeidos.
classUnidades Leido(const QString &texto)
{
    classUnidades r;
    std::int16_t tipo = 0;
    LeerLineasProyecto(texto, r, tipo, nullptr);
    return r;
}

// A hot flat file holding every key that type 1 looks at: three temperatures in °F, an air speed
// in km/h, and a catalogue code plus emissivity for both surfaces. Cases build variants of it with
// Sin and Con.
const QString kPlanaCompleta = QStringLiteral(
    "TemperaturaInterior = 400\nUnidadTemperaturaInterior = °F\n"
    "TemperaturaSuperficieAislamiento = 120\nUnidadTemperaturaSuperficieAislamiento = °F\n"
    "TemperaturaAmbiente = 80\nUnidadTemperaturaAmbiente = °F\n"
    "VelocidadAire = 2\nUnidadVelocidadAire = km/h\n"
    "CodigoMaterialSuperficieAislamiento = 5\nEmisividadSuperficieAislamiento = 0.1\n"
    "CodigoMaterialSuperficieDesnuda = 3\nEmisividadSuperficieDesnuda = 0.8\n");

// Removes the lines of one key. A line goes only if it starts with the key followed by " =", so
// Sin(texto, "VelocidadAire") keeps "UnidadVelocidadAire = km/h". A key written in other letter
// case is not removed.
QString Sin(const QString &texto, const QString &clave)
{
    QStringList l = texto.split(u'\n');
    l.removeIf([&](const QString &s) { return s.startsWith(clave + QStringLiteral(" =")); });
    return l.join(u'\n');
}

// Appends one line; an empty line adds only the newline.
QString Con(const QString &texto, const QString &linea) { return texto + linea + u'\n'; }

}  // namespace

TEST(ValidacionArchivo, ACompleteHotFlatFilePasses)
{
    classUnidades r = Leido(kPlanaCompleta);
    const RevisionDatosLeidos rev = RevisarDatosLeidos(1, r);
    EXPECT_TRUE(rev.tipoValido);
    EXPECT_EQ(rev.notas, QString());
    EXPECT_EQ(rev.errores, QString());
}

// Notes start with "* " and say which value was assumed; errors start with "- ". Each line ends in
// \r\n, and both are compared as whole texts, so their order is checked too.
TEST(ValidacionArchivo, NotesErrorsAndDefaults)
{
    struct Caso {
        int tipo;
        QString texto;
        const char16_t *notas;
        const char16_t *errores;
    };
    // The flat file without its bare-surface lines, plus a 4 cm pipe diameter: the base for pipe
    // types 8 and 10.
    const QString pipa = Con(Con(Sin(Sin(kPlanaCompleta, QStringLiteral("CodigoMaterialSuperficieDesnuda")),
                                     QStringLiteral("EmisividadSuperficieDesnuda")),
                                 QStringLiteral("DiametroTuberia = 4")),
                             QStringLiteral("UnidadDiametroTuberia = cm"));
    // A missing value is assumed as 0 with a note, and a missing unit as °F, mi/h or plg. A
    // missing diameter, coefficient or material code is an error instead. The kelvin cases show
    // that only a kelvin unit, k or K, makes 0 and below invalid: 0 °C passes.
    const Caso casos[] = {
        {1, Sin(kPlanaCompleta, QStringLiteral("UnidadTemperaturaAmbiente")),
         u"* La Unidad para la Temperatura Ambiente. Se asumió °F (Grados Fahrenheit).\r\n", u""},
        // A missing temperature: its value and its unit.
        {1, Sin(Sin(kPlanaCompleta, QStringLiteral("TemperaturaInterior")), QStringLiteral("UnidadTemperaturaInterior")),
         u"* La Temperatura Interior. Se asumió 0.\r\n"
         u"* La Unidad para la Temperatura Interior. Se asumió °F (Grados Fahrenheit).\r\n",
         u""},
        {1, Sin(Sin(kPlanaCompleta, QStringLiteral("VelocidadAire")), QStringLiteral("UnidadVelocidadAire")),
         u"* La Velocidad del Aire. Se asumió 0.\r\n* La Unidad para la Velocidad del Aire. Se asumió mi/h (Millas por hora).\r\n",
         u""},
        {8, Sin(pipa, QStringLiteral("UnidadDiametroTuberia")),
         u"* La Unidad para el Diámetro de la tubería a aislar. Se asumió plg (Pulgadas).\r\n", u""},
        // A missing diameter gives only its error.
        {8, Sin(Sin(pipa, QStringLiteral("DiametroTuberia")), QStringLiteral("UnidadDiametroTuberia")), u"",
         u"- No se encontró el Diámetro de la tubería a aislar.\r\n"},
        // Kelvin: a value of 0 or less is invalid, in any letter case.
        {1,
         Con(Con(Sin(Sin(kPlanaCompleta, QStringLiteral("TemperaturaInterior")), QStringLiteral("UnidadTemperaturaInterior")),
                 QStringLiteral("TemperaturaInterior = 0")),
             QStringLiteral("UnidadTemperaturaInterior = k")),
         u"", u"- El Valor de la Temperatura Interior es Inválido.\r\n"},
        {1,
         Con(Con(Sin(Sin(kPlanaCompleta, QStringLiteral("TemperaturaAmbiente")), QStringLiteral("UnidadTemperaturaAmbiente")),
                 QStringLiteral("TemperaturaAmbiente = -3")),
             QStringLiteral("UnidadTemperaturaAmbiente = K")),
         u"", u"- El Valor de la Temperatura Ambiente es Inválido.\r\n"},
        {1,
         Con(Con(Sin(Sin(kPlanaCompleta, QStringLiteral("TemperaturaInterior")), QStringLiteral("UnidadTemperaturaInterior")),
                 QStringLiteral("TemperaturaInterior = 0")),
             QStringLiteral("UnidadTemperaturaInterior = °C")),
         u"", u""},
        // A hand-typed finish needs its emissivity; a catalogue code does not.
        {1,
         Con(Sin(Sin(kPlanaCompleta, QStringLiteral("CodigoMaterialSuperficieDesnuda")), QStringLiteral("EmisividadSuperficieDesnuda")),
             QStringLiteral("CodigoMaterialSuperficieDesnuda = 0")),
         u"", u"- No se encontró la Emisividad del Material para la Superficie Desnuda.\r\n"},
        {1,
         Con(Sin(Sin(kPlanaCompleta, QStringLiteral("CodigoMaterialSuperficieDesnuda")), QStringLiteral("EmisividadSuperficieDesnuda")),
             QStringLiteral("CodigoMaterialSuperficieDesnuda = 5")),
         u"", u""},
        {7, Sin(Sin(kPlanaCompleta, QStringLiteral("CodigoMaterialSuperficieAislamiento")), QStringLiteral("CodigoMaterialSuperficieDesnuda")),
         u"",
         u"- No se encontró el Código del Material para la Superficie Exterior del Aistamiento.\r\n"
         u"- No se encontró el Código del Material para la Superficie Desnuda.\r\n"},
        {2,
         Con(Sin(kPlanaCompleta, QStringLiteral("EmisividadSuperficieAislamiento")).replace(
                 QStringLiteral("CodigoMaterialSuperficieAislamiento = 5"), QStringLiteral("CodigoMaterialSuperficieAislamiento = 0")),
             QString()),
         u"", u"- No se encontró la Emisividad del Material para la Superficie Exterior del Aistamiento.\r\n"},
        // Pipes have no bare surface; flat files need no diameter.
        {10, pipa, u"", u""},
        // Cold flat: wet-bulb notes come before the humidity's, by check order.
        {13,
         QStringLiteral("TemperaturaInterior = 5\nUnidadTemperaturaInterior = °C\nTemperaturaAmbiente = 30\n"
                        "UnidadTemperaturaAmbiente = °C\nTemperaturaPuntoRocio = 20\nUnidadTemperaturaPuntoRocio = °C\n"
                        "CoeficienteTransmisionCalor = 0.2\nVelocidadAire = 1\nUnidadVelocidadAire = m/s\n"
                        "CodigoMaterialSuperficieAislamiento = 9\nCodigoMaterialSuperficieDesnuda = 2\n"),
         u"* La Temperatura del Bulbo Húmedo. Se asumió DESCONOCIDA.\r\n"
         u"* La Unidad para la Temperatura del Bulbo Húmedo. Se asumió °F (Grados Fahrenheit).\r\n"
         u"* La Humedad Relativa. Se asumió DESCONOCIDA.\r\n",
         u""},
        // Cold pipe with nothing but its type: every check speaks, in order.
        {14, QString(),
         u"* La Temperatura Interior. Se asumió 0.\r\n"
         u"* La Unidad para la Temperatura Interior. Se asumió °F (Grados Fahrenheit).\r\n"
         u"* La Temperatura Ambiente. Se asumió 0.\r\n"
         u"* La Unidad para la Temperatura Ambiente. Se asumió °F (Grados Fahrenheit).\r\n"
         u"* La Temperatura del Bulbo Húmedo. Se asumió DESCONOCIDA.\r\n"
         u"* La Unidad para la Temperatura del Bulbo Húmedo. Se asumió °F (Grados Fahrenheit).\r\n"
         u"* La Temperatura del Punto de Rocío. Se asumió 0.\r\n"
         u"* La Unidad para la Temperatura del Punto de Rocío. Se asumió °F (Grados Fahrenheit).\r\n"
         u"* La Humedad Relativa. Se asumió DESCONOCIDA.\r\n"
         u"* La Velocidad del Aire. Se asumió 0.\r\n"
         u"* La Unidad para la Velocidad del Aire. Se asumió mi/h (Millas por hora).\r\n",
         u"- No se encontró el Coeficiente de Transmisión de Calor.\r\n"
         u"- No se encontró el Diámetro de la tubería a aislar.\r\n"
         u"- No se encontró el Código del Material para la Superficie Exterior del Aistamiento.\r\n"},
    };
    // Each case reads its text afresh and is revised as the type the case names.
    for (const Caso &c : casos) {
        classUnidades r = Leido(c.texto);
        const RevisionDatosLeidos rev = RevisarDatosLeidos(static_cast<std::int16_t>(c.tipo), r);
        EXPECT_EQ(rev.notas, QString::fromUtf16(c.notas)) << "tipo " << c.tipo << "\n" << qPrintable(c.texto);
        EXPECT_EQ(rev.errores, QString::fromUtf16(c.errores)) << "tipo " << c.tipo << "\n" << qPrintable(c.texto);
    }
}

TEST(ValidacionArchivo, DefaultUnitsAreWrittenBack)
{
    // The text has no unit for the interior temperature, no diameter unit and no ambient
    // temperature at all.
    classUnidades r = Leido(QStringLiteral("TemperaturaInterior = 300\nVelocidadAire = 4\nUnidadVelocidadAire = km/h\n"
                                           "DiametroTuberia = 2\nCodigoMaterialSuperficieAislamiento = 5"));
    // The returned revision is dropped: what counts here is that RevisarDatosLeidos writes the
    // assumed values and units into r.
    RevisarDatosLeidos(8, r);
    EXPECT_EQ(r.getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°F"));
    // The value itself is left as it was read.
    EXPECT_EQ(r.getValueVariable(QStringLiteral("TemperaturaInterior")), 300.0);
    // An absent temperature is created with 0 °F.
    EXPECT_TRUE(r.ExistVariable(QStringLiteral("TemperaturaAmbiente")));
    EXPECT_EQ(r.getValueVariable(QStringLiteral("TemperaturaAmbiente")), 0.0);
    EXPECT_EQ(r.getUnitVariable(QStringLiteral("TemperaturaAmbiente")), QStringLiteral("°F"));
    // A unit given in the file is kept; only missing units are filled in.
    EXPECT_EQ(r.getUnitVariable(QStringLiteral("VelocidadAire")), QStringLiteral("km/h"));
    EXPECT_EQ(r.getUnitVariable(QStringLiteral("DiametroTuberia")), QStringLiteral("plg"));
}

// ValidarDatosLeidos works on the shared Unidades() object and shows a single message through
// Guion. Guion records each shown message and can be told which answer to give.
TEST(ValidacionArchivo, TheDecisionsMessages)
{
    Guion::Limpiar();
    classUnidades &u = Unidades();
    // The shared variables start empty, so Count can show that unknown types add nothing.
    u.ResetVariables();
    // An unknown product type: no check, the message with the Help button.
    for (int tipo : {0, 15, -1}) {
        Guion::Limpiar();
        EXPECT_FALSE(ValidarDatosLeidos(static_cast<std::int16_t>(tipo)));
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        const auto m = Guion::Mostrados()[0];
        EXPECT_EQ(m.texto, QStringLiteral("No es posible asociar los datos leidos con alguna ventana de Entrada de Datos.\r\n"
                                          "Haga click en Ayuda para mayor información."));
        EXPECT_EQ(m.estilo, 16400);
        // Context 118 is one of the two contexts the help-page test requires an anchor for.
        EXPECT_EQ(m.contexto, 118);
        EXPECT_EQ(m.titulo, modTesmora::TituloAplicacion);
        // No variable is created for an unknown type, since no check runs that would add assumed
        // values.
        EXPECT_EQ(u.Count(), 0);
    }
    // Errors and notes together: only the errors, and the file is refused.
    Guion::Limpiar();
    // This file has a missing unit, which is a note, and a missing bare-surface code, which is an
    // error.
    u.setVariables(Leido(Sin(Sin(kPlanaCompleta, QStringLiteral("UnidadTemperaturaAmbiente")),
                             QStringLiteral("CodigoMaterialSuperficieDesnuda"))));
    // With any error the result is false, and the message lists only the errors, in the critical
    // style.
    EXPECT_FALSE(ValidarDatosLeidos(1));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Se han encontrado los siguientes errores:\r\n"
                                                          "- No se encontró el Código del Material para la Superficie Desnuda.\r\n"));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical);
    // Notes: OK opens, Cancel refuses.
    for (int respuesta : {vb::vbOK, vb::vbCancel}) {
        Guion::Limpiar();
        u.setVariables(Leido(Sin(kPlanaCompleta, QStringLiteral("UnidadTemperaturaAmbiente"))));
        // The answer is set before the call, so the notes message receives it.
        Guion::Responder(respuesta);
        EXPECT_EQ(ValidarDatosLeidos(1), respuesta == vb::vbOK);
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        EXPECT_EQ(Guion::Mostrados()[0].texto,
                  QStringLiteral("Los siguientes valores no se encontraron:\r\n"
                                 "* La Unidad para la Temperatura Ambiente. Se asumió °F (Grados Fahrenheit).\r\n"));
        // The notes message uses a style other than the critical one, and its answer decides the
        // result.
        EXPECT_EQ(Guion::Mostrados()[0].estilo, 65);
        EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
        // The assumed °F is written back whichever answer was given.
        EXPECT_EQ(u.getUnitVariable(QStringLiteral("TemperaturaAmbiente")), QStringLiteral("°F"));
    }
    // Nothing missing: no message.
    Guion::Limpiar();
    u.setVariables(Leido(kPlanaCompleta));
    EXPECT_TRUE(ValidarDatosLeidos(3));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    // Emptied again so later tests do not see this file's values in the shared object.
    u.ResetVariables();
}

// Overflowing doubles, infinities, NaN and an &H number too long to fit each count as an invalid
// value of their key, not as a missing one.
TEST(ValidacionArchivo, ANumberThatDoesNotFitIsAnInvalidValueOfItsKey)
{
    // A one followed by 400000 zeros, far beyond the largest double.
    const QString enorme = QStringLiteral("1") + QString(400000, u'0');
    struct Caso {
        int tipo;
        QString linea;
        const char16_t *error;
    } casos[] = {
        {1, QStringLiteral("TemperaturaInterior = 1e999"), u"- El Valor de la Temperatura Interior es Inválido.\r\n"},
        {1, QStringLiteral("temperaturaambiente = -inf"), u"- El Valor de la Temperatura Ambiente es Inválido.\r\n"},
        {1, QStringLiteral("VelocidadAire = ") + enorme, u"- El Valor de la Velocidad del Aire es Inválido.\r\n"},
        {1, QStringLiteral("EmisividadSuperficieDesnuda = NaN"),
         u"- El Valor de la Emisividad del Material para la Superficie Desnuda es Inválido.\r\n"},
        {1, QStringLiteral("CodigoMaterialSuperficieAislamiento = &H10000000000000000"),
         u"- El Valor del Código del Material para la Superficie Exterior del Aislamiento es Inválido.\r\n"},
        // The later line of a key wins, also over a value that did not fit.
        {1, QStringLiteral("VelocidadAire = 1e999\nVelocidadAire = 3"), u""},
        {1, QStringLiteral("VelocidadAire = 3\nVelocidadAire = 1e999"), u"- El Valor de la Velocidad del Aire es Inválido.\r\n"},
        // A key the product type does not use is not checked.
        {1, QStringLiteral("DiametroTuberia = 1e999"), u""},
        {13, QStringLiteral("TemperaturaBulboHumedo = 1e400\nTemperaturaPuntoRocio = 5\nHumedadRelativa = 1e400\n"
                            "CoeficienteTransmisionCalor = 1e999"),
         u"- El Valor de la Temperatura del Bulbo Húmedo es Inválido.\r\n"
         u"- El Valor de la Humedad Relativa es Inválido.\r\n"
         u"- El Valor del Coeficiente de Transmisión de Calor es Inválido.\r\n"},
        {8, QStringLiteral("DiametroTuberia = 1E+999  'plg"), u"- El Valor del Diámetro de la tubería a aislar es Inválido.\r\n"},
    };
    // Each case appends its line to the complete file. Because the later line of a key wins, the
    // appended line replaces the file's own value. This holds for "temperaturaambiente" too, whose
    // lower case still names TemperaturaAmbiente.
    for (const auto &c : casos) {
        classUnidades r;
        std::int16_t tipo = 0;
        QStringList invalidas;
        // The reader lists in invalidas each key whose value did not fit. RevisarDatosLeidos turns
        // each listed key that its type uses into an "es Inválido" error.
        LeerLineasProyecto(Con(kPlanaCompleta, c.linea), r, tipo, nullptr, &invalidas);
        const RevisionDatosLeidos rev = RevisarDatosLeidos(static_cast<std::int16_t>(c.tipo), r, invalidas);
        QString errores = rev.errores;
        // The cold and pipe cases bring errors of their own keys that are missing here.
        errores.remove(QStringLiteral("- No se encontró el Coeficiente de Transmisión de Calor.\r\n"));
        // Only the first 60 characters of the line go into the failure message, since the huge
        // number would flood it.
        EXPECT_EQ(errores, QString::fromUtf16(c.error)) << qPrintable(c.linea.left(60));
    }
    // The reading does not stop: the value is 0 meanwhile.
    classUnidades r;
    std::int16_t tipo = 0;
    QStringList invalidas;
    LeerLineasProyecto(QStringLiteral("TemperaturaInterior = 1e999\nTipo = 1"), r, tipo, nullptr, &invalidas);
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(r.getValueVariable(QStringLiteral("TemperaturaInterior")), 0.0);
    EXPECT_EQ(invalidas, QStringList{QStringLiteral("TemperaturaInterior")});
    // A product type that does not fit is an overflow, as one beyond 16 bits.
    try {
        // Unlike other keys, Tipo is not listed as invalid: an unfitting value throws
        // ErrorEjecucion. Reaching the next line means nothing was thrown.
        LeerLineasProyecto(QStringLiteral("Tipo = 1e999"), r, tipo, nullptr, &invalidas);
        ADD_FAILURE() << "no error";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(ValidacionArchivo, AUnitLineWithoutItsValueLineIsAMissingValue)
{
    // Setting a unit creates its variable with 0: only a value line makes a
    // value present, before or after its unit line.
    const QString interiorEnC = Sin(kPlanaCompleta, QStringLiteral("TemperaturaInterior"))
                                    .replace(QStringLiteral("UnidadTemperaturaInterior = °F"),
                                             QStringLiteral("UnidadTemperaturaInterior = °C"));
    struct Caso {
        int tipo;
        QString texto;
        const char16_t *notas;
        const char16_t *errores;
    } casos[] = {
        {8, Con(kPlanaCompleta, QStringLiteral("UnidadDiametroTuberia = cm")), u"",
         u"- No se encontró el Diámetro de la tubería a aislar.\r\n"},
        {8, Con(kPlanaCompleta, QStringLiteral("UnidadDiametroTuberia = cm\nDiametroTuberia = 5")), u"", u""},
        {8, Con(kPlanaCompleta, QStringLiteral("DiametroTuberia = 5\nUnidadDiametroTuberia = cm")), u"", u""},
        {1, interiorEnC, u"* La Temperatura Interior. Se asumió 0.\r\n", u""},
        // 0 assumed in kelvin is no temperature.
        {1, QString(interiorEnC).replace(QStringLiteral("= °C"), QStringLiteral("= K")),
         u"* La Temperatura Interior. Se asumió 0.\r\n", u"- El Valor de la Temperatura Interior es Inválido.\r\n"},
    };
    // In the first case the diameter variable exists, created by its unit line, yet the missing
    // value is reported as an error, as for a missing key. With a value line, in either order,
    // nothing is reported.
    for (const Caso &c : casos) {
        classUnidades r;
        std::int16_t tipo = 0;
        QStringList invalidas, sinValor;
        // sinValor receives each key that had a unit line but no value line; the reader has
        // already created that variable with 0.
        LeerLineasProyecto(c.texto, r, tipo, nullptr, &invalidas, &sinValor);
        const RevisionDatosLeidos rev = RevisarDatosLeidos(static_cast<std::int16_t>(c.tipo), r, invalidas, sinValor);
        EXPECT_EQ(rev.notas, QString::fromUtf16(c.notas)) << qPrintable(c.texto);
        EXPECT_EQ(rev.errores, QString::fromUtf16(c.errores)) << qPrintable(c.texto);
    }
    // The assumed value keeps the file's unit.
    classUnidades r;
    std::int16_t tipo = 0;
    QStringList sinValor;
    // invalidas may be null when only sinValor is wanted.
    LeerLineasProyecto(interiorEnC, r, tipo, nullptr, nullptr, &sinValor);
    EXPECT_EQ(sinValor, QStringList{QStringLiteral("TemperaturaInterior")});
    // A missing key gets 0 °F, but a key listed in sinValor keeps the unit its file gave and takes
    // 0 in that unit.
    RevisarDatosLeidos(1, r, {}, sinValor);
    EXPECT_EQ(r.getValueVariable(QStringLiteral("TemperaturaInterior")), 0.0);
    EXPECT_EQ(r.getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
}

// A kelvin unit otherwise makes 0 invalid, as with the interior temperature; the wet bulb is the
// exception.
TEST(ValidacionArchivo, AnUnknownWetBulbInKelvinIsNoInvalidValue)
{
    // A cold window saves an empty wet-bulb box as 0 in the unit its list
    // shows; 0 is the unknown value there, not 0 K. Below 0 K stays refused.
    const QString fria = QStringLiteral(
        "TemperaturaInterior = 250\nUnidadTemperaturaInterior = K\nTemperaturaAmbiente = 300\n"
        "UnidadTemperaturaAmbiente = K\nTemperaturaPuntoRocio = 290\nUnidadTemperaturaPuntoRocio = K\n"
        "HumedadRelativa = 0\nCoeficienteTransmisionCalor = 0.16\nVelocidadAire = 0\nUnidadVelocidadAire = mi/h\n"
        "CodigoMaterialSuperficieAislamiento = 9\nCodigoMaterialSuperficieDesnuda = 2\n"
        "UnidadTemperaturaBulboHumedo = K\n");
    const std::pair<const char *, const char16_t *> casos[] = {
        {"TemperaturaBulboHumedo = 0", u""},
        {"TemperaturaBulboHumedo = 280", u""},
        {"TemperaturaBulboHumedo = -1", u"- El Valor de la Temperatura del Bulbo Húmedo es Inválido.\r\n"},
    };
    for (const auto &[linea, errores] : casos) {
        classUnidades r = Leido(Con(fria, QString::fromLatin1(linea)));
        // Only the errors are compared. The file's other kelvin values are all above 0 and raise
        // none.
        EXPECT_EQ(RevisarDatosLeidos(13, r).errores, QString::fromUtf16(errores)) << linea;
    }
}
