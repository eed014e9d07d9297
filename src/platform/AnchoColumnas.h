#pragma once
// Column widths of a grid for text laid out in columns (report pages and
// text exports): each column is as wide as its widest cell text plus a few
// blanks. Merged rows (titles) and the cells that stand for a field of the
// grid's tag text (row data × column data not 0) are not measured.
#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class GridModel;

// Width of a text on the measuring surface, in that surface's units.
using MedirTexto = std::function<double(const QString &texto)>;

// Replaces `anchos` with one width per column of the grid (indices 0 to
// Cols − 1): the largest measured width of the column's measured cells, plus
// the width of `espacio` blanks. A negative `espacio` is made 0 (in the
// caller's variable too). A failure ends the measuring silently, leaving the
// widths reached so far.
void CalcularAnchoColumnas(const MedirTexto &medir, const GridModel &grid, std::vector<float> &anchos,
                           std::int16_t &espacio);

// The same, measured in pixels with the metrics of a font.
void CalcularAnchoColumnas(const QFont &fuente, const GridModel &grid, std::vector<float> &anchos,
                           std::int16_t &espacio);
