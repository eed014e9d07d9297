/*
 * Starts the program: sets up the application and its Qt translation, registers the windows, and
 * runs the event loop once modTesmora::Main accepts the start.
 */
#include "platform/Traduccion.h"
#include "shell/Inicio.h"
#include "Registro.h"

#include <QApplication>
#include <QSessionManager>

#include "shell/mdiTesmora.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tesmora"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.10"));
    CargarTraduccionQt(&app);
    RegistrarVentanasDelPrograma();
    // When the session ends, the main window is flagged as closing with the system and then
    // closed.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, [](QSessionManager &) {
        if (auto *m = mdiTesmora::Instancia()) {
            m->CerrandoSistema = true;
            m->close();
        }
    });
    QStringList argumentos = app.arguments();
    // Drops the program path, so Main gets only the user's arguments.
    argumentos.removeFirst();
    // A false start ends the process with code 0, before the event loop runs.
    if (!modTesmora::Main(argumentos, QApplication::applicationDirPath()))
        return 0;
    return app.exec();
}
