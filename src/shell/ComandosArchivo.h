#pragma once
// File commands of the main window (open, save, save as), the opening of a
// project data file into a new input window, and the saving of any window
// that can be saved: input windows as project data files, results,
// economic, report and chart-table windows as text, charts as bitmaps.
#include <QByteArray>
#include <QString>
#include <functional>

class Formulario;

namespace modTesmora {

// Reads a project data file, checks it and opens a new input window of its
// product type filled with it; the file then heads the recent-files list.
// Every problem is reported to the user. True when a window was opened.
bool AbrirArchivo(const QString &ruta);

// Writes a window to a file according to its kind code. The file is
// replaced only when the whole text was written: a failed save keeps the
// previous file and reports "Se ha producido el siguiente error: ...".
// True when written.
bool GuardarDatos(Formulario *ventana, const QString &ruta);

// Saves a window to the file it came from, or to a file the user chooses
// (always when comoNuevo). On success the window's FileState becomes 3 and
// its FileName the file. True when saved.
bool GuardarVentana(Formulario *ventana, bool comoNuevo);

// Asks for a project data file and opens it. False when cancelled.
bool AbrirArchivoDialogo();

// Opens a file that comes from outside the program's own commands (the
// command line, another start of the program, a drop on the main window).
void AbrirArchivoExterno(const QString &ruta);

// Files from outside are opened one after another: a request that arrives
// while a project data file is being read (its questions may be open) waits
// until that reading has ended. Runs the task now when nothing is read.
void SolicitarApertura(std::function<void()> tarea);
// True while a project data file is being read.
bool LecturaEnCurso();

// Replaces a file with the given bytes, all or nothing: through a temporary
// file beside it where the folder allows one, otherwise (a file that may be
// written in a folder that may not) in place, putting the old bytes back on
// failure. Raises ErrorEjecucion 76 (no such folder), 75 (no access; a
// read-only file is not replaced), 61 (the disk is full) or 57 (the writing
// failed otherwise).
void EscribirArchivo(const QString &ruta, const QByteArray &datos);

// Writes the bytes to a file that did not exist before and returns its path:
// `ruta` when it is free, else the first free name of "name (2).ext", "name
// (3).ext"... in the same folder. No file is ever replaced, and the file
// appears only once every byte is on the disk: a failure leaves nothing
// behind. Raises ErrorEjecucion as EscribirArchivo does.
QString EscribirArchivoNuevo(const QString &ruta, const QByteArray &datos);

// The file dialog of the commands.
struct PeticionDialogo {
    bool guardar = false;
    // Filters as pairs "description|pattern|description|pattern…".
    QString filtro;
    // Extension given to a name typed without one (saving only).
    QString extension;
    // Folder shown first.
    QString carpeta;
};
PeticionDialogo PeticionAbrir();
PeticionDialogo PeticionGuardar(const QString &tipoVentana);
// The filters in the dialog's own form ("description (pattern);;…"); the
// pattern for every file is "*".
QString FiltroDialogo(const QString &filtro);
// Tests answer in place of the dialog: the function gets the request and
// returns the chosen path, or the empty text for Cancel. nullptr restores
// the dialog.
void setDialogoArchivo(std::function<QString(const PeticionDialogo &)> dialogo);

}  // namespace modTesmora
