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
    logo->resize(imagen.size());
    return logo;
}

}  // namespace

QLabel *CrearLogo(QWidget *padre, int ladoTwips) { return Logo(padre, Imagenes::Logo(TwipsAPixeles(ladoTwips))); }

QLabel *CrearLogo(QWidget *padre, int anchoTwips, int altoTwips)
{
    return Logo(padre, Imagenes::LogoAncho(TwipsAPixeles(anchoTwips), TwipsAPixeles(altoTwips)));
}

QWidget *CrearPanel(QWidget *padre)
{
    auto *panel = new QWidget(padre);
    panel->setObjectName(QStringLiteral("picInfoComercial"));
    panel->resize(TwipsAPixeles(8000), TwipsAPixeles(AltoPanel));

    auto *imagen = new QLabel(panel);
    imagen->setObjectName(QStringLiteral("Image1"));
    const int lado = TwipsAPixeles(AltoPanel - 60);
    imagen->setPixmap(Imagenes::Logo(lado));
    imagen->setGeometry(TwipsAPixeles(120), TwipsAPixeles(30), lado, lado);

    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(7.5);
    const int izquierda = TwipsAPixeles(120) + lado + TwipsAPixeles(120);
    const int alto = TwipsAPixeles(190);
    const char *nombres[] = {"Label1", "Label2", "Label3"};
    const QString textos[] = {Nombre, Direccion, Contacto};
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(textos[i], panel);
        l->setObjectName(QString::fromLatin1(nombres[i]));
        QFont f = fuente;
        f.setBold(i == 0);
        l->setFont(f);
        l->setGeometry(izquierda, TwipsAPixeles(15) + i * alto, TwipsAPixeles(7800), alto);
    }
    return panel;
}

}  // namespace InfoComercial
