/*
 * Works out the print preview's layout from the window's sizes and the page sizes. It places the
 * view between the toolbar and the bars, then the strip of pages with each page's left edge, then
 * the two bar rectangles, and then the bars' ranges, visibility and steps. ValorAcotado moves a
 * bar's value within its range.
 */
#include "reports/DisposicionVista.h"

#include "runtime/Aritmetica.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// To the nearest whole number, halves to even, within a 16-bit bar value.
int Entero16(double x)
{
    const double r = rt::RedondearPar(x);
    // Negative results become 0 and results above 32767 become 32767.
    return static_cast<int>(std::clamp(r, 0.0, 32767.0));
}
}  // namespace

SalidaVista CalcularDisposicionVista(const EntradaVista &e)
{
    SalidaVista s;
    const int n = static_cast<int>(e.paginas.size());
    // The view is inset 1 mm from the toolbar and the bars on every side; e.g. W 200, H 150, T 10,
    // V 5, B 5 gives x 1, y 11, 193 wide, 133 high.
    s.vista = QRectF(1, e.T + 1, e.W - e.V - 2, e.H - e.B - e.T - 2);
    const double anchoInterior = s.vista.width() - 2 * e.borde;
    const double altoInterior = s.vista.height() - 2 * e.borde;
    const QSizeF p1 = e.pagina1;

    // A single page is centred in the view, its left edge never negative; with more pages the
    // strip starts at the view's left.
    if (n == 1)
        s.tira = QRectF(std::max((s.vista.width() - p1.width()) / 2, 0.0), 0, p1.width(), p1.height());
    else
        s.tira = QRectF(0, 0, s.vista.width(), p1.height());

    double S = 0;
    for (int i = 0; i < n; ++i) {
        // Each page starts one mm past the previous page's right edge; e.g. widths 216 and 216
        // give left edges 0 and 217, and S = 434.
        const double izquierda = i == 0 ? 0 : s.izquierdas[i - 1] + e.paginas[i - 1].width() + 1;
        s.izquierdas.append(izquierda);
        S += e.paginas[i].width() + 1;
    }
    s.S = S;
    // The strip is always S wide, so a single page's strip is its width plus 1.
    s.tira.setWidth(S);

    s.hsb = QRectF(0, e.H - e.B, e.W, e.B);
    s.vsb = QRectF(e.W - e.V, e.T, e.V, e.H - e.B - e.T);

    s.vMax = Entero16(std::abs(altoInterior - p1.height()));
    s.hMax = Entero16(std::abs(anchoInterior - S));
    s.hVisible = anchoInterior < S;
    s.vVisible = altoInterior < p1.height();

    // A step that would be 0 is not taken: the bar keeps the one it had.
    const int paso = Entero16(s.hMax / 30.0);
    const int pagina = Entero16(s.hMax / 10.0);
    s.hStep = paso >= 1 ? paso : e.hStep;
    s.hPage = pagina >= 1 ? pagina : e.hPage;
    return s;
}

int ValorAcotado(int valor, int delta, int minimo, int maximo)
{
    // The sum is taken in 64 bits, so it cannot overflow before the range test.
    const long long v = static_cast<long long>(valor) + delta;
    if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return valor;  // beyond a bar's 16-bit range: unchanged
    // Otherwise the result is clamped to minimo..maximo; e.g. 95 + 10 with maximo 100 gives 100.
    return static_cast<int>(std::clamp<long long>(v, minimo, maximo));
}
