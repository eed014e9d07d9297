/*
 * Connects the program shell to its start-up and file-opening services. It registers the about box
 * as a window class, fills the start-up service hooks with the single-instance and recent-file
 * functions, and routes every file the main window is asked to open through SolicitarApertura.
 */
#include "shell/RegistroShell.h"

#include "shell/ArchivosRecientes.h"
#include "shell/ComandosArchivo.h"
#include "shell/Inicio.h"
#include "shell/InstanciaUnica.h"
#include "shell/Ventanas.h"
#include "shell/frmSplash.h"
#include "shell/mdiTesmora.h"

void RegistrarVentanasShell()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmAboutBox"), [] { return new frmAboutBox; });

    // Files from outside: the command line, later starts, drops.
    auto &inicio = modTesmora::ServiciosDeInicio();
    inicio.EnviarArchivoInstanciaPrevia = modTesmora::EnviarArchivoInstanciaPrevia;
    inicio.MarcarVentanaAplicacion = modTesmora::MarcarVentanaAplicacion;
    inicio.DesmarcarVentanaAplicacion = modTesmora::DesmarcarVentanaAplicacion;
    inicio.AbrirArchivoExterno = modTesmora::AbrirArchivoExterno;
    inicio.CargarArchivosRecientes = modTesmora::CargarArchivosRecientes;
    // Dropped files and other open requests from the main window reach AbrirArchivoExterno through
    // SolicitarApertura, not by a direct call.
    mdiTesmora::ServiciosRegistrados().AbrirArchivo = [](const QString &ruta) {
        modTesmora::SolicitarApertura([ruta] { modTesmora::AbrirArchivoExterno(ruta); });
    };
}
