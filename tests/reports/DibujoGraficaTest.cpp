// The drawing of a chart: the plan's scale, labels and titles, and the
// painted image (curve colour, design point, labels), without pixel goldens.
#include "reports/DibujoGrafica.h"

#include "reports/DisposicionGrafica.h"

#include <QFontMetricsF>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace Grafica;

namespace {

// Surface temperature from 80 to 150 °F; thickness 3 at the design point
// (150 °F); the curve ends at the first thickness 0 (point 7).
SerieGrafica SerieTemperatura()
{
    SerieGrafica s;
    s.ValoresX = {3, 10, 6, 4, 2, 1, 0.5, 0, 0};
    s.ValoresY = {150, 80, 90, 100, 110, 120, 130, 140, 150};
    s.NumeroPuntos = 8;
    return s;
}

int Pixeles(const QImage &imagen, const QRect &zona, QRgb color)
{
    int n = 0;
    const QRect r = zona.intersected(imagen.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((imagen.pixel(x, y) & 0xffffff) == (color & 0xffffff))
                ++n;
    return n;
}

int NoBlancos(const QImage &imagen, const QRect &zona)
{
    return zona.intersected(imagen.rect()).width() * zona.intersected(imagen.rect()).height() -
           Pixeles(imagen, zona, qRgb(255, 255, 255));
}

const TextoDibujo *Texto(const PlanoGrafica &p, const QString &t)
{
    for (const TextoDibujo &d : p.Textos)
        if (d.Texto == t)
            return &d;
    return nullptr;
}

}  // namespace

TEST(DibujoGrafica, EscalaEtiquetasYTitulos)
{
    const QSize tamano(600, 400);
    PlanoGrafica p;
    QString tag;
    const QImage imagen = DibujarGrafica(SerieTemperatura(), TemperaturaSuperficie, Titulo(1, 1), EtiquetaX(1),
                                         tamano, &tag, &p);
    // xA 0 (point N), xB 3 (point k = 0), dx 0.3; yMin 80, yMax 150, dy 7.
    EXPECT_NEAR(p.escala.Left, -0.3, 1e-12);
    EXPECT_NEAR(p.escala.Top, 157, 1e-12);
    EXPECT_NEAR(p.escala.Width, 3.9, 1e-12);
    EXPECT_NEAR(p.escala.Height, -84, 1e-12);
    // The left margin: 600 px = 9000 twips across 3.9, of which 0.3.
    EXPECT_EQ(tag, QStringLiteral("692.307692307692"));

    // Thickness labels every Round(3/4) = 1, value labels every Round(70/4) = 18
    // (halves to even), the last one at yMax.
    for (const char *s : {"0", "1", "2", "3", "4", "80", "98", "116", "134", "150", "TS"})
        EXPECT_TRUE(Texto(p, QString::fromLatin1(s))) << s;
    // The value labels (and the axis name) start at one left edge.
    const double izquierda = Texto(p, QStringLiteral("98"))->Esquina.x();
    for (const char *s : {"80", "116", "134", "150", "TS"})
        EXPECT_DOUBLE_EQ(Texto(p, QString::fromLatin1(s))->Esquina.x(), izquierda) << s;
    // Thickness labels hang from yMin.
    const double yMin = p.escala.APixel(0, 80).y();
    EXPECT_DOUBLE_EQ(Texto(p, QStringLiteral("2"))->Esquina.y(), yMin);

    // The title is centred across the picture near its top; the axis label
    // near its bottom.
    const TextoDibujo *titulo = Texto(p, QStringLiteral("Temperatura Superficie (°F) vs Espesor (plg)"));
    const TextoDibujo *eje = Texto(p, QStringLiteral("Espesor (plg)"));
    ASSERT_TRUE(titulo && eje);
    EXPECT_LT(titulo->Esquina.y(), p.escala.APixel(0, 150).y());
    EXPECT_GT(eje->Esquina.y(), yMin);
    EXPECT_LT(eje->Esquina.y(), tamano.height());
    const QFontMetricsF medida(FuenteDibujo(), &imagen);
    EXPECT_NEAR(titulo->Esquina.x() + medida.horizontalAdvance(titulo->Texto) / 2, 300, 1);
    EXPECT_NEAR(eje->Esquina.x() + medida.horizontalAdvance(eje->Texto) / 2, 300, 1);

    // The curve: from point 1 to point 7 (the first thickness 0), blue.
    int azules = 0;
    for (const LineaDibujo &l : p.Lineas)
        if (l.Color == ColorCurva)
            ++azules;
    EXPECT_EQ(azules, 7);
    EXPECT_GT(Pixeles(imagen, imagen.rect(), qRgb(0, 0, 255)), 100);

    // The design point: a red dot at (3, 150).
    const QPoint diseno = p.escala.APixel(3, 150).toPoint();
    EXPECT_GT(Pixeles(imagen, QRect(diseno - QPoint(4, 4), QSize(9, 9)), qRgb(255, 0, 0)), 10);
    EXPECT_EQ(Pixeles(imagen, imagen.rect(), qRgb(255, 0, 0)),
              Pixeles(imagen, QRect(diseno - QPoint(4, 4), QSize(9, 9)), qRgb(255, 0, 0)));

    // Labels are drawn where the plan puts them.
    for (const char *s : {"150", "3", "80"}) {
        const QPoint esquina = Texto(p, QString::fromLatin1(s))->Esquina.toPoint();
        EXPECT_GT(NoBlancos(imagen, QRect(esquina, QSize(20, 14))), 5) << s;
    }
}

TEST(DibujoGrafica, ElMargenSeEscribeConPuntoEnCualquierConfiguracionRegional)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    QString tag;
    DibujarGrafica(SerieTemperatura(), TemperaturaSuperficie, Titulo(1, 1), EtiquetaX(1), QSize(600, 400), &tag);
    QLocale::setDefault(antes);
    EXPECT_FALSE(tag.contains(u','));
    EXPECT_TRUE(tag.contains(u'.'));
}

TEST(DibujoGrafica, SerieDegeneradaSeDibujaSinDividirPorCero)
{
    // Less than one degree between interior and ambient, design point equal
    // to the ambient: every value equal, every thickness equal.
    SerieGrafica s;
    s.ValoresX = {2, 2};
    s.ValoresY = {80, 80};
    s.NumeroPuntos = 1;
    PlanoGrafica p;
    QString tag;
    const QImage imagen = DibujarGrafica(s, TemperaturaSuperficie, Titulo(1, 1), EtiquetaX(1), QSize(300, 200), &tag, &p);
    EXPECT_TRUE(std::isfinite(p.escala.Width) && p.escala.Width != 0);
    EXPECT_TRUE(std::isfinite(p.escala.Height) && p.escala.Height != 0);
    EXPECT_FALSE(tag.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    EXPECT_FALSE(tag.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
    const QPoint diseno = p.escala.APixel(2, 80).toPoint();
    EXPECT_TRUE(imagen.rect().contains(diseno));
    EXPECT_GT(Pixeles(imagen, QRect(diseno - QPoint(4, 4), QSize(9, 9)), qRgb(255, 0, 0)), 10);
}

TEST(DisposicionGrafica, AnchoDeLaVentanaSegunLaPagina)
{
    const double twipsPorMm = 1440 / 25.4;
    EXPECT_NEAR(DisposicionGrafica::AnchoVentana(1, 1, 15, 15), 186 * twipsPorMm, 1);
    EXPECT_NEAR(DisposicionGrafica::AnchoVentana(2, 1, 15, 15), 249 * twipsPorMm, 1);
    EXPECT_NEAR(DisposicionGrafica::AnchoVentana(2, 5, 15, 15), 326 * twipsPorMm, 1);
    EXPECT_NEAR(DisposicionGrafica::AnchoVentana(1, 5, 10, 20), 186 * twipsPorMm, 1);
}

TEST(DisposicionGrafica, LaTablaSeCentraSinSalirDelAreaCliente)
{
    using DisposicionGrafica::Rect;
    // Narrower and lower than the area: centred in the area's width and
    // height measured from the window's edge, but never left of or above it.
    const Rect cliente{150, 1500, 9000, 5000};
    EXPECT_EQ(DisposicionGrafica::Tabla(cliente, 4000, 2400, 300), (Rect{2450, 1500, 4100, 2700}));
    const Rect ancho{3000, 300, 9000, 5000};
    EXPECT_EQ(DisposicionGrafica::Tabla(ancho, 1000, 300, 300), (Rect{3950, 2200, 1100, 600}));
    // Wider and higher: the area's own size.
    EXPECT_EQ(DisposicionGrafica::Tabla(cliente, 9500, 6000, 300), (Rect{150, 1500, 9000, 5000}));
}
