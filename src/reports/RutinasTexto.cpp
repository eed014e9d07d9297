/*
 * Measures and cuts text for the page engine, always in the destination's current font through its
 * TextWidth. PartirLinea takes the longest run of whole characters that fits, backs up to a blank,
 * and repeats on the rest. AjustarTexto prints those pieces one per line from a fixed x.
 * ImprimirNumeroPagina swaps in its own font and position and restores both before it returns.
 */
#include "reports/RutinasTexto.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

void CalcularAnchoColumnas(const LienzoPagina &destino, std::vector<float> &anchos, const GridModel &grid,
                           std::int16_t &espacio)
{
    // The shared routine measures every cell through this lambda, so the widths come out in page
    // millimetres in the current font.
    CalcularAnchoColumnas([&destino](const QString &t) { return destino.TextWidth(t); }, grid, anchos, espacio);
}

namespace {
// Where the characters of a line end, as a user sees them: an accented
// letter, an emoji or a flag made of several code points is one character
// and is never split.
QList<qsizetype> FinesDeCaracter(const QString &linea)
{
    QList<qsizetype> fines;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, linea);
    // Positions after the start are collected, and the loop ends on -1 past the last one, so the
    // list holds each character's end, the last being the line's length.
    while (f.toNextBoundary() > 0)
        fines << f.position();
    return fines;
}

}  // namespace

QStringList PartirLinea(const LienzoPagina &destino, QString linea, double espacio)
{
    QStringList piezas;
    while (!linea.isEmpty()) {
        if (destino.TextWidth(linea) <= espacio) {
            piezas << linea;
            break;
        }
        const QList<qsizetype> fines = FinesDeCaracter(linea);
        qsizetype n = 0;  // the longest beginning that fits, in code units
        for (const qsizetype fin : fines) {
            if (destino.TextWidth(linea.left(fin)) > espacio)
                break;
            n = fin;
        }
        // Backs up to the last blank at or before n, including the one right after the part that
        // fits. Example: for "hola mundo" where "hola mu" fits, n = 7, a blank is found at 4, the
        // piece is "hola" and the rest is "mundo".
        qsizetype corte = n;
        for (qsizetype b = n; b > 0; --b)
            if (linea.at(b) == u' ') {
                corte = b;
                break;
            }
        // No character fits at all: the first character is taken alone, so every round still
        // shortens the line and the loop ends.
        if (corte == 0)
            corte = fines.isEmpty() ? linea.size() : fines.first();
        QString pieza = linea.left(corte);
        while (pieza.size() > 1 && pieza.back() == u' ')
            pieza.chop(1);
        piezas << pieza;
        qsizetype resto = corte;
        while (resto < linea.size() && linea.at(resto) == u' ')
            ++resto;
        linea = linea.mid(resto);
    }
    return piezas;
}

void AjustarTexto(LienzoPagina &destino, const ConfiguracionPagina &c, const QString &texto, double ancho,
                  const std::function<void()> &siguienteLinea)
{
    const double x0 = destino.CurrentX;
    const double espacio = ancho - c.MargenDerecho - x0;
    if (espacio < 0 || texto.isEmpty())
        return;
    QStringList piezas;
    for (const QString &linea : texto.split(QStringLiteral("\r\n")))
        piezas << (linea.isEmpty() ? QStringList{QString()} : PartirLinea(destino, linea, espacio));
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        if (i > 0 && siguienteLinea)
            siguienteLinea();
        destino.Imprimir(piezas.at(i), false);
        if (i + 1 < piezas.size())
            destino.Imprimir(QStringLiteral("\r\n"), false);
        // Each piece starts at x0 again; the break between pieces is printed as its own CR LF.
        destino.CurrentX = x0;
    }
}

void ImprimirNumeroPagina(LienzoPagina &destino, const ConfiguracionPagina &c, double altoPie, const QString &texto)
{
    const FuenteTexto fuente = destino.Fuente;
    const double x0 = destino.CurrentX, y0 = destino.CurrentY;
    destino.Fuente = FuenteTexto{QStringLiteral("Courier New"), 8, false, false, false, false};
    // The width is measured after the font is switched, so the right end falls on the margin in
    // Courier New 8.
    destino.CurrentX = destino.ScaleWidth() - destino.TextWidth(texto) - c.MargenDerecho;
    destino.CurrentY = destino.ScaleHeight() - altoPie - c.MargenInferior;
    destino.Imprimir(texto, true);
    destino.Fuente = fuente;
    destino.CurrentX = x0;
    destino.CurrentY = y0;
}
