/*
 * The program's start-up. Main hands a command-line path to a running instance when one exists;
 * otherwise it shows the splash, derives the paths, tests the database, loads options and colours,
 * opens the main window maximised and opens the path. Each injected service is called only when
 * set. ProbarBaseDatos records the identity of the file it tested. BaseDatosPresente reuses that
 * result while the path, size, modification time and metadata-change time are unchanged.
 */
#include "shell/Inicio.h"

#include "platform/ConexionSql.h"
#include "platform/Mensajes.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"
#include "shell/frmSplash.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScreen>

namespace modTesmora {

ServiciosInicio &ServiciosDeInicio()
{
    static ServiciosInicio s;
    return s;
}

namespace {

// The tables the program reads.
const QStringList kTablas = {QStringLiteral("Emisividad"), QStringLiteral("Tubos")};

// The last test of a database file, and what the file looked like then.
struct UltimaPrueba {
    QString archivo;
    // The starting size of -1 never equals a real file's size, so the first check always runs the
    // test.
    qint64 tamano = -1;
    QDateTime modificado;
    QDateTime cambiado;
    bool resultado = false;
};
UltimaPrueba &Ultima()
{
    static UltimaPrueba u;
    return u;
}

bool MismoArchivo(const UltimaPrueba &u, const QFileInfo &info)
{
    return u.archivo == info.absoluteFilePath() && u.tamano == info.size() &&
           u.modificado == info.lastModified() && u.cambiado == info.metadataChangeTime();
}

}  // namespace

bool ProbarBaseDatos(const QString &archivo, QString &descripcion)
{
    bool resultado = false;
    try {
        // Any ErrorEjecucion from opening the connection or from checking the tables leaves
        // resultado false. The test connection is destroyed when the try block ends.
        ConexionSql prueba(archivo);
        ConexionSql::Comprobar(prueba.Base(), kTablas);
        resultado = true;
    } catch (const ErrorEjecucion &e) {
        descripcion = e.Description();
    }
    const QFileInfo info(archivo);
    // Recorded after a failure too, so an unchanged bad file is not tested again on every
    // activation.
    Ultima() = {info.absoluteFilePath(), info.size(), info.lastModified(), info.metadataChangeTime(), resultado};
    return resultado;
}

bool BaseDatosPresente()
{
    const QFileInfo info(ArchivoBaseDatos);
    // A missing file answers false without touching the record.
    if (!info.isFile())
        return false;
    if (MismoArchivo(Ultima(), info))
        return Ultima().resultado;
    QString descripcion;
    return ProbarBaseDatos(ArchivoBaseDatos, descripcion);
}

QString MensajeErrorBaseDatos(const QString &archivo, const QString &descripcion)
{
    const QString crlf = QStringLiteral("\r\n");
    return QStringLiteral("Se ha generado un error al intentar conectarse a la Base de Datos '") + archivo +
           QStringLiteral("':") + crlf + descripcion + crlf + crlf + crlf +
           QStringLiteral("Haga click en Aceptar para seguir con la aplicación. Algunas operaciones serán desactivadas del Programa.") +
           crlf + QStringLiteral("Haga click en Cancelar para salir de la aplicación.") + crlf +
           QStringLiteral("Haga click en Ayuda para obtener más información.");
}

bool Main(const QStringList &argumentos, const QString &carpetaPrograma)
{
    auto &servicios = ServiciosDeInicio();
    // 1. The command line, quotes removed.
    const QString ruta = LimpiarTexto(argumentos.join(u' '), QStringLiteral("\""));
    // 2. A path goes to a running instance when there is one.
    if (!ruta.isEmpty() && servicios.EnviarArchivoInstanciaPrevia && servicios.EnviarArchivoInstanciaPrevia(ruta))
        return false;
    // 3-4. Splash, hourglass.
    QPointer<frmSplash> splash = new frmSplash;
    // The QPointer becomes null if the splash is deleted meanwhile, which is what the later splash
    // checks rely on.
    splash->Mostrar();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the splash paint before the slow steps, while user input stays queued.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // 5-6. Folders.
    DerivarRutas(carpetaPrograma);
    // These follow DerivarRutas because they use the paths it sets.
    setArchivoAyudaAplicacion(ArchivoAyuda);
    setTituloAplicacion(TituloAplicacion);
    if (!QFileInfo::exists(RutaDatosResultados))
        QDir().mkpath(RutaDatosResultados);
    // 7-8. Database test.
    BaseDatosDisponible = true;
    QString descripcion;
    if (!ProbarBaseDatos(ArchivoBaseDatos, descripcion)) {
        BaseDatosDisponible = false;
        // The splash is hidden and the cursor restored so the message box is neither covered nor
        // shown under a wait cursor.
        if (SplashVisible && splash)
            splash->hide();
        QApplication::restoreOverrideCursor();
        const int r = MsgBox(MensajeErrorBaseDatos(ArchivoBaseDatos, descripcion),
                             vb::vbOKCancel | vb::vbInformation | vb::vbSystemModal | vb::vbMsgBoxHelpButton,
                             TituloAplicacion, ArchivoAyuda, 120);
        // Cancel closes the splash and ends start-up. OK goes on with BaseDatosDisponible false
        // and puts the wait cursor and splash back.
        if (r == vb::vbCancel) {
            if (splash)
                splash->DescargarSinPreguntar();
            return false;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (SplashVisible && splash)
            splash->Mostrar();
    }
    // 9-10. Options and colours.
    CargarOpciones();
    LlenarColores();
    // 11. Main window.
    auto *principal = new mdiTesmora;
    // With WA_DeleteOnClose, closing the window destroys it, which fires the destroyed handler
    // below.
    principal->setAttribute(Qt::WA_DeleteOnClose);
    // Recent files are loaded and the instance marked only once the main window exists.
    if (servicios.CargarArchivosRecientes)
        servicios.CargarArchivosRecientes();
    if (servicios.MarcarVentanaAplicacion)
        servicios.MarcarVentanaAplicacion();
    // It opens filling the screen's work area, so the child windows find
    // room at their design sizes.
    if (const QScreen *pantalla = principal->screen())
        principal->setGeometry(pantalla->availableGeometry());
    principal->showMaximized();
    // The services are looked up again when the window is destroyed rather than captured now.
    QObject::connect(principal, &QObject::destroyed, [] {
        if (ServiciosDeInicio().DesmarcarVentanaAplicacion)
            ServiciosDeInicio().DesmarcarVentanaAplicacion();
    });
    // 12. The file of the command line.
    if (!ruta.isEmpty() && servicios.AbrirArchivoExterno)
        servicios.AbrirArchivoExterno(ruta);
    // 13-14.
    if (SplashVisible && splash) {
        // The splash is raised and repainted so it stays on top of the newly shown main window; it
        // is not closed here.
        splash->raise();
        splash->repaint();
    }
    // Balances the cursor set at the start, or the one set again after OK at the database message.
    QApplication::restoreOverrideCursor();
    return true;
}

}  // namespace modTesmora
