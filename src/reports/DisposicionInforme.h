#pragma once
// The layout of the report window for its inner size, in twips: the frame
// holding the grid, the grid, its four column widths, the close button, the
// logo, the rule and the maker's strip. A step whose sizes the window cannot
// take (a negative width or height when the window is very small, a column
// the grid does not have) is skipped, and the controls keep the sizes of the
// last layout that took them; later steps read the sizes as they then stand.
#include <array>

namespace DisposicionInforme {

// Room between the controls, twips.
inline constexpr int G = 120;

struct Rectangulo {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool operator==(const Rectangulo &) const = default;
};

// The controls' geometry, in and out. Columns: how many the grid has (2, 3
// or 4) and their widths.
struct Controles {
    Rectangulo fraTabla;
    Rectangulo MSFG;  // inside the frame
    int Columnas = 4;
    std::array<int, 4> AnchoColumna{};
    Rectangulo cmdCancelar;
    Rectangulo picLogo;
    int LineaY = 0;   // Line1.Y1 = Line1.Y2
    int LineaX2 = 0;  // Line1.X2
    Rectangulo picInfoComercial;
};

// Lays the controls out for an inner size SW × SH.
Controles Disponer(int SW, int SH, Controles c);

}  // namespace DisposicionInforme
