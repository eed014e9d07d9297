/*
 * Draws the program's page pictures (header logo, watermark background, footer icon), each built
 * around the same pipe drawing, and converts pixel sizes to millimetres. Programa builds them on
 * its first call and returns the same object after that. The footer band has a height but no
 * picture.
 */
#include "reports/ImagenesPagina.h"


#include <QPainter>
#include <cmath>

namespace {
constexpr int kLogoAncho = 335, kLogoAlto = 64;
constexpr int kFondoAncho = 1033, kFondoAlto = 707;
constexpr int kIconoLado = 14;
constexpr int kPieAlto = 32;

// The pipe end-on of the program's logo, `lado` pixels across.
void DibujarTubo(QPainter &p, QRectF r)
{
    p.setPen(QPen(QColor(60, 60, 60), r.width() / 32.0));
    p.setBrush(QColor(180, 185, 190));
    p.drawEllipse(r);
    p.setBrush(QColor(245, 170, 40));
    // Insets on each side: 10% for the orange disc and 30% for the red one; e.g. a 56-wide pipe
    // gives 44.8 and 22.4 across.
    const double a = r.width() * 0.1, b = r.width() * 0.3;
    p.drawEllipse(r.adjusted(a, a, -a, -a));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(r.adjusted(b, b, -b, -b));
}

QImage CrearLogo()
{
    QImage img(kLogoAncho, kLogoAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DibujarTubo(p, QRectF(4, 4, 56, 56));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 60, 120));
    // The text starts at x 70, to the right of the 56-wide pipe drawn at x 4.
    p.drawText(QRectF(70, 2, 260, 36), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TESMORA"));
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(60, 60, 60));
    p.drawText(QRectF(70, 38, 260, 22), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Cálculo de Aislamiento Óptimo"));
    return img;
}

QImage CrearFondo()
{
    // A very light watermark: the report's text stays easy to read over it.
    QImage img(kFondoAncho, kFondoAlto, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to everything painted after it, so the whole pipe is faint.
    p.setOpacity(0.06);
    const double lado = 420;
    // A 420-pixel pipe centred on the sheet: left 306.5, top 143.5.
    DibujarTubo(p, QRectF((kFondoAncho - lado) / 2, (kFondoAlto - lado) / 2, lado, lado));
    return img;
}

QImage CrearIcono()
{
    QImage img(kIconoLado, kIconoLado, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half a pixel and 13 across, so its outline stays inside the 14-pixel square.
    DibujarTubo(p, QRectF(0.5, 0.5, kIconoLado - 1, kIconoLado - 1));
    return img;
}
}  // namespace

double PixelesAMilimetrosImagen(int pixeles)
{
    // 96 pixels per inch and 25.4 mm per inch give 2540/96 hundredths per pixel; e.g. 64 pixels
    // give 1693.33, rounded to 1693, which is 16.93 mm.
    const double centesimas = std::round(pixeles * 2540.0 / 96.0);
    return centesimas / 100.0;
}

const ImagenesPagina &ImagenesPagina::Programa()
{
    // A function-local static is initialised only once, on the first call.
    static const ImagenesPagina imagenes = [] {
        ImagenesPagina i;
        i.Logo = CrearLogo();
        i.Fondo = CrearFondo();
        i.Icono = CrearIcono();
        i.AnchoLogo = PixelesAMilimetrosImagen(kLogoAncho);
        i.AltoLogo = PixelesAMilimetrosImagen(kLogoAlto);
        i.AltoPie = PixelesAMilimetrosImagen(kPieAlto);
        i.AnchoIcono = PixelesAMilimetrosImagen(kIconoLado);
        i.AltoIcono = PixelesAMilimetrosImagen(kIconoLado);
        return i;
    }();
    return imagenes;
}
