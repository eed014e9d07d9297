// Connections to the database file: opened read-write, never created, locked
// files and files that are no database fail, and the text functions know
// upper and lower case beyond ASCII.
#include "BaseDePrueba.h"

#include "platform/ConexionSql.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>

using prueba::BaseDePrueba;
using prueba::SqlDirecto;

namespace {

using ConexionSqlTest = BaseDePrueba;

// Runs a query and returns the first column of the first row. On failure, or when there is no row,
// it returns the text "<fallo>", so a broken query fails the comparison with the expected value
// visibly.
QVariant Valor(const QSqlDatabase &base, const QString &sql)
{
    QSqlQuery q(base);
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("<fallo>");
    return q.value(0);
}

TEST_F(ConexionSqlTest, AbreLeeYAlTerminarQuitaLaConexion)
{
    {
        // A scoped connection is registered under its name while it lives and removed when its
        // scope ends.
        const ConexionSql conexion(archivo_, QStringLiteral("prueba"));
        EXPECT_TRUE(QSqlDatabase::contains(QStringLiteral("prueba")));
        // The copied database holds 17 rows in this table.
        EXPECT_EQ(Valor(conexion.Base(), QStringLiteral("SELECT count(*) FROM Emisividad")).toInt(), 17);
    }
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("prueba")));

    // The helpers for a connection a window keeps open.
    {
        // The block drops the test's handle before Cerrar, so removing the connection finds no
        // copy of it still in use.
        const QSqlDatabase base = ConexionSql::Abrir(QStringLiteral("ventana"), archivo_);
        EXPECT_EQ(Valor(base, QStringLiteral("SELECT Descripcion FROM Emisividad WHERE Codigo = 17")).toString(),
                  QStringLiteral("LÁMINA DE ALUMINIO"));
    }
    ConexionSql::Cerrar(QStringLiteral("ventana"));
    EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("ventana")));
    ConexionSql::Cerrar(QStringLiteral("ninguna"));  // nothing to close: no effect
}

TEST_F(ConexionSqlTest, UnArchivoQueFaltaFallaYNoSeCrea)
{
    // Three kinds of path are tried: a missing file, a file in a missing subfolder, and the folder
    // itself. Each must raise ArchivoNoEncontrado and leave no connection registered.
    for (const QString &falta : {carpeta_.filePath(QStringLiteral("Otra.db")),
                                 carpeta_.filePath(QStringLiteral("BD/Tesmora.db")), carpeta_.path()}) {
        SCOPED_TRACE(falta.toStdString());
        try {
            ConexionSql conexion(falta, QStringLiteral("falta"));
            ADD_FAILURE() << "opened a missing file";
        } catch (const ErrorEjecucion &e) {
            EXPECT_EQ(e.Number(), ErrorEjecucion::ArchivoNoEncontrado);
            EXPECT_EQ(e.Description(), QStringLiteral("No se ha encontrado el archivo"));
        }
        EXPECT_FALSE(QSqlDatabase::contains(QStringLiteral("falta")));
    }
    // The folder still holds only the copy, so neither the missing file nor the missing subfolder
    // was created.
    EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Tesmora.db")});
}

TEST_F(ConexionSqlTest, RutasConBlancosAcentosYSignosDeUri)
{
    // Characters that mean something in a URI must reach the file as they are.
    const QString sub = carpeta_.filePath(QStringLiteral("Datos y Resultados #1? 100% año"));
    ASSERT_TRUE(QDir().mkpath(sub));
    const QString copia = sub + QStringLiteral("/Tesmora.db");
    ASSERT_TRUE(QFile::copy(archivo_, copia));
    {
        const ConexionSql conexion(copia);
        QSqlQuery q(conexion.Base());
        // The write goes through the connection, and the raw SQLite read below confirms it reached
        // this exact file, opened read-write.
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE Emisividad SET Emisividad = 0.5 WHERE Codigo = 1")));
    }
    EXPECT_DOUBLE_EQ(SqlDirecto(copia).Leer(1)->Emisividad, 0.5);
    // No other file appears, either in the subfolder or beside the original copy.
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList{QStringLiteral("Tesmora.db")});
    EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList{QStringLiteral("Tesmora.db")});
}

TEST_F(ConexionSqlTest, UnArchivoQueNoEsBaseDeDatosFallaAlAbrir)
{
    const QString texto = carpeta_.filePath(QStringLiteral("texto.db"));
    QFile f(texto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 2048 bytes of 'x' form no SQLite header, so opening must fail with ErrorBaseDatos.
    f.write(QByteArray(2048, 'x'));
    f.close();
    try {
        ConexionSql conexion(texto);
        ADD_FAILURE() << "opened a file that is no database";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ConexionSql::ErrorBaseDatos);
        EXPECT_FALSE(e.Description().isEmpty());
    }
}

TEST_F(ConexionSqlTest, UnaBaseBloqueadaFallaTrasLaEspera)
{
    SqlDirecto otro(archivo_);
    // The exclusive transaction holds the lock until the ROLLBACK below.
    ASSERT_TRUE(otro.Ejecutar(QStringLiteral("BEGIN EXCLUSIVE; UPDATE Emisividad SET Emisividad = 0.1 WHERE Codigo = 1;")));
    QElapsedTimer reloj;
    reloj.start();
    try {
        // The third argument of 200 is checked below against at least 150 ms elapsed, which leaves
        // some margin for timer slack.
        ConexionSql conexion(archivo_, QString(), 200);
        ADD_FAILURE() << "opened a locked database";
    } catch (const ErrorEjecucion &e) {
        EXPECT_EQ(e.Number(), ConexionSql::ErrorBaseDatos);
        EXPECT_TRUE(e.Description().contains(QStringLiteral("locked"))) << e.Description().toStdString();
    }
    EXPECT_GE(reloj.elapsed(), 150);  // it waited for the lock before giving up
    ASSERT_TRUE(otro.Ejecutar(QStringLiteral("ROLLBACK")));
    // Once the lock is released, the same file opens without error.
    EXPECT_NO_THROW(ConexionSql conexion(archivo_));
}

// Boolean SQL results come back as the integers 1 and 0, so the expected values use those numbers.
struct CasoTexto {
    const char *expresion;
    QVariant esperado;
};

TEST_F(ConexionSqlTest, MayusculasYLikeConLetrasDelEspanol)
{
    const ConexionSql conexion(archivo_);
    // The cases cover upper-casing of accented letters and ñ, NULL passing through,
    // case-insensitive LIKE beyond ASCII, "_" matching one letter, % patterns and ESCAPE. For
    // example, 'A%O%R' fails on ACERO because the word does not end in R.
    const CasoTexto casos[] = {
        {"UPPER('lámina de acción, ñandú')", QStringLiteral("LÁMINA DE ACCIÓN, ÑANDÚ")},
        {"UCASE('pingüino')", QStringLiteral("PINGÜINO")},
        {"UPPER(NULL) IS NULL", 1},
        {"'LÁMINA DE ALUMINIO' LIKE '%lámina%'", 1},
        {"'lámina de aluminio' LIKE 'LÁMINA DE ALUMINIO'", 1},
        {"'LÁMINA' NOT LIKE '%Ñ%'", 1},
        {"'MAÑANA' LIKE 'ma_ana'", 1},  // "_" is one letter, "Ñ" included
        {"'MAÑANA' LIKE 'ma__ana'", 0},
        {"'ACERO INOX' LIKE '%'", 1},
        {"'' LIKE '%%'", 1},
        {"'ACERO' LIKE 'A%O%R'", 0},
        {"'ACERO' LIKE 'A%R%O'", 1},
        {"'100% ALGODÓN' LIKE '100!%%' ESCAPE '!'", 1},
        {"'100 ALGODÓN' LIKE '100!%%' ESCAPE '!'", 0},
        {"NULL LIKE '%' IS NULL", 1},
    };
    for (const CasoTexto &c : casos) {
        SCOPED_TRACE(c.expresion);
        // Each expression is prefixed with SELECT and compared as a QVariant.
        EXPECT_EQ(Valor(conexion.Base(), QStringLiteral("SELECT ") + QString::fromUtf8(c.expresion)), c.esperado);
    }
    QSqlQuery q(conexion.Base());
    // A two-character ESCAPE must make the statement fail.
    EXPECT_FALSE(q.exec(QStringLiteral("SELECT 'A' LIKE 'A' ESCAPE 'ab'")));  // an escape is one character
}

}  // namespace
