#pragma once
// The report header: date, company making the study, client and job. A
// technical or economic report asks for it in the modal dialog
// frmEncabezadoInformes until the window the report belongs to holds a
// complete one (a valid date and three non-empty texts). The header lives
// in that window only; nothing is stored in the settings or in a file.
#include <QDate>
#include <QString>

class IVentanaEncabezado;

// True when the window's header was already complete or the user accepted
// the dialog (the window then holds what was accepted); false when the user
// cancelled, the window keeping its header as it was.
bool PedirEncabezado(IVentanaEncabezado *ventana);

// A header text as the header keeps it: without control characters (tabs
// and line breaks stay, as the several-line boxes take them) and without
// blanks, tabs and line breaks at either end.
QString TextoEncabezado(const QString &texto);

// What a several-line box of the header dialog keeps of the text typed or
// pasted into it: no control character (tabs and line breaks stay) and at
// most `maximo` characters as a user sees them (grapheme clusters: an emoji,
// a flag, a letter with its combining accents counts once and is never
// split). `cursor` is a position in `texto`; `cursor` of the result is the
// same place in the kept text, never inside a character.
struct TextoCajaEncabezado {
    QString texto;
    int cursor = 0;
};
TextoCajaEncabezado FiltrarTextoEncabezado(const QString &texto, int cursor, int maximo);

// The first `maximo` characters of a text as a user sees them.
QString PrimerosCaracteres(const QString &texto, int maximo);

// A date typed day first ("dd/mm/yyyy"; "/", "-" or "." between the parts,
// one or two digits for day and month, a two-digit year meaning 1930 to
// 2029), or year first ("yyyy-mm-dd"), whatever the user's regional
// settings; an invalid date for any other text or a day that does not exist.
QDate LeerFechaEncabezado(const QString &texto);
