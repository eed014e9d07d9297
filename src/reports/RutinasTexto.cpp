#include "reports/RutinasTexto.h"

#include <QRegularExpression>

void CalcularAnchoColumnas(const LienzoPagina &destino, std::vector<float> &anchos, const GridModel &grid,
                           std::int16_t &espacio)
{
    CalcularAnchoColumnas([&destino](const QString &t) { return destino.TextWidth(t); }, grid, anchos, espacio);
}

void AjustarTexto(LienzoPagina &destino, const ConfiguracionPagina &c, const QString &texto, double ancho)
{
    const double x0 = destino.CurrentX;
    const double espacio = ancho - c.MargenDerecho - x0;
    if (espacio < 0 || texto.isEmpty())
        return;
    const QStringList lineas = texto.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        const QString &linea = lineas.at(i);
        // The piece grows while what it holds so far fits: the character that
        // crosses the margin is still printed, the rest of the line is not.
        qsizetype n = 0;
        while (n < linea.size() && destino.TextWidth(linea.left(n)) <= espacio)
            ++n;
        destino.Imprimir(linea.left(n), false);
        if (i + 1 < lineas.size())
            destino.Imprimir(QStringLiteral("\r\n"), false);
        destino.CurrentX = x0;
    }
}

void ImprimirNumeroPagina(LienzoPagina &destino, const ConfiguracionPagina &c, double altoPie, const QString &texto)
{
    const FuenteTexto fuente = destino.Fuente;
    const double x0 = destino.CurrentX, y0 = destino.CurrentY;
    destino.Fuente = FuenteTexto{QStringLiteral("Courier New"), 8, false, false, false, false};
    destino.CurrentX = destino.ScaleWidth() - destino.TextWidth(texto) - c.MargenDerecho;
    destino.CurrentY = destino.ScaleHeight() - altoPie - c.MargenInferior;
    destino.Imprimir(texto, true);
    destino.Fuente = fuente;
    destino.CurrentX = x0;
    destino.CurrentY = y0;
}
