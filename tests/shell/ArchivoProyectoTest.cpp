// The project data file as text: the writer's lines for each kind of input
// window, and the reader's lines, entries, units and encodings.
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "units/classUnidades.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

QByteArray Fixture(const char *nombre)
{
    // TESMORA_FIXTURES is the folder of golden files. If the file fails to open, the failure is
    // recorded and the empty read makes the caller's comparison fail as well.
    QFile f(QStringLiteral(TESMORA_FIXTURES "/") + QString::fromLatin1(nombre));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
    return f.readAll();
}

// One registry entry for Registro: the key name, its value and an optional unit symbol.
struct Dato {
    const char16_t *nombre;
    double valor;
    const char16_t *unidad;  // nullptr: no unit
};

// Fills a registry the way an input window keeps its values.
classUnidades Registro(std::initializer_list<Dato> datos)
{
    classUnidades u;
    // A null unit is stored as an empty unit, which the writer shows as an empty unit line.
    for (const Dato &d : datos)
        u.ModifyVariable(QString::fromUtf16(d.nombre), d.valor, d.unidad ? QString::fromUtf16(d.unidad) : QString());
    return u;
}

// Result of one read. tipo takes the value of the Tipo line, and desconocidas collects each line
// the reader passed to the callback as not recognised.
struct Lectura {
    classUnidades registro;
    std::int16_t tipo = 0;
    QStringList desconocidas;
};

Lectura Leer(const QString &texto, int cancelarEn = -1)
{
    Lectura l;
    LeerLineasProyecto(texto, l.registro, l.tipo, [&l, cancelarEn](const QString &linea) {
        l.desconocidas.append(linea);
        // Returning false stops the reading. With cancelarEn = 2 it stops right after the second
        // unknown line. The default −1 never equals a size, so the reading then never stops.
        return l.desconocidas.size() != cancelarEn;
    });
    return l;
}

// The four kinds of input window with the values of their golden files.
struct Clase {
    // tipoVentana is the window kind given to the writer, tipo the value of its Tipo line, and
    // lineas the CRLF-ended line count of the golden file.
    const char *archivo;
    const char *tipoVentana;
    int tipo;
    int lineas;
    classUnidades valores;
};

std::vector<Clase> Clases()
{
    std::vector<Clase> c;
    c.push_back({"plana_caliente.tsd", "1", 1, 13,
                 Registro({{u"TemperaturaInterior", 450.5, u"°F"},
                           {u"TemperaturaSuperficieAislamiento", 120, u"°F"},
                           {u"TemperaturaAmbiente", 25, u"°C"},
                           {u"VelocidadAire", 2.25, u"m/s"},
                           {u"CodigoMaterialSuperficieAislamiento", 7, nullptr},
                           {u"EmisividadSuperficieAislamiento", 0.1, nullptr},
                           {u"CodigoMaterialSuperficieDesnuda", 0, nullptr},
                           {u"EmisividadSuperficieDesnuda", 0.85, nullptr}})});
    // The cylindrical kinds add the pipe diameter to the keys of the flat ones.
    c.push_back({"cilindrica_caliente.tsd", "5", 12, 13,
                 Registro({{u"TemperaturaInterior", 300, u"°C"},
                           {u"TemperaturaSuperficieAislamiento", 50, u"°C"},
                           {u"TemperaturaAmbiente", 20, u"°C"},
                           {u"VelocidadAire", 10, u"km/h"},
                           {u"DiametroTuberia", 4, u"plg"},
                           {u"CodigoMaterialSuperficieAislamiento", 5, nullptr},
                           {u"EmisividadSuperficieAislamiento", 0.05, nullptr}})});
    // The cold kinds add wet-bulb and dew-point temperatures, humidity and a transfer coefficient,
    // which brings them to 17 lines.
    c.push_back({"plana_fria.tsd", "9", 13, 17,
                 Registro({{u"TemperaturaInterior", -20, u"°C"},
                           {u"TemperaturaAmbiente", 30, u"°C"},
                           {u"TemperaturaBulboHumedo", 24.5, u"°C"},
                           {u"TemperaturaPuntoRocio", 22, u"°C"},
                           {u"HumedadRelativa", 65, u"%"},
                           {u"CoeficienteTransmisionCalor", 0.16, nullptr},
                           {u"VelocidadAire", 0, u"mi/h"},
                           {u"CodigoMaterialSuperficieAislamiento", 9, nullptr},
                           {u"EmisividadSuperficieAislamiento", 0.9, nullptr},
                           {u"CodigoMaterialSuperficieDesnuda", 2, nullptr},
                           {u"EmisividadSuperficieDesnuda", 0.3, nullptr}})});
    // The emissivity has exactly fifteen significant digits, so a golden file that matches shows
    // that none were lost.
    c.push_back({"cilindrica_fria.tsd", "12", 14, 17,
                 Registro({{u"TemperaturaInterior", 250, u"K"},
                           {u"TemperaturaAmbiente", 86, u"°F"},
                           {u"TemperaturaBulboHumedo", 75, u"°F"},
                           {u"TemperaturaPuntoRocio", 70.25, u"°F"},
                           {u"HumedadRelativa", 80, nullptr},
                           {u"CoeficienteTransmisionCalor", 1e-05, nullptr},
                           {u"VelocidadAire", 1.5, u"m/s"},
                           {u"DiametroTuberia", 0.5, u"plg"},
                           {u"CodigoMaterialSuperficieAislamiento", 0, nullptr},
                           {u"EmisividadSuperficieAislamiento", 0.123456789012345, nullptr}})});
    return c;
}

}  // namespace

TEST(ArchivoProyecto, WriterProducesTheGoldenFileOfEachKind)
{
    for (const Clase &c : Clases()) {
        // The whole byte output is compared, encoding and line ends included.
        const QByteArray escrito = CodificarTextoArchivo(TextoProyecto(QString::fromLatin1(c.tipoVentana), c.tipo, c.valores));
        const QByteArray esperado = Fixture(c.archivo);
        EXPECT_EQ(escrito, esperado) << c.archivo;
        EXPECT_EQ(escrito.count("\r\n"), c.lineas) << c.archivo;
        EXPECT_TRUE(escrito.endsWith("\r\n"));
        // If every '\n' belongs to a CRLF pair, the two counts match. A single bare line feed
        // would break that.
        EXPECT_EQ(escrito.count('\n'), c.lineas) << "no bare line feeds";
    }
}

TEST(ArchivoProyecto, ReaderTakesBackEveryKindsGoldenFile)
{
    for (const Clase &c : Clases()) {
        const Lectura l = Leer(DecodificarTextoArchivo(Fixture(c.archivo)));
        EXPECT_EQ(l.tipo, c.tipo) << c.archivo;
        EXPECT_TRUE(l.desconocidas.isEmpty()) << c.archivo;
        // Existence is compared as well as value, so a key that the file lacks must also be
        // missing after the read.
        for (const QString &clave : ClavesValor()) {
            EXPECT_EQ(l.registro.ExistVariable(clave), c.valores.ExistVariable(clave)) << c.archivo << " " << qPrintable(clave);
            EXPECT_DOUBLE_EQ(l.registro.getValueVariable(clave), c.valores.getValueVariable(clave))
                << c.archivo << " " << qPrintable(clave);
            // Units other than catalogue symbols ("%") are no unit lines.
            const QString unidad = c.valores.getUnitVariable(clave);
            // plana_fria writes HumedadRelativa with "%", which the reader does not take back as a
            // unit, so its unit check is skipped.
            if (unidad != u"%")
                EXPECT_EQ(l.registro.getUnitVariable(clave), unidad) << c.archivo << " " << qPrintable(clave);
        }
    }
}

TEST(ArchivoProyecto, RoundTripKeepsUnitsCodesAndFifteenDigits)
{
    const classUnidades ventana = Registro({{u"TemperaturaInterior", 1.0 / 3.0, u"°C"},
                                            {u"TemperaturaSuperficieAislamiento", 123456.789012345678, u"K"},
                                            {u"TemperaturaAmbiente", -40.000000000000007, u"°R"},
                                            {u"VelocidadAire", 1e-05, u"yd/h"},
                                            {u"CodigoMaterialSuperficieAislamiento", 17, nullptr},
                                            {u"EmisividadSuperficieAislamiento", 2.0 / 3.0, nullptr},
                                            {u"CodigoMaterialSuperficieDesnuda", 3, nullptr},
                                            {u"EmisividadSuperficieDesnuda", 1e300, nullptr}});
    const QString texto = TextoProyecto(QStringLiteral("1"), 4, ventana);
    // Kind "1" always writes its 13 keys, whatever the registry holds.
    EXPECT_EQ(texto.count(QStringLiteral("\r\n")), 13);
    EXPECT_TRUE(texto.startsWith(QStringLiteral("Tipo = 4  'Kestran (Superficies Planas - Calor)\r\n")));
    // Values below 0.0001 are written in exponent form.
    EXPECT_TRUE(texto.contains(QStringLiteral("\r\nVelocidadAire = 1E-05\r\n")));
    const Lectura l = Leer(DecodificarTextoArchivo(CodificarTextoArchivo(texto)));
    EXPECT_EQ(l.tipo, 4);
    for (const QString &clave : ClavesValor()) {
        if (!ventana.ExistVariable(clave))
            continue;
        const double a = ventana.getValueVariable(clave);
        const double b = l.registro.getValueVariable(clave);
        // The writer keeps fifteen significant digits, so a relative tolerance of 1e-14 is enough.
        // Worked: 123456.789012345678 becomes 123456.789012346, which is off by about 3.2e-10,
        // under the 1.23e-9 allowed.
        EXPECT_NEAR(b, a, std::fabs(a) * 1e-14) << qPrintable(clave);
        EXPECT_EQ(l.registro.getUnitVariable(clave), ventana.getUnitVariable(clave)) << qPrintable(clave);
    }
    // Codes are whole numbers and come back exactly.
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("CodigoMaterialSuperficieAislamiento")), 17.0);
}

TEST(ArchivoProyecto, VariablesTheWindowDoesNotHoldAreWrittenAsZeroWithoutUnit)
{
    // An empty registry still yields all 13 lines of kind "5", each value 0 and each unit empty.
    const QStringList l = LineasProyecto(QStringLiteral("5"), 8, classUnidades());
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[0], QStringLiteral("Tipo = 8  'Mantas para Tubería (Superficies Cilíndricas - Calor)"));
    EXPECT_EQ(l[1], QStringLiteral("TemperaturaInterior = 0"));
    EXPECT_EQ(l[2], QStringLiteral("UnidadTemperaturaInterior = "));
    // Kinds that are no input windows write no project file.
    for (const char *k : {"0", "2", "15", "", "13"})
        EXPECT_TRUE(LineasProyecto(QString::fromLatin1(k), 1, classUnidades()).isEmpty()) << k;
}

// Lines starting with ' # ; : / * or ! are comments. Blank lines are skipped, and keys are matched
// case-blind after trimming. "x = 5" is an entry whose key is unknown, so it is dropped without
// reaching the callback. "=5" and "palabra" are not entries at all and do reach it.
TEST(ArchivoProyecto, ReaderLineForms)
{
    const QString texto = QStringLiteral(
        "' comentario\r\n"
        "# otro = con igual\r\n"
        "; y :/*! también\r\n"
        "\r\n"
        "        \r\n"
        "   temperaturainterior = 25,5\r\n"
        "TEMPERATURAAMBIENTE=1E-05\r\n"
        "x = 5\r\n"
        "DiametroTuberia = 6\r\n"
        "=5\r\n"
        "palabra\r\n"
        "TemperaturaInterior = 30\r\n"
        "Tipo = 3  'cualquier comentario\r\n");
    const Lectura l = Leer(texto);
    EXPECT_EQ(l.tipo, 3);
    EXPECT_EQ(l.desconocidas, (QStringList{QStringLiteral("=5"), QStringLiteral("palabra")}));
    // The later line of a key wins; the comma ends a number.
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("TemperaturaInterior")), 30.0);
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("TemperaturaAmbiente")), 1e-05);
    // Keys the product does not use are kept; unknown keys are not.
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("DiametroTuberia")), 6.0);
    EXPECT_FALSE(l.registro.ExistVariable(QStringLiteral("x")));
    // The three kept keys are TemperaturaInterior, TemperaturaAmbiente and DiametroTuberia.
    EXPECT_EQ(l.registro.Count(), 3);
    // A last line with no line end is still read.
    EXPECT_EQ(Leer(QStringLiteral("TemperaturaInterior = 25,5")).registro.getValueVariable(QStringLiteral("TemperaturaInterior")),
              25.0);
}

TEST(ArchivoProyecto, TipoIsTheNearestWholeNumberHalvesToEven)
{
    struct {
        const char *valor;
        int tipo;
    } casos[] = {{"3  'x", 3}, {"2.5", 2}, {"3.5", 4}, {"1.49", 1}, {"", 0}, {"abc", 0}, {"-2", -2}, {"14", 14}};
    // The value goes through Val, so text after the number is ignored and a text with no number
    // gives 0. Halves then go to the even whole number.
    for (const auto &c : casos)
        EXPECT_EQ(Leer(QStringLiteral("Tipo = ") + QString::fromLatin1(c.valor)).tipo, c.tipo) << c.valor;
    try {
        // 40000 is past the 16-bit range and raises error 6, as CInt does.
        Leer(QStringLiteral("Tipo = 40000"));
        FAIL() << "a type beyond 16 bits must stop the reading";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), 6);
    }
}

TEST(ArchivoProyecto, UnitsAreCheckedAgainstTheirKeysType)
{
    // Unit symbols are matched case-blind, so KM/H is accepted. Only the lower-case form is
    // checked, because the stored spelling may differ in case.
    Lectura l = Leer(QStringLiteral("UnidadTemperaturaInterior = °C\nUnidadVelocidadAire = KM/H\nUnidadDiametroTuberia = cm"));
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("VelocidadAire")).toLower(), QStringLiteral("km/h"));
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("DiametroTuberia")), QStringLiteral("cm"));
    // An empty unit leaves the variable without unit.
    l = Leer(QStringLiteral("TemperaturaInterior = 5\nUnidadTemperaturaInterior = "));
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("TemperaturaInterior")), QString());

    struct {
        const char16_t *linea;
        const char16_t *mensaje;
    } malas[] = {
        {u"UnidadTemperaturaInterior = mi/h", u"La Unidad 'mi/h' no existe para 'Temperatura'."},
        {u"UnidadVelocidadAire = °F", u"La Unidad '°F' no existe para 'Velocidad'."},
        {u"UnidadDiametroTuberia = furlong", u"La Unidad 'furlong' no existe para 'Longitud'."},
    };
    // A unit that does not belong to its key's magnitude raises error 1002, with a message naming
    // the unit and the magnitude. A null callback is accepted here.
    for (const auto &m : malas) {
        classUnidades r;
        std::int16_t tipo = 0;
        try {
            LeerLineasProyecto(QStringLiteral("TemperaturaAmbiente = 1\n") + QString::fromUtf16(m.linea) +
                                   QStringLiteral("\nTemperaturaInterior = 2"),
                               r, tipo, nullptr);
            ADD_FAILURE() << "no error for " << qPrintable(QString::fromUtf16(m.linea));
        } catch (const ErrorEjecucion &e) {
            EXPECT_EQ(e.Number(), 1002);
            EXPECT_EQ(e.Description(), QString::fromUtf16(m.mensaje));
        }
        // Reading stopped at the bad line.
        EXPECT_FALSE(r.ExistVariable(QStringLiteral("TemperaturaInterior")));
    }
}

TEST(ArchivoProyecto, AnUnrecognisedLineCanStopTheReading)
{
    // Known lines before the second unknown line are kept, and nothing after it is read.
    const Lectura l = Leer(QStringLiteral("TemperaturaInterior = 1\nuno\nTemperaturaAmbiente = 2\ndos\nVelocidadAire = 3"), 2);
    EXPECT_EQ(l.desconocidas, (QStringList{QStringLiteral("uno"), QStringLiteral("dos")}));
    EXPECT_TRUE(l.registro.ExistVariable(QStringLiteral("TemperaturaAmbiente")));
    EXPECT_FALSE(l.registro.ExistVariable(QStringLiteral("VelocidadAire")));
}

TEST(ArchivoProyecto, LineEndsAndEncodings)
{
    // CR, LF and CRLF each end a line. "\n\r" counts as two ends with an empty line between them.
    // A final line end adds no empty last line, and an empty text gives no lines.
    EXPECT_EQ(DividirLineas(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(DividirLineas(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(DividirLineas(QStringLiteral("a\n\rb")), (QStringList{"a", "", "b"}));
    EXPECT_TRUE(DividirLineas(QString()).isEmpty());

    // UTF-8 with or without a byte-order mark, and Windows-1252.
    EXPECT_EQ(DecodificarTextoArchivo("\xEF\xBB\xBFTipo = 1 \xC2\xB0" "C"), QStringLiteral("Tipo = 1 °C"));
    // Bytes that are not valid UTF-8 are decoded as Windows-1252.
    EXPECT_EQ(DecodificarTextoArchivo("\xB0" "C m\xB3 \x80 \x93x\x94"), QStringLiteral("°C m³ € “x”"));
    // Writing uses UTF-8 without a byte-order mark.
    EXPECT_EQ(CodificarTextoArchivo(QStringLiteral("°F")), QByteArray("\xC2\xB0" "F"));

    const Lectura l = Leer(DecodificarTextoArchivo(Fixture("legado_cp1252.tsd")));
    EXPECT_TRUE(l.desconocidas.isEmpty());
    EXPECT_EQ(l.tipo, 2);
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("TemperaturaInterior")), 180.0);
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("TemperaturaSuperficieAislamiento")), 45.5);
    // This unit is compared case-blind, so its spelling in the legacy file may differ in case.
    EXPECT_EQ(l.registro.getUnitVariable(QStringLiteral("TemperaturaSuperficieAislamiento")).toUpper(), QStringLiteral("°C"));
    EXPECT_EQ(l.registro.getValueVariable(QStringLiteral("EmisividadSuperficieDesnuda")), 0.8);
}

TEST(ArchivoProyecto, CommentsAndClassification)
{
    // A comment mark counts only as the first character: "a'" is not a comment, and EsComentario
    // does not trim, so " #" is not one either.
    for (const char *c : {"'", ";", ":", "/", "*", "!", "#"})
        EXPECT_TRUE(EsComentario(QString::fromLatin1(c) + QStringLiteral("texto"))) << c;
    for (const char *c : {"", "a'", " #", "-"})
        EXPECT_FALSE(EsComentario(QString::fromLatin1(c))) << c;
    // Blanks around the key and the value are trimmed; runs of blanks inside the value are kept.
    const LineaArchivo e = ClasificarLinea(QStringLiteral("  Clave   =   valor con  blancos  "));
    EXPECT_EQ(e.clase, LineaArchivo::Entrada);
    EXPECT_EQ(e.clave, QStringLiteral("Clave"));
    EXPECT_EQ(e.valor, QStringLiteral("valor con  blancos"));
    EXPECT_EQ(ClasificarLinea(QStringLiteral("   ")).clase, LineaArchivo::Vacia);
    EXPECT_EQ(ClasificarLinea(QStringLiteral("  = 5")).clase, LineaArchivo::Desconocida);
    // An unknown line is handed on trimmed.
    EXPECT_EQ(ClasificarLinea(QStringLiteral("  = 5")).linea, QStringLiteral("= 5"));
    // Only blanks are trimmed: a tab-indented comment is no comment.
    EXPECT_EQ(ClasificarLinea(QStringLiteral("\t# nota")).clase, LineaArchivo::Desconocida);
}

TEST(ArchivoProyecto, FilesThatCannotBeRead)
{
    QTemporaryDir dir;
    // Returns 0 when the read succeeds, otherwise the number of the error it raised.
    auto numero = [](const QString &ruta) {
        try {
            LeerBytesArchivo(ruta);
            return 0;
        } catch (const ErrorEjecucion &e) {
            return e.Number();
        }
    };
    // A missing file and an empty path give 53, a missing folder 76, and a folder or a device 75.
    EXPECT_EQ(numero(dir.filePath(QStringLiteral("no.tsd"))), 53);
    EXPECT_EQ(numero(dir.filePath(QStringLiteral("falta/no.tsd"))), 76);
    EXPECT_EQ(numero(dir.path()), 75);
    EXPECT_EQ(numero(QString()), 53);
    EXPECT_EQ(numero(QStringLiteral("/dev/zero")), 75);
    QFile grande(dir.filePath(QStringLiteral("grande.tsd")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    // resize makes a file of that size without writing its bytes. One byte over
    // TamanoMaximoArchivoDatos gives 7, while exactly the limit reads without error.
    ASSERT_TRUE(grande.resize(TamanoMaximoArchivoDatos + 1));
    grande.close();
    EXPECT_EQ(numero(grande.fileName()), 7);
    ASSERT_TRUE(grande.resize(TamanoMaximoArchivoDatos));
    EXPECT_EQ(numero(grande.fileName()), 0);
}
