#pragma once
// The layout of the chart window, without widgets: its width from the page
// setup, and where the data table sits in the tab strip's client area.
// Lengths in twips.
#include <cstdint>

namespace DisposicionGrafica {

// The printable width of the configured page: 216 mm, or in landscape
// (orientation 2) 279 mm for letter paper (size 1) and 356 mm for any other,
// less the right and left margins; in twips.
int AnchoVentana(std::int32_t orientacion, std::int32_t tamanoPapel, double margenDerecho, double margenIzquierdo);

struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Rect &) const = default;
};

// The table in the client area: as wide as its two columns and 100 more, and
// as high as all its rows plus one more of the height of row 0. A table
// smaller than the area is centred in a width (height) equal to the area's,
// measured from the window's edge; a larger one takes the area's size; it
// never starts left of (above) the area.
Rect Tabla(const Rect &cliente, int anchoColumnas, int altoFilas, int altoFila0);

}  // namespace DisposicionGrafica
