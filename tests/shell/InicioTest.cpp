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

#include <cstdlib>

using namespace modTesmora;

TEST(Inicio, FoldersDerivedFromTheProgramFolder)
{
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
    EXPECT_FALSE(ProbarBaseDatos(falta, descripcion));
    EXPECT_FALSE(descripcion.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(falta));
    EXPECT_TRUE(ProbarBaseDatos(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), descripcion));
}

TEST(Inicio, MissingDatabaseAsksAndCancelEnds)
{
    QTemporaryDir dir;
    Guion::Limpiar();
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
    ASSERT_TRUE(Main({}, dir.path()));
    EXPECT_FALSE(BaseDatosDisponible);
    QPointer<mdiTesmora> m = mdiTesmora::Instancia();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Pelvanor S.A. - Cálculo de Aislamiento Óptimo - Tesmora"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Datos y Resultados"))).isFile());
    m->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (Formulario *f : Formulario::Formularios())
        f->DescargarSinPreguntar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Inicio, WithTheDatabaseNothingIsAsked)
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("BD")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESMORA_BIN_DIR "/BD/Tesmora.db"), dir.filePath(QStringLiteral("BD/Tesmora.db"))));
    Guion::Limpiar();
    ASSERT_TRUE(Main({}, dir.path()));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_TRUE(BaseDatosDisponible);
    EXPECT_TRUE(SplashVisible);
    QPointer<mdiTesmora> m = mdiTesmora::Instancia();
    ASSERT_TRUE(m);
    // The main window fills the screen's work area.
    const QRect area = m->screen()->availableGeometry();
    EXPECT_TRUE(m->isMaximized());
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
    EXPECT_EQ(s->timUnload()->interval(), 60000);
    s->timUnload_Timer();
    EXPECT_TRUE(s->isVisible());
    s->timUnload_Timer();
    EXPECT_FALSE(SplashVisible);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.isNull());
}

TEST(Splash, EscapeClosesAndStopsTheTimer)
{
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
    const QPoint diferencia = a.frameGeometry().center() - principal.frameGeometry().center();
    EXPECT_LE(diferencia.manhattanLength(), 2) << a.frameGeometry().x() << "," << a.frameGeometry().y();
}
