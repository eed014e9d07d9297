#pragma once
// Pages as drawing operations, and the canvas that writes them.
//
// A page is a list of operations in millimetres from the top left corner of
// the paper: texts (top left corner of the text, its font, its measured
// width), pictures (placed in a rectangle, optionally a part of the picture)
// and lines. The same list is drawn on the preview, the printer, a PDF file
// or an image (RenderizadorPagina.h), so every target shows the same page.
//
// The canvas (`LienzoPagina`) keeps the drawing position the report code
// writes with: `CurrentX`/`CurrentY` is the top left corner of the next
// text. Printing a text that continues the line leaves the position at its
// end; ending the line, or a line break inside the text, moves it to the
// left edge of the paper (x = 0) one text line lower.
//
// Texts are measured by one measurer (`MedidorTexto`): the reference
// measurer reads Qt's font metrics at a fixed high resolution without
// hinting, so every target breaks lines and pages alike. Tests may use a
// measurer with fixed widths to check positions by hand.
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>
#include <memory>

// A font as the page code sets it: name, size in points and style.
struct FuenteTexto {
    QString Nombre = QStringLiteral("Courier New");
    double Tamano = 10;  // points
    bool Negrita = false;
    bool Cursiva = false;
    bool Tachado = false;
    bool Subrayado = false;
    bool operator==(const FuenteTexto &) const = default;
};

// One drawing operation of a page; lengths in millimetres.
struct OperacionPagina {
    enum class Tipo { Texto, Imagen, Linea };
    Tipo tipo = Tipo::Texto;
    QPointF posicion;  // text and picture: top left corner; line: start
    // Text.
    QString texto;
    FuenteTexto fuente;
    double ancho = 0;  // measured width of the text
    // Picture: drawn into the rectangle (posicion, tamano); `origen` is the
    // part of the picture in its own pixels (the whole picture when empty).
    QImage imagen;
    QSizeF tamano;
    QRectF origen;
    // Line: from posicion to fin, `grosor` mm wide.
    QPointF fin;
    double grosor = 0;
    QColor color = Qt::black;
};

struct Pagina {
    QSizeF tamano;  // paper, mm
    QVector<OperacionPagina> operaciones;
};

// The pages of one document, and the caption its preview shows.
struct DocumentoPaginas {
    QVector<Pagina> paginas;
    QString caption;
};

// Widths and heights of texts in millimetres.
class MedidorTexto {
public:
    virtual ~MedidorTexto() = default;
    virtual double Ancho(const FuenteTexto &fuente, const QString &texto) const = 0;
    // Height of a text line of the font.
    virtual double Alto(const FuenteTexto &fuente) const = 0;
};

// Qt's metrics of the font's outlines (no hinting), scaled to the size.
// "Courier New" and "Arial" resolve through fontconfig to their metric twins.
class MedidorReferencia : public MedidorTexto {
public:
    double Ancho(const FuenteTexto &fuente, const QString &texto) const override;
    double Alto(const FuenteTexto &fuente) const override;
    // The one instance the program measures with.
    static const MedidorReferencia &Instancia();

private:
    struct Metricas;
    const Metricas &Buscar(const FuenteTexto &fuente) const;
    mutable QHash<QString, std::shared_ptr<Metricas>> cache_;
    mutable std::shared_ptr<Metricas> ultima_;
    mutable FuenteTexto ultimaFuente_;
};

// The Qt font of a page font, for drawing and measuring: it has the pixel
// size kPixelesFuente whatever the size in points; one of its pixels is
// MilimetrosPorPixelFuente(fuente) mm on the page.
inline constexpr int kPixelesFuente = 1000;
QFont FuenteQt(const FuenteTexto &fuente);
double MilimetrosPorPixelFuente(const FuenteTexto &fuente);

// The drawing surface of the page code: one page at a time.
class LienzoPagina {
public:
    LienzoPagina(const MedidorTexto &medidor, QSizeF tamanoPapel);

    double ScaleWidth() const { return pagina_.tamano.width(); }
    double ScaleHeight() const { return pagina_.tamano.height(); }

    double CurrentX = 0;
    double CurrentY = 0;
    double DrawWidth = 0.0;  // mm
    FuenteTexto Fuente;

    double TextWidth(const QString &texto) const;
    double TextHeight(const QString &texto = QString()) const;

    // Prints a text at the position. Line breaks inside it (CR LF, CR or LF)
    // start the next text line at the left edge of the paper. With
    // `terminarLinea` the position then moves to the start of the next line.
    void Imprimir(const QString &texto, bool terminarLinea);
    // Ends the print line: x = 0, one text line lower.
    void TerminarLinea();
    void PaintPicture(const QImage &imagen, QPointF posicion, QSizeF tamano, QRectF origen = QRectF());
    void Linea(QPointF desde, QPointF hasta, const QColor &color = Qt::black);

    // The page drawn so far.
    const Pagina &PaginaActual() const { return pagina_; }
    Pagina &PaginaActual() { return pagina_; }
    // Hands the page over and starts an empty page of the same size.
    Pagina TomarPagina();

    const MedidorTexto &Medidor() const { return medidor_; }

private:
    const MedidorTexto &medidor_;
    Pagina pagina_;
};
