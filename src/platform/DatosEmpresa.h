#pragma once
// The maker's contact lines shown in the windows' contact panels, and the
// size of the small logo those panels show beside them.
#include <QString>

namespace DatosEmpresa {
inline const QString Direccion = QStringLiteral("Calle Ejemplo 123, Ciudad Ejemplo");
inline const QString Telefonos = QStringLiteral("Tel.: (000) 000 0000 - Fax: (000) 000 0001");
inline const QString Web = QStringLiteral("info@example.com - www.example.com");
inline const QString NumeroTributario = QStringLiteral("NIT 000.000.000-0");
// The panels' small logo is the maker's 16 × 16 picture, drawn at that size
// (pixels) whatever the panel's height.
inline constexpr int LadoLogoPanel = 16;
inline const QString Derechos = QStringLiteral("Ciudad Ejemplo, 2026. Todos los derechos reservados.");
}  // namespace DatosEmpresa
