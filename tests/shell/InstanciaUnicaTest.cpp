// The single-instance link between processes: this test program as a
// receiving instance with probe processes sending and receiving, and the
// real program started several times.
#include "platform/Configuracion.h"
#include "shell/Inicio.h"
#include "shell/InstanciaUnica.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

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
bool Terminado(QProcess &p, int ms = 20000)
{
    return Esperar([&p] { return p.state() == QProcess::NotRunning; }, ms);
}

QString SocketDe(const QString &carpeta, qint64 proceso)
{
    return carpeta + u'/' + NombreEnlaceInstancia() + u'.' + QString::number(proceso);
}

QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An environment variable set for the life of the object.
class Variable {
public:
    Variable(const char *nombre, const QByteArray &valor, bool quitar = false)
        : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre)), antes_(qgetenv(nombre))
    {
        if (quitar)
            qunsetenv(nombre);
        else
            qputenv(nombre, valor);
    }
    ~Variable()
    {
        if (habia_)
            qputenv(nombre_, antes_);
        else
            qunsetenv(nombre_);
    }

private:
    const char *nombre_;
    bool habia_;
    QByteArray antes_;
};

class Instancia : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo(kSonda).isExecutable())
            GTEST_SKIP() << "sonda_instancia is not built";
        DesmarcarVentanaAplicacion();
        carpeta = CarpetaEnlaceInstancia();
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
                ::kill(static_cast<pid_t>(p->processId()), SIGCONT);
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        // Sockets left by killed probes.
        for (const QString &s : QDir(carpeta).entryList({NombreEnlaceInstancia() + QStringLiteral(".*")}, QDir::System))
            QFile::remove(carpeta + u'/' + s);
    }
    QProcess *Sonda(const QStringList &args, const QString &dondeCorre = QString())
    {
        auto *p = new QProcess;
        procesos.append(p);
        if (!dondeCorre.isEmpty())
            p->setWorkingDirectory(dondeCorre);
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
    QString carpeta;
    QList<QProcess *> procesos;
    QProcess *emisor = nullptr;
    bool emisorEsperaba = false;
    QStringList recibidas;
};

}  // namespace

TEST_F(Instancia, TheLinkLiesInAFolderPrivateToTheUser)
{
    EXPECT_TRUE(NombreEnlaceInstancia().startsWith(QStringLiteral("PelvanorSA.Tesmora_APPLICATION-")));
    EXPECT_GT(NombreEnlaceInstancia().size(), QStringLiteral("PelvanorSA.Tesmora_APPLICATION-").size());
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    EXPECT_EQ(carpeta, QDir(runtime).absolutePath());
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    EXPECT_EQ(RutaSocketInstancia(), SocketDe(carpeta, QCoreApplication::applicationPid()));
    // Reachable by this user only.
    const auto permisos = QFileInfo(RutaSocketInstancia()).permissions();
    EXPECT_TRUE(permisos & QFileDevice::WriteOwner);
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    DesmarcarVentanaAplicacion();
    EXPECT_FALSE(EsVentanaAplicacion());
    EXPECT_FALSE(QFileInfo::exists(RutaSocketInstancia()));

    // A runtime folder that is missing or that others may enter is not used,
    // nor any shared folder: a private folder of the user's cache is.
    QTemporaryDir otra;
    const QString cache = otra.filePath(QStringLiteral("cache"));
    Variable varCache("XDG_CACHE_HOME", QFile::encodeName(cache));
    const QString compartida = otra.filePath(QStringLiteral("compartida"));
    QDir().mkpath(compartida);
    QFile::setPermissions(compartida, QFileDevice::Permissions(0x7777));
    if (::geteuid() == 0)
        EXPECT_EQ(::chown(QFile::encodeName(compartida).constData(), 65534, 65534), 0);
    for (bool quitar : {false, true}) {
        Variable varRuntime("XDG_RUNTIME_DIR", QFile::encodeName(compartida), quitar);
        const QString privada = CarpetaEnlaceInstancia();
        EXPECT_EQ(privada, cache + QStringLiteral("/Tesmora"));
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(privada).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        MarcarVentanaAplicacion();
        EXPECT_TRUE(EsVentanaAplicacion());
        EXPECT_TRUE(RutaSocketInstancia().startsWith(privada + u'/'));
        DesmarcarVentanaAplicacion();
    }
    // A cache folder that is not private leaves the program without the link.
    QFile::setPermissions(cache + QStringLiteral("/Tesmora"), QFileDevice::Permissions(0x7777));
    {
        Variable varRuntime("XDG_RUNTIME_DIR", QByteArray(), true);
        EXPECT_EQ(CarpetaEnlaceInstancia(), QString());
        MarcarVentanaAplicacion();
        EXPECT_FALSE(EsVentanaAplicacion());
        EXPECT_FALSE(EnviarArchivoInstanciaPrevia(QStringLiteral("/tmp/x.tsd")));
    }
    EXPECT_TRUE(QDir(compartida).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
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

TEST_F(Instancia, ALongOpeningIsWaitedForWhileTheInstanceAnswers)
{
    MarcarVentanaAplicacion();
    ServiciosDeInicio().AbrirArchivoExterno = [this](const QString &ruta) {
        // Questions open for longer than a silent instance is waited for.
        QEventLoop espera;
        QTimer::singleShot(EsperaRespuestaInstanciaMs + 1500, &espera, &QEventLoop::quit);
        espera.exec();
        recibidas.append(ruta);
    };
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/largo.tsd")});
    ASSERT_TRUE(Terminado(*emisor, 30000));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(recibidas, QStringList{QStringLiteral("/tmp/largo.tsd")});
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
    MarcarVentanaAplicacion();
    EXPECT_TRUE(EsVentanaAplicacion());
}

TEST_F(Instancia, EveryInstanceReceivesTheOldestFirstAndTheNextTakesOver)
{
    const QString registro = dir.filePath(QStringLiteral("registro.txt"));
    QProcess *primera = Receptor(registro);
    // This process receives too, besides the older one.
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/y.tsd")});
    ASSERT_TRUE(Terminado(*emisor));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(Contenido(registro), QByteArray("/tmp/y.tsd\n"));
    EXPECT_TRUE(recibidas.isEmpty());

    // The first instance ends (killed: its socket stays behind). A file
    // opened later goes to the one still running, not to a new instance.
    const QString resto = SocketDe(carpeta, primera->processId());
    primera->kill();
    ASSERT_TRUE(primera->waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(resto));
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/z.tsd")});
    ASSERT_TRUE(Terminado(*emisor));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(recibidas, QStringList{QStringLiteral("/tmp/z.tsd")});
    EXPECT_FALSE(QFileInfo::exists(resto));
}

TEST_F(Instancia, AKilledInstanceLeavesNothingThatBlocks)
{
    QProcess *muerta = Receptor(dir.filePath(QStringLiteral("registro.txt")));
    const QString resto = SocketDe(carpeta, muerta->processId());
    muerta->kill();
    ASSERT_TRUE(muerta->waitForFinished(5000));
    ASSERT_TRUE(QFileInfo::exists(resto));
    // A start with a file does not hang on it and keeps its file.
    QElapsedTimer t;
    t.start();
    QProcess *p = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/z.tsd")});
    ASSERT_TRUE(Terminado(*p, 5000));
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_LT(t.elapsed(), 5000);
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    emisor = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/w.tsd")});
    ASSERT_TRUE(Terminado(*emisor));
    EXPECT_EQ(emisor->exitCode(), 0);
    EXPECT_EQ(recibidas, QStringList{QStringLiteral("/tmp/w.tsd")});
}

TEST_F(Instancia, AnInstanceThatDoesNotAnswerIsNotWaitedForEver)
{
    const QString registro = dir.filePath(QStringLiteral("registro.txt"));
    QProcess *dormida = Receptor(registro);
    // Stopped: the system still takes its connections, nobody answers.
    ASSERT_EQ(::kill(static_cast<pid_t>(dormida->processId()), SIGSTOP), 0);
    QElapsedTimer t;
    t.start();
    QProcess *p = Sonda({QStringLiteral("enviar"), QStringLiteral("/tmp/v.tsd")});
    ASSERT_TRUE(Terminado(*p, 30000));
    // It gave up and opens the file itself.
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_GE(t.elapsed(), EsperaRespuestaInstanciaMs - 500);
    // Woken up, the instance does not open the file the start kept.
    ASSERT_EQ(::kill(static_cast<pid_t>(dormida->processId()), SIGCONT), 0);
    QThread::msleep(300);
    Esperar([] { return false; }, 700);
    EXPECT_EQ(Contenido(registro), QByteArray());
    EXPECT_NE(dormida->state(), QProcess::NotRunning);
}

TEST_F(Instancia, OnlyAPeerOfTheSameUserIsServed)
{
    // The check itself, on a pair of connected sockets of this process.
    int par[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, par), 0);
    EXPECT_TRUE(PeerDelUsuario(par[0], ::geteuid()));
    EXPECT_FALSE(PeerDelUsuario(par[0], ::geteuid() + 1));
    ::close(par[0]);
    ::close(par[1]);
    EXPECT_FALSE(PeerDelUsuario(-1, ::geteuid()));

    if (::geteuid() != 0)
        GTEST_SKIP() << "a peer of another user needs root to be made";
    // A process of another user that reaches the socket (its folder and the
    // socket opened up for it) is refused: nothing opened, no answer.
    MarcarVentanaAplicacion();
    ASSERT_TRUE(EsVentanaAplicacion());
    const QByteArray socket = QFile::encodeName(RutaSocketInstancia());
    const QString padre = QFileInfo(carpeta).absolutePath();
    const auto antes = QFileInfo(carpeta).permissions();
    const auto antesPadre = QFileInfo(padre).permissions();
    QFile::setPermissions(carpeta, antes | QFileDevice::ExeOther);
    QFile::setPermissions(padre, antesPadre | QFileDevice::ExeOther);
    const auto restaurar = qScopeGuard([&] {
        QFile::setPermissions(carpeta, antes);
        QFile::setPermissions(padre, antesPadre);
    });
    ::chmod(socket.constData(), 0777);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un direccion {};
        direccion.sun_family = AF_UNIX;
        std::memcpy(direccion.sun_path, socket.constData(), static_cast<size_t>(socket.size()));
        if (::connect(s, reinterpret_cast<sockaddr *>(&direccion), sizeof direccion) != 0)
            ::_exit(4);
        const char mensaje[] = "\0\0\0\x0a/tmp/ajeno";
        if (::write(s, mensaje, 14) != 14)
            ::_exit(5);
        pollfd p {s, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            ::_exit(6);  // neither answered nor closed
        char respuesta = 0;
        ::_exit(::read(s, &respuesta, 1) == 1 ? 1 : 0);
    }
    int estado = 0;
    ASSERT_TRUE(Esperar([&] { return ::waitpid(hijo, &estado, WNOHANG) == hijo; }, 15000));
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_TRUE(recibidas.isEmpty());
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
        runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        entorno.insert(QStringLiteral("HOME"), dir.path());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Message boxes take their default answer instead of waiting.
        entorno.insert(QStringLiteral("TESMORA_TEST"), QStringLiteral("1"));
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
        const QString socket = SocketDe(runtime, p->processId());
        return Esperar([&] { return QFileInfo::exists(socket) || p->state() == QProcess::NotRunning; }, 30000) &&
               p->state() != QProcess::NotRunning;
    }
    QString Ajustes() const
    {
        return dir.filePath(QStringLiteral("config/Tesmora/Tesmora - Cálculo de Aislamiento Óptimo.ini"));
    }
    // The first recent file as the program's settings file holds it now.
    // QSettings keeps every file it read in a cache of this process and reads
    // it again only when its size or time changed; it takes them after reading
    // the text, so a read that overlaps the program replacing the file can
    // keep the old text under the new file's size and time for good. So the
    // text is read once and looked at under a name never read before.
    QString Reciente()
    {
        const QByteArray texto = Contenido(Ajustes());
        const QString copia = dir.filePath(QStringLiteral("lectura-%1.ini").arg(++lecturas));
        {
            QFile f(copia);
            if (!f.open(QIODevice::WriteOnly) || f.write(texto) != texto.size())
                return QString();
        }
        const QString valor =
            QSettings(copia, QSettings::IniFormat).value(QStringLiteral("ArchivosRecientes/File-1")).toString();
        QFile::remove(copia);
        return valor;
    }

    QTemporaryDir dir;
    QProcessEnvironment entorno;
    QString runtime, archivo;
    QList<QProcess *> procesos;
    int lecturas = 0;
};

}  // namespace

TEST_F(Programa, TheRecentFileIsReadAsTheSettingsFileNowHoldsIt)
{
    // The file is replaced by one of the same size and time: how a file
    // read while the program replaced it looks to the cache of QSettings.
    const QString ajustes = Ajustes();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(ajustes).absolutePath()));
    const auto escribir = [&ajustes](const QByteArray &texto) {
        QSaveFile f(ajustes);
        return f.open(QIODevice::WriteOnly) && f.write(texto) == texto.size() && f.commit();
    };
    ASSERT_TRUE(escribir("[ArchivosRecientes]\nFile-1=/tmp/a.tsd\nNumFileRecents=1\n"));
    const QDateTime hora = QFileInfo(ajustes).lastModified();
    EXPECT_EQ(Reciente(), QStringLiteral("/tmp/a.tsd"));
    ASSERT_TRUE(escribir("[ArchivosRecientes]\nFile-1=/tmp/b.tsd\nNumFileRecents=1\n"));
    {
        QFile f(ajustes);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(ajustes).lastModified(), hora);
    EXPECT_EQ(Reciente(), QStringLiteral("/tmp/b.tsd"));
}

TEST_F(Programa, ASecondStartWithAFileHandsItOverAndEnds)
{
    QProcess *primera = Iniciar({});
    ASSERT_TRUE(Lista(primera));
    QProcess *segunda = Iniciar({archivo});
    ASSERT_TRUE(Terminado(*segunda, 30000));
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
    ASSERT_TRUE(Terminado(*segunda, 30000));
    EXPECT_EQ(segunda->exitCode(), 0);
    EXPECT_EQ(Reciente(), otro);
}

TEST_F(Programa, WhenTheFirstInstanceEndsTheOneStillRunningReceives)
{
    QProcess *primera = Iniciar({});
    ASSERT_TRUE(Lista(primera));
    QProcess *segunda = Iniciar({});
    ASSERT_TRUE(Lista(segunda));
    primera->kill();
    ASSERT_TRUE(primera->waitForFinished(5000));
    QProcess *tercera = Iniciar({archivo});
    ASSERT_TRUE(Terminado(*tercera, 30000));
    EXPECT_EQ(tercera->exitCode(), 0);
    EXPECT_NE(segunda->state(), QProcess::NotRunning);
    EXPECT_EQ(Reciente(), archivo);
}
