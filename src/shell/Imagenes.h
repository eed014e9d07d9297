#pragma once
// The program's pictures, drawn in code: the logo, the MDI background, the
// toolbar icons and the pictures of the splash and about windows.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Imagenes {
QPixmap Logo(int lado = 64);
// The logo as a banner (pixels): the round logo at the left, the maker's name
// and the program's line beside it.
QPixmap LogoAncho(int ancho, int alto);
QPixmap FondoMdi();
QIcon IconoAplicacion();
// Toolbar icons by key: "New", "Open", "Save", "Print", "Export", "ViewPreview".
QIcon Icono(const QString &clave);
}  // namespace Imagenes
