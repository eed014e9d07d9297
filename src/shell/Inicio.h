#pragma once
// Start of the program: the steps from the command line to the main window.
#include <QString>
#include <functional>

class QApplication;

namespace modTesmora {

struct ServiciosInicio {
    // Hands the path to a running instance; true when it was handed over.
    std::function<bool(const QString &)> EnviarArchivoInstanciaPrevia;
    // Starts answering later starts (after the main window exists).
    std::function<void()> MarcarVentanaAplicacion;
    std::function<void()> DesmarcarVentanaAplicacion;
    // Opens a project data file given from outside.
    std::function<void(const QString &)> AbrirArchivoExterno;
    std::function<void()> CargarArchivosRecientes;
};
ServiciosInicio &ServiciosDeInicio();

// Tests the materials database: true when it can be opened, the whole file
// is sound and it holds the tables the program reads (a damaged or empty file
// fails as a missing one). On failure `descripcion` receives the words of the
// database layer or of the check.
bool ProbarBaseDatos(const QString &archivo, QString &descripcion);

// True when the database file ArchivoBaseDatos is there and passed the test
// above; the test runs again only when the file changed since it last ran.
// The input windows ask this on activation.
bool BaseDatosPresente();

// The database failure message.
QString MensajeErrorBaseDatos(const QString &archivo, const QString &descripcion);

// Runs the start-up; returns false when the program is to end at once (the
// path went to another instance, or the user chose Cancel at the database
// message).
bool Main(const QStringList &argumentos, const QString &carpetaPrograma);

}  // namespace modTesmora
