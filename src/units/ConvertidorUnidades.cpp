/*
 * Turns the unit catalogue and typed text into what the converter windows show, without touching a
 * widget. Values are parsed with rt::EsNumerico and rt::Val, converted by Unidades().Convert and
 * formatted by TextoResultadoConversion. FiltrarTeclaNumerica judges each typed character from the
 * box's text and selection alone, and the widget side applies its answer.
 */
#include "units/ConvertidorUnidades.h"

#include "platform/CajaTexto.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "units/ConversionCompuesta.h"
#include "units/classUnidades.h"

QStringList ListaUnidades(const QString &tipo, const QString &excluir)
{
    const QStringList unidades = Unidades().getUnits(tipo);
    QStringList lista;
    const qsizetype ultima = LimiteSuperior(unidades);  // error 9 for a type without units
    for (qsizetype i = 0; i <= ultima; ++i)
        lista.append(unidades.at(i));
    if (!excluir.isEmpty()) {
        // Only the first case-insensitive match is removed; a later duplicate stays in the list.
        for (qsizetype i = 0; i < lista.size(); ++i) {
            if (lista.at(i).compare(excluir, Qt::CaseInsensitive) == 0) {
                lista.removeAt(i);
                break;
            }
        }
    }
    return lista;
}

QString TextoTooltipUnidad(const QString &simbolo)
{
    return simbolo + QStringLiteral(" ==> ") + Unidades().getNameUnit(simbolo);
}

QString TextoTooltipResultado(const QString &valor, const QString &origen, const QString &resultado,
                              const QString &destino)
{
    if (resultado.isEmpty())
        return QString();
    return valor + u' ' + origen + QStringLiteral(" ==> ") + resultado + u' ' + destino;
}

QString TextoEstadoConResultado(const QString &indicacion, const QString &tooltipResultado)
{
    if (tooltipResultado.isEmpty())
        return indicacion;
    return indicacion + QStringLiteral(" (") + tooltipResultado + u')';
}

ConversionTexto ConvertirValorTexto(const QString &valor, const QString &origen, const QString &destino)
{
    // A text that is no number gives an empty result: no text, no message and no Valor.
    if (!rt::EsNumerico(valor))
        return {};
    return ConvertirValor(rt::Val(valor), origen, destino);
}

ConversionTexto ConvertirValor(double valor, const QString &origen, const QString &destino)
{
    ConversionTexto r;
    // Convert may raise ErrorEjecucion; then Valor stays empty and the box shows "Error" beside
    // the message.
    try {
        const double convertido = Unidades().Convert(origen, destino, valor);
        r.Texto = TextoResultadoConversion(convertido);
        r.Valor = convertido;
    } catch (const ErrorEjecucion &e) {
        r.Mensaje = QStringLiteral("Error de Conversión de Unidades: ") + e.Description();
        r.Texto = QStringLiteral("Error");
    }
    return r;
}

TeclaNumerica FiltrarTeclaNumerica(const QString &texto, int inicio, int largo, QChar tecla)
{
    TeclaNumerica r;
    const char16_t c = tecla.unicode();
    if (c >= u'0' && c <= u'9') {
        r.Resultado = TeclaNumerica::Aceptar;
        r.Caracter = tecla;
    } else if (c == u'-') {
        // Typed over a selection, the sign replaces it: judged on the text it leaves.
        if (CajaTexto::AdmiteSigno({texto, inicio, largo})) {
            r.Resultado = TeclaNumerica::Aceptar;
            r.Caracter = tecla;
        }
    } else if (c == u'.' || c == u',') {
        // A point typed first gets its leading zero: "0." and "-0.".
        if (texto.isEmpty()) {
            r.InsertarCero = true;
            r.CursorTrasCero = 1;
        } else if (texto == QStringLiteral("-")) {
            r.InsertarCero = true;
            r.CursorTrasCero = 2;
        }
        // Every accepted comma is stored as ".", so checking for "." alone keeps the text to one
        // separator.
        if (!texto.contains(u'.')) {
            r.Resultado = TeclaNumerica::Aceptar;
            r.Caracter = u'.';
        }
    } else if (c == 8) {
        r.Resultado = TeclaNumerica::Aceptar;
        r.Caracter = tecla;
    } else if (c == 13) {
        if (rt::EsNumerico(texto))
            r.Resultado = TeclaNumerica::Tabular;
    }
    return r;
}

// The double from rt::Val is narrowed by rt::CSng, which is where a value beyond the float range
// fails.
float LeerExponente(const QString &texto) { return rt::CSng(rt::Val(texto)); }
