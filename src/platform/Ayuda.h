#pragma once
// The help viewer: shows the program's HTML help pages at a context.
#include <QString>

namespace Ayuda {
// Opens the help file (an HTML page) at the anchor of the context number
// ("#ctx120"); context 0 opens the page at its top. Returns false when the
// file does not exist.
bool Mostrar(const QString &archivo, int contexto);
// The address the viewer opens for a file and a context.
QString Direccion(const QString &archivo, int contexto);
// The last address opened (for tests).
QString UltimaDireccion();
}  // namespace Ayuda
