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
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>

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
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly))
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    if (f.write(datos) != datos.size()) {
        f.cancelWriting();
        throw ErrorEjecucion(kErrorES, QStringLiteral("Error de E/S de dispositivo"));
    }
    if (!f.commit())
        throw ErrorEjecucion(kErrorES, QStringLiteral("Error de E/S de dispositivo"));
}

bool AbrirArchivo(const QString &ruta)
{
    Lectura lectura;
    classUnidades &leidos = Unidades();
    leidos.ResetVariables();
    bool resultado = false;
    try {
        std::int16_t tipo = 0;
        const QString texto = DecodificarTextoArchivo(LeerBytesArchivo(ruta));
        LeerLineasProyecto(texto, leidos, tipo, [](const QString &linea) {
            return MsgBox(QStringLiteral("Expresión Desconocida: ") + linea, vb::vbOKCancel | vb::vbExclamation,
                          TituloAplicacion) != vb::vbCancel;
        });
        resultado = ValidarDatosLeidos(tipo);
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
