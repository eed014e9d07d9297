#include "reports/LienzoPagina.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace {
constexpr double kMmPorPunto = 25.4 / 72.0;

QString Clave(const FuenteTexto &f)
{
    return f.Nombre + u'|' + QChar(f.Negrita ? u'b' : u'-') + QChar(f.Cursiva ? u'i' : u'-') +
           QChar(f.Tachado ? u's' : u'-') + QChar(f.Subrayado ? u'u' : u'-');
}
}  // namespace

QFont FuenteQt(const FuenteTexto &fuente)
{
    // One large whole pixel size for every point size: sizes in points are
    // rounded to whole pixels by the font engines, which would make a text's
    // width depend on the device. Users of the font scale it to the size.
    QFont f(fuente.Nombre);
    f.setPixelSize(kPixelesFuente);
    f.setBold(fuente.Negrita);
    f.setItalic(fuente.Cursiva);
    f.setStrikeOut(fuente.Tachado);
    f.setUnderline(fuente.Subrayado);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double MilimetrosPorPixelFuente(const FuenteTexto &fuente)
{
    return (fuente.Tamano > 0 ? fuente.Tamano : 0.0) * kMmPorPunto / kPixelesFuente;
}

struct MedidorReferencia::Metricas {
    explicit Metricas(const QFont &f) : fm(f) {}
    QFontMetricsF fm;
};

const MedidorReferencia::Metricas &MedidorReferencia::Buscar(const FuenteTexto &fuente) const
{
    const QString clave = Clave(fuente);
    auto it = cache_.find(clave);
    if (it == cache_.end())
        it = cache_.insert(clave, std::make_shared<Metricas>(FuenteQt(fuente)));
    return *it.value();
}

double MedidorReferencia::Ancho(const FuenteTexto &fuente, const QString &texto) const
{
    return Buscar(fuente).fm.horizontalAdvance(texto) * MilimetrosPorPixelFuente(fuente);
}

double MedidorReferencia::Alto(const FuenteTexto &fuente) const
{
    return Buscar(fuente).fm.height() * MilimetrosPorPixelFuente(fuente);
}

const MedidorReferencia &MedidorReferencia::Instancia()
{
    static const MedidorReferencia medidor;
    return medidor;
}

LienzoPagina::LienzoPagina(const MedidorTexto &medidor, QSizeF tamanoPapel) : medidor_(medidor)
{
    pagina_.tamano = tamanoPapel;
}

double LienzoPagina::TextWidth(const QString &texto) const
{
    // The widest of the text's lines, as the drawing surfaces measure.
    double ancho = 0;
    for (const QString &linea : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        ancho = std::max(ancho, medidor_.Ancho(Fuente, linea));
    return ancho;
}

double LienzoPagina::TextHeight(const QString &texto) const
{
    const qsizetype lineas = texto.isEmpty() ? 1 : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size();
    return medidor_.Alto(Fuente) * static_cast<double>(lineas);
}

void LienzoPagina::Imprimir(const QString &texto, bool terminarLinea)
{
    const QStringList lineas = texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (qsizetype i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            TerminarLinea();
        const QString &linea = lineas.at(i);
        if (linea.isEmpty())
            continue;
        OperacionPagina op;
        op.tipo = OperacionPagina::Tipo::Texto;
        op.posicion = QPointF(CurrentX, CurrentY);
        op.texto = linea;
        op.fuente = Fuente;
        op.ancho = medidor_.Ancho(Fuente, linea);
        pagina_.operaciones.append(op);
        CurrentX += op.ancho;
    }
    if (terminarLinea)
        TerminarLinea();
}

void LienzoPagina::TerminarLinea()
{
    CurrentX = 0;
    CurrentY += medidor_.Alto(Fuente);
}

void LienzoPagina::PaintPicture(const QImage &imagen, QPointF posicion, QSizeF tamano, QRectF origen)
{
    OperacionPagina op;
    op.tipo = OperacionPagina::Tipo::Imagen;
    op.posicion = posicion;
    op.imagen = imagen;
    op.tamano = tamano;
    op.origen = origen;
    pagina_.operaciones.append(op);
}

void LienzoPagina::Linea(QPointF desde, QPointF hasta, const QColor &color)
{
    OperacionPagina op;
    op.tipo = OperacionPagina::Tipo::Linea;
    op.posicion = desde;
    op.fin = hasta;
    op.grosor = DrawWidth;
    op.color = color;
    pagina_.operaciones.append(op);
}

Pagina LienzoPagina::TomarPagina()
{
    Pagina hecha = std::move(pagina_);
    pagina_ = Pagina();
    pagina_.tamano = hecha.tamano;
    return hecha;
}
