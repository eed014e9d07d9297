#include "shell/InstanciaUnica.h"

#include "shell/ComandosArchivo.h"
#include "shell/Inicio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>

#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace modTesmora {

namespace {

// A path is short; a longer message is no path.
constexpr quint32 kLargoMaximo = 64 * 1024;
constexpr char kAcuse = '\x06';
constexpr int kEsperaConexionMs = 2000;

std::unique_ptr<QLockFile> &Bloqueo()
{
    static std::unique_ptr<QLockFile> b;
    return b;
}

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

QString Carpeta()
{
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (carpeta.isEmpty())
        carpeta = QDir::tempPath();
    return QDir::cleanPath(carpeta);
}

// True when this process holds the instance lock (taking it when it is free
// or its process is gone).
bool TomarBloqueo()
{
    auto &b = Bloqueo();
    if (b && b->isLocked())
        return true;
    b = std::make_unique<QLockFile>(RutaBloqueoInstancia());
    // Only a lock whose process has ended is stale, however old it is.
    b->setStaleLockTime(0);
    if (b->tryLock(0))
        return true;
    b.reset();
    return false;
}

void SoltarBloqueo()
{
    if (auto &b = Bloqueo()) {
        b->unlock();
        b.reset();
    }
}

// One connection of a later start: its path is opened, then acknowledged.
void Atender(QLocalSocket *c)
{
    QObject::connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
    struct Estado {
        QByteArray recibido;
        bool completo = false;
    };
    auto estado = std::make_shared<Estado>();
    auto leer = [c, estado] {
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
        QPointer<QLocalSocket> conexion(c);
        SolicitarApertura([conexion, ruta] {
            if (!ruta.isEmpty() && ServiciosDeInicio().AbrirArchivoExterno)
                ServiciosDeInicio().AbrirArchivoExterno(ruta);
            if (conexion) {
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

}  // namespace

QString NombreEnlaceInstancia() { return QStringLiteral("PelvanorSA.Tesmora_APPLICATION-") + Usuario(); }

QString RutaSocketInstancia() { return Carpeta() + u'/' + NombreEnlaceInstancia(); }

QString RutaBloqueoInstancia() { return RutaSocketInstancia() + QStringLiteral(".lock"); }

bool EnviarArchivoInstanciaPrevia(const QString &ruta)
{
    if (ruta.isEmpty())
        return false;
    // Holding the lock means no instance runs: this process will be it.
    if (TomarBloqueo())
        return false;
    QLocalSocket s;
    s.connectToServer(RutaSocketInstancia());
    if (!s.waitForConnected(kEsperaConexionMs))
        return false;  // the instance is still starting: this process starts on its own
    const QByteArray camino = QFileInfo(ruta).absoluteFilePath().toUtf8();
    QByteArray mensaje(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(camino.size()), mensaje.data());
    mensaje += camino;
    if (s.write(mensaje) != mensaje.size())
        return false;
    while (s.bytesToWrite() > 0)
        if (!s.waitForBytesWritten(kEsperaConexionMs))
            return false;
    // The instance answers once the file is shown and its questions are
    // answered, which may take the user a while.
    for (;;) {
        if (s.bytesAvailable() > 0) {
            char c = 0;
            return s.getChar(&c) && c == kAcuse;
        }
        if (s.state() != QLocalSocket::ConnectedState)
            return false;
        s.waitForReadyRead(1000);
    }
}

void MarcarVentanaAplicacion()
{
    if (Servidor())
        return;
    if (!TomarBloqueo())
        return;  // another instance receives the files
    // Whatever lies at the socket's place was left by an instance that ended
    // without removing it: the lock was free.
    QLocalServer::removeServer(RutaSocketInstancia());
    auto *servidor = new QLocalServer(QCoreApplication::instance());
    servidor->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor->listen(RutaSocketInstancia())) {
        delete servidor;
        SoltarBloqueo();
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
    SoltarBloqueo();
}

bool EsVentanaAplicacion() { return Servidor() && Servidor()->isListening(); }

}  // namespace modTesmora
