/*
 * The font overload turns QFontMetricsF::horizontalAdvance into a measuring function and hands it
 * to the general overload, which scans every row of each column and keeps the widest measured
 * cell.
 */
#include "platform/AnchoColumnas.h"

#include "platform/GridModel.h"
#include "runtime/ErrorEjecucion.h"

#include <QFontMetricsF>

void CalcularAnchoColumnas(const MedirTexto &medir, const GridModel &grid, std::vector<float> &anchos,
                           std::int16_t &espacio)
{
    if (espacio < 0)
        espacio = 0;
    const int columnas = grid.Cols();
    anchos.assign(static_cast<std::size_t>(columnas > 0 ? columnas : 0), 0.0f);
    try {
        // The blanks are measured once as one string and added to every column alike; if three
        // blanks measure 12 and a column's widest cell measures 80, that column gets 92.
        const double blancos = medir(QString(espacio, u' '));
        for (int c = 0; c < columnas; ++c) {
            double ancho = 0;
            const std::int64_t datosColumna = grid.ColData(c);
            for (int r = 0; r < grid.Rows(); ++r) {
                // A cell is skipped when its row is merged, or when its row data and its column
                // data are both nonzero; a zero on either side gets it measured.
                if (grid.MergeRow(r) || static_cast<std::int64_t>(grid.RowData(r)) * datosColumna != 0)
                    continue;
                const double w = medir(grid.TextMatrix(r, c));
                if (w > ancho)
                    ancho = w;
            }
            anchos[static_cast<std::size_t>(c)] = static_cast<float>(ancho + blancos);
        }
    } catch (const ErrorEjecucion &) {
    }
}

void CalcularAnchoColumnas(const QFont &fuente, const GridModel &grid, std::vector<float> &anchos,
                           std::int16_t &espacio)
{
    const QFontMetricsF metricas(fuente);
    CalcularAnchoColumnas([&metricas](const QString &t) { return metricas.horizontalAdvance(t); }, grid, anchos, espacio);
}
