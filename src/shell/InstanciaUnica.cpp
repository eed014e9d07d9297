#include "shell/InstanciaUnica.h"

#include "shell/ComandosArchivo.h"
#include "shell/Inicio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <memory>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace modTesmora {

namespace {

// A path is short; a longer message is no path.
constexpr quint32 kLargoMaximo = 64 * 1024;
// The instance's answers: the path arrived or it is still working on it;
// the file is shown.
constexpr char kTrabajando = '\x16';
constexpr char kAcuse = '\x06';
// While a file is being opened the instance says it is working this often.
constexpr int kLatidoMs = 1000;

QPointer<QLocalServer> &Servidor()
{
    static QPointer<QLocalServer> s;
    return s;
}

QString Usuario()
{
    if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return QString::number(::getuid());
}

// True when the folder is a real folder (no link) of this user that nobody
// else may enter, read or write.
bool EsPrivada(const QString &carpeta)
{
    struct stat st {};
    if (carpeta.isEmpty() || ::lstat(QFile::encodeName(carpeta).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A socket's path must fit the address of a local socket.
bool CabeEnDireccion(const QString &ruta)
{
    return QFile::encodeName(ruta).size() < static_cast<qsizetype>(sizeof(sockaddr_un{}.sun_path));
}

// The socket of a process.
QString RutaSocketDe(const QString &carpeta, qint64 proceso)
{
    return carpeta + u'/' + NombreEnlaceInstancia() + u'.' + QString::number(proceso);
}

// The process of a socket's name, 0 when the name is none of the link's.
qint64 ProcesoDeSocket(const QString &nombre)
{
    const QString prefijo = NombreEnlaceInstancia() + u'.';
    if (!nombre.startsWith(prefijo))
        return 0;
    bool ok = false;
    const qint64 proceso = nombre.mid(prefijo.size()).toLongLong(&ok);
    return ok && proceso > 0 ? proceso : 0;
}

bool ProcesoVivo(qint64 proceso) { return ::kill(static_cast<pid_t>(proceso), 0) == 0 || errno == EPERM; }

// The sockets of the running instances, oldest first.
QStringList SocketsDeInstancias(const QString &carpeta)
{
    struct Socket {
        QString ruta;
        QDateTime creado;
        qint64 proceso;
    };
    QList<Socket> sockets;
    const QFileInfoList entradas =
        QDir(carpeta).entryInfoList({NombreEnlaceInstancia() + QStringLiteral(".*")}, QDir::System | QDir::Files);
    for (const QFileInfo &e : entradas) {
        const qint64 proceso = ProcesoDeSocket(e.fileName());
        if (proceso > 0 && proceso != QCoreApplication::applicationPid())
            sockets.append({e.absoluteFilePath(), e.lastModified(), proceso});
    }
    std::sort(sockets.begin(), sockets.end(), [](const Socket &a, const Socket &b) {
        return a.creado != b.creado ? a.creado < b.creado : a.proceso < b.proceso;
    });
    QStringList rutas;
    for (const Socket &s : sockets)
        rutas.append(s.ruta);
    return rutas;
}

// True when the peer has closed its end of the connection.
bool PeerCerrado(QLocalSocket *c)
{
    char b = 0;
    const ssize_t n = ::recv(static_cast<int>(c->socketDescriptor()), &b, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// One connection of a later start: its path is opened, then acknowledged.
void Atender(QLocalSocket *c)
{
    QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
    // Only a start of this user may hand a file over.
    if (!PeerDelUsuario(c->socketDescriptor(), ::geteuid())) {
        c->abort();
        c->deleteLater();
        return;
    }
    struct Estado {
        QByteArray recibido;
        bool completo = false;
    };
    auto estado = std::make_shared<Estado>();
    // A connection that sends no path in time is closed.
    auto *plazo = new QTimer(c);
    plazo->setSingleShot(true);
    QObject::connect(plazo, &QTimer::timeout, c, [c] { c->abort(); });
    plazo->start(EsperaRespuestaInstanciaMs);
    auto leer = [c, estado, plazo] {
        if (estado->completo)
            return;
        QByteArray *recibido = &estado->recibido;
        recibido->append(c->readAll());
        if (recibido->size() < 4)
            return;
        const quint32 n = qFromBigEndian<quint32>(recibido->constData());
        if (n > kLargoMaximo || static_cast<quint64>(recibido->size()) > 4ull + n) {
            c->abort();
            return;
        }
        if (static_cast<quint64>(recibido->size()) < 4ull + n)
            return;
        const QString ruta = QString::fromUtf8(recibido->mid(4, static_cast<qsizetype>(n)));
        estado->completo = true;
        plazo->stop();
        c->write(&kTrabajando, 1);
        c->flush();
        // Signs of life while the file waits for its turn and is opened.
        auto *latido = new QTimer(c);
        QObject::connect(latido, &QTimer::timeout, c, [c] {
            c->write(&kTrabajando, 1);
            c->flush();
        });
        latido->start(kLatidoMs);
        QPointer<QLocalSocket> conexion(c);
        SolicitarApertura([conexion, ruta, latido] {
            // A start that gave up waiting opens the file itself.
            if (!conexion || PeerCerrado(conexion))
                return;
            if (!ruta.isEmpty() && ServiciosDeInicio().AbrirArchivoExterno)
                ServiciosDeInicio().AbrirArchivoExterno(ruta);
            if (conexion) {
                delete latido;
                conexion->write(&kAcuse, 1);
                conexion->flush();
                conexion->disconnectFromServer();
            }
        });
    };
    QObject::connect(c, &QLocalSocket::readyRead, c, leer);
    if (c->bytesAvailable() > 0)
        leer();
}

// Sends the path over a connected socket and waits for the answers; true
// when the file was shown.
bool Entregar(QLocalSocket &s, const QString &ruta)
{
    const QByteArray camino = QFileInfo(ruta).absoluteFilePath().toUtf8();
    QByteArray mensaje(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(camino.size()), mensaje.data());
    mensaje += camino;
    if (s.write(mensaje) != mensaje.size())
        return false;
    while (s.bytesToWrite() > 0)
        if (!s.waitForBytesWritten(EsperaRespuestaInstanciaMs))
            return false;
    // The instance answers once the file is shown and its questions are
    // answered, which may take the user a while; meanwhile it says it is
    // working. Silence for longer than the wait ends the wait.
    for (;;) {
        while (s.bytesAvailable() > 0) {
            char c = 0;
            if (!s.getChar(&c))
                return false;
            if (c == kAcuse)
                return true;
        }
        if (s.state() != QLocalSocket::ConnectedState)
            return false;
        if (!s.waitForReadyRead(EsperaRespuestaInstanciaMs) && s.bytesAvailable() == 0) {
            s.abort();
            return false;
        }
    }
}

}  // namespace

bool PeerDelUsuario(qintptr descriptor, uid_t usuario)
{
    ucred credenciales {};
    socklen_t largo = sizeof credenciales;
    if (descriptor < 0 ||
        ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credenciales, &largo) != 0 ||
        largo != sizeof credenciales)
        return false;
    return credenciales.uid == usuario;
}

QString NombreEnlaceInstancia() { return QStringLiteral("PelvanorSA.Tesmora_APPLICATION-") + Usuario(); }

QString CarpetaEnlaceInstancia()
{
    // The user's runtime folder, when it is private.
    const QString runtime = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && EsPrivada(runtime))
        return runtime;
    // Otherwise a private folder of the user's cache, never a shared one.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        return QString();
    const QString carpeta = QDir::cleanPath(cache + QStringLiteral("/Tesmora"));
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(carpeta).constData(), 0700);
    return EsPrivada(carpeta) ? carpeta : QString();
}

QString RutaSocketInstancia()
{
    const QString carpeta = CarpetaEnlaceInstancia();
    return carpeta.isEmpty() ? QString() : RutaSocketDe(carpeta, QCoreApplication::applicationPid());
}

bool EnviarArchivoInstanciaPrevia(const QString &ruta)
{
    if (ruta.isEmpty())
        return false;
    const QString carpeta = CarpetaEnlaceInstancia();
    if (carpeta.isEmpty())
        return false;
    for (const QString &socket : SocketsDeInstancias(carpeta)) {
        QLocalSocket s;
        s.connectToServer(socket);
        if (!s.waitForConnected(EsperaRespuestaInstanciaMs)) {
            // Left by an instance that was killed: removed.
            const qint64 proceso = ProcesoDeSocket(QFileInfo(socket).fileName());
            if (s.error() == QLocalSocket::ConnectionRefusedError && !ProcesoVivo(proceso))
                QFile::remove(socket);
            continue;
        }
        if (!PeerDelUsuario(s.socketDescriptor(), ::geteuid()))
            continue;
        return Entregar(s, ruta);
    }
    return false;
}

void MarcarVentanaAplicacion()
{
    if (Servidor())
        return;
    const QString ruta = RutaSocketInstancia();
    if (ruta.isEmpty() || !CabeEnDireccion(ruta))
        return;
    // A socket of this process's number was left by an ended process.
    QLocalServer::removeServer(ruta);
    auto *servidor = new QLocalServer(QCoreApplication::instance());
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor->listen(ruta)) {
        delete servidor;
        return;
    }
    QObject::connect(servidor, &QLocalServer::newConnection, servidor, [servidor] {
        while (QLocalSocket *c = servidor->nextPendingConnection())
            Atender(c);
    });
    Servidor() = servidor;
}

void DesmarcarVentanaAplicacion()
{
    if (QLocalServer *s = Servidor()) {
        s->close();
        delete s;
    }
    Servidor() = nullptr;
}

bool EsVentanaAplicacion() { return Servidor() && Servidor()->isListening(); }

}  // namespace modTesmora
