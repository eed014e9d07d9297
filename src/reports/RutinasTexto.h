#pragma once
// Text routines of the page engine: the column widths of a report grid, a
// long text cut at the right margin, and the page number.
#include "platform/AnchoColumnas.h"
#include "reports/GeometriaPagina.h"
#include "reports/LienzoPagina.h"

#include <functional>
#include <vector>

class GridModel;

// The widths of the grid's columns measured on the page (the routine the
// text export uses too, platform/AnchoColumnas.h): each column is as wide
// as its widest measured cell plus `espacio` blanks.
void CalcularAnchoColumnas(const LienzoPagina &destino, std::vector<float> &anchos, const GridModel &grid,
                           std::int16_t &espacio);

// The pieces of one line (no line break in it) that fit in `espacio` mm in
// the destination's font: broken at the last blank that leaves the piece
// within the room (the blanks at the break are dropped), a word wider than
// the room broken where it reaches it, never inside a character as a user
// sees it. Every piece holds at least one character: nothing is lost.
QStringList PartirLinea(const LienzoPagina &destino, QString linea, double espacio);

// Prints `texto` from the current position, each of its lines starting at
// the same x and wrapped at the right margin (`ancho` is the paper width):
// a line too long for the room goes on over as many lines as it needs,
// broken at blanks, a word wider than the room where it reaches the margin,
// so the whole text reaches the page. Nothing is printed when the position
// is already past the margin. Leaves x where it started and y at the top of
// the last printed line.
//
// `siguienteLinea`, when given, is called before every printed line but the
// first, with the position at that line's start: the page layout uses it to
// carry a text longer than the rest of the page on to the next page.
void AjustarTexto(LienzoPagina &destino, const ConfiguracionPagina &c, const QString &texto, double ancho,
                  const std::function<void()> &siguienteLinea = {});

// Prints "Página i de n" in Courier New 8 so that it ends at the right
// margin, on the top line of the footer band (`altoPie` high). The position
// and the font (with its bold and italic) are left as they were.
void ImprimirNumeroPagina(LienzoPagina &destino, const ConfiguracionPagina &c, double altoPie, const QString &texto);
