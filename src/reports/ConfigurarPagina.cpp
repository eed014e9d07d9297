/*
 * Computes what the page-setup dialog shows as plain values: margin texts, the page drawing,
 * bounded arrow steps and the pointer read-out.
 */
#include "reports/ConfigurarPagina.h"

#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"

#include <Qt>

QString TextoMargen(double milimetros)
{
    return modTesmora::CambiarComaPorPunto(rt::Formato(milimetros / 10, QStringLiteral("0.0"))) + QStringLiteral(" cms");
}

DibujoPagina CalcularDibujoPagina(bool carta, bool horizontal, double superior, double inferior, double izquierdo,
                                  double derecho)
{
    double H = carta ? 279 : 356;
    double W = 216;
    if (horizontal)
        std::swap(W, H);
    DibujoPagina d;
    d.pagina = QRectF(-W / 2, H / 2, W, -H);
    const double xL = -W / 2 + izquierdo;
    const double xR = W / 2 - derecho;
    const double yB = -H / 2 + inferior;
    double y = H / 2 - superior;
    // Bounded: with any margins the lines stay within the page's height.
    for (int i = 0; i < 1000; ++i) {
        switch (i % 4) {
        case 0:
            d.lineas.append(QLineF(xL + 18, y, xR, y));
            break;
        case 3:
            d.lineas.append(QLineF(xL, y, xR / 4, y));
            y -= 10;
            break;
        default:
            d.lineas.append(QLineF(xL, y, xR, y));
            break;
        }
        y -= 10;
        if (y < yB)
            break;
    }
    return d;
}

int ValorTrasFlecha(int valor, int tecla, int minimo, int maximo, int paso)
{
    if (tecla == Qt::Key_Up)
        return valor + paso > maximo ? valor : valor + paso;
    if (tecla == Qt::Key_Down)
        return valor - paso < minimo ? valor : valor - paso;
    return valor;
}

QString LecturaPuntero(double x, double y)
{
    return u'(' + modTesmora::CambiarComaPorPunto(rt::Formato(x, QStringLiteral("0.0#"))) + QStringLiteral(", ") +
           modTesmora::CambiarComaPorPunto(rt::Formato(y, QStringLiteral("0.0#"))) + u')';
}
