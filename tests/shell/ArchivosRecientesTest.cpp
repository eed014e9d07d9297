// The recent-files list: its order in the settings, the shortened paths and
// the File menu's items.
#include "Ventanillas.h"
#include "platform/Configuracion.h"
#include "platform/Mensajes.h"
#include "shell/ArchivosRecientes.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

// Each test starts with no "ArchivosRecientes" settings section and a fresh main window, whose
// File menu holds the recent-file items that Items() reads.
class Recientes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the message boxes recorded and queued by an earlier test.
        Guion::Limpiar();
        Configuracion::DeleteSetting(QStringLiteral("ArchivosRecientes"));
        mdi = new mdiTesmora;
    }
    void TearDown() override
    {
        // Windows a test opened are unloaded without the save prompt, then deleteLater() objects
        // are flushed so nothing outlives the fixture.
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Removed again so the entries a test wrote do not reach the next one.
        Configuracion::DeleteSetting(QStringLiteral("ArchivosRecientes"));
    }
    // Creates an empty file in the temporary folder and returns its full path; the file has to
    // exist because the menu hides entries whose file is gone.
    QString Crear(const QString &nombre)
    {
        QFile f(dir.filePath(nombre));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return f.fileName();
    }
    // The recent-file items of the File menu, as captions.
    QStringList Items() const
    {
        // Walks the File menu's actions, starting to collect at AccionRecientes0 and stopping
        // before SeparadorRecientes; actions ahead of the first recent item are skipped, and if
        // the separator came first the result would be empty.
        QStringList r;
        bool dentro = false;
        for (QAction *a : mdi->MenuArchivo()->actions()) {
            if (a == mdi->SeparadorRecientes())
                break;
            if (a == mdi->AccionRecientes0())
                dentro = true;
            if (dentro)
                r.append(a->text());
        }
        return r;
    }
    // The stored entry count, read back as text, so "5" rather than 5.
    QString Cuenta() const { return Configuracion::GetSetting(QStringLiteral("ArchivosRecientes"), QStringLiteral("NumFileRecents")); }

    // Holds the files Crear makes and is removed with the fixture.
    QTemporaryDir dir;
    mdiTesmora *mdi = nullptr;
};

}  // namespace

TEST(ListaRecientes, OrderOfTheList)
{
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    // Already listed: it changes places with the first entry.
    EXPECT_EQ(ListaConArchivo(abc, QStringLiteral("C")), (QStringList{"C", "B", "A"}));
    // Matching ignores letter case, and the listed spelling "B" is kept rather than the "b" asked
    // for.
    EXPECT_EQ(ListaConArchivo(abc, QStringLiteral("b")), (QStringList{"B", "A", "C"}));
    // Already first, so swapping it with itself leaves the order as it was.
    EXPECT_EQ(ListaConArchivo(abc, QStringLiteral("A")), abc);
    // New: at the head, the sixth dropped.
    EXPECT_EQ(ListaConArchivo(abc, QStringLiteral("D")), (QStringList{"D", "A", "B", "C"}));
    // Five entries plus a new one: "6" goes to the head and "5", the oldest, falls off.
    EXPECT_EQ(ListaConArchivo({"1", "2", "3", "4", "5"}, QStringLiteral("6")), (QStringList{"6", "1", "2", "3", "4"}));
    // An empty list simply gains the file.
    EXPECT_EQ(ListaConArchivo({}, QStringLiteral("x")), QStringList{"x"});
}

TEST(ListaRecientes, LongPathsAreShortened)
{
    const QString corta = QStringLiteral("/home/ana/proyecto.tsd");
    // At 22 characters it stays whole.
    EXPECT_EQ(RutaAcortada(corta), corta);
    const QString larga = QStringLiteral("/Proyectos/") + QString(90, u'x') + QStringLiteral("/planta 2/horno/informe.tsd");
    // The first folder after the root and the file name are kept, and every folder between them
    // becomes "...".
    EXPECT_EQ(RutaAcortada(larga), QStringLiteral("/Proyectos/.../informe.tsd"));
    const QString red = QStringLiteral("//servidor/") + QString(90, u'd') + QStringLiteral("/b/archivo.tsd");
    // A network path keeps "//servidor/" as its start.
    EXPECT_EQ(RutaAcortada(red), QStringLiteral("//servidor/.../archivo.tsd"));
    // Still too long: its last 80 characters.
    const QString nombreLargo = QStringLiteral("/a/b/") + QString(100, u'n') + QStringLiteral(".tsd");
    // Shortened, it would be "/a/.../" plus 104 characters, 111 in all, still over 80, so only the
    // tail is kept.
    EXPECT_EQ(RutaAcortada(nombreLargo), nombreLargo.right(80));
    // No folder after the start: only the last 80 characters.
    const QString sinCarpeta = QString(100, u'z');
    EXPECT_EQ(RutaAcortada(sinCarpeta), sinCarpeta.right(80));
}

TEST_F(Recientes, AFirstRunShowsOnlyThePlaceholder)
{
    // With nothing stored, the first recent item shows the placeholder caption and is disabled.
    CargarArchivosRecientes();
    EXPECT_EQ(Items(), QStringList{QStringLiteral("(Recientes)")});
    EXPECT_FALSE(mdi->AccionRecientes0()->isEnabled());
    // No count is stored, so reading gives no entries.
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());
}

TEST_F(Recientes, SixFilesLeaveTheFiveNewest)
{
    QStringList rutas;
    for (int i = 1; i <= 6; ++i) {
        rutas.append(Crear(QStringLiteral("f%1.tsd").arg(i)));
        // Each call puts the new file first, so the sixth call pushes f1 out.
        AgregarArchivoReciente(rutas.last());
    }
    // The stored count is capped at five.
    EXPECT_EQ(Cuenta(), QStringLiteral("5"));
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{rutas[5], rutas[4], rutas[3], rutas[2], rutas[1]}));
    const QStringList items = Items();
    ASSERT_EQ(items.size(), 5);
    // Captions are "&N. " plus the path, with N counting from 1 in list order, so the newest file
    // is item 1.
    EXPECT_EQ(items[0], QStringLiteral("&1. ") + rutas[5]);
    EXPECT_EQ(items[4], QStringLiteral("&5. ") + rutas[1]);
    EXPECT_TRUE(mdi->AccionRecientes0()->isEnabled());
    // The action's data holds the path it opens.
    EXPECT_EQ(mdi->AccionRecientes0()->data().toString(), rutas[5]);
}

TEST_F(Recientes, OpeningAListedFileAgainSwapsItWithTheFirst)
{
    const QString a = Crear(QStringLiteral("a.tsd")), b = Crear(QStringLiteral("b.tsd")), c = Crear(QStringLiteral("c.tsd"));
    // Added as c, b, a, so a ends up first.
    for (const QString &r : {c, b, a})
        AgregarArchivoReciente(r);
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{a, b, c}));
    // c, the third entry, swaps with a while b stays in the middle.
    AgregarArchivoReciente(c);
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{c, b, a}));
    EXPECT_EQ(Cuenta(), QStringLiteral("3"));
    // Letter case does not make another entry; the entry keeps its text.
    AgregarArchivoReciente(a.toUpper());
    // The upper-case spelling matches a, now third, which swaps with c and keeps its own spelling.
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{a, b, c}));
    EXPECT_EQ(Cuenta(), QStringLiteral("3"));
}

TEST_F(Recientes, FilesGoneFromDiskAreNotShown)
{
    // The "&" in b's name checks how captions escape it.
    const QString a = Crear(QStringLiteral("a.tsd")), b = Crear(QStringLiteral("b & c.tsd")), c = Crear(QStringLiteral("c.tsd"));
    for (const QString &r : {c, b, a})
        AgregarArchivoReciente(r);
    ASSERT_EQ(Items().size(), 3);
    QFile::remove(a);
    // Reloading rebuilds the menu from the stored list and checks each file on disk.
    CargarArchivosRecientes();
    // The items after it move up; a "&" in a path is shown as such.
    EXPECT_EQ(Items(), (QStringList{QStringLiteral("&1. ") + QString(b).replace(u'&', QStringLiteral("&&")),
                                    QStringLiteral("&2. ") + c}));
    // The list itself keeps the entry.
    EXPECT_EQ(LeerArchivosRecientes().size(), 3);
    QFile::remove(b);
    QFile::remove(c);
    // With all three files gone, the menu falls back to the disabled placeholder.
    CargarArchivosRecientes();
    EXPECT_EQ(Items(), QStringList{QStringLiteral("(Recientes)")});
    EXPECT_FALSE(mdi->AccionRecientes0()->isEnabled());
}

TEST_F(Recientes, ATamperedCountReadsAtMostFiveEntries)
{
    const QString a = Crear(QStringLiteral("a.tsd"));
    // A count far above five; reading still stops at five entries.
    Configuracion::SaveSetting(QStringLiteral("ArchivosRecientes"), QStringLiteral("NumFileRecents"), QStringLiteral("30000"));
    // File-2 is the second slot, and its leading spaces are trimmed when it is read.
    Configuracion::SaveSetting(QStringLiteral("ArchivosRecientes"), QStringLiteral("File-2"), QStringLiteral("  ") + a);
    // Slots without a setting read as empty strings.
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{QString(), a, QString(), QString(), QString()}));
    CargarArchivosRecientes();
    // Empty entries are skipped in the menu, so a becomes item 1.
    EXPECT_EQ(Items(), QStringList{QStringLiteral("&1. ") + a});
    Configuracion::SaveSetting(QStringLiteral("ArchivosRecientes"), QStringLiteral("NumFileRecents"), QStringLiteral("basura"));
    // A count that is not a number yields no entries.
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());
}

TEST_F(Recientes, ClickingAnItemOpensItsFile)
{
    // Opening a file for this form now makes a test window instead of the real one.
    RegistrarVentana(QStringLiteral("frmDatosEntradaSuperficiesPlanas"), [] { return new VentanaDatosPrueba; });
    // A fixture with valid data, so opening it succeeds.
    const QString ruta = QStringLiteral(TESMORA_FIXTURES "/plana_caliente.tsd");
    const QString otra = Crear(QStringLiteral("otra.tsd"));
    AgregarArchivoReciente(ruta);
    // otra is now first and the fixture second.
    AgregarArchivoReciente(otra);
    const QStringList items = Items();
    ASSERT_EQ(items.size(), 2);
    // The second item carries the fixture.
    QAction *segunda = nullptr;
    // The item is found by the path in its data, not by its position.
    for (QAction *a : mdi->MenuArchivo()->actions())
        if (a->data().toString() == ruta)
            segunda = a;
    ASSERT_TRUE(segunda);
    segunda->trigger();
    // The opened window becomes the active one.
    auto *v = dynamic_cast<VentanaDatosPrueba *>(mdi->VentanaActiva());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->FileName(), ruta);
    // Opening from the menu swaps the fixture with otra, so it moves back to the head.
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{ruta, otra}));
    EXPECT_EQ(Items().value(0), QStringLiteral("&1. ") + ruta);
}
