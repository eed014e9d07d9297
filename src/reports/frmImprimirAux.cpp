/*
 * Builds the report window's controls in the constructor, records their design positions in twips
 * in disposicion_, and places everything through Disponer. Disponer hands the window size and the
 * previous layout to DisposicionInforme::Disponer and applies what comes back; each resize and
 * each AplicarFormato runs it again. Mouse moves over the grid drive the cut-cell tooltip and the
 * lit product row, and a click on that row asks for the product's brochure. Activation sets the
 * help context from the analysis kind, and unloading undoes the wheel hook the constructor
 * installed.
 */
#include "reports/frmImprimirAux.h"

#include "forms/InfoComercial.h"
#include "platform/Ayuda.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Imagenes.h"
#include "shell/Productos.h"
#include "shell/modHook.h"

#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// Design sizes, in twips.
constexpr int kAnchoVentana = 10155;
constexpr int kAltoVentana = 8835;
constexpr int kAnchoLogo = 5055;
constexpr int kAltoLogo = 960;
constexpr int kAnchoBoton = 1200;
constexpr int kAltoBoton = 360;

// Each field is converted on its own, so the pixel right edge is the rounded Left plus the rounded
// Width, not the rounded right edge.
QRect Pixeles(const DisposicionInforme::Rectangulo &r)
{
    return QRect(TwipsAPixeles(r.Left), TwipsAPixeles(r.Top), TwipsAPixeles(r.Width), TwipsAPixeles(r.Height));
}

// The inverse of Pixeles; the constructor uses it to seed disposicion_ from the controls' starting
// geometry.
DisposicionInforme::Rectangulo Twips(const QRect &r)
{
    return {PixelesATwips(r.x()), PixelesATwips(r.y()), PixelesATwips(r.width()), PixelesATwips(r.height())};
}

// The maker's logo picture: the logo and the maker's name beside it.
QPixmap ImagenLogo(int ancho, int alto)
{
    // The pixmap starts transparent, so only the logo and the name cover it.
    QPixmap imagen(ancho, alto);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.drawPixmap(0, 0, Imagenes::Logo(alto));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    // The name is two fifths of the picture's height: for a 64-pixel picture, 64 * 2 / 5 = 25
    // pixels in integer division.
    f.setPixelSize(alto * 2 / 5);
    p.setFont(f);
    p.setPen(QColor(0, 0, 128));
    // The text box starts a quarter of the height past a square of the height's size; for a
    // 64-pixel picture the name begins at x = 80.
    p.drawText(QRect(alto + alto / 4, 0, ancho - alto, alto), Qt::AlignVCenter | Qt::AlignLeft,
               modTesmora::NombreEmpresa.toUpper());
    return imagen;
}
}  // namespace

frmImprimirAux::frmImprimirAux(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(QStringLiteral("frmImprimirAux"));
    setCaption(QStringLiteral("Impresión Auxiliar"));

    picLogo_ = new QLabel(this);
    picLogo_->setObjectName(QStringLiteral("picLogo"));
    picLogo_->setGeometry(0, TwipsAPixeles(DisposicionInforme::G), TwipsAPixeles(kAnchoLogo), TwipsAPixeles(kAltoLogo));
    picLogo_->setPixmap(ImagenLogo(picLogo_->width(), picLogo_->height()));

    fraTabla_ = new QGroupBox(this);
    fraTabla_->setObjectName(QStringLiteral("fraTabla"));
    vista_ = new GridView(fraTabla_);
    vista_->setObjectName(QStringLiteral("MSFG"));
    vista_->setMouseTracking(true);
    QFont fuente(QStringLiteral("Courier New"));
    fuente.setPointSizeF(9.75);
    // The font goes on the model as well as the view, because the cut-cell test in MSFG_MouseMove
    // measures with the model.
    MSFG()->setFont(fuente);
    vista_->setFont(fuente);
    // The grid stays hidden until AplicarFormato shows it.
    vista_->setVisible(false);

    cmdCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cerrar"));
    cmdCancelar_->resize(TwipsAPixeles(kAnchoBoton), TwipsAPixeles(kAltoBoton));
    cmdCancelar_->setDefault(true);

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Plain);
    picInfoComercial_ = InfoComercial::CrearPanel(this, InfoComercial::AltoPanelInformes);

    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(vista_, &GridView::mouseMovedOver, this, [this](int fila, int columna) { MSFG_MouseMove(fila, columna); });
    connect(vista_, &GridView::cellClicked, this, [this](int fila, int) { MSFG_Click(fila); });

    // Loading: the grid scrolls with the wheel. Texts are measured in the
    // grid's own font (GridModel::TextWidth).
    modHook::Enganchar(vista_);

    // Disponer reads disposicion_ as its starting layout, so the design positions must be stored
    // before the first call.
    disposicion_.picLogo = Twips(picLogo_->geometry());
    disposicion_.cmdCancelar = Twips(cmdCancelar_->geometry());
    disposicion_.picInfoComercial = Twips(picInfoComercial_->geometry());
    resize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana));
    // Called directly so the controls are placed at the design size at once, without waiting for a
    // resize event.
    Disponer();
}

frmImprimirAux::~frmImprimirAux() = default;

GridModel *frmImprimirAux::MSFG() { return vista_->grid(); }

QSize frmImprimirAux::sizeHint() const { return QSize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana)); }

EncabezadoInforme frmImprimirAux::Encabezado() const
{
    EncabezadoInforme e;
    e.Fecha = Fecha;
    e.Vendedor = Vendedor;
    e.Comprador = Comprador;
    e.Trabajo = Trabajo;
    e.hayEncabezado = hayEncabezado;
    return e;
}

void frmImprimirAux::setEncabezado(const EncabezadoInforme &e)
{
    Fecha = e.Fecha;
    Vendedor = e.Vendedor;
    Comprador = e.Comprador;
    Trabajo = e.Trabajo;
    hayEncabezado = e.hayEncabezado;
}

// The layout runs again after formatting because Disponer takes the column count from the grid.
void frmImprimirAux::AplicarFormato()
{
    vista_->setVisible(true);
    MSFG()->AplicarFormato(modTesmora::Colores);
    Disponer();
}

void frmImprimirAux::Activar() { Activate(); }

void frmImprimirAux::Activate()
{
    // The analysis kind is narrowed to 16 bits before CodigoTipo maps it to a help context.
    contextoAyuda_ = modTesmora::CodigoTipo(static_cast<std::int16_t>(tipoAnalisis_));
    modTesmora::ActualizarMDI();
}

// The cancel flag is never set, so this window never refuses to unload.
void frmImprimirAux::Unload(bool &) { modHook::Desenganchar(vista_); }

void frmImprimirAux::MSFG_MouseMove(int fila, int columna)
{
    GridModel *g = MSFG();
    // Negative indices arrive when the mouse is outside the cells; they and out-of-range cells
    // change nothing.
    if (fila < 0 || columna < 0 || fila >= g->Rows() || columna >= g->Cols())
        return;
    // A cut cell shows its whole text; a merged title never does.
    const QString t = g->TextMatrix(fila, columna);
    // Four spaces of padding count as margin: a text counts as cut when its width plus that
    // padding exceeds the column's width.
    const bool cortada = g->TextWidth(t + QStringLiteral("    ")) > g->ColWidth(columna) && !g->MergeRow(fila);
    vista_->viewport()->setToolTip(cortada ? t : QString());

    // The product row lights up under the mouse; row 0 leaves it as it is.
    if (AyudaDelProducto < 1 || fila < 1 || AyudaDelProducto >= g->Rows() || g->Cols() < 2)
        return;
    // The cell is made current before its back color is set, because setCellBackColor acts on the
    // current cell. resaltado_ lets the color be restored once on leaving, not on every move.
    if (fila == AyudaDelProducto) {
        vista_->viewport()->setCursor(Qt::WhatsThisCursor);
        g->setRow(AyudaDelProducto);
        g->setCol(1);
        g->setCellBackColor(modTesmora::Colores[6]);
        resaltado_ = true;
    } else if (resaltado_) {
        g->setRow(AyudaDelProducto);
        g->setCol(1);
        vista_->viewport()->unsetCursor();
        g->setCellBackColor(modTesmora::Colores[1]);
        resaltado_ = false;
    }
}

void frmImprimirAux::MSFG_Click(int fila)
{
    // The product's brochure: there is none, so nothing opens.
    if (fila == AyudaDelProducto)
        modTesmora::AbrirDocumento(modTesmora::NombreFolleto(tipoAnalisis_), 0);
}

void frmImprimirAux::resizeEvent(QResizeEvent *event)
{
    Formulario::resizeEvent(event);
    Disponer();
}

void frmImprimirAux::keyPressEvent(QKeyEvent *event)
{
    // "&Cerrar" is the default and the cancel button.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdCancelar_->click();
        return;
    case Qt::Key_F1:
        // F1 opens help at the context set on activation; other keys go to the base handler.
        Ayuda::Mostrar(modTesmora::ArchivoAyuda, contextoAyuda_);
        return;
    default: Formulario::keyPressEvent(event);
    }
}

void frmImprimirAux::Disponer()
{
    // The current column count is fed in, and the result is stored back so the next layout starts
    // from it.
    disposicion_.Columnas = MSFG()->Cols();
    const DisposicionInforme::Controles d =
        DisposicionInforme::Disponer(PixelesATwips(width()), PixelesATwips(height()), disposicion_);
    disposicion_ = d;
    fraTabla_->setGeometry(Pixeles(d.fraTabla));
    vista_->setGeometry(Pixeles(d.MSFG));
    // At most the first four columns take widths from the layout; any further columns keep their
    // own.
    for (int c = 0; c < MSFG()->Cols() && c < 4; ++c)
        MSFG()->setColWidth(c, d.AnchoColumna[static_cast<size_t>(c)]);
    cmdCancelar_->move(TwipsAPixeles(d.cmdCancelar.Left), TwipsAPixeles(d.cmdCancelar.Top));
    picLogo_->move(TwipsAPixeles(d.picLogo.Left), TwipsAPixeles(d.picLogo.Top));
    // The line runs from x 0 to LineaX2 and is one pixel high; a negative end gives it zero width.
    Line1_->setGeometry(0, TwipsAPixeles(d.LineaY), std::max(0, TwipsAPixeles(d.LineaX2)), 1);
    // The info panel keeps its own height; the layout gives only its position and width.
    picInfoComercial_->setGeometry(TwipsAPixeles(d.picInfoComercial.Left), TwipsAPixeles(d.picInfoComercial.Top),
                                   TwipsAPixeles(d.picInfoComercial.Width), picInfoComercial_->height());
}
