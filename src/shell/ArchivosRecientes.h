#pragma once
// The recent-files list: the project data files last opened or saved,
// newest first, kept in the settings (section "ArchivosRecientes") and shown
// as items of the main window's File menu.
#include <QString>
#include <QStringList>

namespace modTesmora {

// At most this many files are listed.
inline constexpr int MaximoArchivosRecientes = 5;
// Longest text shown for a file in the menu.
inline constexpr int LargoMaximoRutaMenu = 80;

// The listed paths from the settings, entry 1 first, each trimmed (an entry
// may be empty).
QStringList LeerArchivosRecientes();
// The list after a path was opened or saved: a path already listed (letter
// case ignored) changes places with the first entry; any other becomes the
// first entry, the others moving down, the sixth dropped.
QStringList ListaConArchivo(const QStringList &lista, const QString &ruta);
// The text a path is shown with: a path longer than 80 characters keeps its
// start up to the first folder and its file name, with "..." between
// ("/home/…/a.tsd" style; "//server/…" for network paths), then its last 80
// characters if still too long.
QString RutaAcortada(const QString &ruta);

// Puts a path at the head of the list and rebuilds the menu.
void AgregarArchivoReciente(const QString &ruta);
// Rebuilds the File menu's items from the settings: one item per listed file
// that exists, "&1. path" to "&5. path", each opening its file.
void CargarArchivosRecientes();

}  // namespace modTesmora
