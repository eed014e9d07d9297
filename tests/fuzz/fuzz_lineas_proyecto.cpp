// libFuzzer target: opening a project data file made of arbitrary bytes, the
// way the user opens one.
//
// First the bytes are read and checked as a project file on their own: what
// is read survives being written and read again unchanged; a value that does
// not fit is named by its key; the validation accepts only a known product
// type without errors.
//
// Then the bytes are opened through the program's own file command, with
// every window of the program registered and the main window shown
// (offscreen), the user's answers to the messages and the two options that
// change how an input window fills itself taken from the input. After every
// input: the scratch registry is empty; the opening succeeded exactly when
// one input window opened, of the file's product type and with the file's
// name; when that window has every box filled, what it saves opens again in
// the same kind of window, which saves the same text; and once the windows
// are closed the program's windows are the ones there were before. A violation stops the run (__builtin_trap).
#include "Registro.h"
#include "platform/Formulario.h"
#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/ArchivoProyecto.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Inicio.h"
#include "shell/Interfaces.h"
#include "shell/NuevaVentana.h"
#include "shell/Opciones.h"
#include "shell/ValidacionArchivo.h"
#include "shell/mdiTesmora.h"
#include "units/classUnidades.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The last byte of an input chooses for the user: bit 0 answers the notes
// of the validation checked on its own; bits 1-5 answer the first five
// messages of the opening (OK when clear, Cancel when set), later ones take
// their default button; bit 6 is "ConversionAutomatica", bit 7
// "LeerEmisividadBD".
constexpr int kRespuestasApertura = 5;
constexpr std::uint8_t kBitConversion = 0x40;
constexpr std::uint8_t kBitEmisividad = 0x80;

void Leer(const QString &texto, classUnidades &registro, std::int16_t &tipo, QStringList *invalidas = nullptr)
{
    int desconocidas = 0;
    modTesmora::LeerLineasProyecto(
        texto, registro, tipo,
        [&desconocidas](const QString &linea) {
            if (linea.isEmpty())
                __builtin_trap();  // an empty line is never reported
            // The user may stop the reading at any unknown line.
            return ++desconocidas % 7 != 0;
        },
        invalidas);
}

// What is read, written back as each of the four input windows writes it,
// reads again as the same.
void EscribirYReleer(const QString &texto)
{
    classUnidades registro;
    std::int16_t tipo = 0;
    try {
        Leer(texto, registro, tipo);
    } catch (const ErrorEjecucion &e) {
        // Only a bad unit (1002) or a type beyond 16 bits (6) stop a reading.
        if (e.Number() != 1002 && e.Number() != 6)
            __builtin_trap();
    }
    for (const char *clase : {"1", "5", "9", "12"}) {
        const QString escrito = modTesmora::TextoProyecto(QString::fromLatin1(clase), tipo, registro);
        classUnidades otra;
        std::int16_t otroTipo = 0;
        try {
            Leer(modTesmora::DecodificarTextoArchivo(modTesmora::CodificarTextoArchivo(escrito)), otra, otroTipo);
        } catch (const ErrorEjecucion &) {
            __builtin_trap();  // what the writer writes always reads
        }
        if (otroTipo != tipo || modTesmora::TextoProyecto(QString::fromLatin1(clase), otroTipo, otra) != escrito)
            __builtin_trap();
    }
}

// The reading and the validation on the application's scratch registry, as
// a project file is opened.
void LeerYValidar(const QString &texto, std::uint8_t eleccion)
{
    classUnidades &leidos = Unidades();
    leidos.ResetVariables();
    std::int16_t tipo = 0;
    QStringList invalidas;
    try {
        Leer(texto, leidos, tipo, &invalidas);
    } catch (const ErrorEjecucion &e) {
        if (e.Number() != 1002 && e.Number() != 6)
            __builtin_trap();
        leidos.ResetVariables();
        return;
    }
    for (const QString &clave : invalidas) {
        if (!modTesmora::ClavesValor().contains(clave, Qt::CaseInsensitive))
            __builtin_trap();
        // Each key once: a later line of a key replaces the earlier one.
        qsizetype veces = 0;
        for (const QString &otra : invalidas)
            veces += otra.compare(clave, Qt::CaseInsensitive) == 0;
        if (veces != 1)
            __builtin_trap();
        if (leidos.getValueVariable(clave) != 0)
            __builtin_trap();  // a value that does not fit is read as 0
    }
    // The answer to the notes: OK or Cancel.
    Guion::Limpiar();
    Guion::Responder(eleccion & 1 ? vb::vbOK : vb::vbCancel);
    classUnidades copia;
    copia.setVariables(leidos);
    const modTesmora::RevisionDatosLeidos revision = modTesmora::RevisarDatosLeidos(tipo, copia, invalidas);
    const bool aceptado = modTesmora::ValidarDatosLeidos(tipo, invalidas);
    if (aceptado && (tipo < 1 || tipo > 14 || !revision.errores.isEmpty()))
        __builtin_trap();
    if (aceptado != (revision.tipoValido && revision.errores.isEmpty() &&
                     (revision.notas.isEmpty() || (eleccion & 1))))
        __builtin_trap();
    // Every message shown is one box of the decision at most.
    if (Guion::Mostrados().size() > 1)
        __builtin_trap();
    leidos.ResetVariables();
    if (leidos.Count() != 0)
        __builtin_trap();
}

// The program as it stands after its start, with no window of its own open
// but the main window: a folder of its own with a copy of the materials
// database, settings in a folder of their own, the options read.
struct Programa {
    QTemporaryDir carpeta;
    QPointer<mdiTesmora> principal;
    QString archivo;  // the project file each input is written to
    QString guardado;  // where the window opened from it saves
};
Programa *g_programa = nullptr;

[[noreturn]] void NoSePuedeEmpezar(const QString &motivo)
{
    std::fprintf(stderr, "fuzz_lineas_proyecto: %s\n", qPrintable(motivo));
    std::exit(1);
}

// Settings and the single-instance folder in the program's folder, never
// the user's; before the application exists, which reads them. The folder
// goes at the end of the run.
Programa *Preparar()
{
    static Programa programa;
    Programa *p = &programa;
    if (!p->carpeta.isValid())
        NoSePuedeEmpezar(QStringLiteral("no temporary folder"));
    const QString raiz = p->carpeta.path();
    for (const char *sub : {"config", "runtime", "BD"})
        QDir().mkpath(raiz + u'/' + QLatin1String(sub));
    QFile::setPermissions(raiz + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", (raiz + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", (raiz + QStringLiteral("/runtime")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return p;
}

// What the program does at its start, but the splash and the single-instance
// link: the folders, the database test, the options, the windows registered,
// the main window shown.
void Empezar(Programa *p)
{
    const QString raiz = p->carpeta.path();
    // The materials database of the build, beside this program, copied: the
    // program reads it as it reads its own.
    const QString base = QCoreApplication::applicationDirPath() + QStringLiteral("/BD/Tesmora.db");
    const QString copia = raiz + QStringLiteral("/BD/Tesmora.db");
    if (!QFile::copy(base, copia))
        NoSePuedeEmpezar(QStringLiteral("no materials database at ") + base);
    QFile::setPermissions(copia, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    using namespace modTesmora;
    DerivarRutas(raiz);
    setArchivoAyudaAplicacion(ArchivoAyuda);
    setTituloAplicacion(modTesmora::TituloAplicacion);
    QDir().mkpath(RutaDatosResultados);
    QString descripcion;
    BaseDatosDisponible = ProbarBaseDatos(ArchivoBaseDatos, descripcion);
    if (!BaseDatosDisponible)
        NoSePuedeEmpezar(QStringLiteral("the materials database fails its test: ") + descripcion);
    CargarOpciones();
    LlenarColores();
    RegistrarVentanasDelPrograma();
    Guion::Activar(true);

    p->principal = new mdiTesmora;
    if (ServiciosDeInicio().CargarArchivosRecientes)
        ServiciosDeInicio().CargarArchivosRecientes();
    if (const QScreen *pantalla = p->principal->screen())
        p->principal->setGeometry(pantalla->availableGeometry());
    p->principal->showMaximized();
    QCoreApplication::processEvents();
    p->archivo = QDir(RutaDatosResultados).filePath(QStringLiteral("entrada.tsd"));
    p->guardado = QDir(RutaDatosResultados).filePath(QStringLiteral("guardado.tsd"));
}

QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opens a file by the file command and checks what that left: the scratch
// registry empty, no window closed, and one new window, the input window of
// the file's product type named after the file, exactly when the opening
// succeeded. Returns that window, or none.
Formulario *AbrirYComprobar(const QString &ruta)
{
    const QList<Formulario *> antes = Formulario::Formularios();
    const bool abierto = modTesmora::AbrirArchivo(ruta);
    // Back in the event loop, as after the user's command.
    QCoreApplication::processEvents();
    if (Unidades().Count() != 0)
        __builtin_trap();
    const QList<Formulario *> despues = Formulario::Formularios();
    QList<Formulario *> nuevas;
    for (Formulario *f : despues)
        if (!antes.contains(f))
            nuevas.append(f);
    for (Formulario *f : antes)
        if (!despues.contains(f))
            __builtin_trap();  // an opening closed a window
    if (nuevas.size() != (abierto ? 1 : 0))
        __builtin_trap();
    if (!abierto)
        return nullptr;
    Formulario *ventana = nuevas.first();
    auto *datos = dynamic_cast<IVentanaDatos *>(ventana);
    if (!datos || datos->FileName() != ruta || datos->FileState() != 1 ||
        ventana->objectName() != QLatin1String(modTesmora::ClaseVentanaDatos(datos->TipoAnalisis())))
        __builtin_trap();
    return ventana;
}

// The file opened by the file command; what the window opened saves opens
// again and saves the same; then every window opened is closed.
void AbrirComoElUsuario(const QByteArray &bytes, std::uint8_t eleccion)
{
    Programa &p = *g_programa;
    {
        QFile f(p.archivo);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            NoSePuedeEmpezar(QStringLiteral("cannot write ") + p.archivo);
    }
    modTesmora::ConversionAutomatica = (eleccion & kBitConversion) != 0;
    modTesmora::LeerEmisividadBD = (eleccion & kBitEmisividad) != 0;
    Guion::Limpiar();
    for (int i = 1; i <= kRespuestasApertura; ++i)
        Guion::Responder((eleccion >> i) & 1 ? vb::vbCancel : vb::vbOK);

    QMdiArea *area = p.principal ? p.principal->AreaMdi() : nullptr;
    if (!area)
        __builtin_trap();  // the main window was closed by an opening
    const QList<Formulario *> antes = Formulario::Formularios();
    const qsizetype subventanasAntes = area->subWindowList().size();

    QList<QPointer<Formulario>> abiertas;
    Formulario *ventana = AbrirYComprobar(p.archivo);
    if (ventana)
        abiertas.append(ventana);
    // A window with every box filled can be saved (a finish code that the
    // database does not know leaves its emissivity empty, and the window
    // waits for the user): the user saves it and opens that again,
    // answering OK to every question: the same window, which saves the same
    // text.
    if (ventana && ventana->Tag() != u"0") {
        if (!modTesmora::GuardarDatos(ventana, p.guardado))
            __builtin_trap();
        const QByteArray texto = Contenido(p.guardado);
        Guion::Limpiar();
        for (int i = 0; i < kRespuestasApertura; ++i)
            Guion::Responder(vb::vbOK);
        Formulario *otra = AbrirYComprobar(p.guardado);
        if (!otra || otra->objectName() != ventana->objectName())
            __builtin_trap();
        abiertas.append(otra);
        if (!modTesmora::GuardarDatos(otra, p.guardado) || Contenido(p.guardado) != texto)
            __builtin_trap();
    }
    for (const QPointer<Formulario> &f : abiertas)
        if (f)
            f->DescargarSinPreguntar();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Nothing left behind: neither the windows nor their frames in the MDI area.
    for (const QPointer<Formulario> &f : abiertas)
        if (f)
            __builtin_trap();
    if (Formulario::Formularios() != antes || area->subWindowList().size() != subventanasAntes)
        __builtin_trap();
    if (Unidades().Count() != 0)
        __builtin_trap();
}

}  // namespace

// Memory that the system's font library keeps for itself is not ours to
// free.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    g_programa = Preparar();
    // The application keeps argc and argv for its whole life; libFuzzer's
    // own arguments are not Qt's business.
    static int argc = 1;
    static char nombre[] = "fuzz_lineas_proyecto";
    static char *argv[] = {nombre, nullptr};
    auto *app = new QApplication(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmora"));
    (void)app;
    Empezar(g_programa);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    const QByteArray bytes(reinterpret_cast<const char *>(datos), static_cast<qsizetype>(largo));
    const std::uint8_t eleccion = largo > 0 ? datos[largo - 1] : 0;
    const QString texto = modTesmora::DecodificarTextoArchivo(bytes);
    EscribirYReleer(texto);
    LeerYValidar(texto, eleccion);
    AbrirComoElUsuario(bytes, eleccion);
    return 0;
}
