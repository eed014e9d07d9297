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
}  // namespace modImprimir
