/*
 * Works out the chart window's printable width from the page setup and places the data table
 * inside a client area, all in twips.
 */
#include "reports/DisposicionGrafica.h"

#include "platform/Twips.h"

#include <cmath>

namespace DisposicionGrafica {

namespace {
constexpr double kAnchoCarta = 216;      // mm, portrait width of both papers
constexpr double kLargoCarta = 279;      // mm, letter
constexpr double kLargoOficio = 356;     // mm, legal
constexpr int kOrientacionHorizontal = 2;
constexpr int kPapelCarta = 1;
constexpr int kHolguraTabla = 100;       // twips added to the columns' width
}  // namespace

int AnchoVentana(std::int32_t orientacion, std::int32_t tamanoPapel, double margenDerecho, double margenIzquierdo)
{
    double ancho = kAnchoCarta;
    if (orientacion == kOrientacionHorizontal)
        ancho = tamanoPapel == kPapelCarta ? kLargoCarta : kLargoOficio;
    // The paper width less both margins, converted and rounded to the nearest whole twip.
    return static_cast<int>(std::lround(MilimetrosATwips(ancho - margenDerecho - margenIzquierdo)));
}

Rect Tabla(const Rect &cliente, int anchoColumnas, int altoFilas, int altoFila0)
{
    Rect t;
    t.Left = cliente.Left;
    t.Top = cliente.Top;
    t.Width = anchoColumnas + kHolguraTabla;
    if (t.Width < cliente.Width)
        t.Left = (cliente.Width - t.Width) / 2;
    else
        t.Width = cliente.Width;
    // Whether centred or clipped, the table never starts left of the client area; the same rule
    // applies to the top below.
    if (cliente.Left > t.Left)
        t.Left = cliente.Left;

    t.Height = altoFilas + altoFila0;
    if (t.Height < cliente.Height)
        t.Top = (cliente.Height - t.Height) / 2;
    else
        t.Height = cliente.Height;
    if (cliente.Top > t.Top)
        t.Top = cliente.Top;
    return t;
}

}  // namespace DisposicionGrafica
