/*
 * Defines the shared state declared in Estado.h. LlenarColores fills the colour table from the
 * application palette and three fixed colours. DerivarRutas builds every folder and file path from
 * the program folder, so these paths stay empty until it has run.
 */
#include "shell/Estado.h"

#include <QApplication>
#include <QPalette>

namespace modTesmora {

QString RutaAplicacion;
QString RutaBaseDatos;
QString ArchivoBaseDatos;
QString RutaAyuda;
QString ArchivoAyuda;
QString RutaDocumentos;
QString RutaDatosResultados;
bool BaseDatosDisponible = false;
bool SplashVisible = false;
bool ConversionAutomatica = false;
bool PreguntarAntesDeCerrarVentana = false;
bool LeerEmisividadBD = false;
std::array<QColor, 7> Colores;

// Slots 1 to 3 copy the palette in force at the call, so a later palette change shows only after
// another call; slot 0 keeps a default, invalid QColor.
void LlenarColores()
{
    const QPalette p = QApplication::palette();
    Colores[1] = p.color(QPalette::Button);         // button face
    Colores[2] = p.color(QPalette::ToolTipBase);    // tooltip background
    Colores[3] = p.color(QPalette::Base);           // window background
    Colores[4] = QColor(0, 0, 255);                 // pure blue
    Colores[5] = QColor(192, 192, 192);             // light grey
    Colores[6] = QColor(102, 204, 255);             // light sky blue
}

void DerivarRutas(const QString &carpetaPrograma)
{
    RutaAplicacion = carpetaPrograma;
    // The slash is added only when missing, so "/opt/tesmora" and "/opt/tesmora/" both give
    // "/opt/tesmora/BD/Tesmora.db".
    if (!RutaAplicacion.endsWith(u'/'))
        RutaAplicacion += u'/';
    RutaBaseDatos = RutaAplicacion + QStringLiteral("BD/");
    ArchivoBaseDatos = RutaBaseDatos + QStringLiteral("Tesmora.db");
    RutaAyuda = RutaAplicacion + QStringLiteral("Ayuda/");
    ArchivoAyuda = RutaAyuda + QStringLiteral("Tesmora.html");
    RutaDocumentos = RutaAplicacion + QStringLiteral("Ayuda/PDF/");
    // Unlike the other folders, this path has no trailing slash; PeticionGuardar uses it as the
    // save dialog's first folder.
    RutaDatosResultados = RutaAplicacion + QStringLiteral("Datos y Resultados");
}

}  // namespace modTesmora

namespace modImprimir {
float MargenSuperior = 0, MargenInferior = 0, MargenDerecho = 0, MargenIzquierdo = 0;
std::int32_t Alineacion = 0;
std::int32_t Orientacion = 0;
std::int32_t TamanoPapel = 0;
DatosFuente FuenteInforme;
bool ImprimiendoDesdeBarra = false;
}  // namespace modImprimir
