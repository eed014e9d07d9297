/*
 * Checks the values read from a project data file against the variables that one product type's
 * input window needs, by running fixed Comprobacion records over the unit registry. Each record
 * names one variable and the texts to use when it is absent, required, without a unit, at or below
 * 0 K, or marked unreadable. Revisar applies one record and appends to the notes and errors of a
 * RevisionDatosLeidos. RevisarDatosLeidos picks and orders the records by type. ValidarDatosLeidos
 * runs them on the shared registry and turns the outcome into one message and a yes or no.
 */
#include "shell/ValidacionArchivo.h"

#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Estado.h"
#include "units/classUnidades.h"

namespace modTesmora {

namespace {

// Every note and error entry ends with this pair, so the message boxes show one entry per line.
const QString kCrLf = QStringLiteral("\r\n");

// The checks of one variable, with their texts; a null text means the check
// does not apply.
struct Comprobacion {
    // Registry key; it is compared case-insensitively with the `invalidas` and `sinValor` lists.
    const char16_t *variable;
    const char16_t *valorAsumido;   // note when the variable is absent
    const char16_t *requerida;      // error when the variable is absent (other checks skipped)
    const char16_t *unidad;         // default unit symbol
    const char16_t *notaUnidad;     // note when the unit is empty, completed with the unit's name and ")."
    const char16_t *errorKelvin;    // error when the unit is K and the value is 0 or less
    const char16_t *emisividad;     // hand-typed finish: the emissivity variable required with code 0
    const char16_t *errorEmisividad;
    // Errors when the file's number does not fit; temperatures use their
    // Kelvin error, which says the same.
    const char16_t *errorValor = nullptr;
    const char16_t *errorValorEmisividad = nullptr;
    // 0 stands for a value left unknown (the wet bulb's empty box), never for
    // 0 K: only a value below it is refused in kelvin.
    bool ceroDesconocido = false;
};

// Temperature records: the value is taken as 0 when absent, the unit becomes °F when missing, and
// a kelvin value of 0 or less is refused.
constexpr Comprobacion kInterior = {u"TemperaturaInterior", u"* La Temperatura Interior. Se asumió 0.", nullptr, u"°F",
                                    u"* La Unidad para la Temperatura Interior. Se asumió °F (",
                                    u"- El Valor de la Temperatura Interior es Inválido.", nullptr, nullptr};
constexpr Comprobacion kSuperficie = {
    u"TemperaturaSuperficieAislamiento",
    u"* La Temperatura de la Superficie del Aislamiento. Se asumió 0.",
    nullptr,
    u"°F",
    u"* La Unidad para la Temperatura de la Superficie del Aislamiento. Se asumió °F (",
    u"- El Valor de la Temperatura de la Superficie del Aislamiento es Inválido.",
    nullptr,
    nullptr};
constexpr Comprobacion kAmbiente = {u"TemperaturaAmbiente", u"* La Temperatura Ambiente. Se asumió 0.", nullptr, u"°F",
                                    u"* La Unidad para la Temperatura Ambiente. Se asumió °F (",
                                    u"- El Valor de la Temperatura Ambiente es Inválido.", nullptr, nullptr};
// The only record with ceroDesconocido: a wet bulb of 0 K passes as unknown, while -1 K is still
// an error.
constexpr Comprobacion kBulboHumedo = {u"TemperaturaBulboHumedo",
                                       u"* La Temperatura del Bulbo Húmedo. Se asumió DESCONOCIDA.",
                                       nullptr,
                                       u"°F",
                                       u"* La Unidad para la Temperatura del Bulbo Húmedo. Se asumió °F (",
                                       u"- El Valor de la Temperatura del Bulbo Húmedo es Inválido.",
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       true};
constexpr Comprobacion kPuntoRocio = {u"TemperaturaPuntoRocio",
                                      u"* La Temperatura del Punto de Rocío. Se asumió 0.",
                                      nullptr,
                                      u"°F",
                                      u"* La Unidad para la Temperatura del Punto de Rocío. Se asumió °F (",
                                      u"- El Valor de la Temperatura del Punto de Rocío es Inválido.",
                                      nullptr,
                                      nullptr};
// It has no unit, so only the absence note and the invalid-number error can apply.
constexpr Comprobacion kHumedad = {u"HumedadRelativa", u"* La Humedad Relativa. Se asumió DESCONOCIDA.",
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   u"- El Valor de la Humedad Relativa es Inválido."};
// Required: when it is absent, only its error is written and none of its other checks run.
constexpr Comprobacion kCoeficiente = {u"CoeficienteTransmisionCalor", nullptr,
                                       u"- No se encontró el Coeficiente de Transmisión de Calor.",
                                       nullptr, nullptr, nullptr, nullptr, nullptr,
                                       u"- El Valor del Coeficiente de Transmisión de Calor es Inválido."};
// Air speed gets mi/h when its unit is missing; with no kelvin text, its invalid number uses
// errorValor.
constexpr Comprobacion kVelocidad = {u"VelocidadAire", u"* La Velocidad del Aire. Se asumió 0.", nullptr, u"mi/h",
                                     u"* La Unidad para la Velocidad del Aire. Se asumió mi/h (", nullptr, nullptr, nullptr,
                                     u"- El Valor de la Velocidad del Aire es Inválido."};
// Pipe diameter is required and gets plg as its default unit. It is checked only for the pipe
// types (8 to 12 and 14).
constexpr Comprobacion kDiametro = {u"DiametroTuberia", nullptr, u"- No se encontró el Diámetro de la tubería a aislar.",
                                    u"plg", u"* La Unidad para el Diámetro de la tubería a aislar. Se asumió plg (",
                                    nullptr, nullptr, nullptr,
                                    u"- El Valor del Diámetro de la tubería a aislar es Inválido."};
// The two finish-code records are the only ones with an emissivity variable, so only they reach
// the emissivity step of Revisar.
constexpr Comprobacion kCodigoAislamiento = {
    u"CodigoMaterialSuperficieAislamiento",
    nullptr,
    u"- No se encontró el Código del Material para la Superficie Exterior del Aistamiento.",
    nullptr,
    nullptr,
    nullptr,
    u"EmisividadSuperficieAislamiento",
    u"- No se encontró la Emisividad del Material para la Superficie Exterior del Aistamiento.",
    u"- El Valor del Código del Material para la Superficie Exterior del Aislamiento es Inválido.",
    u"- El Valor de la Emisividad del Material para la Superficie Exterior del Aislamiento es Inválido."};
constexpr Comprobacion kCodigoDesnuda = {u"CodigoMaterialSuperficieDesnuda",
                                         nullptr,
                                         u"- No se encontró el Código del Material para la Superficie Desnuda.",
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         u"EmisividadSuperficieDesnuda",
                                         u"- No se encontró la Emisividad del Material para la Superficie Desnuda.",
                                         u"- El Valor del Código del Material para la Superficie Desnuda es Inválido.",
                                         u"- El Valor de la Emisividad del Material para la Superficie Desnuda es Inválido."};

// Turns a record's UTF-16 literal into a QString; a null text must never reach it.
QString T(const char16_t *s) { return QString::fromUtf16(s); }

// A failing step of a check is skipped; the next one runs.
template <typename F>
void Paso(F &&f)
{
    // A step that raises ErrorEjecucion leaves what it captured at its starting value: existe
    // stays false and unidad stays empty.
    try {
        f();
    } catch (const ErrorEjecucion &) {
    }
}

bool Contiene(const QStringList &claves, const QString &nombre)
{
    // Key lookups ignore case, matching the case-insensitive keys of the registry.
    return claves.contains(nombre, Qt::CaseInsensitive);
}

// Applies one record in a fixed order: presence, invalid number, unit, then emissivity. Each
// finding is appended with CR LF to the notes or the errors.
void Revisar(const Comprobacion &c, classUnidades &r, const QStringList &invalidas, const QStringList &sinValor,
             RevisionDatosLeidos &rev)
{
    const QString nombre = T(c.variable);
    bool existe = false;
    // A variable held only because the file gave its unit (it is in `sinValor`) counts as absent
    // here. Its value is then assumed or refused like a missing one.
    Paso([&] { existe = r.ExistVariable(nombre) && !Contiene(sinValor, nombre); });
    // A required variable that is absent ends its record here: no unit default is written and no
    // other error is added.
    if (c.requerida && !existe) {
        rev.errores += T(c.requerida) + kCrLf;
        return;
    }
    if (c.valorAsumido && !existe)
        rev.notas += T(c.valorAsumido) + kCrLf;
    // A number of the file that does not fit was read as 0: its value is
    // wrong, not assumed.
    const bool invalida = existe && Contiene(invalidas, nombre);
    // Every record that can reach this line has one of the two texts. Temperatures use
    // errorKelvin, and the others use errorValor.
    if (invalida)
        rev.errores += T(c.errorValor ? c.errorValor : c.errorKelvin) + kCrLf;
    // The unit step runs even when the value is absent. So an absent interior temperature gives
    // both the "Se asumió 0" note and, if its unit is missing too, the unit note.
    if (c.unidad) {
        QString unidad;
        Paso([&] { unidad = r.getUnitVariable(nombre); });
        if (unidad.isEmpty()) {
            Paso([&] {
                // The note is completed with the registry's name for the default symbol and "). ".
                // The default unit is then written into the registry, so the input window receives
                // °F, mi/h or plg.
                rev.notas += T(c.notaUnidad) + r.getNameUnit(T(c.unidad)) + QStringLiteral(").") + kCrLf;
                r.setUnitVariable(nombre, T(c.unidad));
            });
        } else if (c.errorKelvin && !invalida) {
            Paso([&] {
                const double valor = r.getValueVariable(nombre);
                const bool desconocido = c.ceroDesconocido && valor == 0;
                // Example: interior temperature in "k" with value 0 is an error (the unit match
                // ignores case). A wet bulb of exactly 0 K passes, but -3 K does not.
                if (unidad.compare(QStringLiteral("K"), Qt::CaseInsensitive) == 0 && valor <= 0 && !desconocido)
                    rev.errores += T(c.errorKelvin) + kCrLf;
            });
        }
    }
    // Runs only for a finish code that is present. An unreadable emissivity is reported even when
    // the code itself is valid.
    if (c.emisividad && existe) {
        const bool emisividadInvalida = Contiene(invalidas, T(c.emisividad));
        if (emisividadInvalida)
            rev.errores += T(c.errorValorEmisividad) + kCrLf;
        else if (!invalida)
            Paso([&] {
                // Code 0 needs its emissivity in the file. Unlike the main variable, this presence
                // test does not consult `sinValor`.
                if (r.getValueVariable(nombre) == 0 && !r.ExistVariable(T(c.emisividad)))
                    rev.errores += T(c.errorEmisividad) + kCrLf;
            });
    }
}

}  // namespace

RevisionDatosLeidos RevisarDatosLeidos(std::int16_t tipo, classUnidades &registro, const QStringList &invalidas,
                                       const QStringList &sinValor)
{
    RevisionDatosLeidos rev;
    // Types outside 1 to 14 return at once with empty notes and errors, and the caller reports
    // them.
    rev.tipoValido = tipo >= 1 && tipo <= 14;
    if (!rev.tipoValido)
        return rev;
    QList<const Comprobacion *> orden;
    // Types 1 to 12 (heat loss) check the surface temperature. Types 8 to 12 add the pipe diameter
    // and 1 to 7 add the bare-surface code. Example: type 9 runs interior, surface, ambient,
    // speed, diameter, insulation code.
    if (tipo <= 12) {
        orden = {&kInterior, &kSuperficie, &kAmbiente, &kVelocidad};
        if (tipo >= 8)
            orden.append(&kDiametro);
        orden.append(&kCodigoAislamiento);
        if (tipo <= 7)
            orden.append(&kCodigoDesnuda);
    } else {
        // Types 13 and 14 (heat gain) check the psychrometric values and the heat-transfer
        // coefficient instead of the surface temperature. Type 14 adds the diameter and type 13
        // the bare-surface code.
        orden = {&kInterior, &kAmbiente, &kBulboHumedo, &kPuntoRocio, &kHumedad, &kCoeficiente, &kVelocidad};
        if (tipo == 14)
            orden.append(&kDiametro);
        orden.append(&kCodigoAislamiento);
        if (tipo == 13)
            orden.append(&kCodigoDesnuda);
    }
    // The list order sets the order of the lines in both messages.
    for (const Comprobacion *c : orden)
        Revisar(*c, registro, invalidas, sinValor, rev);
    return rev;
}

bool ValidarDatosLeidos(std::int16_t tipo, const QStringList &invalidas, const QStringList &sinValor)
{
    // Runs the checks on the application-wide registry, so the unit defaults written by Revisar
    // stay there for the window that opens next.
    const RevisionDatosLeidos rev = RevisarDatosLeidos(tipo, Unidades(), invalidas, sinValor);
    // Only one message is ever shown: an unknown type comes first, then errors, then notes. Errors
    // therefore hide the notes.
    if (!rev.tipoValido) {
        MsgBox(QStringLiteral("No es posible asociar los datos leidos con alguna ventana de Entrada de Datos.") + kCrLf +
                   QStringLiteral("Haga click en Ayuda para mayor información."),
               vb::vbCritical | vb::vbOKOnly | vb::vbMsgBoxHelpButton, TituloAplicacion, ArchivoAyuda, 118);
        return false;
    }
    if (!rev.errores.isEmpty()) {
        MsgBox(QStringLiteral("Se han encontrado los siguientes errores:") + kCrLf + rev.errores,
               vb::vbCritical | vb::vbOKOnly, TituloAplicacion);
        return false;
    }
    if (!rev.notas.isEmpty()) {
        // With only notes, the user chooses: OK returns true and the window opens, while Cancel
        // returns false.
        return MsgBox(QStringLiteral("Los siguientes valores no se encontraron:") + kCrLf + rev.notas,
                      vb::vbInformation | vb::vbOKCancel, TituloAplicacion) == vb::vbOK;
    }
    return true;
}

}  // namespace modTesmora
