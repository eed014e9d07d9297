/*
 * Computes a chart's series from a data window, draws it into a picture box and lists it in a
 * two-column grid, with a tab strip switching between the two. setTipoGrafica records the chart
 * type and its source window, and the layout pass (Form_Resize) calls Graficar, which computes the
 * points once through CalcularPuntos and redraws from the stored series on every later resize. The
 * event loop keeps running while points are computed, so the window can be asked to close
 * meanwhile; the EnUso guard counts running handlers and closes the window when the last of them
 * returns. The window's width follows the page setup's paper, orientation and side margins.
 */
#include "reports/frmGraficas.h"

#include "forms/InfoComercial.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "reports/DisposicionGrafica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/mdiTesmora.h"
#include "shell/modHook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>

namespace {

const QString kCaptionDiseno = QStringLiteral("Gráficas");
const QString kGraficando = QStringLiteral("Graficando......");
// The form's tag switches between these two as the tab changes.
const QString kTagGrafica = QStringLiteral("15");
const QString kTagTabla = QStringLiteral("16");

// Sizes, in twips.
constexpr int kAltoVentana = 7800;  // the designed height; the width follows the page setup
constexpr int kLadoLogo = 900;
constexpr int kArribaLogo = 120;
constexpr int kAnchoBoton = 1200;
constexpr int kAltoBoton = 375;

// Between two passes of the event loop while the series is computed, ms:
// the window stays responsive without the loop costing more than the points.
constexpr qint64 kIntervaloEventos = 40;

QFont FuenteTabla()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

// A chart that cannot be computed says why, as the chart's other errors do.
void MostrarError(const QString &descripcion)
{
    MsgBox(QStringLiteral("Error inesperado: ") + descripcion, vb::vbExclamation | vb::vbOKOnly,
           modTesmora::TituloAplicacion);
}

}  // namespace

// --- The picture box --------------------------------------------------------------

CuadroGrafica::CuadroGrafica(QWidget *parent) : QWidget(parent)
{
    // Tracking reports moves without a button held; the opaque flag matches paintEvent filling the
    // whole area.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CuadroGrafica::setDibujo(const QImage &imagen, const Grafica::Escala &escala, const QString &tag)
{
    imagen_ = imagen;
    escala_ = escala;
    // Once set, the scale stays in use for later mouse moves; Limpiar does not clear it.
    conEscala_ = true;
    tag_ = tag;
    update();
}

void CuadroGrafica::Limpiar()
{
    imagen_ = QImage();
    update();
}

QPointF CuadroGrafica::AEscala(const QPointF &pixel) const
{
    if (conEscala_)
        return escala_.AUsuario(pixel);
    // Without a scale, the coordinates are pixels truncated to integers and converted to twips.
    return QPointF(PixelesATwips(static_cast<int>(pixel.x())), PixelesATwips(static_cast<int>(pixel.y())));
}

void CuadroGrafica::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!imagen_.isNull())
        p.drawImage(0, 0, imagen_);
}

void CuadroGrafica::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF v = AEscala(event->position());
    // The signal carries chart units when a scale is set, twips otherwise.
    emit mouseMove(v.x(), v.y());
    QWidget::mouseMoveEvent(event);
}

// --- The window ----------------------------------------------------------------------

class frmGraficas::EnUso {
public:
    // Guards nest: setTipoGrafica, Form_Resize and Graficar each hold one, and only the outermost
    // destructor brings the count to zero.
    explicit EnUso(frmGraficas *f) : f_(f) { ++f_->enUso_; }
    ~EnUso()
    {
        // Closed while busy: close now that nothing of the window runs (the
        // window itself is deleted later, from the event loop).
        if (--f_->enUso_ == 0 && f_->cerrarPendiente_) {
            // Cleared before Descargar, so the deferred close is carried out once.
            f_->cerrarPendiente_ = false;
            f_->Descargar(Formulario::CierreCodigo);
        }
    }
    EnUso(const EnUso &) = delete;
    EnUso &operator=(const EnUso &) = delete;

private:
    frmGraficas *f_;
};

frmGraficas::frmGraficas(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(QStringLiteral("frmGraficas"));
    setCaption(kCaptionDiseno);
    setTag(kTagGrafica);
    CrearControles();
    // Runs after the controls exist, since it uses the tab strip, the grid and the page setup
    // width.
    Form_Load();
}

frmGraficas::~frmGraficas() = default;

// The hint is the current size, so anything sizing the window by its hint keeps the size Form_Load
// set.
QSize frmGraficas::sizeHint() const { return size(); }

void frmGraficas::CrearControles()
{
    picLogo_ = InfoComercial::CrearLogo(this, kLadoLogo);
    picLogo_->move(0, TwipsAPixeles(kArribaLogo));

    // The tab strip: the tabs above the frame of their client area.
    marcoTbs_ = new QFrame(this);
    marcoTbs_->setObjectName(QStringLiteral("tbsMarco"));
    marcoTbs_->setFrameShape(QFrame::StyledPanel);
    marcoTbs_->setFrameShadow(QFrame::Raised);
    tbs_ = new QTabBar(this);
    tbs_->setObjectName(QStringLiteral("tbs"));
    tbs_->setDrawBase(false);
    tbs_->setExpanding(false);
    const int grafica = tbs_->addTab(QStringLiteral("Gráfica"));
    tbs_->setTabData(grafica, QStringLiteral("Grafica"));
    tbs_->setTabToolTip(grafica, QStringLiteral("Gráfica"));
    const int tabla = tbs_->addTab(QStringLiteral("Tabla de Datos"));
    tbs_->setTabData(tabla, QStringLiteral("TablaDatos"));
    tbs_->setTabToolTip(tabla, QStringLiteral("Tabla de Datos"));
    connect(tbs_, &QTabBar::currentChanged, this, [this] { tbs_Click(); });

    picGrafica_ = new CuadroGrafica(this);
    picGrafica_->setObjectName(QStringLiteral("picGrafica"));
    picGrafica_->setFont(Grafica::FuenteDibujo());
    connect(picGrafica_, &CuadroGrafica::mouseMove, this, [this](double x, double y) { picGrafica_MouseMove(x, y); });

    vista_ = new GridView(this);
    vista_->setObjectName(QStringLiteral("MSFG"));
    GridModel *g = vista_->grid();
    g->setFont(FuenteTabla());
    g->setCols(2);
    g->setRows(1);
    // Row 0 is the header; column 0 is fixed as well.
    g->setFixedRows(1);
    g->setFixedCols(1);
    vista_->setVisible(false);

    cmdCancelar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cerrar la Ventana"));
    cmdCancelar_->resize(TwipsAPixeles(kAnchoBoton), TwipsAPixeles(kAltoBoton));
    cmdCancelar_->setDefault(true);
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Plain);
    picInfoComercial_ = InfoComercial::CrearPanel(this);
}

void frmGraficas::Form_Load()
{
    // With tabActual_ at 1 and the first tab current, tbs_Click finds the selection unchanged and
    // returns, leaving the chart shown and the table hidden as created.
    tabActual_ = 1;
    tbs_Click();
    sinGrafica_ = true;
    using namespace modImprimir;
    // The width in twips comes from the page setup; the height is fixed at kAltoVentana.
    const int ancho = DisposicionGrafica::AnchoVentana(Orientacion, TamanoPapel, MargenDerecho, MargenIzquierdo);
    resize(TwipsAPixeles(ancho), TwipsAPixeles(kAltoVentana));
    // Released again in Unload.
    modHook::Enganchar(vista_);
}

// --- Members ------------------------------------------------------------------------------

QImage frmGraficas::ImagenGrafica() const { return picGrafica_->Imagen(); }

GridModel *frmGraficas::MSFG() { return vista_->grid(); }

void frmGraficas::setTextoEstado(const QString &texto)
{
    // With no main window, the status text is simply not shown.
    if (mdiTesmora *m = mdiTesmora::Instancia())
        m->setTextoPanel(2, texto);
}

void frmGraficas::setTipoGrafica(std::int16_t Tipo, Formulario *frm)
{
    if (!frm)
        return;
    // Any close requested during this call is deferred until the guard is destroyed.
    EnUso uso(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        QCoreApplication::processEvents();
        tipoGrafica_ = Tipo;
        // Forces the next Graficar to compute the series afresh.
        puntosCalculados_ = false;
        frmDatos = frm;
        auto *producto = dynamic_cast<IVentanaProducto *>(frm);
        // A source that is not a product window gives analysis type 0.
        tipoAnalisis_ = producto ? producto->TipoAnalisis() : 0;
        etiquetaX_ = Grafica::EtiquetaX(Tipo);
        etiquetaY_ = Grafica::EtiquetaY(Tipo, tipoAnalisis_);
        titulo_ = Grafica::Titulo(Tipo, tipoAnalisis_);
        modTesmora::NumerarVentana(this, Grafica::ClaveCaption(Tipo, tipoAnalisis_).chopped(2));

        // The first layout pass computes and draws the chart.
        Mostrar();
        // When showing the window led to no computation and no drawing is under way, the layout
        // pass, and with it the drawing, is run directly.
        if (!puntosCalculados_ && !enProceso_)
            Form_Resize();
        // The source failed its validation (it has said why).
        if (sinGrafica_)
            cerrarPendiente_ = true;
    } catch (const std::exception &e) {
        const auto *err = dynamic_cast<const ErrorEjecucion *>(&e);
        // The cursor is restored here because the return skips the restore at the end.
        QApplication::restoreOverrideCursor();
        MostrarError(err ? err->Description() : QString::fromLocal8Bit(e.what()));
        return;
    }
    QApplication::restoreOverrideCursor();
}

bool frmGraficas::CalcularPuntos()
{
    // frmDatos is tested again after ValidarDatos, because the source window can close while its
    // message is shown.
    auto *datos = dynamic_cast<IVentanaDatos *>(frmDatos.data());
    if (!datos || !datos->ValidarDatos())
        return false;
    if (!frmDatos)  // closed while its message was shown
        return false;

    Grafica::FuenteGrafica fuente;
    fuente.TipoAnalisis = datos->TipoAnalisis();
    // Value and unit slots start at 1; slot 0 is left unused.
    for (int i = 1; i < static_cast<int>(fuente.Valor.size()); ++i)
        fuente.Valor[i] = datos->TextoValor(i);
    for (int i = 1; i < static_cast<int>(fuente.Unidad.size()); ++i)
        fuente.Unidad[i] = datos->TextoUnidad(i);
    fuente.MaterialSA = datos->MaterialSA();
    fuente.MaterialSD = datos->MaterialSD();
    // The inputs are read once: the source may change or close while the
    // points are computed.
    Grafica::EntradaGrafica entrada;
    // The series is emptied and marked computed before any work, so a failure leaves an empty
    // chart that later redraws do not recompute.
    serie_ = Grafica::SerieGrafica{};
    puntosCalculados_ = true;
    try {
        entrada = Grafica::EntradaDesdeFuente(fuente, datos->Unit());
        serie_.NumeroPuntos = Grafica::NumeroPuntos(entrada.TI, entrada.TA);
    } catch (const ErrorEjecucion &e) {
        // More points than the table counts (or inputs the series cannot
        // take): the chart fails as when a point fails, once, and stays empty.
        MostrarError(e.Description());
        return false;
    }

    QElapsedTimer reloj;
    reloj.start();
    calculando_ = true;
    // The callback runs for each point: the event loop runs at the first point and then at most
    // every 40 ms, so a 200 ms series lets it run about six times. Returning false stops the
    // series once a close is pending.
    const Grafica::ResultadoSerie r = Grafica::CalcularSerie(entrada, tipoGrafica_, [&](int i) {
        if (i == 0 || reloj.elapsed() >= kIntervaloEventos) {
            QCoreApplication::processEvents();
            reloj.restart();
        }
        return !cerrarPendiente_;
    });
    calculando_ = false;
    // Kept even when interrupted, so a redraw shows whatever was computed.
    serie_ = r.Serie;
    switch (r.estado) {
    case Grafica::ResultadoSerie::Completa: return true;
    case Grafica::ResultadoSerie::Interrumpida: return false;
    case Grafica::ResultadoSerie::Fallida: MostrarError(r.Error); return false;
    }
    return false;
}

void frmGraficas::Graficar(CuadroGrafica *pic)
{
    // Re-entry returns here: the Form_Resize at the end of this method, or one raised by the event
    // loop while points are computed, calls back into Graficar.
    if (enProceso_ || !pic)
        return;
    EnUso uso(this);
    enProceso_ = true;
    sinGrafica_ = false;
    titulo_ = Grafica::Titulo(tipoGrafica_, tipoAnalisis_);

    // When CalcularPuntos fails, puntosCalculados_ is still false only if validation failed before
    // the series was started. On this return enProceso_ stays set, so every later call returns at
    // the first test.
    if (!puntosCalculados_ && !CalcularPuntos()) {
        // A failed validation leaves the window without a chart; a failed
        // point or a close leaves it empty. Nothing more is drawn in it.
        if (!puntosCalculados_)
            sinGrafica_ = true;
        return;
    }

    // The drawing and its table, from the stored series.
    QString tag;
    Grafica::PlanoGrafica plano;
    // The image is drawn at the picture box's current size; tag and plano are filled by the call.
    const QImage imagen =
        Grafica::DibujarGrafica(serie_, tipoGrafica_, titulo_, etiquetaX_, pic->size(), &tag, &plano);
    pic->setDibujo(imagen, plano.escala, tag);
    LlenarTabla();

    // Lays out the window again so the grid is sized by its new rows; the Graficar inside it
    // returns at once because enProceso_ is still set.
    Form_Resize();
    sinGrafica_ = false;
    enProceso_ = false;
}

void frmGraficas::LlenarTabla()
{
    GridModel *g = MSFG();
    // Clearing and setting the header format again drops the rows of an earlier series.
    g->Clear();
    g->setCols(2);
    g->setRows(1);
    g->setFormatString(Grafica::FormatoTabla(tipoGrafica_, tipoAnalisis_));
    g->setCellFontBold(0, 0, true);
    g->setCellFontBold(0, 1, true);
    const Grafica::RangosGrafica rangos = Grafica::CalcularRangos(serie_);
    const std::vector<Grafica::FilaTabla> filas = Grafica::TablaGrafica(serie_, tipoGrafica_, rangos.yMax);
    // One header row plus one row per entry.
    g->setRows(1 + static_cast<int>(filas.size()));
    const QString formato = QStringLiteral("0.0#");
    for (int i = 0; i < static_cast<int>(filas.size()); ++i) {
        const int r = i + 1;
        // "0.0#" gives one or two decimals (2 gives "2.0", 2.25 gives "2.25"), and commas are
        // turned into points.
        g->setTextMatrix(r, 0, modTesmora::CambiarComaPorPunto(rt::Formato(filas[i].Valor, formato)));
        g->setTextMatrix(r, 1, modTesmora::CambiarComaPorPunto(rt::Formato(filas[i].Espesor, formato)));
        g->setCellAlignment(r, 0, GridModel::AlignCenterCenter);
        g->setCellAlignment(r, 1, GridModel::AlignCenterCenter);
    }
    // Puts the current cell on the first data row when there is one.
    if (g->Rows() > 1) {
        g->setRow(1);
        g->setCol(0);
    }
}

void frmGraficas::Activar() { Activate(); }

void frmGraficas::Activate() { modTesmora::ActualizarMDI(); }

void frmGraficas::Deactivate() { setTextoEstado(QString()); }

void frmGraficas::Unload(bool &)
{
    // Clears the status text, releases the grid hook and forces a recompute if the window is shown
    // again.
    setTextoEstado(QString());
    modHook::Desenganchar(vista_);
    puntosCalculados_ = false;
}

void frmGraficas::closeEvent(QCloseEvent *event)
{
    // A handler still running (points being computed) makes the close wait; EnUso carries it out
    // when that handler returns.
    if (enUso_ > 0) {
        // A handler of the window is still running (the points are being
        // computed): the window closes as soon as it has returned.
        cerrarPendiente_ = true;
        event->ignore();
        return;
    }
    Formulario::closeEvent(event);
}

// --- Layout -----------------------------------------------------------------------------

QRect frmGraficas::AreaCliente() const
{
    // The client area lies 2 pixels inside the tab frame on each side.
    return marcoTbs_->geometry().adjusted(2, 2, -2, -2);
}

void frmGraficas::resizeEvent(QResizeEvent *event)
{
    Formulario::resizeEvent(event);
    // Every resize lays the window out again and redraws the chart.
    Form_Resize();
}

void frmGraficas::Form_Resize()
{
    EnUso uso(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    graficando_ = true;
    const QString caption = Caption();
    // Each step goes on when the one before fails.
    auto paso = [](auto &&f) {
        try {
            f();
        } catch (const std::exception &) {
        }
    };
    paso([&] {
        // While drawing, the caption and the status bar read "Graficando......"; mouse moves over
        // the chart show the same text.
        setCaption(kGraficando);
        setTextoEstado(Caption());
    });
    // The table's visibility is kept, the table hidden while drawing, and the visibility restored
    // at the end.
    const bool tablaVisible = !vista_->isHidden();
    paso([&] {
        cmdCancelar_->setEnabled(false);
        vista_->setVisible(false);
        update();
        // The event loop runs so the hidden table and disabled button are shown before the drawing
        // starts.
        QCoreApplication::processEvents();
    });

    const int W = width();
    const int H = height();
    paso([&] { picLogo_->move((W - picLogo_->width()) / 2, TwipsAPixeles(kArribaLogo)); });
    paso([&] {
        const int top = TwipsAPixeles(100) + picLogo_->y() + picLogo_->height();
        // The strip's height is what is left after the logo, the info panel, the button and 300
        // twips of spacing; a negative result is clamped to 0.
        const int alto = H - TwipsAPixeles(300) - cmdCancelar_->height() -
                         (picInfoComercial_->height() + picLogo_->y() + picLogo_->height());
        const QRect strip(TwipsAPixeles(100), top, std::max(0, W - TwipsAPixeles(200)), std::max(0, alto));
        const int altoTabs = tbs_->sizeHint().height();
        // The tab bar keeps its natural width, no wider than the strip.
        tbs_->setGeometry(strip.left() + 2, strip.top(), std::min(strip.width(), tbs_->sizeHint().width()), altoTabs);
        // The frame starts one pixel above the bottom of the tabs; lowering it and raising the
        // tabs puts the tabs over its top border.
        marcoTbs_->setGeometry(strip.adjusted(0, altoTabs - 1, 0, 0));
        marcoTbs_->lower();
        tbs_->raise();
    });
    paso([&] { picGrafica_->setGeometry(AreaCliente()); });
    paso([&] {
        const QRect c = AreaCliente();
        // DisposicionGrafica::Tabla takes the client area in twips together with the grid's total
        // column width, total row height and header height.
        const DisposicionGrafica::Rect cliente{PixelesATwips(c.left()), PixelesATwips(c.top()),
                                               PixelesATwips(c.width()), PixelesATwips(c.height())};
        GridModel *g = MSFG();
        int altoFilas = 0;
        for (int r = 0; r < g->Rows(); ++r)
            altoFilas += g->RowHeight(r);
        const DisposicionGrafica::Rect t =
            DisposicionGrafica::Tabla(cliente, g->ColWidth(0) + g->ColWidth(1), altoFilas, g->RowHeight(0));
        vista_->setGeometry(TwipsAPixeles(t.Left), TwipsAPixeles(t.Top), TwipsAPixeles(t.Width),
                            TwipsAPixeles(t.Height));
    });
    paso([&] {
        // Cerrar is centred 100 twips below the tab frame.
        cmdCancelar_->move((W - cmdCancelar_->width()) / 2,
                           marcoTbs_->geometry().bottom() + 1 + TwipsAPixeles(100));
    });
    paso([&] {
        const int y = H - picInfoComercial_->height() - TwipsAPixeles(10);
        // The rule and the info panel reach 200 twips past the window's right edge.
        const int derecha = W + TwipsAPixeles(200);
        Line1_->setGeometry(0, y, derecha, 1);
        picInfoComercial_->setGeometry(0, y + TwipsAPixeles(10), derecha, picInfoComercial_->height());
    });
    // Nothing is drawn until setTipoGrafica has set a type other than 0.
    if (tipoGrafica_ != 0)
        paso([&] { Graficar(picGrafica_); });

    paso([&] {
        vista_->setVisible(tablaVisible);
        cmdCancelar_->setEnabled(true);
        setCaption(caption);
        setTextoEstado(QString());
        graficando_ = false;
        update();
    });
    QApplication::restoreOverrideCursor();
    // Runs after the cursor is restored, so pending events are handled with the normal cursor.
    paso([] { QCoreApplication::processEvents(); });
}

// --- Tabs, mouse, keys -----------------------------------------------------------------------

void frmGraficas::tbs_Click()
{
    // Tabs are counted from 1 here, as in tabActual_.
    const int seleccionada = tbs_->currentIndex() + 1;
    if (seleccionada == tabActual_)
        return;
    // With two tabs, leaving the table (any tab but 1) shows the chart and leaving the chart shows
    // the table.
    if (tabActual_ != 1) {
        picGrafica_->setVisible(true);
        vista_->setVisible(false);
        setTag(kTagGrafica);
    } else {
        picGrafica_->setVisible(false);
        vista_->setVisible(true);
        setTag(kTagTabla);
    }
    tabActual_ = static_cast<std::int16_t>(seleccionada);
    modTesmora::ActualizarMDI();
}

void frmGraficas::picGrafica_MouseMove(double x, double y)
{
    // While drawing, the status bar keeps showing the caption.
    if (graficando_) {
        setTextoEstado(Caption());
        return;
    }
    const QString formato = QStringLiteral("0.0");
    const QString tx = modTesmora::CambiarComaPorPunto(rt::Formato(x, formato));
    const QString ty = modTesmora::CambiarComaPorPunto(rt::Formato(y, formato));
    picGrafica_->setToolTip(u'(' + tx + QStringLiteral(", ") + ty + u')');
    // Negative x clears the status text; the tooltip is set in every case.
    if (x >= 0)
        setTextoEstado(etiquetaX_ + QStringLiteral(" = ") + tx + QStringLiteral(",  ") + etiquetaY_ +
                       QStringLiteral(" = ") + ty);
    else
        setTextoEstado(QString());
}

void frmGraficas::keyPressEvent(QKeyEvent *event)
{
    // "&Cerrar" is the window's default button: Enter presses it, unless the
    // focus is on another button.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Another focused button is clicked; otherwise Cerrar, which is disabled while drawing, so
        // Enter does nothing then.
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && b != cmdCancelar_)
            b->click();
        else if (cmdCancelar_->isEnabled())
            cmdCancelar_->click();
        return;
    // Every other key goes to the base form.
    default: Formulario::keyPressEvent(event);
    }
}
