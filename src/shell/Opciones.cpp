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
#include <limits>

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
QString TextoSimple(float v)
{
    // Up to seven significant digits, "." as the decimal separator.
    return QString::number(static_cast<double>(v), 'g', 7);
}
QString TextoBooleano(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Page setup codes are read as the page engine reads them (orientation 2
// landscape and any other portrait, paper 1 letter and any other legal), so
// every code is kept; only an alignment the list cannot show (outside 0 to
// 2) takes its default. The numbers keep what they hold unless they leave no
// usable page (the bounds are in Estado.h): a settings file edited by hand
// or damaged must not lay a short report out on hundreds of pages.
constexpr float kMargenPredeterminado = 15;
constexpr float kTamanoFuentePredeterminado = 10;

// A single-precision page setup key; its default when the text names no
// finite single-precision number ("inf", "nan", 1e39, 1e999).
float LeerMedida(const QString &clave, float predeterminado)
{
    bool cabe = true;
    const double v = rt::Val(Configuracion::GetSetting(kPagina, clave, TextoSimple(predeterminado)), &cabe);
    if (!cabe || !std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return predeterminado;
    return static_cast<float>(v);
}

float LeerMargen(const QString &clave)
{
    const float m = LeerMedida(clave, kMargenPredeterminado);
    return m >= 0 ? m : kMargenPredeterminado;
}

// Two margins that together take more than `maximo` of the sheet (the top
// margin counts twice): the one that takes more goes back to the default,
// then the other too if that is not enough.
void AcotarPar(float &a, double vecesA, float &b, double vecesB, double maximo)
{
    const auto ocupan = [&] { return vecesA * a + vecesB * b; };
    if (ocupan() <= maximo)
        return;
    const bool primeroA = vecesA * a >= vecesB * b;
    (primeroA ? a : b) = kMargenPredeterminado;
    if (ocupan() > maximo)
        (primeroA ? b : a) = kMargenPredeterminado;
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
    Leer(kPagina, QStringLiteral("Orientacion"), "1", Orientacion);
    Leer(kPagina, QStringLiteral("Justificar"), "2", Alineacion);
    if (Alineacion < 0 || Alineacion > 2)
        Alineacion = 2;
    MargenDerecho = LeerMargen(QStringLiteral("Derecho"));
    MargenIzquierdo = LeerMargen(QStringLiteral("Izquierdo"));
    MargenSuperior = LeerMargen(QStringLiteral("Superior"));
    MargenInferior = LeerMargen(QStringLiteral("Inferior"));
    AcotarPar(MargenIzquierdo, 1, MargenDerecho, 1, MargenesAnchoMaximo);
    AcotarPar(MargenSuperior, 2, MargenInferior, 1, MargenesAltoMaximo);
    Leer(kPagina, QStringLiteral("Tamaño"), "1", TamanoPapel);
    FuenteInforme.Nombre = Configuracion::GetSetting(kPagina, QStringLiteral("Fuente.Nombre"), kFuentePredeterminada);
    if (!FuenteElegible(FuenteInforme.Nombre))
        FuenteInforme.Nombre = kFuentePredeterminada;
    LeerBooleano(kPagina, QStringLiteral("Fuente.Negrita"), "0", FuenteInforme.Negrita);
    LeerBooleano(kPagina, QStringLiteral("Fuente.Cursiva"), "0", FuenteInforme.Cursiva);
    FuenteInforme.Tamano = LeerMedida(QStringLiteral("Fuente.Tamaño"), kTamanoFuentePredeterminado);
    if (!Entre(FuenteInforme.Tamano, TamanoFuenteMenorUtil, TamanoFuenteMayorUtil))
        FuenteInforme.Tamano = kTamanoFuentePredeterminado;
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
