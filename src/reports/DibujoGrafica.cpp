/*
 * Turns a computed series into a chart picture in two stages. PlanificarGrafica maps user-scale
 * coordinates to pixels and records lines, dots and texts in a PlanoGrafica, and PintarGrafica
 * strokes that plan with a QPainter. DibujarGrafica joins the two on a new white RGB32 image and
 * measures texts with the same font and image it paints on, so the planned label positions match
 * the painted text. The plan's Escala is shared by every helper lambda in the planner, so it is
 * filled before any element is added.
 */
#include "reports/DibujoGrafica.h"

#include "platform/Twips.h"
#include "runtime/Aritmetica.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace Grafica {

namespace {

const QString kEtiqueta = QStringLiteral("##0");
const QColor kNegro = QColor(0, 0, 0);
const QColor kBlanco = QColor(255, 255, 255);
// Pen widths, pixels.
constexpr int kAnchoCurva = 2;
constexpr int kAnchoDiseno = 6;
constexpr int kAnchoEjes = 2;
constexpr int kAnchoReferencia = 1;
// Labels along each axis.
constexpr int kEtiquetas = 5;

QString TextoEtiqueta(double v) { return modTesmora::CambiarComaPorPunto(rt::Formato(v, kEtiqueta)); }

}  // namespace

QPointF Escala::APixel(double x, double y) const
{
    // A linear map: with Left 0, Width 10 and AnchoPx 200, x 5 lands on pixel 100; with a negative
    // Height, Top maps to row 0 and Top + Height to row AltoPx.
    return QPointF((x - Left) / Width * AnchoPx, (y - Top) / Height * AltoPx);
}

QPointF Escala::AUsuario(const QPointF &pixel) const
{
    // Undoes APixel for a pixel position.
    return QPointF(Left + pixel.x() / AnchoPx * Width, Top + pixel.y() / AltoPx * Height);
}

QFont FuenteDibujo()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

PlanoGrafica PlanificarGrafica(const SerieGrafica &serie, int tipoGrafica, const QString &titulo,
                               const QString &etiquetaX, const QSize &pixeles, const QFontMetricsF &medida)
{
    PlanoGrafica p;
    const RangosGrafica g = CalcularRangos(serie);
    p.Rangos = g;
    const auto &x = serie.ValoresX;
    const auto &y = serie.ValoresY;

    // The frame: the user scale and the margin in twips.
    Escala &e = p.escala;
    // Clamping to 1 keeps the divisions in APixel and AnchoUsuario away from zero on an empty
    // size.
    e.AnchoPx = std::max(1, pixeles.width());
    e.AltoPx = std::max(1, pixeles.height());
    e.Left = g.xA - g.dx;
    e.Top = g.yMax + g.dy;
    // The right edge is xB + 2·dx, twice the left margin, so the reference lines that end at xB +
    // dx still fit. For xA 0, xB 20 and dx 2: Left −2, Width 26.
    e.Width = (g.xB + 2 * g.dx) - e.Left;
    e.Height = (g.yMin - g.dy) - e.Top;
    // dx as a share of the user width, scaled to the picture's width in twips; fabs keeps it
    // positive whatever the sign of the scale.
    const double margen = std::fabs(PixelesATwips(static_cast<int>(e.AnchoPx)) * g.dx / e.Width);
    p.Tag = modTesmora::CambiarComaPorPunto(rt::TextoGeneral(margen));

    auto linea = [&](double x1, double y1, double x2, double y2, const QColor &color, int ancho, bool discontinua) {
        p.Lineas.push_back(LineaDibujo{e.APixel(x1, y1), e.APixel(x2, y2), color, ancho, discontinua});
    };
    auto texto = [&](const QString &s, double izquierda, double arriba) {
        p.Textos.push_back(TextoDibujo{s, e.APixel(izquierda, arriba)});
    };
    auto ancho = [&](const QString &s) { return std::fabs(e.AnchoUsuario(medida.horizontalAdvance(s))); };
    auto alto = [&](const QString &) { return e.AltoUsuario(medida.height()); };  // negative

    // The curve, from point 1 to the point where it ends.
    const int n = serie.NumeroPuntos;
    // Curve points start at index 1, and index 0 is the design point drawn further down.
    if (n >= 1) {
        p.Puntos.push_back(PuntoDibujo{e.APixel(x[1], y[1]), ColorCurva, kAnchoCurva});
        const int fin = FinCurva(serie, tipoGrafica, g.yMax);
        double ultimoX = x[1];
        double ultimoY = y[1];
        // The first pass draws a zero-length segment at point 1, so PintarGrafica starts the
        // curve's polyline there and each later segment continues it.
        for (int i = 1; i <= fin; ++i) {
            linea(ultimoX, ultimoY, x[i], y[i], ColorCurva, kAnchoCurva, false);
            ultimoX = x[i];
            ultimoY = y[i];
        }
    }

    // The design point and the axes.
    p.Puntos.push_back(PuntoDibujo{e.APixel(x[0], y[0]), ColorDiseno, kAnchoDiseno});
    linea(g.xA, 0, g.xB, 0, kNegro, kAnchoEjes, false);
    // The value axis runs at thickness 0 and reaches half a dy past yMax and yMin.
    linea(0, g.yMax + g.dy / 2, 0, g.yMin - g.dy / 2, kNegro, kAnchoEjes, false);

    // Reference lines at the smallest and the largest value.
    linea(g.xA, g.yMin, g.xB + g.dx, g.yMin, kNegro, kAnchoReferencia, true);
    linea(g.xA, g.yMax, g.xB + g.dx, g.yMax, kNegro, kAnchoReferencia, true);

    // Thickness labels: whole numbers, centred under their thickness.
    const double pasoX = rt::RedondearPar((g.xB - g.xA) / 4);
    for (int k = 1; k <= kEtiquetas; ++k) {
        const double v = g.xA + (k - 1) * pasoX;
        const QString s = TextoEtiqueta(v);
        // The label's top sits at yMin, so it hangs just below the lower reference line.
        texto(s, v - ancho(s) / 2, g.yMin);
    }

    // Value labels: all start where the widest (yMax and a blank) must.
    const double pasoY = rt::RedondearPar((g.yMax - g.yMin) / 4);
    const double sangria = ancho(TextoEtiqueta(g.yMax) + u' ');
    for (int k = 1; k <= kEtiquetas; ++k) {
        // The end labels take yMin and yMax exactly, so rounding the step cannot move them off the
        // reference lines.
        const double v = k == 1 ? g.yMin : k == kEtiquetas ? g.yMax : g.yMin + (k - 1) * pasoY;
        const QString s = TextoEtiqueta(v);
        // The top is half a text height above v, because user y grows upwards, so the label is
        // centred on its value.
        texto(s, g.xA - sangria, v + std::fabs(alto(s)) / 2);
    }

    // Titles.
    texto(titulo, e.Left + (e.Width - ancho(titulo)) / 2, g.yMax + 1.5 * g.dy / 2);
    // alto is negative, so subtracting 1.5 heights raises the thickness-axis label above the
    // picture's bottom edge.
    texto(etiquetaX, e.Left + (e.Width - ancho(etiquetaX)) / 2, e.Top + e.Height - 1.5 * alto(etiquetaX));
    texto(NombreEje(tipoGrafica), g.xA - sangria, g.yMax + g.dy / 2);
    return p;
}

void PintarGrafica(QPainter &pintor, const PlanoGrafica &plano, const QFont &fuente, const QSize &pixeles)
{
    pintor.save();
    pintor.fillRect(QRect(QPoint(0, 0), pixeles), kBlanco);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    // Lines that continue one another with the same pen (the curve) are
    // stroked as one polyline: the same pixels as line by line, at a
    // fraction of the cost.
    QPolygonF tramo;
    // Points at the first line of the current run, whose pen strokes the whole run.
    const LineaDibujo *pluma = nullptr;
    auto trazar = [&] {
        if (tramo.size() >= 2) {
            pintor.setPen(QPen(pluma->Color, pluma->Ancho, pluma->Discontinua ? Qt::DashLine : Qt::SolidLine,
                               Qt::RoundCap, Qt::RoundJoin));
            pintor.drawPolyline(tramo);
        }
        tramo.clear();
    };
    for (const LineaDibujo &l : plano.Lineas) {
        // A line continues the run only if it starts exactly where the last one ended and its
        // colour, width and dash match.
        const bool sigue = pluma && !tramo.isEmpty() && tramo.last() == l.Desde && pluma->Color == l.Color &&
                           pluma->Ancho == l.Ancho && pluma->Discontinua == l.Discontinua;
        if (!sigue) {
            trazar();
            pluma = &l;
            tramo.append(l.Desde);
        }
        tramo.append(l.Hasta);
    }
    trazar();
    for (const PuntoDibujo &pt : plano.Puntos) {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(pt.Color);
        // Widths of 1 or less are drawn as a single pixel with the pen; larger ones as a filled
        // circle of that diameter.
        if (pt.Ancho <= 1) {
            pintor.setPen(pt.Color);
            pintor.drawPoint(pt.Centro);
        } else {
            const double r = pt.Ancho / 2.0;
            pintor.drawEllipse(pt.Centro, r, r);
        }
    }
    pintor.setBrush(Qt::NoBrush);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setFont(fuente);
    pintor.setPen(kNegro);
    const QFontMetricsF medida(fuente, pintor.device());
    for (const TextoDibujo &t : plano.Textos)
        pintor.drawText(t.Esquina + QPointF(0, medida.ascent()), t.Texto);
    pintor.restore();
}

QImage DibujarGrafica(const SerieGrafica &serie, int tipoGrafica, const QString &titulo, const QString &etiquetaX,
                      const QSize &pixeles, QString *tag, PlanoGrafica *plano)
{
    // expandedTo makes the image at least 1 × 1 for an empty size.
    QImage imagen(pixeles.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imagen.fill(kBlanco);
    const QFont fuente = FuenteDibujo();
    // Measuring against the image gives the metrics its painter will use.
    const QFontMetricsF medida(fuente, &imagen);
    PlanoGrafica p = PlanificarGrafica(serie, tipoGrafica, titulo, etiquetaX, imagen.size(), medida);
    QPainter pintor(&imagen);
    PintarGrafica(pintor, p, fuente, imagen.size());
    pintor.end();
    if (tag)
        *tag = p.Tag;
    // The tag has already been copied, so the plan can be moved out.
    if (plano)
        *plano = std::move(p);
    return imagen;
}

}  // namespace Grafica
