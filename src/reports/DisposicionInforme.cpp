#include "reports/DisposicionInforme.h"

#include <cmath>

namespace DisposicionInforme {

namespace {
bool Valido(const Rectangulo &r) { return r.Width >= 0 && r.Height >= 0; }

// Twips are whole numbers: the nearest one, halves to even.
int Redondear(double twips) { return static_cast<int>(std::nearbyint(twips)); }
}  // namespace

Controles Disponer(int SW, int SH, Controles c)
{
    // 1. The frame, under the logo as the last layout left it.
    const int bajoLogo = c.picLogo.Top + c.picLogo.Height;
    const Rectangulo marco{G, bajoLogo + G, SW - 2 * G,
                           SH - 3 * G - c.cmdCancelar.Height - (bajoLogo + c.picInfoComercial.Height)};
    if (Valido(marco))
        c.fraTabla = marco;

    // 2. The grid inside the frame.
    const Rectangulo grid{G, 2 * G, c.fraTabla.Width - 2 * G, c.fraTabla.Height - 3 * G};
    if (Valido(grid))
        c.MSFG = grid;

    // 3. Column widths: 40 % for the labels, 20 % for each other column.
    const double W = c.MSFG.Width - 3 * G;
    const double parte[4] = {0.4, 0.2, 0.2, 0.2};
    for (int i = 0; i < 4 && i < c.Columnas; ++i) {
        const int ancho = Redondear(parte[i] * W);
        if (ancho >= 0)
            c.AnchoColumna[static_cast<size_t>(i)] = ancho;
    }

    // 4. The button, centred under the frame.
    c.cmdCancelar.Left = Redondear((SW - c.cmdCancelar.Width) / 2.0);
    c.cmdCancelar.Top = c.fraTabla.Top + c.fraTabla.Height + G;

    // 5. The logo, centred at the top.
    c.picLogo.Left = Redondear((SW - c.picLogo.Width) / 2.0);
    c.picLogo.Top = G;

    // 6. The rule above the strip, running past the right edge.
    c.LineaY = SH - c.picInfoComercial.Height - 10;
    c.LineaX2 = SW + 200;

    // 7. The strip along the bottom.
    c.picInfoComercial.Top = c.LineaY + 10;
    if (c.LineaX2 >= 0)
        c.picInfoComercial.Width = c.LineaX2;
    return c;
}

}  // namespace DisposicionInforme
