/*
 * Tests the start-up path. Main takes a program folder and derives its file paths from it. It then
 * probes the database with ProbarBaseDatos and either reports a failure through the scripted
 * message box (Guion) or opens the main window. Each Main call is preceded by clearing Guion and
 * giving it a canned answer, and the shown messages are checked afterwards. Tests that open the
 * main window close it, unload every Formulario and flush deferred deletes, so later tests start
 * with no instance. Damaged or emptied databases are always private copies of the built one inside
 * a temporary folder.
 */
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "shell/Inicio.h"
#include "shell/frmSplash.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>

using namespace modTesmora;

TEST(Inicio, FoldersDerivedFromTheProgramFolder)
{
    // Every path hangs off the folder plus one slash; the root case below shows that a folder
    // already ending in a slash is not given a second one.
    DerivarRutas(QStringLiteral("/opt/tesmora"));
    EXPECT_EQ(RutaAplicacion, QStringLiteral("/opt/tesmora/"));
    EXPECT_EQ(ArchivoBaseDatos, QStringLiteral("/opt/tesmora/BD/Tesmora.db"));
    EXPECT_EQ(ArchivoAyuda, QStringLiteral("/opt/tesmora/Ayuda/Tesmora.html"));
    EXPECT_EQ(RutaDocumentos, QStringLiteral("/opt/tesmora/Ayuda/PDF/"));
    EXPECT_EQ(RutaDatosResultados, QStringLiteral("/opt/tesmora/Datos y Resultados"));
    DerivarRutas(QStringLiteral("/"));
    EXPECT_EQ(RutaAplicacion, QStringLiteral("/"));
}

TEST(Inicio, DatabaseTestNeverCreatesTheFile)
{
    QTemporaryDir dir;
    const QString falta = dir.filePath(QStringLiteral("BD/Tesmora.db"));
    QString descripcion;
    // The path points into a BD folder that does not exist: the probe must fail with a description
    // and, as the next checks show, create neither the file nor the folder.
    EXPECT_FALSE(ProbarBaseDatos(falta, descripcion));
    EXPECT_FALSE(descripcion.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(falta));
    // The built database next to the test binary is the sound case.
    EXPECT_TRUE(ProbarBaseDatos(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), descripcion));
}

TEST(Inicio, MissingDatabaseAsksAndCancelEnds)
{
    QTemporaryDir dir;
    Guion::Limpiar();
    // Cancel on the single connection-error message makes Main return false before any main window
    // exists.
    Guion::Responder(vb::vbCancel);
    EXPECT_FALSE(Main({}, dir.path()));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    const auto m = Guion::Mostrados()[0];
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Se ha generado un error al intentar conectarse a la Base de Datos '") +
                                   dir.path() + QStringLiteral("/BD/Tesmora.db':\r\n")));
    EXPECT_TRUE(m.texto.endsWith(QStringLiteral("Haga click en Ayuda para obtener más información.")));
    EXPECT_EQ(m.estilo, 20545);
    EXPECT_EQ(m.contexto, 120);
    EXPECT_FALSE(BaseDatosDisponible);
    EXPECT_EQ(mdiTesmora::Instancia(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("BD/Tesmora.db"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("BD"))));
    // The data folder is still made on a cancelled start, while BD is not.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Datos y Resultados"))).isDir());
}

TEST(Inicio, MissingDatabaseOkShowsTheMainWindow)
{
    QTemporaryDir dir;
    // A file named like the data folder blocks its creation silently.
    QFile bloqueo(dir.filePath(QStringLiteral("Datos y Resultados")));
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
    bloqueo.close();
    Guion::Limpiar();
    Guion::Responder(vb::vbOK);
    // Main succeeds although the data folder could not be made, and the blocking file stays a
    // plain file.
    ASSERT_TRUE(Main({}, dir.path()));
    EXPECT_FALSE(BaseDatosDisponible);
    QPointer<mdiTesmora> m = mdiTesmora::Instancia();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Pelvanor S.A. - Cálculo de Aislamiento Óptimo - Tesmora"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Datos y Resultados"))).isFile());
    m->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing only posts deferred deletes, so every remaining form is unloaded without prompts and
    // the deletes flushed.
    for (Formulario *f : Formulario::Formularios())
        f->DescargarSinPreguntar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Inicio, WithTheDatabaseNothingIsAsked)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("BD")));
    // The copy in a fresh folder keeps the built database untouched by the start.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), dir.filePath(QStringLiteral("BD/Tesmora.db"))));
    Guion::Limpiar();
    ASSERT_TRUE(Main({}, dir.path()));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_TRUE(BaseDatosDisponible);
    // A normal start shows the splash; it is gone once the forms are unloaded with the
    // system-close reason.
    EXPECT_TRUE(SplashVisible);
    QPointer<mdiTesmora> m = mdiTesmora::Instancia();
    ASSERT_TRUE(m);
    // The main window fills the screen's work area.
    const QRect area = m->screen()->availableGeometry();
    EXPECT_TRUE(m->isMaximized());
    // The frame may differ from the work area by up to 8 pixels in each dimension.
    EXPECT_LE(std::abs(m->frameGeometry().width() - area.width()), 8);
    EXPECT_LE(std::abs(m->frameGeometry().height() - area.height()), 8);
    m->close();
    for (Formulario *f : Formulario::Formularios())
        f->Descargar(Formulario::CierreSistema);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(SplashVisible);
}

TEST(Splash, ClosesOnTheSecondTick)
{
    QPointer<frmSplash> s = new frmSplash;
    s->Mostrar();
    EXPECT_TRUE(SplashVisible);
    // The timer fires every 60000 ms; the first tick leaves the splash up and only the second
    // closes it, which is about 120 s after showing.
    EXPECT_EQ(s->timUnload()->interval(), 60000);
    s->timUnload_Timer();
    EXPECT_TRUE(s->isVisible());
    s->timUnload_Timer();
    EXPECT_FALSE(SplashVisible);
    // Closing schedules deletion; flushing deferred deletes nulls the QPointer, proving the splash
    // deletes itself.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

TEST(Splash, EscapeClosesAndStopsTheTimer)
{
    // Escape and Return each close the splash, stop its timer and delete it.
    for (Qt::Key tecla : {Qt::Key_Escape, Qt::Key_Return}) {
        QPointer<frmSplash> s = new frmSplash;
        s->Mostrar();
        QTimer *t = s->timUnload();
        QTest::keyClick(s, tecla);
        EXPECT_FALSE(SplashVisible);
        EXPECT_FALSE(t->isActive());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(s.isNull());
    }
}

TEST(Splash, VersionLines)
{
    EXPECT_EQ(TextoVersion(false), QStringLiteral("Versión 1.0 para Windows"));
    // The flag adds the revision suffix; the about box shows the long form.
    EXPECT_EQ(TextoVersion(true), QStringLiteral("Versión 1.0 para Windows (Rev. 10)"));
    frmAboutBox a;
    EXPECT_EQ(a.Version(), QStringLiteral("Versión 1.0 para Windows (Rev. 10)"));
    EXPECT_EQ(a.Caption(), QStringLiteral("Acerca de Tesmora"));
}

TEST(Splash, AboutBoxOpensCentredOverTheMainWindow)
{
    mdiTesmora principal;
    principal.setGeometry(60, 40, 500, 400);
    principal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principal));
    frmAboutBox a;
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    // The centres must lie within 2 pixels Manhattan distance; the streamed x,y show where the box
    // landed on failure.
    const QPoint diferencia = a.frameGeometry().center() - principal.frameGeometry().center();
    EXPECT_LE(diferencia.manhattanLength(), 2) << a.frameGeometry().x() << "," << a.frameGeometry().y();
}

namespace {

// A copy of the built database, damaged or emptied as a test needs it.
QString CopiaBase(const QTemporaryDir &dir)
{
    QDir().mkpath(dir.filePath(QStringLiteral("BD")));
    const QString copia = dir.filePath(QStringLiteral("BD/Tesmora.db"));
    // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
    QFile::remove(copia);
    EXPECT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), copia));
    // Owner read and write let the test patch, resize and drop tables in the copy whatever
    // permissions the source had.
    QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return copia;
}

// Overwrites the page header of the table of finishes: the file still
// opens, but the table's rows can no longer be read.
void Danar(const QString &archivo)
{
    // The table's root page is found through SQLite opened read-only, and the connection is closed
    // before the raw bytes are patched.
    int pagina = 0;
    {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(archivo).constData(), &h, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, "SELECT rootpage FROM sqlite_master WHERE name = 'Emisividad'", -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            pagina = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        sqlite3_close(h);
    }
    // Page 1 holds the file header and the schema, so a table's root page must be above 1.
    ASSERT_GT(pagina, 1);
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    const QByteArray cabecera = f.read(100);
    // SQLite keeps the page size big-endian at header offsets 16 and 17; bytes 0x10 0x00 give
    // 4096.
    const int tamano = (static_cast<unsigned char>(cabecera[16]) << 8) | static_cast<unsigned char>(cabecera[17]);
    // Pages are numbered from 1, so page n starts at (n-1)*size: with 4096-byte pages, root page 3
    // starts at byte 8192.
    ASSERT_TRUE(f.seek(static_cast<qint64>(pagina - 1) * tamano));
    // The first eight bytes of the b-tree page header, the page type among them, are overwritten.
    f.write(QByteArray(8, '\x07'));
}

QByteArray Bytes(const QString &ruta)
{
    QFile f(ruta);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Inicio, ADamagedOrEmptyDatabaseFailsItsTestAsAMissingOne)
{
    QTemporaryDir dir;
    const QString copia = CopiaBase(dir);
    QString descripcion;
    // The undamaged copy passes first, so the later failures come from the changes alone.
    EXPECT_TRUE(ProbarBaseDatos(copia, descripcion));

    Danar(copia);
    descripcion.clear();
    EXPECT_FALSE(ProbarBaseDatos(copia, descripcion));
    // A damaged file still opens; the failure comes when rows are read, and its description starts
    // with the damage text.
    EXPECT_TRUE(descripcion.startsWith(QStringLiteral("El archivo de la base de datos está dañado"))) << qPrintable(descripcion);

    // An empty file, and a database without the pipe table.
    QFile::resize(copia, 0);
    descripcion.clear();
    EXPECT_FALSE(ProbarBaseDatos(copia, descripcion));
    // SQLite opens an empty file as an empty database, so the probe names Emisividad as missing.
    EXPECT_EQ(descripcion, QStringLiteral("Falta la tabla 'Emisividad' en la base de datos."));
    // A fresh copy replaces the emptied file before Tubos is dropped, so Emisividad is there and
    // Tubos becomes the missing table.
    CopiaBase(dir);
    {
        sqlite3 *h = nullptr;
        sqlite3_open_v2(QFile::encodeName(copia).constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
        EXPECT_EQ(sqlite3_exec(h, "DROP TABLE Tubos", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    descripcion.clear();
    EXPECT_FALSE(ProbarBaseDatos(copia, descripcion));
    EXPECT_EQ(descripcion, QStringLiteral("Falta la tabla 'Tubos' en la base de datos."));
}

TEST(Inicio, ADamagedDatabaseIsReportedAtStartAndStaysOff)
{
    QTemporaryDir dir;
    const QString copia = CopiaBase(dir);
    Danar(copia);
    // The damaged bytes are kept to show later checks leave the file unchanged.
    const QByteArray danada = Bytes(copia);
    Guion::Limpiar();
    Guion::Responder(vb::vbOK);
    ASSERT_TRUE(Main({}, dir.path()));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    const auto m = Guion::Mostrados()[0];
    EXPECT_TRUE(m.texto.startsWith(QStringLiteral("Se ha generado un error al intentar conectarse a la Base de Datos '") +
                                   copia + QStringLiteral("':\r\nEl archivo de la base de datos está dañado")))
        << qPrintable(m.texto);
    EXPECT_EQ(m.estilo, 20545);
    EXPECT_FALSE(BaseDatosDisponible);
    // An input window's activation does not turn the catalogue on again
    // while the file is the damaged one; a sound file does.
    EXPECT_FALSE(BaseDatosPresente());
    // BaseDatosPresente only reads: the damaged file is byte-for-byte the same afterwards.
    EXPECT_EQ(Bytes(copia), danada);
    // A sound copy turns it on again; removing the file turns it off.
    CopiaBase(dir);
    EXPECT_TRUE(BaseDatosPresente());
    QFile::remove(copia);
    EXPECT_FALSE(BaseDatosPresente());

    QPointer<mdiTesmora> principal = mdiTesmora::Instancia();
    ASSERT_TRUE(principal);
    principal->close();
    QApplication::processEvents();
    for (Formulario *f : Formulario::Formularios())
        f->DescargarSinPreguntar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
