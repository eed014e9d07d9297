/*
 * Draws the frame of a page onto a canvas and measures how much width that frame needs.
 * DibujarMarcoPagina places the header logo, the background, the footer icon, two footer text
 * lines and a rule, then puts the drawing position back where it was. AnchoMarco repeats the
 * footer layout with the same fonts and the same 2 mm gaps, so it can measure the frame without
 * drawing it. The two functions must therefore change together.
 */
#include "reports/MarcoPagina.h"

#include "platform/DatosEmpresa.h"

#include <algorithm>

QString TextoFabricante() { return QStringLiteral("PELVANOR S.A."); }

QString TextoContacto() { return DatosEmpresa::Telefonos + QStringLiteral(" - ") + DatosEmpresa::Web; }

void DibujarMarcoPagina(LienzoPagina &destino, const ConfiguracionPagina &c, const ImagenesPagina &imagenes, double x,
                        double y, double ancho, double /*alto*/)
{
    // The height is worked out from the surface's paper height minus the margins, so the footer
    // sits on the bottom margin whatever height the caller passes.
    const double alto = destino.ScaleHeight() - c.MargenSuperior - c.MargenInferior;
    // For example, paper 279 mm high with margins 20 and 15 gives alto 244, and the footer band
    // then starts at y + 244 - AltoPie.
    const double yPie = y + alto - imagenes.AltoPie;
    // The position is saved here because printing the footer moves it; it is restored at the end.
    const double x0 = destino.CurrentX, y0 = destino.CurrentY;
    destino.DrawWidth = kGrosorMarco;

    // The logo is centred on the middle between the paper's left edge and
    // the right end of the area.
    destino.PaintPicture(imagenes.Logo, QPointF((x + ancho - imagenes.AnchoLogo) / 2, y),
                         QSizeF(imagenes.AnchoLogo, imagenes.AltoLogo));
    // The background spans from x to the right margin, and vertically from below the header logo
    // to the top of the footer band.
    destino.PaintPicture(imagenes.Fondo, QPointF(x, y + imagenes.AltoLogo),
                         QSizeF(destino.ScaleWidth() - c.MargenDerecho - x, alto - imagenes.AltoLogo - imagenes.AltoPie));

    // The caller's style flags are kept so they survive; only the name and size are then taken
    // from the report font, with bold forced off.
    const FuenteTexto fuente = destino.Fuente;
    destino.Fuente.Nombre = QStringLiteral("Arial");
    destino.Fuente.Tamano = 8;
    destino.PaintPicture(imagenes.Icono, QPointF(x, yPie), QSizeF(imagenes.AnchoIcono, imagenes.AltoIcono));

    // The first footer line starts 2 mm to the right of the icon.
    destino.CurrentX = imagenes.AnchoIcono + x + 2;
    destino.CurrentY = yPie;
    destino.Fuente.Negrita = true;
    destino.Imprimir(TextoFabricante(), false);
    destino.Fuente.Negrita = false;
    destino.CurrentX += 2;
    destino.Imprimir(DatosEmpresa::NumeroTributario, false);
    destino.CurrentX += 2;
    destino.Imprimir(DatosEmpresa::Direccion, true);
    // The contact line starts at the area's left edge rather than after the icon, half a
    // millimetre below the end of the first line.
    destino.CurrentX = x;
    destino.CurrentY += 0.5;
    destino.Imprimir(TextoContacto(), true);

    destino.Fuente = fuente;
    destino.Fuente.Nombre = c.Fuente.Nombre;
    destino.Fuente.Tamano = c.Fuente.Tamano;
    destino.Fuente.Negrita = false;

    // The rule is drawn with the kGrosorMarco width set above.
    destino.Linea(QPointF(x, yPie - 1), QPointF(destino.ScaleWidth() - c.MargenDerecho, yPie - 1), Qt::black);
    destino.CurrentX = x0;
    destino.CurrentY = y0;
}

double AnchoMarco(const MedidorTexto &medidor, const ImagenesPagina &imagenes, double x)
{
    const FuenteTexto pie{QStringLiteral("Arial"), 8, false, false, false, false};
    FuenteTexto negrita = pie;
    negrita.Negrita = true;
    // As DibujarMarcoPagina writes them.
    const double primera = imagenes.AnchoIcono + 2 + medidor.Ancho(negrita, TextoFabricante()) + 2 +
                           medidor.Ancho(pie, DatosEmpresa::NumeroTributario) + 2 +
                           medidor.Ancho(pie, DatosEmpresa::Direccion);
    const double segunda = medidor.Ancho(pie, TextoContacto());
    // A logo centred as DibujarMarcoPagina places it stays inside the area only if ancho ≥
    // AnchoLogo - x; for example, AnchoLogo 60 and x 20 need at least 40.
    return std::max({imagenes.AnchoLogo - x, primera, segunda});
}
