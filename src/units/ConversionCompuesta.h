#pragma once
// Conversion of a value between compound units, such as a heat flux from
// "BTU/h" per "pie²" into "kW" per "m²": the expression is a list of terms,
// each a pair of units of one type with an exponent and a place in the
// numerator or the denominator. The value is multiplied by the factor of
// every numerator term and divided by the factor of every denominator term.
//
// Nothing here touches a widget: the compound converter window keeps the term
// list, calls ConvertirExpresion() with the typed value and shows what it
// returns.
#include <QList>
#include <QString>

struct TerminoExpresion {
    QString TipoUnidad;     // unit type chosen for the term ("Longitud", ...)
    QString UnidadOrigen;   // unit symbol on the origin side
    QString UnidadDestino;  // unit symbol on the destination side
    float Exponente = 1.0f; // power of the term; never 0
    QString Ubicacion;      // "Numerador" or "Denominador" (case ignored;
                            // anything but "Numerador" counts as denominator)
};

// What the converter shows after a conversion.
struct ResultadoConversionCompuesta {
    // The text of the result box: empty when the value is not a number,
    // "Error" when the conversion failed, else the result as
    // TextoResultadoConversion() writes it.
    QString Texto;
    // The text of the critical message box to show once for this conversion
    // ("Error de Conversión de Unidades: " and the error's description);
    // empty when no message is due. A term whose factor cannot be computed
    // gives a message; a failure of the last multiplication or division
    // only shows "Error".
    QString Mensaje;
};

// The conversion factor of one term: one origin unit converted into the
// destination unit, raised to the term's exponent (double precision).
// Temperature units are taken as temperature differences: "°F" to "°C" is
// 5/9, "°C" to "K" and "°F" to "°R" are 1, "K" to "°F" is 9/5, and so on,
// without the offset of the scales. Raises ErrorEjecucion: 1001 for a pair
// that cannot be converted, 6 when the power goes beyond a double.
double FactorTermino(const TerminoExpresion &termino);

// Converts the value written in textoValor ("." as decimal separator) through
// the terms, in their order. The running factor is kept in single precision,
// as the product or quotient of each term is stored. With no term the result
// is the value itself.
ResultadoConversionCompuesta ConvertirExpresion(const QString &textoValor, const QList<TerminoExpresion> &terminos);

// The display text of a converted value: "Error" when an error was recorded;
// else the value with "0.0#", or, when that text reads as 0 for a value that
// is not 0, in scientific form ("1.00E-03"). The decimal separator is ".".
QString TextoResultadoConversion(double resultado, bool errorRegistrado = false);
