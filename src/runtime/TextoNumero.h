#pragma once
// Numbers as texts, the one place for every rule: reading a number from a
// text, the general number text, the display formats and dates.
#include <QDate>
#include <QLocale>
#include <QString>

namespace rt {

// The number value of a text: the leading number, blanks ignored, "." as the
// only decimal separator, "E" or "D" exponents, "&H" hex and "&O" octal;
// 0 when the text starts with no number ("25,5" gives 25).
double Val(const QString &texto);
// The same, telling whether the number fits: `cabe` becomes false when the
// text starts with a number too large for a double ("1E999", hundreds of
// digits), with an infinity or NaN ("inf", "-Infinity", "nan"), or with a
// "&H"/"&O" integer beyond 64 bits. Such a text gives 0. A number too small
// to be told from 0 fits (it gives 0).
double Val(const QString &texto, bool *cabe);

// True when the whole text (blanks around it allowed) is a number: sign,
// digits with an optional "." and an optional exponent, or "&H"/"&O" forms.
bool EsNumerico(const QString &texto);

// The general number text: up to 15 significant digits, "." as decimal
// separator, exponent form ("1E-05", "1.5E+15") for very small or large values.
QString TextoGeneral(double valor);

// The shortest text that reads back (Val) as exactly this number: every
// digit a double needs, up to 17 ("0.020833333333333332"), "." as decimal
// separator, "E" exponent for very small or large values.
QString TextoExacto(double valor);

// A value formatted with a pattern of digit placeholders: "0.0#", "0.0##",
// "0.0", "##0", "0,000.0#" (grouped; the locale's separators), or
// "Scientific" (mantissa with two decimals, signed exponent of two or more
// digits: "1.00E-03"). Decimal places are rounded half away from zero on the
// value's 15-significant-digit decimal text, so 2.675 gives "2.68".
// Patterns without "," use "." as decimal separator; a grouped pattern uses
// the locale's group and decimal separators.
QString Formato(double valor, const QString &patron, const QLocale &locale = QLocale());

// The text a value box shows for a number: `redondeado`, its display form
// ("0.0#" and the like), when that reads back as the same number to 14
// significant digits; otherwise the general number text, so the box keeps
// the number it was given (0.1016 stays 0.1016, not 0.1; 399.9999999999992,
// the noise of a conversion, shows as 400.0).
QString TextoSinPerdida(double valor, const QString &redondeado);

// A date as "dd/mm/yyyy".
QString FormatoFecha(const QDate &fecha);

// Rounds to a number of decimals, half away from zero on the 15-digit text.
double RedondearDecimales(double valor, int decimales);

}  // namespace rt
