#pragma once
// The frame of every printed or previewed page: the header logo, the
// background over the body, the footer band (small logo, the maker's name in
// bold, its tax number, address and contact line in Arial 8) and a rule
// 1 mm above the footer band.
#include "reports/GeometriaPagina.h"
#include "reports/ImagenesPagina.h"
#include "reports/LienzoPagina.h"

// Width of the frame's lines: 2 pixels of the screen, mm.
inline constexpr double kGrosorMarco = 2 * 25.4 / 96;

// The footer texts.
QString TextoFabricante();
QString TextoContacto();

// Draws the frame on the page of `destino`. (x, y) is the top left corner of
// the area inside the margins and `ancho` its width; the height passed is
// not used: the footer follows the surface's own height. The position is
// left as it was, the font is the report font (name and size) with bold off,
// and the line width is that of the frame.
void DibujarMarcoPagina(LienzoPagina &destino, const ConfiguracionPagina &c, const ImagenesPagina &imagenes, double x,
                        double y, double ancho, double alto);

// How far right of the area's left edge the frame reaches: the header logo
// (centred on the middle between the paper's left edge and the area's right
// end, so it needs an area that ends at least its width from the paper's
// left edge) and the two footer lines. A sheet whose area ends before this
// cannot hold the frame.
double AnchoMarco(const MedidorTexto &medidor, const ImagenesPagina &imagenes, double x);
