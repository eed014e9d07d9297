#pragma once
// Application-wide state of the program: folders, database availability,
// options, the colour table, and the page setup of printed reports.
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

namespace modTesmora {

inline const QString TituloAplicacion = QStringLiteral("Tesmora - Cálculo de Aislamiento Óptimo");
inline const QString NombreEmpresa = QStringLiteral("Pelvanor S.A.");

extern QString RutaAplicacion;       // program folder, with a trailing "/"
extern QString RutaBaseDatos;        // RutaAplicacion + "BD/"
extern QString ArchivoBaseDatos;     // RutaBaseDatos + "Tesmora.db"
extern QString RutaAyuda;            // RutaAplicacion + "Ayuda/"
extern QString ArchivoAyuda;         // RutaAyuda + "Tesmora.html"
extern QString RutaDocumentos;       // RutaAplicacion + "Ayuda/PDF/"
extern QString RutaDatosResultados;  // RutaAplicacion + "Datos y Resultados"
extern bool BaseDatosDisponible;
extern bool SplashVisible;

// Options.
extern bool ConversionAutomatica;
extern bool PreguntarAntesDeCerrarVentana;
extern bool LeerEmisividadBD;

// Colour table, indices 1 to 6 (index 0 unused).
extern std::array<QColor, 7> Colores;
void LlenarColores();

// Derives the folders from the program's folder (RutaAplicacion and the rest).
void DerivarRutas(const QString &carpetaPrograma);

}  // namespace modTesmora

// Page setup of printed reports.
namespace modImprimir {
struct DatosFuente {
    QString Nombre;
    float Tamano = 0;  // points
    bool Negrita = false;
    bool Cursiva = false;
};
extern float MargenSuperior, MargenInferior, MargenDerecho, MargenIzquierdo;  // mm
extern std::int32_t Alineacion;   // 0 right, 1 centred, 2 left
extern std::int32_t Orientacion;  // 1 portrait, 2 landscape
extern std::int32_t TamanoPapel;  // 1 letter, 5 legal
extern DatosFuente FuenteInforme;
extern bool ImprimiendoDesdeBarra;

// What the page-setup dialog lets the user choose: margins (mm) and report
// font sizes (points), limits included.
inline constexpr int MargenMinimo = 10, MargenMaximo = 50;
inline constexpr int TamanoFuenteMinimo = 8, TamanoFuenteMaximo = 12;

// What a page setup read from the settings must leave for a usable page.
// A value the dialog cannot give is kept (a 5 mm margin, a 14-point font);
// only one that leaves no page to print on takes its default:
// - a margin that is no finite number or is below 0 mm;
// - margins that leave less text area than the dialog's widest margins
//   (50 mm each) leave, the smallest area the page layout is made for. It
//   is measured on the shortest side of the sheets the page setup offers,
//   216 mm (the width of letter and legal, their height in landscape), so
//   that any paper and orientation chosen later keeps it: left + right leave
//   at least 116 mm of text width (about 54 characters of the 10-point
//   report font); twice the top margin (the break limit lies a top margin
//   above the footer band) + the bottom one leave at least 66 mm, of which
//   the logo, its gap and the footer band take about 30 mm.
// - a report font size below 1 point (a line under 0.4 mm, nothing a reader
//   sees) or above 72 points (the largest size font lists offer; a line
//   about 29 mm high, which the smallest body above still holds once), or
//   no finite number.
inline constexpr double MargenesAnchoMaximo = 2 * MargenMaximo;  // mm: left + right
inline constexpr double MargenesAltoMaximo = 3 * MargenMaximo;   // mm: 2 × top + bottom
inline constexpr double TamanoFuenteMenorUtil = 1;   // points
inline constexpr double TamanoFuenteMayorUtil = 72;  // points
}  // namespace modImprimir
