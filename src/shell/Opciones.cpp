#include "shell/Opciones.h"

#include "platform/Configuracion.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <cmath>

namespace modTesmora {

namespace {
const QString kOpciones = QStringLiteral("Opciones");
const QString kPagina = QStringLiteral("ConfigurarPagina");
const QString kFuentePredeterminada = QStringLiteral("Courier New");

double Numero(const QString &seccion, const QString &clave, const QString &predeterminado)
{
    return rt::Val(Configuracion::GetSetting(seccion, clave, predeterminado));
}
void LeerBooleano(const QString &seccion, const QString &clave, const char *pred, bool &destino)
{
    destino = Numero(seccion, clave, QString::fromLatin1(pred)) != 0;
}
void Leer(const QString &seccion, const QString &clave, const char *pred, std::int32_t &destino)
{
    try {
        destino = rt::CLng(Numero(seccion, clave, QString::fromLatin1(pred)));
    } catch (const ErrorEjecucion &) {
        // a number beyond a 32-bit integer leaves the variable as it was
    }
}
void Leer(const QString &seccion, const QString &clave, const char *pred, float &destino)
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

// A page setup value read from the settings must be one the page-setup
// dialog could have given; any other (a settings file edited by hand or
// damaged) falls back to its default, as a missing key does: a huge font
// size or margin would lay a short report out on hundreds of pages.
template <typename T, typename Aceptable>
void LeerPagina(const QString &clave, const char *predeterminado, T &destino, Aceptable aceptable)
{
    Leer(kPagina, clave, predeterminado, destino);
    if (!aceptable(destino))
        destino = static_cast<T>(rt::Val(QString::fromLatin1(predeterminado)));
}

bool Entre(double v, double minimo, double maximo) { return v >= minimo && v <= maximo; }

// A face the font dialog offers: an installed family, or a face that
// fontconfig replaces by an installed one of its own (the report's "Courier
// New" and the program's "Arial" by their metric twins), not by the default
// face it gives any unknown name. Blanks at the ends are kept as stored
// (the face is looked up without them).
bool FuenteElegible(const QString &nombre)
{
    const QString cara = nombre.trimmed();
    if (cara.isEmpty())
        return false;
    for (const QChar c : cara)
        if (!c.isPrint())
            return false;
    if (cara.compare(kFuentePredeterminada, Qt::CaseInsensitive) == 0 ||
        cara.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0 || QFontDatabase::hasFamily(cara))
        return true;
    static const QString desconocida = QFontInfo(QFont(QStringLiteral("Tesmora Sin Fuente"))).family();
    return QFontInfo(QFont(cara)).family() != desconocida;
}

void LeerPagina()
{
    using namespace modImprimir;
    const auto codigo = [](std::int32_t a, std::int32_t b) { return [a, b](std::int32_t v) { return v == a || v == b; }; };
    const auto margen = [](float v) { return Entre(v, MargenMinimo, MargenMaximo); };
    LeerPagina(QStringLiteral("Orientacion"), "1", Orientacion, codigo(1, 2));
    LeerPagina(QStringLiteral("Justificar"), "2", Alineacion, [](std::int32_t v) { return v >= 0 && v <= 2; });
    LeerPagina(QStringLiteral("Derecho"), "15", MargenDerecho, margen);
    LeerPagina(QStringLiteral("Izquierdo"), "15", MargenIzquierdo, margen);
    LeerPagina(QStringLiteral("Superior"), "15", MargenSuperior, margen);
    LeerPagina(QStringLiteral("Inferior"), "15", MargenInferior, margen);
    LeerPagina(QStringLiteral("Tamaño"), "1", TamanoPapel, codigo(1, 5));
    FuenteInforme.Nombre = Configuracion::GetSetting(kPagina, QStringLiteral("Fuente.Nombre"), kFuentePredeterminada);
    if (!FuenteElegible(FuenteInforme.Nombre))
        FuenteInforme.Nombre = kFuentePredeterminada;
    LeerBooleano(kPagina, QStringLiteral("Fuente.Negrita"), "0", FuenteInforme.Negrita);
    LeerBooleano(kPagina, QStringLiteral("Fuente.Cursiva"), "0", FuenteInforme.Cursiva);
    LeerPagina(QStringLiteral("Fuente.Tamaño"), "10", FuenteInforme.Tamano,
               [](float v) { return Entre(v, TamanoFuenteMinimo, TamanoFuenteMaximo); });
}
}  // namespace

void CargarOpciones()
{
    using namespace modImprimir;
    LeerBooleano(kOpciones, QStringLiteral("ConversionAutomatica"), "0", ConversionAutomatica);
    LeerBooleano(kOpciones, QStringLiteral("PreguntarAntesDeCerrarVentana"), "1", PreguntarAntesDeCerrarVentana);
    LeerBooleano(kOpciones, QStringLiteral("LeerEmisividadBD"), "1", LeerEmisividadBD);
    LeerPagina();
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
