#pragma once
// How the compound converter shows its expression and lists its terms,
// without any widget. The expression box uses a monospaced font, so the
// origin and destination units line up as columns: one line "origin ==>
// destination" while every term is in the numerator, else a fraction of
// three lines with a rule of dashes in the middle.
#include "units/ConversionCompuesta.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// An exponent as written in the expression: up to 7 significant digits, no
// trailing zeros, the locale's decimal separator ("2", "0.5" or "0,5").
QString TextoExponente(float exponente, const QLocale &locale = QLocale());

// A text centred in a column: (ancho − length) ÷ 2 blanks, truncated, on each
// side, so the result is one character short when the difference is odd.
QString Centrar(const QString &texto, int ancho);

// The text of the expression box for the terms, in their order: empty with no
// term; lines are separated by CR LF, with no line end after the last.
// A unit with exponent 1 is written "u "; any other exponent "(u)^e ".
QString TextoExpresion(const QList<TerminoExpresion> &terminos, const QLocale &locale = QLocale());

// The entries of the list of the remove dialog, one per term: its number
// from 1, ". ", the origin unit, " a " and the destination unit ("2. m a pie").
QStringList EntradasEliminar(const QList<TerminoExpresion> &terminos);
