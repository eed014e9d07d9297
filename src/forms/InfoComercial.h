#pragma once
// The maker's logo and contact panel that the input, results and economic
// windows show: the logo picture picLogo, and picInfoComercial along the
// bottom edge with the maker's 16 × 16 logo (Image1), its name (Label1), postal
// address (Label2) and telephone, fax, e-mail and web line (Label3).
#include "platform/DatosEmpresa.h"
#include <QString>

class QLabel;
class QWidget;

namespace InfoComercial {

inline const QString Nombre = QStringLiteral("PELVANOR S.A");
inline const QString Direccion = DatosEmpresa::Direccion;
inline const QString Contacto = DatosEmpresa::Telefonos + QStringLiteral(" - ") + DatosEmpresa::Web;

// Height of the contact panel, in twips: 600 in the input and economic
// windows, 555 in the results and report windows and the header dialog.
inline constexpr int AltoPanel = 600;
inline constexpr int AltoPanelInformes = 555;

// The logo picture, a square of the given side in twips.
QLabel *CrearLogo(QWidget *padre, int ladoTwips);
// The logo as a banner of the given width and height in twips.
QLabel *CrearLogo(QWidget *padre, int anchoTwips, int altoTwips);
// The contact panel, `altoTwips` high (its width is set by the window's
// layout): the 16 × 16 logo centred on its height, the maker's name in bold
// 8.25-point sans-serif, the two contact lines in 7.5 points.
QWidget *CrearPanel(QWidget *padre, int altoTwips = AltoPanel);

}  // namespace InfoComercial
