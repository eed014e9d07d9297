/*
 * Draws the program's pictures with QPainter at the size asked instead of scaling bitmaps. Logo is
 * three nested filled ellipses. LogoAncho puts Logo beside two lines of text. FondoMdi lays out a
 * 480×240 design scaled to fit the size asked, IconoAplicacion gathers Logo at four sizes, and
 * Icono draws 16-pixel toolbar glyphs by key. Each picture starts as a transparent pixmap, so
 * anything left unpainted shows what lies behind it.
 */
#include "shell/Imagenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Imagenes {

QPixmap Logo(int lado)
{
    // A hot pipe wrapped in insulation: a red core, an orange jacket and the
    // grey cladding around it, seen end-on.
    QPixmap px(lado, lado);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline lies wholly inside the picture, so the ring is round at
    // every size (a pen straddling the picture's edge would be cut flat).
    const qreal borde = lado / 32.0;
    // The margin is half the pen width and at least one pixel. At side 64 the pen is 2, the margin
    // 1 and the outer ellipse 62×62.
    const qreal margen = std::max<qreal>(1, borde / 2);
    const QRectF r(margen, margen, lado - 2 * margen, lado - 2 * margen);
    p.setPen(QPen(QColor(60, 60, 60), borde));
    p.setBrush(QColor(180, 185, 190));
    p.drawEllipse(r);
    p.setBrush(QColor(245, 170, 40));
    // Insets of 10% and 30% of the side on every edge. At side 64 the orange jacket is 49.2 wide
    // and the red core 23.6.
    p.drawEllipse(r.adjusted(lado * 0.1, lado * 0.1, -lado * 0.1, -lado * 0.1));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(r.adjusted(lado * 0.3, lado * 0.3, -lado * 0.3, -lado * 0.3));
    return px;
}

QPixmap LogoAncho(int ancho, int alto)
{
    QPixmap px(ancho, alto);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPixmap(0, 0, Logo(alto));
    // The square logo of side alto sits at the left, and the text starts a quarter of alto further
    // right. For 300×80 the text box is x 100 to 300. Its width is clamped at 0 when the banner is
    // narrower.
    const QRect texto(alto + alto / 4, 0, std::max(0, ancho - alto - alto / 4), alto);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(std::max(1, alto * 3 / 8));
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    // The name is bold, 3/8 of alto high and bottom-aligned in the top half. The second line is
    // 1/4 of alto high and starts at alto/2 + alto/16. For alto 80 these are 30 px ending at y 40
    // and 20 px from y 45.
    p.drawText(texto.adjusted(0, 0, 0, -alto / 2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("PELVANOR S.A."));
    f.setBold(false);
    f.setPixelSize(std::max(1, alto / 4));
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    p.drawText(texto.adjusted(0, alto / 2 + alto / 16, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("Cálculo de Aislamiento Óptimo"));
    return px;
}

QSize TamanoFondoMdi() { return QSize(480, 240); }

QPixmap FondoMdi(const QSize &tam)
{
    // Drawn at the size asked, not scaled from a picture: the rings stay round
    // and the letters sharp at any size.
    const QSize diseno = TamanoFondoMdi();
    // Takes the smaller ratio so the whole design fits. For 960×240, f = min(2, 1) = 1 and the
    // origin x is (960 − 480) / 2 = 240.
    const qreal f = std::min(qreal(tam.width()) / diseno.width(), qreal(tam.height()) / diseno.height());
    // expandedTo keeps the pixmap at least 1×1. An empty size gives f ≤ 0, and that transparent
    // pixel is returned.
    QPixmap px(tam.expandedTo(QSize(1, 1)));
    px.fill(Qt::transparent);
    if (f <= 0)
        return px;
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Centred where the size asked is not of the picture's proportions; the
    // logo on whole pixels, so it is copied as drawn.
    const QPointF origen((tam.width() - diseno.width() * f) / 2, (tam.height() - diseno.height() * f) / 2);
    // The logo is drawn before the transform, at a rounded device position from design point (10,
    // 40) and at side 160·f. It is rendered at its own size rather than scaled by the painter.
    p.drawPixmap(QPoint(qRound(origen.x() + 10 * f), qRound(origen.y() + 40 * f)), Logo(std::max(qRound(160 * f), 1)));
    // From here on, coordinates are those of the 480×240 design, and the painter's scale enlarges
    // the text with it.
    p.translate(origen);
    p.scale(f, f);
    QFont fuente(QStringLiteral("Arial"), 40, QFont::Bold);
    p.setFont(fuente);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(190, 60, 290, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TESMORA"));
    fuente.setPointSize(16);
    fuente.setBold(false);
    p.setFont(fuente);
    p.drawText(QRectF(190, 130, 290, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Cálculo de Aislamiento"));
    return px;
}

QIcon IconoAplicacion()
{
    QIcon icono;
    // Several sizes let QIcon choose the nearest for each place it is shown.
    for (int lado : {16, 32, 48, 64})
        icono.addPixmap(Logo(lado));
    return icono;
}

QIcon Icono(const QString &clave)
{
    // An unknown key falls through every branch and yields a blank, transparent 16×16 icon.
    QPixmap px(16, 16);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tinta(40, 40, 40);
    p.setPen(QPen(tinta, 1));
    if (clave == QLatin1String("New")) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}));
    } else if (clave == QLatin1String("Open")) {
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 5, 13, 9);
        p.setBrush(QColor(250, 220, 120));
        p.drawPolygon(QPolygonF({{1, 14}, {4, 8}, {15, 8}, {14, 14}}));
    } else if (clave == QLatin1String("Save")) {
        p.setBrush(QColor(60, 90, 170));
        p.drawRect(1, 1, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(4, 9, 8, 6);
    } else if (clave == QLatin1String("Print")) {
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 8, 5);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 6, 14, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 8, 5);
    } else if (clave == QLatin1String("Export")) {
        p.setBrush(Qt::white);
        p.drawRect(1, 2, 9, 12);
        // The arrow uses a 2-pixel green pen, set after the page outline is drawn in the thin dark
        // pen.
        p.setPen(QPen(QColor(30, 130, 40), 2));
        p.drawLine(7, 8, 15, 8);
        p.drawLine(12, 5, 15, 8);
        p.drawLine(12, 11, 15, 8);
    } else if (clave == QLatin1String("ViewPreview")) {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 10, 13);
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(10, 9), 4, 4);
        p.setPen(QPen(tinta, 2));
        p.drawLine(13, 12, 15, 15);
    }
    return QIcon(px);
}

}  // namespace Imagenes
