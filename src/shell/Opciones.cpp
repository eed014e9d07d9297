#include "shell/Opciones.h"

#include "platform/Configuracion.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"

#include <cmath>

namespace modTesmora {

namespace {
const QString kOpciones = QStringLiteral("Opciones");
const QString kPagina = QStringLiteral("ConfigurarPagina");

double Numero(const QString &seccion, const QString &clave, const QString &predeterminado)
{
    return rt::Val(Configuracion::GetSetting(seccion, clave, predeterminado));
}
void LeerBooleano(const QString &seccion, const QString &clave, const char *pred, bool &destino)
{
    destino = Numero(seccion, clave, QString::fromLatin1(pred)) != 0;
}
void LeerEntero(const QString &seccion, const QString &clave, const char *pred, std::int32_t &destino)
{
    try {
        destino = rt::CLng(Numero(seccion, clave, QString::fromLatin1(pred)));
    } catch (const ErrorEjecucion &) {
        // a number beyond a 32-bit integer leaves the variable as it was
    }
}
void LeerSimple(const QString &seccion, const QString &clave, const char *pred, float &destino)
{
    try {
        destino = rt::CSng(Numero(seccion, clave, QString::fromLatin1(pred)));
    } catch (const ErrorEjecucion &) {
    }
}
QString TextoSimple(float v)
{
    // Up to seven significant digits, "." as the decimal separator.
    return QString::number(static_cast<double>(v), 'g', 7);
}
QString TextoBooleano(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
}  // namespace

void CargarOpciones()
{
    using namespace modImprimir;
    LeerBooleano(kOpciones, QStringLiteral("ConversionAutomatica"), "0", ConversionAutomatica);
    LeerBooleano(kOpciones, QStringLiteral("PreguntarAntesDeCerrarVentana"), "1", PreguntarAntesDeCerrarVentana);
    LeerBooleano(kOpciones, QStringLiteral("LeerEmisividadBD"), "1", LeerEmisividadBD);
    LeerEntero(kPagina, QStringLiteral("Orientacion"), "1", Orientacion);
    LeerEntero(kPagina, QStringLiteral("Justificar"), "2", Alineacion);
    LeerSimple(kPagina, QStringLiteral("Derecho"), "15", MargenDerecho);
    LeerSimple(kPagina, QStringLiteral("Izquierdo"), "15", MargenIzquierdo);
    LeerSimple(kPagina, QStringLiteral("Superior"), "15", MargenSuperior);
    LeerSimple(kPagina, QStringLiteral("Inferior"), "15", MargenInferior);
    LeerEntero(kPagina, QStringLiteral("Tamaño"), "1", TamanoPapel);
    FuenteInforme.Nombre = Configuracion::GetSetting(kPagina, QStringLiteral("Fuente.Nombre"), QStringLiteral("Courier New"));
    LeerBooleano(kPagina, QStringLiteral("Fuente.Negrita"), "0", FuenteInforme.Negrita);
    LeerBooleano(kPagina, QStringLiteral("Fuente.Cursiva"), "0", FuenteInforme.Cursiva);
    LeerSimple(kPagina, QStringLiteral("Fuente.Tamaño"), "10", FuenteInforme.Tamano);
}

void GuardarOpciones()
{
    using namespace modImprimir;
    Configuracion::SaveSetting(kOpciones, QStringLiteral("ConversionAutomatica"), TextoBooleano(ConversionAutomatica));
    Configuracion::SaveSetting(kOpciones, QStringLiteral("PreguntarAntesDeCerrarVentana"),
                               TextoBooleano(PreguntarAntesDeCerrarVentana));
    Configuracion::SaveSetting(kOpciones, QStringLiteral("LeerEmisividadBD"), TextoBooleano(LeerEmisividadBD));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Orientacion"), QString::number(Orientacion));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Justificar"), QString::number(Alineacion));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Derecho"), TextoSimple(MargenDerecho));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Izquierdo"), TextoSimple(MargenIzquierdo));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Superior"), TextoSimple(MargenSuperior));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Inferior"), TextoSimple(MargenInferior));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Tamaño"), QString::number(TamanoPapel));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Fuente.Nombre"), FuenteInforme.Nombre);
    Configuracion::SaveSetting(kPagina, QStringLiteral("Fuente.Negrita"), TextoBooleano(FuenteInforme.Negrita));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Fuente.Cursiva"), TextoBooleano(FuenteInforme.Cursiva));
    Configuracion::SaveSetting(kPagina, QStringLiteral("Fuente.Tamaño"), TextoSimple(FuenteInforme.Tamano));
}

}  // namespace modTesmora
