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
// The background picture of the MDI area, drawn at the size `tam` (its
// proportions kept, centred in it); by default at the size it was designed at.
QSize TamanoFondoMdi();
QPixmap FondoMdi(const QSize &tam = TamanoFondoMdi());
QIcon IconoAplicacion();
// Toolbar icons by key: "New", "Open", "Save", "Print", "Export", "ViewPreview".
QIcon Icono(const QString &clave);
}  // namespace Imagenes
