/*
 * Builds the program's two fonts by family name, with a style hint that guides Qt's choice when
 * that family is missing.
 */
#include "platform/Fuentes.h"

QFont FuenteCourier(qreal puntos)
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(puntos);
    return f;
}

QFont FuenteDialogo(qreal puntos, bool negrita)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}
