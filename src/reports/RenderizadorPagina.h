#pragma once
// Draws pages of drawing operations (LienzoPagina.h) on a painter, into an
// image, into a PDF file or on a printer. Positions are in millimetres; the
// device's own resolution turns them into its dots.
#include "reports/LienzoPagina.h"

#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;

// Draws the page with `puntosPorMm` dots of the painter's device per mm; the
// painter's device gives the fonts their resolution.
void DibujarPagina(QPainter &p, const Pagina &pagina, double puntosPorMm);

// The page as an image of `dpi` dots per inch, white paper.
QImage RenderizarPagina(const Pagina &pagina, double dpi);
// The part `zona` (mm) of the page as an image of `pixeles` size.
QImage RenderizarZona(const Pagina &pagina, const QRectF &zona, QSize pixeles);

// Draws every page on a paged device (PDF writer, printer) whose page size
// has been set; the device's resolution is used. False when the device could
// not be painted on.
bool DibujarDocumento(QPagedPaintDevice &dispositivo, const DocumentoPaginas &documento);

// The pages as the bytes of a PDF file of `dpi` dots per inch, each page the
// size of its paper. Empty when they could not be drawn.
QByteArray BytesPdf(const DocumentoPaginas &documento, int dpi = 600);

// Writes the pages to a PDF file as every file of the program is saved: the
// file is replaced only once the new one is whole on the disk, and a failure
// leaves the old one as it was. False when the file cannot be written.
bool EscribirPdf(const DocumentoPaginas &documento, const QString &ruta);
