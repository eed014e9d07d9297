#pragma once
// What the page tests share: a measurer with fixed widths, so positions can
// be worked out by hand (every character 2 mm wide and every line 5 mm high
// at 10 points, both in proportion to the size), pictures of known sizes, and
// the texts of a page as a list.
#include "reports/DisposicionPagina.h"
#include "reports/ImagenesPagina.h"
#include "reports/LienzoPagina.h"

#include <QImage>
#include <QString>
#include <QVector>

namespace paginas {

class MedidorFijo : public MedidorTexto {
public:
    double Ancho(const FuenteTexto &f, const QString &t) const override { return 2.0 * f.Tamano / 10 * t.size(); }
    double Alto(const FuenteTexto &f) const override { return 5.0 * f.Tamano / 10; }
};

// Logo 90 × 20 mm, footer band 8 mm, footer logo 3.7 mm square.
inline const ImagenesPagina &ImagenesFijas()
{
    static const ImagenesPagina i = [] {
        ImagenesPagina r;
        r.Logo = QImage(10, 2, QImage::Format_RGB32);
        r.Logo.fill(Qt::gray);
        r.Fondo = QImage(20, 20, QImage::Format_RGB32);
        r.Fondo.fill(QColor(0, 200, 255));
        r.Icono = QImage(2, 2, QImage::Format_RGB32);
        r.Icono.fill(Qt::red);
        r.AnchoLogo = 90;
        r.AltoLogo = 20;
        r.AltoPie = 8;
        r.AnchoIcono = 3.7;
        r.AltoIcono = 3.7;
        return r;
    }();
    return i;
}

inline OpcionesDisposicion Opciones()
{
    static const MedidorFijo medidor;
    OpcionesDisposicion o;
    o.imagenes = &ImagenesFijas();
    o.medidor = &medidor;
    return o;
}

struct Texto {
    QString texto;
    double x, y;
    bool negrita;
    QString fuente;
};

// The texts of a page in the order written, without those of the frame.
inline QVector<Texto> Textos(const Pagina &p, bool conMarco = false)
{
    QVector<Texto> r;
    for (const OperacionPagina &op : p.operaciones)
        if (op.tipo == OperacionPagina::Tipo::Texto && (conMarco || op.fuente.Nombre != QStringLiteral("Arial")))
            r.append({op.texto, op.posicion.x(), op.posicion.y(), op.fuente.Negrita, op.fuente.Nombre});
    return r;
}

inline const Texto *Buscar(const QVector<Texto> &textos, const QString &t)
{
    for (const Texto &x : textos)
        if (x.texto == t)
            return &x;
    return nullptr;
}

}  // namespace paginas
