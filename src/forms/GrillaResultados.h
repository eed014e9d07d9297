#pragma once
// What every results window (hot and cold, flat and pipe) shares, without
// widgets: the filling of its results grid from a result record, the
// tooltip of the grid, and the layout of the window for a given size.
//
// How a results window describes its grid (Descripcion):
//   - Titulo: the calculation's name on row 1, above the product's name
//     ("Transferencia de Calor para Superficies Planas (Frío)");
//   - Bloques: one orientation text per block of the record (flat: six
//     blocks, three orientations each at the ideal and the practical
//     thickness, 104 × 3; pipe: four blocks, 70 × 3); odd blocks are the
//     ideal thickness, even ones the practical;
//   - Etiquetas and Unidades: the 16 labels and unit texts of an item row
//     (the units of items 1 to 3 come from the calculation's unitTemp);
//   - ItemCodigo: the finish-code item (shown as plain number text, its row
//     carrying its own number as row data); ItemEspesor: the thickness item
//     (row data minus its row number, printed bold); ItemsTresDecimales: the
//     emissivity items, shown "0.0##" (all others "0.0#").
// The grid then has 2 + 17 · blocks rows: row 0 the maker, row 1 the title
// and product, and per block its title row and 16 item rows.
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

class GridModel;

namespace GrillaResultados {

inline constexpr int ItemsPorBloque = 17;  // item 17 of a block is never shown

struct Descripcion {
    QString Titulo;
    std::vector<QString> Bloques;
    std::array<QString, 16> Etiquetas;
    std::array<QString, 16> Unidades;  // entries of items 1 to 3 are not read
    int ItemCodigo = 5;
    int ItemEspesor = 11;
    std::vector<int> ItemsTresDecimales;

    int NumeroBloques() const { return static_cast<int>(Bloques.size()); }
    int Filas() const { return 2 + ItemsPorBloque * NumeroBloques(); }
};

// The row of item i (1 to 16) of block b (1 based), and the title row of block b.
constexpr int FilaItem(int b, int i) { return 2 + ItemsPorBloque * (b - 1) + i; }
constexpr int FilaTituloBloque(int b) { return 2 + ItemsPorBloque * (b - 1); }

// Fills the grid from a result record (valores: item i of block b at index
// 17·(b − 1) + i − 1, in calculation units): sizes, texts, row data,
// merging, colours (the shared colour table), weights, alignments, and the
// title rows 2.5 times their current height (give the grid its font,
// Courier New, first). Items 1 to 3 are temperatures in °F shown in
// unitTemp's units through the shared unit service; a unit it cannot
// convert to raises its ErrorEjecucion and ends the filling with the rows
// filled so far. tipoAnalisis names the product in row 1.
void Llenar(GridModel &MSFG, const Descripcion &descripcion, std::span<const double> valores,
            const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis);

// The tooltip of grid cell (fila, columna): the cell's text when it does not
// fit its column (with four blanks of margin, in the grid's font) and the row
// is not merged; on a finish row (row data not 0, label beginning with
// "Material") the label, ": " and the finish's name; otherwise empty.
QString TooltipCelda(const GridModel &MSFG, int fila, int columna, const QString &MaterialSA);

// Layout of a results window for an inner size W × H (twips): the logo
// centred at the top, the frame with the grid below it, the buttons spread
// along the bottom with equal gaps, the rule and the contact panel at the
// bottom edge.
struct Rectangulo {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct Medidas {
    int LogoTop = 0, LogoWidth = 0, LogoHeight = 0;  // picLogo
    int InfoHeight = 0;                               // picInfoComercial
    int BotonWidth = 0, BotonHeight = 0;              // cmdCancelar (all buttons share its width)
    int Botones = 4;                                  // how many buttons, left to right
};
struct Disposicion {
    Rectangulo fraTabla;
    Rectangulo MSFG;                   // inside the frame
    std::array<int, 3> AnchoColumna{}; // of the grid's three columns
    std::vector<int> LeftBoton;        // left to right, cmdCancelar first
    int TopBotones = 0;
    int LeftLogo = 0;
    int LineaY = 0;   // Line1.Y1 = Y2
    int LineaX2 = 0;  // Line1.X2
    int TopInfo = 0;  // picInfoComercial
    int WidthInfo = 0;
};
Disposicion Disponer(int W, int H, const Medidas &m);

// The widest inner width (twips) a results window opens at: a child window
// of the MDI area of a 1024 × 768 screen, less the main window's borders and
// the child's own frame (4 pixels each side for either).
inline constexpr int AnchoMaximoVentana = (1024 - 2 * 4 - 2 * 4) * 15;

// The inner width (twips, a whole number of pixels) a results window opens
// at: the narrowest, from `anchoDiseno` up, at which column 0 holds every
// label of `etiquetas` with the tooltip's four blanks, measured in the grid's
// font as TooltipCelda measures them, so that no label is cut and none needs
// the tooltip; at most AnchoMaximoVentana.
int AnchoVentana(const GridModel &MSFG, std::span<const QString> etiquetas, int anchoDiseno);

}  // namespace GrillaResultados
