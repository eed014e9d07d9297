/*
 * Draws pages of operations with a QPainter at a scale k of device pixels per millimetre.
 * DibujarPagina is the single drawing routine; the other functions only prepare a target and its
 * k: a whole-page image, a zone of a page, a paged device, or PDF bytes and a PDF file.
 */
#include "reports/RenderizadorPagina.h"

#include "runtime/ErrorEjecucion.h"
#include "shell/ComandosArchivo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {
constexpr double kMmPorPulgada = 25.4;

void AjustarResolucion(QImage &img, double dpi)
{
    // Converts dots per inch to dots per metre, rounded: 96 dpi gives 3779.5 + 0.5, which is 3780.
    const int puntosPorMetro = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(puntosPorMetro);
    img.setDotsPerMeterY(puntosPorMetro);
}
}  // namespace

void DibujarPagina(QPainter &p, const Pagina &pagina, double k)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const OperacionPagina &op : pagina.operaciones) {
        switch (op.tipo) {
        case OperacionPagina::Tipo::Texto: {
            const QFont f = FuenteQt(op.fuente);
            // Text is drawn with the fixed-pixel font and scaled by millimetres per font pixel
            // times k; a size of zero or less gives a scale of 0, and the text is skipped.
            const double escala = MilimetrosPorPixelFuente(op.fuente) * k;
            if (escala <= 0)
                break;
            p.save();
            p.translate(op.posicion * k);
            p.scale(escala, escala);
            p.setFont(f);
            p.setPen(Qt::black);
            // drawText places the baseline, so adding the ascent puts op.posicion at the text's
            // top left corner.
            p.drawText(QPointF(0, QFontMetricsF(f).ascent()), op.texto);
            p.restore();
            break;
        }
        case OperacionPagina::Tipo::Imagen: {
            const QRectF destino(op.posicion * k, op.tamano * k);
            // An empty source rectangle means the whole picture.
            const QRectF origen = op.origen.isEmpty() ? QRectF(op.imagen.rect()) : op.origen;
            p.drawImage(destino, op.imagen, origen);
            break;
        }
        case OperacionPagina::Tipo::Linea:
            // Flat caps end each line exactly at its endpoints; the line width is converted from
            // millimetres to pixels.
            p.setPen(QPen(op.color, op.grosor * k, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(op.posicion * k, op.fin * k);
            break;
        }
    }
    p.restore();
}

QImage RenderizarPagina(const Pagina &pagina, double dpi)
{
    const double k = dpi / kMmPorPulgada;
    // The image is at least 1×1 pixel, even for a page of zero size.
    QImage img(qMax(1, qRound(pagina.tamano.width() * k)), qMax(1, qRound(pagina.tamano.height() * k)),
               QImage::Format_RGB32);
    AjustarResolucion(img, dpi);
    img.fill(Qt::white);
    QPainter p(&img);
    DibujarPagina(p, pagina, k);
    return img;
}

QImage RenderizarZona(const Pagina &pagina, const QRectF &zona, QSize pixeles)
{
    QImage img(pixeles.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // k comes from the zone's width alone and is used for both axes; a zone of zero width falls
    // back to one pixel per millimetre.
    const double k = zona.width() > 0 ? pixeles.width() / zona.width() : 1.0;
    AjustarResolucion(img, k * kMmPorPulgada);
    img.fill(Qt::white);
    QPainter p(&img);
    // Shifts the drawing so the zone's top left corner lands on the image origin.
    p.translate(-zona.x() * k, -zona.y() * k);
    DibujarPagina(p, pagina, k);
    return img;
}

bool DibujarDocumento(QPagedPaintDevice &dispositivo, const DocumentoPaginas &documento)
{
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    // k is taken from the device's horizontal logical dpi.
    const double k = dispositivo.logicalDpiX() / kMmPorPulgada;
    for (qsizetype i = 0; i < documento.paginas.size(); ++i) {
        if (i > 0 && !dispositivo.newPage())
            return false;
        DibujarPagina(p, documento.paginas.at(i), k);
    }
    return p.end();
}

QByteArray BytesPdf(const DocumentoPaginas &documento, int dpi)
{
    // Drawn in memory: the file is written from these bytes in one checked
    // step, never by the PDF writer itself, which does not report a failed
    // write.
    QBuffer bytes;
    if (!bytes.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter pdf(&bytes);
        pdf.setResolution(dpi);
        pdf.setCreator(QStringLiteral("Tesmora"));
        // With no pages, the PDF gets a 216 × 279 mm page; otherwise every page takes the size of
        // the first.
        const QSizeF tamano = documento.paginas.isEmpty() ? QSizeF(216, 279) : documento.paginas.first().tamano;
        // ExactMatch keeps the custom size instead of snapping it to a standard paper size.
        pdf.setPageSize(QPageSize(tamano, QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!DibujarDocumento(pdf, documento))
            return {};
    }
    // Output that does not begin with the PDF signature is returned as empty, which callers treat
    // as failure.
    return bytes.data().startsWith("%PDF") ? bytes.data() : QByteArray();
}

bool EscribirPdf(const DocumentoPaginas &documento, const QString &ruta)
{
    const QByteArray pdf = BytesPdf(documento);
    if (pdf.isEmpty())
        return false;
    // A write failure raised as ErrorEjecucion is reported as false instead.
    try {
        modTesmora::EscribirArchivo(ruta, pdf);
    } catch (const ErrorEjecucion &) {
        return false;
    }
    return true;
}
