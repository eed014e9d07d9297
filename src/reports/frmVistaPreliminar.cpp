/*
 * A single print-preview window, reached through Instancia, shows a document's pages side by side
 * on a strip (picContenedor) inside a framed view, moved by two scroll bars, the wheel and the
 * keys. setPaginas stores the pages and makes one page picture per page. Form_Resize, run on each
 * resize, measures the window and bars in millimetres, gets the layout from
 * CalcularDisposicionVista, places the strip, pages and bars, and has Numerar render the pages.
 * MostrarModal shows the window maximized and application-modal inside a local event loop that
 * ends when it unloads or is destroyed. Activation hooks the wheel, deactivation unhooks it, and
 * unloading drops every page picture but the first.
 */
#include "reports/frmVistaPreliminar.h"

#include "reports/DisposicionPagina.h"
#include "reports/EstadoImpresion.h"
#include "reports/RenderizadorPagina.h"
#include "shell/Imagenes.h"
#include "shell/mdiTesmora.h"
#include "shell/modHook.h"

#include <QAction>
#include <QEventLoop>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// At 96 dots per inch, a 210 mm page width becomes lround(210 * 3.7795) = lround(793.7) = 794
// pixels.
constexpr double kPixelesPorMm = 96.0 / 25.4;
// The preview draws pages at the screen's 96 dots per inch.
constexpr double kDpiPantalla = 96.0;

// A function-local QPointer holds the single window; it becomes null when the window is destroyed,
// so Instancia builds a new one next time.
QPointer<frmVistaPreliminar> &Unica()
{
    static QPointer<frmVistaPreliminar> v;
    return v;
}

// One page picture: the page drawn once, shown as it is.
class HojaVista : public QWidget {
public:
    // The widget paints its whole area itself, so Qt need not clear it first.
    explicit HojaVista(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void setImagen(const QImage &img)
    {
        imagen_ = img;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        // The image is stretched to the widget's rectangle; with no image, only the background
        // shows.
        p.drawImage(rect(), imagen_);
    }

private:
    QImage imagen_;
};

// Keeps the tooltip of the widget it filters from being shown.
class SinTooltip : public QObject {
public:
    using QObject::QObject;

protected:
    // Only ToolTip events are swallowed; all other events pass through.
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::ToolTip; }
};

}  // namespace

double frmVistaPreliminar::PixelesAMm(double px) { return px / kPixelesPorMm; }
// Rounds to the nearest pixel.
int frmVistaPreliminar::MmAPixeles(double mm) { return static_cast<int>(std::lround(mm * kPixelesPorMm)); }

frmVistaPreliminar *frmVistaPreliminar::Instancia()
{
    // Creates the window on the first call or after the previous one was destroyed; Existente
    // never creates one and may return null.
    if (!Unica())
        Unica() = new frmVistaPreliminar;
    return Unica();
}

frmVistaPreliminar *frmVistaPreliminar::Existente() { return Unica(); }

void frmVistaPreliminar::Cerrar()
{
    if (Unica())
        Unica()->Descargar();
}

frmVistaPreliminar::frmVistaPreliminar(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmVistaPreliminar"));
    setCaption(QStringLiteral("Vista preliminar"));
    // Qt::Window keeps the preview a top-level window even when it has a parent.
    setWindowFlags(Qt::Window);
    setWindowIcon(Imagenes::IconoAplicacion());
    resize(800, 600);

    tbr = new QToolBar(this);
    tbr->setObjectName(QStringLiteral("tbr"));
    tbr->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnImprimir = tbr->addAction(Imagenes::Icono(QStringLiteral("Print")), QStringLiteral("   Imprimir   "));
    btnImprimir->setObjectName(QStringLiteral("Imprimir"));
    btnImprimir->setToolTip(QStringLiteral("Imprimir"));
    connect(btnImprimir, &QAction::triggered, this, &frmVistaPreliminar::ImprimirDesdeVista);
    // The zoom entries have no effect: pages are always shown at their size.
    auto *zoom = new QMenu(this);
    for (const auto &[texto, clave] : {std::pair{"100%", "K100"}, {"50%", "K50"}, {"25%", "K25"}, {"Ver Todas", "ViewFull"}})
        zoom->addAction(QString::fromUtf8(texto))->setObjectName(QString::fromLatin1(clave));
    btnZoom = tbr->addAction(Imagenes::Icono(QStringLiteral("ViewPreview")), QStringLiteral("Zoom"));
    btnZoom->setObjectName(QStringLiteral("Zoom"));
    btnZoom->setMenu(zoom);
    if (auto *b = qobject_cast<QToolButton *>(tbr->widgetForAction(btnZoom))) {
        // The arrow part of the button opens the zoom list.
        b->setPopupMode(QToolButton::MenuButtonPopup);
        // The button has no tooltip (a button's tooltip would otherwise
        // fall back to its text).
        b->installEventFilter(new SinTooltip(b));
    }
    btnCerrar = tbr->addAction(QStringLiteral("&Cerrar"));
    btnCerrar->setObjectName(QStringLiteral("Cerrar"));
    btnCerrar->setToolTip(QStringLiteral("Cerrar"));
    connect(btnCerrar, &QAction::triggered, this, [this] { Descargar(); });

    auto *marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("picContainer"));
    marco->setFrameShape(QFrame::Panel);
    marco->setFrameShadow(QFrame::Sunken);
    marco->setLineWidth(1);
    // The frame's dark background shows around the pages; interior_ fills its contents rectangle
    // and clips the strip.
    marco->setBackgroundRole(QPalette::Dark);
    marco->setAutoFillBackground(true);
    picContainer = marco;
    interior_ = new QWidget(marco);
    picContenedor = new QWidget(interior_);
    picContenedor->setObjectName(QStringLiteral("picContenedor"));

    vsb = new QScrollBar(Qt::Vertical, this);
    vsb->setObjectName(QStringLiteral("vsb"));
    // Both bars start with an empty range. The horizontal steps stay at 1 until Form_Resize
    // applies the steps the layout returns.
    vsb->setRange(0, 0);
    vsb->setSingleStep(10);
    vsb->setPageStep(20);
    hsb = new QScrollBar(Qt::Horizontal, this);
    hsb->setObjectName(QStringLiteral("hsb"));
    hsb->setRange(0, 0);
    hsb->setSingleStep(1);
    hsb->setPageStep(1);
    // One slot serves both bars and tells them apart by the sender.
    connect(hsb, &QScrollBar::valueChanged, this, &frmVistaPreliminar::MoverTira);
    connect(vsb, &QScrollBar::valueChanged, this, &frmVistaPreliminar::MoverTira);

    // Page 1 belongs to the window.
    auto *hoja = new HojaVista(picContenedor);
    hoja->setObjectName(QStringLiteral("picHoja1"));
    picHoja.append(hoja);

    // The filter covers the children that exist now, so Tecla sees their keys first; pictures made
    // later in setPaginas install it themselves.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    if (mdiTesmora *m = mdiTesmora::Instancia()) {
        QAction *imprimir = m->Accion(QStringLiteral("mnuArchivoImprimir"));
        // Imprimir starts enabled or disabled like the main window's print command.
        if (imprimir)
            btnImprimir->setEnabled(imprimir->isEnabled());
    }
}

void frmVistaPreliminar::setEstadoImprimir(bool habilitado, const QString &tooltip)
{
    btnImprimir->setEnabled(habilitado);
    btnImprimir->setToolTip(tooltip);
}

void frmVistaPreliminar::setPaginas(const DocumentoPaginas &paginas)
{
    paginas_ = paginas;
    // -1 forces the next Numerar to render even when the page count equals the old one.
    numeradas_ = -1;
    imagenes_.clear();
    // Page pictures 2 to n are made hidden at page 1's place.
    while (picHoja.size() > 1)
        delete picHoja.takeLast();
    // Starts at index 1 because picture 0 already exists. The new pictures stay hidden until
    // Form_Resize shows the first n.
    for (qsizetype i = 1; i < paginas.paginas.size(); ++i) {
        auto *hoja = new HojaVista(picContenedor);
        hoja->setObjectName(QStringLiteral("picHoja%1").arg(i + 1));
        hoja->installEventFilter(this);
        hoja->hide();
        picHoja.append(hoja);
    }
    for (qsizetype i = 0; i < paginas.paginas.size(); ++i) {
        const QSizeF t = paginas.paginas[i].tamano;
        picHoja[i]->setGeometry(0, 0, MmAPixeles(t.width()), MmAPixeles(t.height()));
    }
    // The count is clamped to 32767 to fit the 16-bit counter.
    modImprimir::NumeroPaginas = static_cast<std::int16_t>(std::min<qsizetype>(paginas.paginas.size(), 32767));
}

void frmVistaPreliminar::Numerar(int n)
{
    // Every page carries "Página i de n"; drawn again only when n changes.
    if (n == numeradas_)
        return;
    numeradas_ = n;
    // A copy cut to n pages is numbered with the program's layout options and rendered at screen
    // resolution; the stored pages stay unnumbered. With 3 pages and n = 2, only the first two are
    // rendered and shown.
    DocumentoPaginas numeradas = paginas_;
    numeradas.paginas.resize(std::min<qsizetype>(n, numeradas.paginas.size()));
    NumerarPaginas(numeradas, OpcionesDisposicion::Programa());
    imagenes_.clear();
    for (qsizetype i = 0; i < numeradas.paginas.size(); ++i) {
        imagenes_.append(RenderizarPagina(numeradas.paginas[i], kDpiPantalla));
        static_cast<HojaVista *>(picHoja[i])->setImagen(imagenes_.last());
    }
}

void frmVistaPreliminar::Form_Resize()
{
    // A layout started while another is running returns at once.
    if (enDisposicion_)
        return;
    enDisposicion_ = true;
    // No more pages are shown than both the printing count and the existing pictures allow.
    const int n = std::min<int>(modImprimir::NumeroPaginas, static_cast<int>(picHoja.size()));
    EntradaVista e;
    e.W = PixelesAMm(width());
    e.H = PixelesAMm(height());
    e.T = PixelesAMm(tbr->sizeHint().height());
    e.V = PixelesAMm(vsb->sizeHint().width());
    e.B = PixelesAMm(hsb->sizeHint().height());
    e.borde = PixelesAMm(static_cast<QFrame *>(picContainer)->frameWidth());
    // The first picture's size is only a fallback; it is replaced by the first page's size when
    // the document has pages.
    e.pagina1 = PixelesAMm(1) * QSizeF(picHoja[0]->size());
    for (int i = 0; i < n; ++i)
        e.paginas.append(i < paginas_.paginas.size() ? paginas_.paginas[i].tamano
                                                      : PixelesAMm(1) * QSizeF(picHoja[i]->size()));
    if (!paginas_.paginas.isEmpty())
        e.pagina1 = paginas_.paginas[0].tamano;
    e.hStep = hsb->singleStep();
    e.hPage = hsb->pageStep();
    const SalidaVista s = CalcularDisposicionVista(e);
    disposicion_ = s;

    tbr->setGeometry(0, 0, width(), tbr->sizeHint().height());
    // The view frame moves only when the layout gives it a positive size; otherwise it keeps its
    // last geometry.
    if (s.vista.width() > 0 && s.vista.height() > 0) {
        picContainer->setGeometry(MmAPixeles(s.vista.x()), MmAPixeles(s.vista.y()), MmAPixeles(s.vista.width()),
                                  MmAPixeles(s.vista.height()));
        interior_->setGeometry(static_cast<QFrame *>(picContainer)->contentsRect());
    }
    picContenedor->setGeometry(MmAPixeles(s.tira.x()), MmAPixeles(s.tira.y()), std::max(0, MmAPixeles(s.tira.width())),
                               std::max(0, MmAPixeles(s.tira.height())));
    picHoja[0]->move(0, 0);
    Numerar(n);
    for (int i = 0; i < n; ++i) {
        QWidget *hoja = picHoja[i];
        hoja->show();
        if (i > 0)
            hoja->move(MmAPixeles(s.izquierdas[i]), hoja->y());
        hoja->setToolTip(QStringLiteral("Página %1 de %2").arg(i + 1).arg(n));
    }
    hsb->setGeometry(MmAPixeles(s.hsb.x()), MmAPixeles(s.hsb.y()), MmAPixeles(s.hsb.width()), hsb->sizeHint().height());
    // The vertical bar is placed only when the layout gives it a height.
    if (s.vsb.height() > 0)
        vsb->setGeometry(MmAPixeles(s.vsb.x()), MmAPixeles(s.vsb.y()), vsb->sizeHint().width(), MmAPixeles(s.vsb.height()));
    vsb->setMinimum(0);
    hsb->setMinimum(0);
    // Values go back to 0 before the new maxima are set, so each layout returns the strip to its
    // start through MoverTira.
    vsb->setValue(0);
    hsb->setValue(0);
    vsb->setMaximum(s.vMax);
    hsb->setMaximum(s.hMax);
    hsb->setVisible(s.hVisible);
    vsb->setVisible(s.vVisible);
    hsb->setSingleStep(s.hStep);
    hsb->setPageStep(s.hPage);
    // Raised so the bars stay above the view frame.
    hsb->raise();
    vsb->raise();
    enDisposicion_ = false;
}

void frmVistaPreliminar::MoverTira()
{
    // The strip follows the bars: its left edge is minus the horizontal
    // value, its top minus the vertical one.
    QObject *origen = sender();
    // The bar value is treated as millimetres: a horizontal value of 50 moves the strip left by
    // lround(50 * 3.7795) = 189 pixels.
    if (origen == hsb)
        picContenedor->move(-MmAPixeles(hsb->value()), picContenedor->y());
    else if (origen == vsb)
        picContenedor->move(picContenedor->x(), -MmAPixeles(vsb->value()));
}

void frmVistaPreliminar::resizeEvent(QResizeEvent *event)
{
    Formulario::resizeEvent(event);
    Form_Resize();
}

void frmVistaPreliminar::MouseWheel(int MouseKeys, int Rotation, int, int)
{
    // Any nonzero MouseKeys scrolls horizontally, otherwise vertically; a hidden bar ignores the
    // wheel.
    QScrollBar *barra = MouseKeys != 0 ? hsb : vsb;
    if (barra->isHidden())
        return;
    // Fine-resolution wheels add up to whole notches; one step a notch.
    const int muescas = modHook::LineasRueda(acumuladoRueda_, Rotation);
    for (int i = 0; i < std::abs(muescas); ++i) {
        // A positive notch count moves up or left, a negative one down or right, one single step
        // per notch through ValorAcotado with the bar's limits.
        const int paso = muescas > 0 ? -barra->singleStep() : barra->singleStep();
        barra->setValue(ValorAcotado(barra->value(), paso, barra->minimum(), barra->maximum()));
    }
}

bool frmVistaPreliminar::Tecla(const QKeyEvent *e)
{
    // Only Shift, Ctrl and Alt are kept, so other modifiers such as the keypad flag do not keep
    // Ctrl+P from matching.
    const Qt::KeyboardModifiers mod = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    auto mover = [](QScrollBar *b, int delta) { b->setValue(ValorAcotado(b->value(), delta, b->minimum(), b->maximum())); };
    switch (e->key()) {
    case Qt::Key_Escape:
        Descargar();
        return true;
    case Qt::Key_Left:
        mover(hsb, -hsb->singleStep());
        return true;
    case Qt::Key_Right:
        mover(hsb, hsb->singleStep());
        return true;
    case Qt::Key_Up:
        mover(vsb, -vsb->singleStep());
        return true;
    case Qt::Key_Down:
        mover(vsb, vsb->singleStep());
        return true;
    // Home, End and the page keys act on the horizontal bar, along the row of pages.
    case Qt::Key_Home:
        hsb->setValue(hsb->minimum());
        return true;
    case Qt::Key_End:
        hsb->setValue(hsb->maximum());
        return true;
    case Qt::Key_PageUp:
        mover(hsb, -hsb->pageStep());
        return true;
    case Qt::Key_PageDown:
        mover(hsb, hsb->pageStep());
        return true;
    case Qt::Key_P:
        if (mod == Qt::ControlModifier) {
            ImprimirDesdeVista();
            return true;
        }
        return false;
    case Qt::Key_C:
    case Qt::Key_Q:
    case Qt::Key_X:
        // Ctrl or Alt with C, Q or X closes; returning false hands the key on.
        if (mod == Qt::ControlModifier || mod == Qt::AltModifier) {
            Descargar();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void frmVistaPreliminar::keyPressEvent(QKeyEvent *event)
{
    if (!Tecla(event))
        Formulario::keyPressEvent(event);
}

bool frmVistaPreliminar::eventFilter(QObject *obj, QEvent *event)
{
    // The window sees the keys before the control that has the focus; the
    // keys of a popup it opens (the list of "Zoom") are that popup's own, so
    // Esc closes the list and not the preview.
    auto *w = qobject_cast<QWidget *>(obj);
    // Events from objects that are not widgets also count as this window's.
    const bool deEstaVentana = !w || w->window() == this;
    if (event->type() == QEvent::KeyPress && deEstaVentana && Tecla(static_cast<QKeyEvent *>(event)))
        return true;
    return Formulario::eventFilter(obj, event);
}

void frmVistaPreliminar::ImprimirDesdeVista()
{
    // Closes first; then the main window prints its active document window,
    // the one this preview belonged to.
    Descargar();
    // Called after unloading, so the main window's active document window is the one being
    // previewed.
    if (mdiTesmora *m = mdiTesmora::Instancia())
        m->mnuArchivoImprimir_Click();
}

void frmVistaPreliminar::MostrarModal()
{
    setWindowModality(Qt::ApplicationModal);
    // The guard covers a window destroyed during the refresh or the showing; the loop is entered
    // only while it still exists and is visible.
    QPointer<frmVistaPreliminar> yo(this);
    // The main window's refresh gives "Imprimir" its state and its tooltip,
    // "Imprimir (" and the printer's name, from the first showing on.
    if (mdiTesmora *m = mdiTesmora::Instancia())
        m->Actualizar();
    QEventLoop bucle;
    connect(this, &Formulario::descargada, &bucle, &QEventLoop::quit);
    // Either signal ends the loop, so MostrarModal returns when the window unloads or is deleted.
    connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
    showMaximized();
    raise();
    activateWindow();
    if (yo && isVisible())
        bucle.exec();
}

void frmVistaPreliminar::Activate()
{
    QPointer<frmVistaPreliminar> yo(this);
    // The wheel callback holds a QPointer, so a wheel event arriving after destruction does
    // nothing.
    modHook::EngancharVistaPreliminar(this, [yo](int teclas, int giro, int x, int y) {
        if (yo)
            yo->MouseWheel(teclas, giro, x, y);
    });
}

void frmVistaPreliminar::Deactivate() { modHook::DesengancharVistaPreliminar(); }

void frmVistaPreliminar::Unload(bool &)
{
    while (picHoja.size() > 1)
        delete picHoja.takeLast();
    // With the count at 0, a later Form_Resize shows no pages until setPaginas runs again.
    modImprimir::NumeroPaginas = 0;
}
