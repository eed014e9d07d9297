#include "shell/ComandosArchivo.h"

#include "platform/Formulario.h"
#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "shell/ArchivosRecientes.h"
#include "shell/Estado.h"
#include "shell/Exportar.h"
#include "shell/Interfaces.h"
#include "shell/NuevaVentana.h"
#include "shell/ValidacionArchivo.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"
#include "units/classUnidades.h"

#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modTesmora {

namespace {

const char *const kFormatoGuardado = "tesmoraFormatoGuardado";
const QString kFiltroDatos = QStringLiteral(
    "Archivo de datos Tesmora (*.tsd)|*.tsd|Archivos de Texto (*.txt)|*.txt|Todos los Archivos (*.*)|*.*");

// Errors of the runtime that the file commands raise themselves.
constexpr int kErrorES = 57;
constexpr int kErrorMiembro = 438;
constexpr int kErrorImagen = 481;

std::function<QString(const PeticionDialogo &)> &DialogoPrueba()
{
    static std::function<QString(const PeticionDialogo &)> d;
    return d;
}

QString MostrarDialogo(const PeticionDialogo &p)
{
    if (DialogoPrueba())
        return DialogoPrueba()(p);
    QFileDialog d(mdiTesmora::Instancia(), QString(), p.carpeta, FiltroDialogo(p.filtro));
    d.setAcceptMode(p.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(p.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!p.extension.isEmpty())
        d.setDefaultSuffix(p.extension);
    if (d.exec() != QDialog::Accepted)
        return QString();
    return d.selectedFiles().value(0);
}

// Reading state: the depth of readings in progress and the requests from
// outside waiting for them to end.
int g_lecturas = 0;
bool g_procesando = false;
QList<std::function<void()>> &Cola()
{
    static QList<std::function<void()>> c;
    return c;
}

void ProcesarCola()
{
    while (!Cola().isEmpty() && g_lecturas == 0 && !g_procesando) {
        g_procesando = true;
        const auto tarea = Cola().takeFirst();
        try {
            tarea();
        } catch (...) {
        }
        g_procesando = false;
    }
}

struct Lectura {
    Lectura() { ++g_lecturas; }
    ~Lectura()
    {
        if (--g_lecturas == 0 && !Cola().isEmpty())
            QTimer::singleShot(0, [] { ProcesarCola(); });
    }
};

QString Descripcion(const std::exception &e)
{
    if (const auto *err = dynamic_cast<const ErrorEjecucion *>(&e))
        return err->Description();
    return QString::fromLocal8Bit(e.what());
}

// The bitmap of a chart window.
QByteArray BytesMapaDeBits(Formulario *ventana)
{
    auto *grafica = dynamic_cast<IVentanaGrafica *>(ventana);
    if (!grafica)
        throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
    const QImage imagen = grafica->ImagenGrafica();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (imagen.isNull() || !imagen.save(&buffer, "BMP"))
        throw ErrorEjecucion(kErrorImagen, QStringLiteral("Imagen no válida"));
    return bytes;
}

// The text export of a results, economic, report or chart-table window.
QString TextoVentana(Formulario *ventana, const QString &tipo)
{
    if (tipo == u"3" || tipo == u"7") {
        auto &s = ServiciosDeExportacion();
        QPointer<Formulario> informe = s.GenerarInformeDatos ? s.GenerarInformeDatos(ventana) : nullptr;
        auto *grid = dynamic_cast<IVentanaGrid *>(informe.data());
        if (!grid || !grid->MSFG()) {
            if (informe)
                informe->DescargarSinPreguntar();
            throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
        }
        QString texto;
        try {
            texto = TextoExportacion(*grid->MSFG(), tipo, informe->Caption());
        } catch (...) {
            if (informe)
                informe->DescargarSinPreguntar();
            throw;
        }
        if (informe)
            informe->DescargarSinPreguntar();
        return texto;
    }
    auto *grid = dynamic_cast<IVentanaGrid *>(ventana);
    if (!grid || !grid->MSFG())
        throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
    return TextoExportacion(*grid->MSFG(), tipo, ventana->Caption());
}

// The file identity of a window (input windows reach it through their own
// interface).
IVentanaDocumento *Documento(Formulario *ventana)
{
    if (auto *datos = dynamic_cast<IVentanaDatos *>(ventana))
        return datos;
    return dynamic_cast<IVentanaDocumento *>(ventana);
}

bool EsVentanaDatosTipo(const QString &tipo) { return tipo == u"1" || tipo == u"5" || tipo == u"9" || tipo == u"12"; }

// The runtime's error of a full disk.
constexpr int kErrorDiscoLleno = 61;

[[noreturn]] void FalloEscritura(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        throw ErrorEjecucion(kErrorDiscoLleno, QStringLiteral("Disco lleno"));
    throw ErrorEjecucion(kErrorES, QStringLiteral("Error de E/S de dispositivo"));
}

// Writes every byte at the given offset of a descriptor: 0, or the error of
// the write that failed.
int EscribirTodo(int fd, const QByteArray &datos, off_t desde)
{
    const char *p = datos.constData();
    qsizetype falta = datos.size();
    while (falta > 0) {
        const ssize_t n = ::pwrite(fd, p, static_cast<size_t>(falta), desde);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        falta -= n;
        desde += n;
    }
    return 0;
}

// Puts what was written on the disk: 0, or the error (a file system that
// cannot do it is no error).
int Sincronizar(int fd)
{
    if (::fsync(fd) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

// Replaces the text of an existing file in place; on failure the old text is
// written back, as far as the disk allows.
void EscribirEnElSitio(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    const QByteArray antes = f.readAll();
    const bool hayCopia = f.error() == QFileDevice::NoError;
    const int fd = f.handle();
    int error = EscribirTodo(fd, datos, 0);
    if (!error && ::ftruncate(fd, static_cast<off_t>(datos.size())) != 0)
        error = errno;
    if (!error)
        error = Sincronizar(fd);
    if (error) {
        if (hayCopia && EscribirTodo(fd, antes, 0) == 0 && ::ftruncate(fd, static_cast<off_t>(antes.size())) == 0)
            Sincronizar(fd);
        FalloEscritura(error);
    }
}

}  // namespace

bool LecturaEnCurso() { return g_lecturas > 0; }

void SolicitarApertura(std::function<void()> tarea)
{
    Cola().append(std::move(tarea));
    ProcesarCola();
}

void EscribirArchivo(const QString &ruta, const QByteArray &datos)
{
    const QFileInfo info(ruta);
    if (!QFileInfo(info.absolutePath()).isDir())
        throw ErrorEjecucion(ErrorEjecucion::RutaNoEncontrada);
    // A read-only file (no write permission for anyone, or none for this
    // user) stays as it is: the save's temporary file would otherwise replace
    // it. So does a folder of that name.
    const auto escritura = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (info.exists() && (!info.isFile() || !info.isWritable() || !(info.permissions() & escritura)))
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    // The new text goes to a temporary file beside the target, which
    // replaces the target only once every byte is on the disk: a failure
    // leaves the old file whole and no temporary file behind. Every write
    // and the flush to the disk are checked here, since the commit itself
    // may report success after a failed write.
    {
        QSaveFile f(ruta);
        f.setDirectWriteFallback(false);
        if (f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            int error = EscribirTodo(f.handle(), datos, 0);
            if (!error)
                error = Sincronizar(f.handle());
            if (error) {
                f.cancelWriting();
                FalloEscritura(error);
            }
            if (!f.commit())
                FalloEscritura(EIO);
            return;
        }
    }
    // No temporary file can be made there (a folder the user may not write,
    // such as a shared read-only folder): a file that may be written is
    // written in place, and its old text is put back if the writing fails.
    if (!info.exists())
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    EscribirEnElSitio(ruta, datos);
}

QString EscribirArchivoNuevo(const QString &ruta, const QByteArray &datos)
{
    const QFileInfo info(ruta);
    const QString carpeta = info.absolutePath();
    if (!QFileInfo(carpeta).isDir())
        throw ErrorEjecucion(ErrorEjecucion::RutaNoEncontrada);
    // The bytes go to a hidden temporary file in the folder; once they are
    // on the disk it takes the first free name. A name is taken only where
    // no file stands (the rename never replaces one), so a file made
    // meanwhile by someone else is passed over too.
    QTemporaryFile f(QDir(carpeta).filePath(QStringLiteral(".tesmora-XXXXXX")));
    if (!f.open())
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    int error = EscribirTodo(f.handle(), datos, 0);
    if (!error)
        error = Sincronizar(f.handle());
    if (error)
        FalloEscritura(error);
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(f.handle(), 0666 & ~mascara);  // as any new file of the user's
    const QString base = info.completeBaseName();
    const QString extension = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 1; n < 10000; ++n) {
        const QString nombre = n == 1 ? ruta : QDir(carpeta).filePath(base + QStringLiteral(" (%1)").arg(n) + extension);
        if (QFileInfo::exists(nombre))
            continue;
        if (f.rename(nombre)) {
            f.setAutoRemove(false);
            return nombre;
        }
        if (!QFileInfo::exists(nombre))
            throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    }
    throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
}

bool AbrirArchivo(const QString &ruta)
{
    Lectura lectura;
    classUnidades &leidos = Unidades();
    leidos.ResetVariables();
    bool resultado = false;
    try {
        std::int16_t tipo = 0;
        QStringList invalidas;
        QStringList sinValor;
        const QString texto = DecodificarTextoArchivo(LeerBytesArchivo(ruta));
        LeerLineasProyecto(
            texto, leidos, tipo,
            [](const QString &linea) {
                return MsgBox(QStringLiteral("Expresión Desconocida: ") + TextoParaMensaje(linea),
                              vb::vbOKCancel | vb::vbExclamation, TituloAplicacion) != vb::vbCancel;
            },
            &invalidas, &sinValor);
        resultado = ValidarDatosLeidos(tipo, invalidas, sinValor);
        if (resultado) {
            Formulario *f = NuevaVentanaDatos(tipo);
            auto *datos = dynamic_cast<IVentanaDatos *>(f);
            if (datos) {
                datos->Unit().setVariables(leidos);
                leidos.ResetVariables();
                datos->ShowVariables();
                datos->setFileState(1);
                datos->setFileName(ruta);
                AgregarArchivoReciente(ruta);
            } else {
                // No input window of this product type in this program.
                resultado = false;
            }
        }
    } catch (const std::exception &e) {
        leidos.ResetVariables();
        MsgBox(QStringLiteral("Error: ") + Descripcion(e), vb::vbCritical | vb::vbOKOnly, TituloAplicacion);
        return false;
    }
    leidos.ResetVariables();
    return resultado;
}

bool GuardarDatos(Formulario *ventana, const QString &ruta)
{
    if (!ventana)
        return false;
    const QString tipo = ventana->Tag().trimmed();
    try {
        if (EsVentanaDatosTipo(tipo)) {
            auto *datos = dynamic_cast<IVentanaDatos *>(ventana);
            if (!datos)
                throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
            EscribirArchivo(ruta, CodificarTextoArchivo(TextoProyecto(tipo, datos->TipoAnalisis(), datos->Unit())));
            AgregarArchivoReciente(ruta);
        } else if (EsExportacionTexto(tipo)) {
            EscribirArchivo(ruta, CodificarTextoArchivo(TextoVentana(ventana, tipo)));
        } else if (tipo == u"15") {
            EscribirArchivo(ruta, BytesMapaDeBits(ventana));
        } else {
            // Nothing of this window can be saved: the file is left alone.
            return false;
        }
        return true;
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Se ha producido el siguiente error: ") + Descripcion(e), vb::vbCritical | vb::vbOKOnly,
               QStringLiteral("Error"));
        return false;
    }
}

PeticionDialogo PeticionAbrir()
{
    PeticionDialogo p;
    p.guardar = false;
    p.filtro = kFiltroDatos;
    QString carpeta = RutaAplicacion;
    while (carpeta.size() > 1 && carpeta.endsWith(u'/'))
        carpeta.chop(1);
    p.carpeta = carpeta;
    return p;
}

PeticionDialogo PeticionGuardar(const QString &tipo)
{
    PeticionDialogo p;
    p.guardar = true;
    p.carpeta = RutaDatosResultados;
    if (tipo == u"15") {
        p.filtro = QStringLiteral("Mapa de Bits (*.bmp)|*.bmp|Todos los Archivos (*.*)|*.*");
        p.extension = QStringLiteral("bmp");
    } else if (tipo == u"5" || tipo == u"12" || tipo == u"1" || tipo == u"9") {
        p.filtro = kFiltroDatos;
        p.extension = QStringLiteral("tsd");
    } else {
        p.filtro = QStringLiteral("Archivos de Texto (*.txt)|*.txt|Todos los Archivos (*.*)|*.*");
        p.extension = QStringLiteral("txt");
    }
    return p;
}

QString FiltroDialogo(const QString &filtro)
{
    const QStringList partes = filtro.split(u'|');
    QStringList filtros;
    for (qsizetype i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes.at(i);
        QString patron = partes.at(i + 1);
        if (patron == u"*.*")
            patron = QStringLiteral("*");
        const qsizetype parentesis = descripcion.lastIndexOf(u'(');
        if (parentesis > 0)
            descripcion = descripcion.left(parentesis).trimmed();
        filtros.append(descripcion + QStringLiteral(" (") + patron + u')');
    }
    return filtros.join(QStringLiteral(";;"));
}

void setDialogoArchivo(std::function<QString(const PeticionDialogo &)> dialogo) { DialogoPrueba() = std::move(dialogo); }

bool AbrirArchivoDialogo()
{
    try {
        const QString archivo = MostrarDialogo(PeticionAbrir());
        if (archivo.isEmpty())
            return false;
        return AbrirArchivo(archivo.trimmed());
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + Descripcion(e), vb::vbCritical | vb::vbOKOnly, TituloAplicacion);
        return false;
    }
}

bool GuardarVentana(Formulario *ventana, bool comoNuevo)
{
    if (!ventana)
        return false;
    QPointer<Formulario> v(ventana);
    try {
        IVentanaDocumento *doc = Documento(ventana);
        if (!doc)
            throw ErrorEjecucion(kErrorMiembro, QStringLiteral("El objeto no admite esta propiedad o método"));
        const QString tipo = ventana->Tag().trimmed();
        const QString formato = tipo == u"15" ? QStringLiteral("bmp") : QStringLiteral("texto");
        // A chart saved as a bitmap and now showing its table (or the other
        // way round) is not written into the file of the other format.
        const QVariant anterior = ventana->property(kFormatoGuardado);
        const bool otroFormato = anterior.isValid() && anterior.toString() != formato;
        QString destino;
        if (doc->FileName().isEmpty() || comoNuevo || otroFormato) {
            destino = MostrarDialogo(PeticionGuardar(tipo)).trimmed();
            if (destino.isEmpty() || !v)
                return false;
        } else {
            destino = doc->FileName();
        }
        if (!GuardarDatos(ventana, destino) || !v)
            return false;
        doc->setFileState(3);
        doc->setFileName(destino);
        ventana->setProperty(kFormatoGuardado, formato);
        return true;
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + Descripcion(e), vb::vbCritical | vb::vbOKOnly, QStringLiteral("Error"));
        return false;
    }
}

void AbrirArchivoExterno(const QString &ruta)
{
    // A path given from outside may be relative to the folder the program
    // was started in.
    const QString archivo = ruta.isEmpty() ? ruta : QFileInfo(ruta).absoluteFilePath();
    QPointer<Formulario> splash = SplashVisible ? BuscarVentana(QStringLiteral("frmSplash")) : nullptr;
    if (splash)
        splash->hide();
    AbrirArchivo(archivo);
    if (splash && SplashVisible)
        splash->Mostrar();
}

}  // namespace modTesmora
