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
    // Filled while measuring (the measurer is const to its users).
    explicit Metricas(const QFont &f) : fm(f) {}
    QFontMetricsF fm;
    // Widths in font pixels of the texts measured so far: a report measures
    // each cell twice (column widths, then placing it).
    mutable QHash<QString, double> anchos;
};

const MedidorReferencia::Metricas &MedidorReferencia::Buscar(const FuenteTexto &fuente) const
{
    // Most texts in a row use the font of the text before.
    if (ultima_ && fuente.Nombre == ultimaFuente_.Nombre && fuente.Negrita == ultimaFuente_.Negrita &&
        fuente.Cursiva == ultimaFuente_.Cursiva && fuente.Tachado == ultimaFuente_.Tachado &&
        fuente.Subrayado == ultimaFuente_.Subrayado)
        return *ultima_;
    const QString clave = Clave(fuente);
    auto it = cache_.find(clave);
    if (it == cache_.end())
        it = cache_.insert(clave, std::make_shared<Metricas>(FuenteQt(fuente)));
    ultima_ = it.value();
    ultimaFuente_ = fuente;
    return *ultima_;
}

double MedidorReferencia::Ancho(const FuenteTexto &fuente, const QString &texto) const
{
    const Metricas &m = Buscar(fuente);
    auto it = m.anchos.constFind(texto);
    if (it == m.anchos.constEnd()) {
        constexpr qsizetype kMaximoTextos = 50000;
        if (m.anchos.size() >= kMaximoTextos)
            m.anchos.clear();
        it = m.anchos.insert(texto, m.fm.horizontalAdvance(texto));
    }
    return it.value() * MilimetrosPorPixelFuente(fuente);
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

namespace {
bool TieneSaltos(const QString &t) { return t.contains(u'\n') || t.contains(u'\r'); }
}  // namespace

double LienzoPagina::TextWidth(const QString &texto) const
{
    if (!TieneSaltos(texto))
        return medidor_.Ancho(Fuente, texto);
    // The widest of the text's lines, as the drawing surfaces measure.
    double ancho = 0;
    for (const QString &linea : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        ancho = std::max(ancho, medidor_.Ancho(Fuente, linea));
    return ancho;
}

double LienzoPagina::TextHeight(const QString &texto) const
{
    const qsizetype lineas = !TieneSaltos(texto) ? 1 : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))).size();
    return medidor_.Alto(Fuente) * static_cast<double>(lineas);
}

void LienzoPagina::Imprimir(const QString &texto, bool terminarLinea)
{
    const QStringList lineas =
        TieneSaltos(texto) ? texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))) : QStringList{texto};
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
