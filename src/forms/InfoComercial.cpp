/*
 * Builds the maker's logo label and contact panel as child widgets of the given parent, turning
 * twip sizes into pixels through TwipsAPixeles. Both logo overloads pass their pixmap through one
 * helper that sizes the label to it. The panel places a small logo and three text labels whose
 * vertical positions come from the panel's height.
 */
#include "forms/InfoComercial.h"

#include "platform/Twips.h"
#include "shell/Imagenes.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace InfoComercial {

namespace {

QLabel *Logo(QWidget *padre, const QPixmap &imagen)
{
    auto *logo = new QLabel(padre);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(imagen);
    // The label takes the pixmap's own size, so the picture is shown unscaled.
    logo->resize(imagen.size());
    return logo;
}

}  // namespace

QLabel *CrearLogo(QWidget *padre, int ladoTwips) { return Logo(padre, Imagenes::Logo(TwipsAPixeles(ladoTwips))); }

QLabel *CrearLogo(QWidget *padre, int anchoTwips, int altoTwips)
{
    return Logo(padre, Imagenes::LogoAncho(TwipsAPixeles(anchoTwips), TwipsAPixeles(altoTwips)));
}

QWidget *CrearPanel(QWidget *padre, int altoTwips)
{
    auto *panel = new QWidget(padre);
    panel->setObjectName(QStringLiteral("picInfoComercial"));
    panel->resize(TwipsAPixeles(8000), TwipsAPixeles(altoTwips));

    // The small logo, centred on the panel's height.
    auto *imagen = new QLabel(panel);
    imagen->setObjectName(QStringLiteral("Image1"));
    constexpr int lado = DatosEmpresa::LadoLogoPanel;
    imagen->setPixmap(Imagenes::Logo(lado));
    // `lado` is already in pixels and goes to Imagenes::Logo unconverted, so only the 120-twip
    // margin is converted; y is (panel height − lado) / 2.
    imagen->setGeometry(TwipsAPixeles(120), (panel->height() - lado) / 2, lado, lado);

    // The name's line is 195 twips high; the two contact lines share the rest.
    constexpr int kAltoNombre = 195;
    // Integer halving of what is left after the name's line and 30 twips of margin: 600 gives (600
    // − 30 − 195) / 2 = 187, placing the lines at tops 15, 210 and 397; 555 gives 165.
    const int altoContacto = (altoTwips - 30 - kAltoNombre) / 2;
    const int izquierda = TwipsAPixeles(120) + lado + TwipsAPixeles(120);
    const char *nombres[] = {"Label1", "Label2", "Label3"};
    const QString textos[] = {Nombre, Direccion, Contacto};
    const int arriba[] = {15, 15 + kAltoNombre, 15 + kAltoNombre + altoContacto};
    const int altos[] = {kAltoNombre, altoContacto, altoContacto};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(textos[i], panel);
        l->setObjectName(QString::fromLatin1(nombres[i]));
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(i == 0 ? 8.25 : 7.5);
        f.setBold(i == 0);
        l->setFont(f);
        l->setGeometry(izquierda, TwipsAPixeles(arriba[i]), TwipsAPixeles(7800), TwipsAPixeles(altos[i]));
    }
    return panel;
}

}  // namespace InfoComercial
