/*
 * Checks the shell's helper functions one at a time: number text with a decimal comma, trimming
 * and removing given letters, dropping bidirectional control characters, help texts for input
 * fields, unit conversion between two line edits, material lookup in a copy of the database, and
 * file existence. Message boxes go through Guion, which records them, so the conversion test
 * clears it before reading back the one error shown. The database test owns a named connection and
 * removes it once its handle is out of scope.
 */
#include "platform/Mensajes.h"
#include "shell/Ayudantes.h"

#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace modTesmora;

TEST(Ayudantes, CambiarComaPorPuntoChangesTheCallersText)
{
    QString t = QStringLiteral(" 12,5 ");
    // The argument is changed in place, but only the returned copy is also trimmed.
    EXPECT_EQ(CambiarComaPorPunto(t), QStringLiteral("12.5"));
    EXPECT_EQ(t, QStringLiteral(" 12.5 "));
    QString dos = QStringLiteral("1,234,5");
    // Only the first comma becomes a point: "1,234,5" gives "1.234,5".
    EXPECT_EQ(CambiarComaPorPunto(dos), QStringLiteral("1.234,5"));
    QString sin = QStringLiteral("  7 ");
    EXPECT_EQ(CambiarComaPorPunto(sin), QStringLiteral("7"));
    // Without a comma the caller's text is left as it was, spaces and all.
    EXPECT_EQ(sin, QStringLiteral("  7 "));
}

TEST(Ayudantes, LimpiarTexto)
{
    // Each case gives the text, the characters to take out and the expected result.
    struct Caso { const char *texto; const char *quitar; const char *resultado; } casos[] = {
        {"\"/home/u/datos.tsd\"", "\"", "/home/u/datos.tsd"},
        {" \t\r\n \n", "", ""},
        {"a  b", "", "a  b"},
        {"\tABCabc\r\n", "b", "ACac"},
        {"  x\ty  ", "", "x\ty"},
    };
    // As the cases show, surrounding spaces, tabs and line breaks are trimmed while inner ones are
    // kept, and letters to remove match in either case, so "b" also takes "B".
    for (const auto &c : casos)
        EXPECT_EQ(LimpiarTexto(QString::fromLatin1(c.texto), QString::fromLatin1(c.quitar)), QString::fromLatin1(c.resultado))
            << c.texto;
}

TEST(Ayudantes, QuitarControlesDropsBidiControlsAndKeepsRightToLeftText)
{
    // The embeddings, overrides and isolates go, each of them, with or
    // without the line breaks kept.
    for (char16_t c : {u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066', u'\u2067', u'\u2068',
                       u'\u2069'}) {
        // Each control sits inside "abc", with a CRLF after it.
        const QString t = QStringLiteral("ab") + QChar(c) + QStringLiteral("c\r\nd");
        EXPECT_EQ(QuitarControles(t), QStringLiteral("abc\r\nd")) << int(c);
        // Passing false also drops the CR and LF.
        EXPECT_EQ(QuitarControles(t, false), QStringLiteral("abcd")) << int(c);
    }
    // A pasted override with the text it would show backwards.
    EXPECT_EQ(QuitarControles(QStringLiteral("Total: \u202E000.01\u202C USD")), QStringLiteral("Total: 000.01 USD"));
    // Right-to-left letters and the marks LRM, RLM and ALM stay as typed;
    // so do the neighbours of the ranges (ZWJ, WJ, ZWSP, LSEP, PSEP).
    const QString rtl[] = {
        QStringLiteral("שלום עולם"),
        QStringLiteral("مرحبا بالعالم"),
        QStringLiteral("Obra \u05E9\u05DC\u05D5\u05DD\u200F! 12 \u200E(3)"),
        QStringLiteral("\u0627\u061C-\u0661"),
        QStringLiteral("a\u200Db\u2060c\u200Bd\u2028e\u2029f\u206Ag"),
    };
    // Each string has to come back unchanged, the last one including U+206A, the code point just
    // past the isolates.
    for (const QString &t : rtl)
        EXPECT_EQ(QuitarControles(t), t) << t.toStdString();
}

TEST(Ayudantes, TextoAyudaCampo)
{
    // Field 6 of this form has no help text.
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmDatosEntradaSuperficiesPlanas"), 6, QString()), QString());
    // The form name matches regardless of letter case.
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("FRMDATOSENTRADASUPERFICIESPLANAS"), 1, QString()),
              QStringLiteral("Ingrese la temperatura a la cual opera el equipo que se quiere aislar"));
    // The third argument is placed into the text, here the unit the fuel price refers to.
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmAnalisisEconomicoSuperficiesCilindricas"), 6, QStringLiteral("galón")),
              QStringLiteral("Ingrese el valor del combustible utilizado por galón"));
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmDatosEntradaSuperficiesPlanasFrio"), 10, QString()),
              QStringLiteral("Ingrese el código del material de la superficie desnuda."));
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmDatosEntradaSuperficiesCilindricasFrio"), 8, QString()),
              QStringLiteral("Ingrese el diámetro nominal de la tubería que desee asilar."));
    EXPECT_TRUE(TextoAyudaCampo(QStringLiteral("frmDatosEntradaSuperficiesPlanas"), 4, QString())
                    .endsWith(QStringLiteral("opera el equipo que se desea aislar. Si la instalación se encuentra en un recinto cerrado escriba 0.")));
    // Unknown forms and fields without a text give an empty string.
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmOtra"), 1, QString()), QString());
    EXPECT_EQ(TextoAyudaCampo(QStringLiteral("frmAnalisisEconomicoSuperficiesPlanas"), 9, QString()), QString());
}

TEST(Ayudantes, ConvertirTexto)
{
    // 0.001 comes back in exponent form, 0 and 100 °C come back with one decimal, 2.5 converted to
    // its own unit keeps its text, and empty or non-numeric input leaves an empty box.
    struct Caso { const char *texto; const char *de; const char *a; const char *resultado; } casos[] = {
        {"100", "°C", "°F", "212.0"}, {"0", "°C", "°F", "32.0"}, {"0", "m", "pie", "0.0"},
        {"0.001", "m", "m", "1.00E-03"}, {"", "m", "pie", ""}, {"abc", "m", "pie", ""}, {"2.5", "m", "m", "2.5"},
    };
    for (const auto &c : casos) {
        QLineEdit caja;
        caja.setText(QString::fromUtf8(c.texto));
        // Source and destination are the same box, so the result replaces the input.
        ConvertirTexto(&caja, &caja, QString::fromUtf8(c.de), QString::fromUtf8(c.a));
        EXPECT_EQ(caja.text(), QString::fromUtf8(c.resultado)) << c.texto << " " << c.de << " " << c.a;
    }
    Guion::Limpiar();
    QLineEdit origen, destino;
    origen.setText(QStringLiteral("5"));
    // Length cannot become mass: the destination shows "Error", the source keeps its text and one
    // critical message names both units.
    ConvertirTexto(&origen, &destino, QStringLiteral("m"), QStringLiteral("kg"));
    EXPECT_EQ(destino.text(), QStringLiteral("Error"));
    EXPECT_EQ(origen.text(), QStringLiteral("5"));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Error de Conversión de Unidades: No se puede convertir 5 m a kg"));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical);
}

TEST(Ayudantes, ConsultarMaterialUsesTheCallersConnection)
{
    QTemporaryDir dir;
    const QString copia = dir.filePath(QStringLiteral("Tesmora.db"));
    // Works on a copy, so the database in the build folder is never written.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), copia));
    {
        // A named connection keeps the default one untouched, and the block ends before
        // removeDatabase so no QSqlDatabase handle still uses it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("consulta"));
        db.setDatabaseName(copia);
        ASSERT_TRUE(db.open());
        QLineEdit emisividad;
        // Code 17 returns the material's name and writes its emissivity into the box.
        EXPECT_EQ(ConsultarMaterial(db, 17, &emisividad), QStringLiteral("LÁMINA DE ALUMINIO"));
        EXPECT_EQ(emisividad.text(), QStringLiteral("0.03"));
        EXPECT_EQ(ConsultarMaterial(db, 1, &emisividad), QStringLiteral("ACERO AL CARBONO OXIDADO"));
        EXPECT_EQ(emisividad.text(), QStringLiteral("0.8"));
        // An unknown code returns a message and empties the box.
        EXPECT_EQ(ConsultarMaterial(db, 99, &emisividad), QStringLiteral("No existe un material con código 99"));
        EXPECT_EQ(emisividad.text(), QString());
        EXPECT_EQ(ConsultarMaterial(db, 0, &emisividad), QStringLiteral("No existe un material con código 0"));
        db.close();
        // On a closed connection the query fails and the returned text starts with the error
        // prefix.
        EXPECT_TRUE(ConsultarMaterial(db, 1, &emisividad).startsWith(QStringLiteral("Error al consultar material: ")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("consulta"));
}

TEST(Ayudantes, ExisteArchivoFindsOnlyFiles)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("a.tsd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // True only for a regular file: the folder and the missing b.tsd both give false.
    EXPECT_TRUE(ExisteArchivo(dir.filePath(QStringLiteral("a.tsd"))));
    EXPECT_FALSE(ExisteArchivo(dir.path()));
    EXPECT_FALSE(ExisteArchivo(dir.filePath(QStringLiteral("b.tsd"))));
}
