// The single-instance link between processes: this test program as the
// receiving instance with a probe process sending, and the real program
// started twice.
#include "platform/Configuracion.h"
#include "shell/Inicio.h"
#include "shell/InstanciaUnica.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

const QString kSonda = QStringLiteral(TESMORA_BIN_DIR "/sonda_instancia");
const QString kPrograma = QStringLiteral(TESMORA_BIN_DIR "/tesmora");

bool Esperar(const std::function<bool()> &condicion, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!condicion()) {
        if (t.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Waits for a process to end while this process keeps answering.
bool Terminado(QProcess &p, int ms = 10000)
{
    return Esperar([&p] { return p.state() == QProcess::NotRunning; }, ms);
}

class Instancia : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kSonda).isExecutable())
            GTEST_SKIP() << "sonda_instancia is not built";
        DesmarcarVentanaAplicacion();
        ServiciosDeInicio().AbrirArchivoExterno = [this](const QString &ruta) {
            // The file's questions: the sender must still be waiting.
            QEventLoop espera;
            QTimer::singleShot(300, &espera, &QEventLoop::quit);
            espera.exec();
            emisorEsperaba = emisor && emisor->state() != QProcess::NotRunning;
            recibidas.append(ruta);
        };
    }
    void TearDown() override
    {
        DesmarcarVentanaAplicacion();
        ServiciosDeInicio() = {};
        for (QProcess *p : procesos) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    QProcess *Sonda(const QStringList &args, const QString &carpeta = QString())
    {
        auto *p = new QProcess;
        procesos.append(p);
        if (!carpeta.isEmpty())
            p->setWorkingDirectory(carpeta);
        p->start(kSonda, args);
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }
    QProcess *Receptor(const QString &registro)
    {
        QProcess *p = Sonda({QStringLiteral("recibir"), registro});
        EXPECT_TRUE(Esperar([p] { return p->canReadLine() || p->state() == QProcess::NotRunning; }));
        EXPECT_EQ(p->readLine(), QByteArray("listo\n"));
        return p;
    }

    QTemporaryDir dir;
    QList<QProcess *> procesos;
    QProcess *emisor = nullptr;
    bool emisorEsperaba = false;
    QStringList recibidas;
};

}  // namespace

TEST_F(Instancia, TheLinkLiesInTheUsersRuntimeFolder)
{
    EXPECT_TRUE(NombreEnlaceInstancia().startsWith(QStringLiteral("PelvanorSA.Tesmora_APPLICATION-")));
    EXPECT_GT(NombreEnlaceInstancia().size(), QStringLiteral("PelvanorSA.Tesmora_APPLICATION-").size());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(QFileInfo(RutaSocketInstancia()).absolutePath(), QDir(runtime).absolutePath());
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    // Reachable by this user only.
    const auto permisos = QFileInfo(RutaSocketInstancia()).permissions();
    EXPECT_TRUE(permisos & QFileDevice::WriteOwner);
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    EXPECT_FALSE(QFileInfo(runtime).permissions() & (QFileDevice::ExeGroup | QFileDevice::ExeOther));
    DesmarcarVentanaAplicacion();
    EXPECT_FALSE(EsVentanaAplicacion());
    EXPECT_FALSE(QFileInfo::exists(RutaSocketInstancia()));
    EXPECT_FALSE(QFileInfo::exists(RutaBloqueoInstancia()));
}

TEST_F(Instancia, ASecondStartHandsOverAndWaitsForTheAnswer)
{
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    // A relative path is made absolute where the second start runs.
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("proyecto á.tsd")}, dir.path());
    ASSERT_TRUE(Terminado(*emisor));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(recibidas, QStringList{dir.filePath(QStringLiteral("proyecto á.tsd"))});
    EXPECT_TRUE(emisorEsperaba);

    // Two at once are opened one after the other.
    QProcess *a = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/uno.tsd")});
    QProcess *b = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/dos.tsd")});
    ASSERT_TRUE(Terminado(*a));
    ASSERT_TRUE(Terminado(*b));
    EXPECT_EQ(a->exitCode(), 0);
    EXPECT_EQ(b->exitCode(), 0);
    EXPECT_EQ(recibidas.size(), 3);
    EXPECT_TRUE(recibidas.contains(QStringLiteral("/tmp/uno.tsd")));
    EXPECT_TRUE(recibidas.contains(QStringLiteral("/tmp/dos.tsd")));
}

TEST_F(Instancia, WithoutAnInstanceTheStartKeepsItsFile)
{
    QElapsedTimer t;
    t.start();
    QProcess *p = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/x.tsd")});
    ASSERT_TRUE(Terminado(*p));
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_TRUE(recibidas.isEmpty());
    // Nothing it leaves blocks the next instance.
    MarcarVentanaAplicacion();
    EXPECT_TRUE(EsVentanaAplicacion());
}

TEST_F(Instancia, OnlyOneInstanceReceives)
{
    const QString registro = dir.filePath(QStringLiteral("registro.txt"));
    QProcess *otra = Receptor(registro);
    // This process finds the other instance and does not take its place.
    MarcarVentanaAplicacion();
    EXPECT_FALSE(EsVentanaAplicacion());
    QProcess *p = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/y.tsd")});
    ASSERT_TRUE(Terminado(*p));
    EXPECT_EQ(p->exitCode(), 0);
    QFile f(registro);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/tmp/y.tsd\n"));
    EXPECT_TRUE(recibidas.isEmpty());
    EXPECT_NE(otra->state(), QProcess::NotRunning);
}

TEST_F(Instancia, AKilledInstanceLeavesNothingThatBlocks)
{
    QProcess *muerta = Receptor(dir.filePath(QStringLiteral("registro.txt")));
    muerta->kill();
    ASSERT_TRUE(muerta->waitForFinished(5000));
    // Its lock and its socket are still there.
    ASSERT_TRUE(QFileInfo::exists(RutaBloqueoInstancia()));
    ASSERT_TRUE(QFileInfo::exists(RutaSocketInstancia()));
    // A start with a file does not hang on them and keeps its file.
    QProcess *p = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/z.tsd")});
    ASSERT_TRUE(Terminado(*p, 5000));
    EXPECT_EQ(p->exitCode(), 1);
    // The next instance takes the place over and receives.
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/w.tsd")});
    ASSERT_TRUE(Terminado(*emisor));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(recibidas, QStringList{QStringLiteral("/tmp/w.tsd")});
}

namespace {

// The real program started with its own settings and runtime folders.
class Programa : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kPrograma).isExecutable())
            GTEST_SKIP() << "tesmora is not built";
        entorno = QProcessEnvironment::systemEnvironment();
        QDir().mkpath(dir.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        entorno.insert(QStringLiteral("HOME"), dir.path());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Message boxes take their default answer instead of waiting.
        entorno.insert(QStringLiteral("TESMORA_TEST"), QStringLiteral("1"));
        socket = dir.filePath(QStringLiteral("runtime/")) + NombreEnlaceInstancia();
        archivo = dir.filePath(QStringLiteral("planta.tsd"));
        QFile::copy(QStringLiteral(TESMORA_FIXTURES "/plana_caliente.tsd"), archivo);
    }
    void TearDown() override
    {
        for (QProcess *p : procesos) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    QProcess *Iniciar(const QStringList &args)
    {
        auto *p = new QProcess;
        procesos.append(p);
        p->setProcessEnvironment(entorno);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(kPrograma, args);
        EXPECT_TRUE(p->waitForStarted(5000));
        return p;
    }
    // Started and receiving files.
    bool Lista(QProcess *p)
    {
        return Esperar([&] { return QFileInfo::exists(socket) || p->state() == QProcess::NotRunning; }, 20000) &&
               p->state() != QProcess::NotRunning;
    }
    QString Reciente()
    {
        QSettings s(dir.filePath(QStringLiteral("config/Tesmora/Tesmora - Cálculo de Aislamiento Óptimo.ini")),
                    QSettings::IniFormat);
        return s.value(QStringLiteral("ArchivosRecientes/File-1")).toString();
    }

    QTemporaryDir dir;
    QProcessEnvironment entorno;
    QString socket, archivo;
    QList<QProcess *> procesos;
};

}  // namespace

TEST_F(Programa, ASecondStartWithAFileHandsItOverAndEnds)
{
    QProcess *primera = Iniciar({});
    ASSERT_TRUE(Lista(primera));
    QProcess *segunda = Iniciar({archivo});
    ASSERT_TRUE(Terminado(*segunda, 20000));
    EXPECT_EQ(segunda->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_NE(primera->state(), QProcess::NotRunning);
    // The first instance opened it (and listed it) before answering.
    EXPECT_EQ(Reciente(), archivo);
}

TEST_F(Programa, WithoutAFirstInstanceTheStartOpensTheFileItself)
{
    QProcess *p = Iniciar({archivo});
    ASSERT_TRUE(Lista(p));
    EXPECT_TRUE(Esperar([this] { return Reciente() == archivo; }, 10000));
    // It now receives the files of later starts.
    const QString otro = dir.filePath(QStringLiteral("otro.tsd"));
    QFile::copy(archivo, otro);
    QProcess *segunda = Iniciar({otro});
    ASSERT_TRUE(Terminado(*segunda, 20000));
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_EQ(Reciente(), otro);
}

TEST_F(Programa, ALeftoverOfAKilledInstanceDoesNotBlock)
{
    QProcess *muerta = Iniciar({});
    ASSERT_TRUE(Lista(muerta));
    muerta->kill();
    ASSERT_TRUE(muerta->waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(socket));
    QProcess *nueva = Iniciar({archivo});
    ASSERT_TRUE(Esperar([this] { return Reciente() == archivo; }, 20000));
    EXPECT_NE(nueva->state(), QProcess::NotRunning);
    QProcess *tercera = Iniciar({archivo});
    ASSERT_TRUE(Terminado(*tercera, 20000));
    EXPECT_EQ(tercera->exitCode(), 0);
}
