#include "units/ConversionCompuesta.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

#include <optional>

namespace {

const QString kTemperatura = QStringLiteral("Temperatura");

// The size of one degree of a temperature unit relative to another: a term of
// a compound unit (a conductance "per °F", for instance) is a temperature
// difference, so the offsets of the scales play no part. Degrees Rankine and
// Fahrenheit are 5/9 of a kelvin or a degree Celsius.
double FactorIntervaloTemperatura(const QString &origen, const QString &destino)
{
    // Positions in the catalogue: 1 "°R", 2 "°F", 3 "°C", 4 "K".
    const bool origenChico = Unidades().getIndexUnit(origen) <= 2;
    const bool destinoChico = Unidades().getIndexUnit(destino) <= 2;
    if (origenChico == destinoChico)
        return 1.0;
    return origenChico ? 5.0 / 9.0 : 9.0 / 5.0;
}

bool EsNumerador(const TerminoExpresion &t)
{
    return t.Ubicacion.compare(QStringLiteral("Numerador"), Qt::CaseInsensitive) == 0;
}

}  // namespace

double FactorTermino(const TerminoExpresion &termino)
{
    const classUnidades &unidades = Unidades();
    double f = 0.0;
    if (unidades.ExistUnit(termino.UnidadOrigen, kTemperatura) &&
        unidades.ExistUnit(termino.UnidadDestino, kTemperatura))
        f = FactorIntervaloTemperatura(termino.UnidadOrigen, termino.UnidadDestino);
    else
        f = unidades.Convert(termino.UnidadOrigen, termino.UnidadDestino, 1.0);
    if (termino.Exponente != 1.0f)
        f = rt::Potencia(f, static_cast<double>(termino.Exponente));
    return f;
}

ResultadoConversionCompuesta ConvertirExpresion(const QString &textoValor, const QList<TerminoExpresion> &terminos)
{
    ResultadoConversionCompuesta r;
    if (!rt::EsNumerico(textoValor))
        return r;
    const double valor = rt::Val(textoValor);

    // The first error met; once there is one, the result shows "Error".
    std::optional<ErrorEjecucion> error;
    float factor = 1.0f;
    for (const TerminoExpresion &t : terminos) {
        double f = 0.0;
        if (!error) {
            try {
                f = FactorTermino(t);
            } catch (const ErrorEjecucion &e) {
                error = e;
            }
        }
        // A factor that cannot be computed, or an earlier product or quotient
        // that failed, ends the expression with a message.
        if (error) {
            r.Mensaje = QStringLiteral("Error de Conversión de Unidades: ") + error->Description();
            break;
        }
        try {
            factor = rt::CSng(EsNumerador(t) ? rt::Multiplicar(factor, f) : rt::Dividir(factor, f));
        } catch (const ErrorEjecucion &e) {
            error = e;
        }
    }

    double resultado = 0.0;
    if (!error) {
        try {
            resultado = rt::Multiplicar(static_cast<double>(factor), valor);
        } catch (const ErrorEjecucion &e) {
            error = e;
        }
    }
    r.Texto = TextoResultadoConversion(resultado, error.has_value());
    return r;
}

QString TextoResultadoConversion(double resultado, bool errorRegistrado)
{
    if (errorRegistrado)
        return QStringLiteral("Error");
    const QString texto = rt::Formato(resultado, QStringLiteral("0.0#"));
    if (resultado != 0.0 && rt::Val(texto) == 0.0)
        return rt::Formato(resultado, QStringLiteral("Scientific"));
    return texto;
}
