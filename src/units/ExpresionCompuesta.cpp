/*
 * Builds the text of the compound expression box and the remove dialog's entries from a term list.
 * Each term yields an origin and a destination piece, gathered into numerator and denominator
 * strings. The widest string on each side sets a column width, and Centrar pads the pieces so both
 * sides line up under a monospaced font.
 */
#include "units/ExpresionCompuesta.h"

namespace {

bool EsNumerador(const TerminoExpresion &t)
{
    return t.Ubicacion.compare(QStringLiteral("Numerador"), Qt::CaseInsensitive) == 0;
}

QString Pieza(const QString &unidad, float exponente, const QLocale &locale)
{
    if (exponente == 1.0f)
        return unidad + u' ';
    return u'(' + unidad + QStringLiteral(")^") + TextoExponente(exponente, locale) + u' ';
}

}  // namespace

QString TextoExponente(float exponente, const QLocale &locale)
{
    // A copy of the locale is changed, so the caller's keeps its options; without group separators
    // 1000 is written "1000".
    QLocale l(locale);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString texto = l.toString(static_cast<double>(exponente), 'g', 7);
    // Exponent form in capitals, as numbers are written elsewhere ("1E+08").
    return texto.replace(u'e', u'E');
}

QString Centrar(const QString &texto, int ancho)
{
    // For ancho 10 and a 5-character text, p is 2, giving 9 characters; a text wider than ancho
    // gets no blanks.
    const int p = (ancho - static_cast<int>(texto.size())) / 2;
    const QString blancos(qMax(p, 0), u' ');
    return blancos + texto + blancos;
}

QString TextoExpresion(const QList<TerminoExpresion> &terminos, const QLocale &locale)
{
    if (terminos.isEmpty())
        return QString();
    QString numOrigen, denOrigen, numDestino, denDestino;
    for (const TerminoExpresion &t : terminos) {
        const QString origen = Pieza(t.UnidadOrigen, t.Exponente, locale);
        const QString destino = Pieza(t.UnidadDestino, t.Exponente, locale);
        if (EsNumerador(t)) {
            numOrigen += origen;
            numDestino += destino;
        } else {
            denOrigen += origen;
            denDestino += destino;
        }
    }
    const int anchoOrigen = static_cast<int>(qMax(numOrigen.size(), denOrigen.size()));
    const int anchoDestino = static_cast<int>(qMax(numDestino.size(), denDestino.size()));
    if (denOrigen.isEmpty())
        return Centrar(numOrigen, anchoOrigen) + QStringLiteral(" ==> ") + Centrar(numDestino, anchoDestino);
    // Five blanks are as wide as " ==> ", so the numerator and denominator lines keep the columns
    // of the middle line.
    const QString cinco(5, u' ');
    return Centrar(numOrigen, anchoOrigen) + cinco + Centrar(numDestino, anchoDestino) + QStringLiteral("\r\n") +
           QString(anchoOrigen, u'-') + QStringLiteral(" ==> ") + QString(anchoDestino, u'-') +
           QStringLiteral("\r\n") + Centrar(denOrigen, anchoOrigen) + cinco + Centrar(denDestino, anchoDestino);
}

QStringList EntradasEliminar(const QList<TerminoExpresion> &terminos)
{
    QStringList entradas;
    for (qsizetype i = 0; i < terminos.size(); ++i)
        entradas.append(QString::number(i + 1) + QStringLiteral(". ") + terminos.at(i).UnidadOrigen + QStringLiteral(" a ") +
                        terminos.at(i).UnidadDestino);
    return entradas;
}
