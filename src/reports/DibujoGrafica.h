#pragma once
// The drawing of a chart against thickness, without widgets.
//
// The chart is laid out in a user scale over the picture: its top-left
// corner is (xA − dx, yMax + dy) and its bottom-right corner (xB + 2·dx,
// yMin − dy), so values grow upwards and thicknesses to the right. The plan
// holds what is drawn in pixels of the picture: the blue curve from point 1
// to the point where it ends, the red design point, the black axes, the
// dashed reference lines at yMin and yMax, five thickness labels, five value
// labels, the title, the thickness-axis label and the value-axis name ("TS"
// or "Qv"). Painting the plan on an image gives the picture that the chart
// window shows, saves as a bitmap and prints.
//
// The picture's Tag is the left margin dx measured in twips (15 to a pixel),
// as a decimal text with "." as separator: the chart page cuts a third of it.
#include "reports/SerieGrafica.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace Grafica {

// A user scale over a picture of AnchoPx × AltoPx pixels.
struct Escala {
    double Left = 0.0;
    double Top = 0.0;
    double Width = 1.0;   // positive: x grows to the right
    double Height = -1.0; // negative: y grows upwards
    double AnchoPx = 1.0;
    double AltoPx = 1.0;

    QPointF APixel(double x, double y) const;
    QPointF AUsuario(const QPointF &pixel) const;
    // A length of pixels across or down, in user units (signed as the scale).
    double AnchoUsuario(double pixeles) const { return pixeles * Width / AnchoPx; }
    double AltoUsuario(double pixeles) const { return pixeles * Height / AltoPx; }
};

struct LineaDibujo {
    QPointF Desde;
    QPointF Hasta;
    QColor Color;
    int Ancho = 1;  // pixels
    bool Discontinua = false;
};

struct PuntoDibujo {
    QPointF Centro;
    QColor Color;
    int Ancho = 1;  // diameter, pixels
};

struct TextoDibujo {
    QString Texto;
    QPointF Esquina;  // top-left, pixels
    bool operator==(const TextoDibujo &) const = default;
};

struct PlanoGrafica {
    Escala escala;
    RangosGrafica Rangos;
    std::vector<LineaDibujo> Lineas;
    std::vector<PuntoDibujo> Puntos;
    std::vector<TextoDibujo> Textos;
    QString Tag;  // left margin in twips
};

inline const QColor ColorCurva = QColor(0, 0, 255);
inline const QColor ColorDiseno = QColor(255, 0, 0);

// The picture's font: Courier New 9.75 pt, bold.
QFont FuenteDibujo();

// Lays the chart of a computed series out on a picture of the given size,
// measuring texts with `medida` (the picture's font).
PlanoGrafica PlanificarGrafica(const SerieGrafica &serie, int tipoGrafica, const QString &titulo,
                               const QString &etiquetaX, const QSize &pixeles, const QFontMetricsF &medida);

// Clears the picture to white and draws the plan in the font.
void PintarGrafica(QPainter &pintor, const PlanoGrafica &plano, const QFont &fuente, const QSize &pixeles);

// Plans and paints on a new white image of the given size; `tag` receives
// the picture's Tag.
QImage DibujarGrafica(const SerieGrafica &serie, int tipoGrafica, const QString &titulo, const QString &etiquetaX,
                      const QSize &pixeles, QString *tag = nullptr, PlanoGrafica *plano = nullptr);

}  // namespace Grafica
