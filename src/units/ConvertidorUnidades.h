#pragma once
// What the unit converter windows compute, without any widget: the unit lists
// of a type, the tooltips that name a unit, the simple conversion of a typed
// value, the status hints, and the filter of the boxes that take a number.
#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

// The symbols of a unit type in catalogue order, without the first one equal
// (ignoring case) to `excluir` when that is not empty; at most one entry is
// left out. A type without a unit list ("Personalizar...", or any text that is
// no type) raises ErrorEjecucion 9, as an array without bounds does.
QStringList ListaUnidades(const QString &tipo, const QString &excluir = QString());

// The tooltip of a unit list: the symbol, " ==> " and its long name ("pie ==>
// Pies"); a symbol without a long name gives a text that ends in " ==> ".
QString TextoTooltipUnidad(const QString &simbolo);

// The tooltip of a converted value ("3 pie ==> 36.0 plg"): the value text, a
// blank, the origin unit, " ==> ", the result, a blank and the destination
// unit; the empty text when there is no result.
QString TextoTooltipResultado(const QString &valor, const QString &origen, const QString &resultado,
                              const QString &destino);

// A status hint followed by " (" tooltip ")" when the result's tooltip is not
// empty, so the last conversion stays in sight while another field is used.
QString TextoEstadoConResultado(const QString &indicacion, const QString &tooltipResultado);

// The outcome of converting a typed value between two units.
struct ConversionTexto {
    // The text of the result box: empty when the value is no number, "Error"
    // when the conversion failed, else the result in "0.0#" form (scientific,
    // "1.00E-03", when that form would read as 0 for a value that is not 0).
    QString Texto;
    // The critical message to show ("Error de Conversión de Unidades: " and
    // the error's description); empty when the conversion succeeded.
    QString Mensaje;
    // The converted number itself, which `Texto` rounds; none when nothing
    // was converted.
    std::optional<double> Valor;
};

// Converts the number written in `valor` ("." as decimal separator) from one
// unit into another with the application's unit service; temperatures keep
// the offsets of their scales (100 °C is 212 °F).
ConversionTexto ConvertirValorTexto(const QString &valor, const QString &origen, const QString &destino);
// The same for a number already read.
ConversionTexto ConvertirValor(double valor, const QString &origen, const QString &destino);

// The filter of the boxes that take a number (the value of both converters
// and the exponent of a term): what a character typed into the box does,
// given the box's text and caret before it.
struct TeclaNumerica {
    enum Accion {
        Descartar,  // the character does not reach the box
        Aceptar,    // `Caracter` goes into the box at the caret
        Tabular,    // Enter on a number: the focus moves on as with Tab
    };
    Accion Resultado = Descartar;
    QChar Caracter;              // a typed "," goes in as "."
    bool InsertarCero = false;   // a "0" goes in at the caret first ...
    int CursorTrasCero = 0;      // ... and the caret is put at this position
};

// The box holds `texto` with the selection [inicio, inicio + largo) (the
// caret at `inicio` when nothing is selected); a character typed replaces the
// selection. Digits go in anywhere; a "-" only when the text it leaves holds
// one sign, in front (CajaTexto::AdmiteSigno: typed over a selected "-5" it is
// a new sign); a "." or "," becomes "." and goes in only when the text holds
// no "." yet (a "0" is put before it in an empty box or after a lone "-");
// Backspace goes in; Enter is kept out, but moves the focus on when the text
// is a number; every other character is kept out.
TeclaNumerica FiltrarTeclaNumerica(const QString &texto, int inicio, int largo, QChar tecla);

// The exponent typed for a term of a compound unit: the number value of the
// text ("." as decimal separator), kept in single precision. 0, which a term
// may not have, for an empty text, a lone "-" or a zero ("0.", "-0.00").
// A value beyond the single-precision range raises ErrorEjecucion 6.
float LeerExponente(const QString &texto);
