/*
 * A page setup dialog that edits the print settings kept in modImprimir: four margins through
 * read-only boxes with up-downs, plus paper size, orientation, alignment and the report font.
 * Every change that matters to the page redraws the preview, which reads the current radio choices
 * and the module's margins through Dibujo and CalcularDibujoPagina. Moving an up-down writes its
 * margin at once and marks it as moved. Accept copies the remaining choices, saves the options and
 * unloads, and Cancel only unloads.
 */
#include "reports/frmConfigurarPagina.h"

#include "platform/SelectorFuente.h"
#include "platform/Twips.h"
#include "reports/ConfigurarPagina.h"
#include "shell/Estado.h"
#include "shell/Opciones.h"
#include "units/VentanasUnidades.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The drawing area: draws the page of the dialog's current choice, 400 mm
// across the square.
class AreaVistaPrevia : public QWidget {
public:
    AreaVistaPrevia(frmConfigurarPagina *dialogo, QWidget *parent) : QWidget(parent), dialogo_(dialogo)
    {
        // Without tracking, moves made with no button held would not arrive and the tooltip would
        // not follow the pointer.
        setMouseTracking(true);
    }
    // Page millimetres of a point of the area.
    QPointF Milimetros(QPointF p) const
    {
        // Inverse of the transform in paintEvent: the top left corner is (−200, 200) mm and the
        // bottom right (200, −200), with y growing upwards.
        return QPointF(-200 + p.x() * 400.0 / width(), 200 - p.y() * 400.0 / height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        p.translate(width() / 2.0, height() / 2.0);
        // The negative y scale makes page y grow upwards, matching Milimetros.
        p.scale(width() / 400.0, -height() / 400.0);
        const DibujoPagina d = dialogo_->Dibujo();
        QPen pluma(palette().color(QPalette::Shadow), 0);  // one pixel, the 3D dark shadow
        p.setPen(pluma);
        p.setBrush(palette().color(QPalette::Base));
        // Normalized so a page rectangle given with a negative width or height is drawn the same.
        p.drawRect(d.pagina.normalized());
        for (const QLineF &l : d.lineas)
            p.drawLine(l);
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        const QPointF mm = Milimetros(e->position());
        // The pointer's position in page millimetres, as text from LecturaPuntero, becomes the
        // area's tooltip.
        setToolTip(LecturaPuntero(mm.x(), mm.y()));
    }

private:
    frmConfigurarPagina *dialogo_;
};

QLineEdit *CajaMargen(QWidget *marco, const char *nombre, const QRect &r)
{
    auto *t = new QLineEdit(marco);
    t->setObjectName(QString::fromLatin1(nombre));
    // Read-only: the margin text changes only through its up-down, by the arrow buttons or by the
    // arrow keys caught in eventFilter.
    t->setReadOnly(true);
    t->setGeometry(r);
    return t;
}

}  // namespace

ControlArribaAbajo::ControlArribaAbajo(QWidget *parent) : QWidget(parent)
{
    auto *arriba = new QToolButton(this);
    auto *abajo = new QToolButton(this);
    arriba->setArrowType(Qt::UpArrow);
    abajo->setArrowType(Qt::DownArrow);
    arriba->setAutoRepeat(true);
    abajo->setAutoRepeat(true);
    // The arrows take no focus, so the keyboard stays in the margin box; auto-repeat keeps
    // stepping while a button is held.
    arriba->setFocusPolicy(Qt::NoFocus);
    abajo->setFocusPolicy(Qt::NoFocus);
    auto *caja = new QVBoxLayout(this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    caja->addWidget(arriba);
    caja->addWidget(abajo);
    connect(arriba, &QToolButton::clicked, this, &ControlArribaAbajo::Arriba);
    connect(abajo, &QToolButton::clicked, this, &ControlArribaAbajo::Abajo);
}

void ControlArribaAbajo::setValue(int valor)
{
    // Example: a value above Max becomes Max, and when that equals the held value nothing is
    // emitted, so Change always means a real step.
    valor = std::clamp(valor, Min, Max);
    if (valor == valor_)
        return;
    valor_ = valor;
    emit Change();
}

std::optional<modImprimir::DatosFuente> frmConfigurarPagina::DialogoDelSistema(const modImprimir::DatosFuente &inicial)
{
    // Sizes from 8 to 12 points; the dialog opens on the face the report
    // font is drawn with and gives back its stored name when that face is
    // accepted.
    SelectorFuente::Fuente f;
    f.Nombre = inicial.Nombre;
    f.Tamano = inicial.Tamano;
    f.Negrita = inicial.Negrita;
    f.Cursiva = inicial.Cursiva;
    const std::optional<SelectorFuente::Fuente> elegida = SelectorFuente::Elegir(
        f, modImprimir::TamanoFuenteMinimo, modImprimir::TamanoFuenteMaximo, QApplication::activeWindow());
    if (!elegida)
        return std::nullopt;
    modImprimir::DatosFuente r;
    r.Nombre = elegida->Nombre;
    r.Negrita = elegida->Negrita;
    r.Cursiva = elegida->Cursiva;
    // The selector's size is stored as a float, as DatosFuente keeps it.
    r.Tamano = static_cast<float>(elegida->Tamano);
    return r;
}

frmConfigurarPagina::DialogoFuente &frmConfigurarPagina::ElegirFuente()
{
    // One function object for the whole program, starting as the system dialog; assigning through
    // the returned reference changes what cmdFormatoFuente_Click opens.
    static DialogoFuente dialogo = &frmConfigurarPagina::DialogoDelSistema;
    return dialogo;
}

frmConfigurarPagina::frmConfigurarPagina(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmConfigurarPagina"));
    setCaption(QStringLiteral("Configurar página para impresión"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size and every child rectangle are given in twips and turned into pixels.
    setFixedSize(TwipsAPixeles(7695), TwipsAPixeles(7440));

    auto *fraMargenes = new QGroupBox(QStringLiteral("Márgenes"), this);
    fraMargenes->setObjectName(QStringLiteral("fraMargenes"));
    fraMargenes->setGeometry(RectTwips(120, 60, 7455, 1890));
    // Lays out one margin row at x: the label, the box 1050 twips to its right and the up-down at
    // 2550. The label's buddy passes its mnemonic on to the box.
    auto fila = [&](const char *lbl, const QString &texto, const char *txt, const char *upd, int x, int y,
                    QLineEdit *&caja, ControlArribaAbajo *&ud) {
        auto *l = new QLabel(texto, fraMargenes);
        l->setObjectName(QString::fromLatin1(lbl));
        l->setGeometry(RectTwips(x, y + 30, 1000, 285));
        caja = CajaMargen(fraMargenes, txt, RectTwips(x + 1050, y, 1500, 345));
        ud = new ControlArribaAbajo(fraMargenes);
        ud->setObjectName(QString::fromLatin1(upd));
        ud->setGeometry(RectTwips(x + 2550, y, 300, 345));
        l->setBuddy(caja);
    };
    fila("lblSuperior", QStringLiteral("&Superior:"), "txtSuperior", "updSuperior", 240, 360, txtSuperior, updSuperior);
    fila("lblInferior", QStringLiteral("&Inferior:"), "txtInferior", "updInferior", 3960, 360, txtInferior, updInferior);
    fila("lblIzquierdo", QStringLiteral("I&zquierdo:"), "txtIzquierdo", "updIzquierdo", 240, 870, txtIzquierdo,
         updIzquierdo);
    fila("lblDerecho", QStringLiteral("&Derecho:"), "txtDerecho", "updDerecho", 3960, 870, txtDerecho, updDerecho);
    auto *lblJustificar = new QLabel(QStringLiteral("Alineación:"), fraMargenes);
    lblJustificar->setObjectName(QStringLiteral("lblJustificar"));
    lblJustificar->setGeometry(RectTwips(240, 1410, 1000, 285));
    cboAlineacion = new QComboBox(fraMargenes);
    cboAlineacion->setObjectName(QStringLiteral("cboAlineacion"));
    // The list index is the stored Alineacion code: 0 Derecha, 1 Centrada, 2 Izquierda.
    cboAlineacion->addItems({QStringLiteral("Derecha"), QStringLiteral("Centrada"), QStringLiteral("Izquierda")});
    cboAlineacion->setGeometry(RectTwips(1290, 1380, 1800, 345));

    auto *fraPapel = new QGroupBox(QStringLiteral("Tamaño del Papel"), this);
    fraPapel->setObjectName(QStringLiteral("fraTamañoPapel"));
    fraPapel->setGeometry(RectTwips(120, 2070, 3600, 1260));
    optCarta = new QRadioButton(QStringLiteral("&Carta"), fraPapel);
    optCarta->setObjectName(QStringLiteral("optCarta"));
    optCarta->setGeometry(RectTwips(240, 360, 3000, 330));
    optOficio = new QRadioButton(QStringLiteral("&Oficio"), fraPapel);
    optOficio->setObjectName(QStringLiteral("optOficio"));
    optOficio->setGeometry(RectTwips(240, 780, 3000, 330));

    auto *fraOrientacion = new QGroupBox(QStringLiteral("Orientación"), this);
    fraOrientacion->setObjectName(QStringLiteral("fraOrientacion"));
    fraOrientacion->setGeometry(RectTwips(120, 3450, 3600, 1260));
    optHorizontal = new QRadioButton(QStringLiteral("&Horizontal"), fraOrientacion);
    optHorizontal->setObjectName(QStringLiteral("optHorizontal"));
    optHorizontal->setGeometry(RectTwips(240, 360, 3000, 330));
    optVertical = new QRadioButton(QStringLiteral("&Vertical"), fraOrientacion);
    optVertical->setObjectName(QStringLiteral("optVertical"));
    optVertical->setGeometry(RectTwips(240, 780, 3000, 330));

    auto *fraVistaPrevia = new QGroupBox(QStringLiteral("Vista Previa"), this);
    fraVistaPrevia->setObjectName(QStringLiteral("fraVistaPrevia"));
    fraVistaPrevia->setGeometry(RectTwips(3840, 2070, 3735, 4560));
    picVistaPrevia = new AreaVistaPrevia(this, fraVistaPrevia);
    picVistaPrevia->setObjectName(QStringLiteral("picVistaPrevia"));
    picVistaPrevia->setGeometry(RectTwips((3735 - 2300) / 2, 1020, 2300, 2300));

    auto boton = [this](const QString &texto, const char *nombre, const QString &tooltip, int x) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(tooltip);
        b->setGeometry(RectTwips(x, 6840, 2295, 435));
        return b;
    };
    cmdAceptar = boton(QStringLiteral("&Aceptar"), "cmdAceptar", QStringLiteral("Aceptar"), 240);
    cmdAceptar->setDefault(true);
    cmdFormatoFuente = boton(QStringLiteral("Formato &Fuente..."), "cmdFormatoFuente", QStringLiteral("Formato Fuente"), 2700);
    cmdCancelar = boton(QStringLiteral("Ca&ncelar"), "cmdCancelar", QStringLiteral("Cancelar"), 5160);

    setTabOrder(txtSuperior, txtInferior);
    setTabOrder(txtInferior, txtIzquierdo);
    setTabOrder(txtIzquierdo, txtDerecho);
    setTabOrder(txtDerecho, cboAlineacion);
    setTabOrder(cboAlineacion, optCarta);
    setTabOrder(optCarta, optOficio);
    setTabOrder(optOficio, optHorizontal);
    setTabOrder(optHorizontal, optVertical);
    setTabOrder(optVertical, cmdAceptar);
    setTabOrder(cmdAceptar, cmdFormatoFuente);
    setTabOrder(cmdFormatoFuente, cmdCancelar);

    using namespace modImprimir;
    // Each up-down writes its own module margin through CambioMargen, so the preview follows at
    // once.
    connect(updSuperior, &ControlArribaAbajo::Change, this, [this] { CambioMargen(updSuperior, txtSuperior, MargenSuperior); });
    connect(updInferior, &ControlArribaAbajo::Change, this, [this] { CambioMargen(updInferior, txtInferior, MargenInferior); });
    connect(updIzquierdo, &ControlArribaAbajo::Change, this,
            [this] { CambioMargen(updIzquierdo, txtIzquierdo, MargenIzquierdo); });
    connect(updDerecho, &ControlArribaAbajo::Change, this, [this] { CambioMargen(updDerecho, txtDerecho, MargenDerecho); });
    for (QLineEdit *t : {txtSuperior, txtInferior, txtIzquierdo, txtDerecho}) {
        // Text changes, whether from loading or from a step, repaint the preview; the filter gives
        // the boxes their arrow keys.
        connect(t, &QLineEdit::textChanged, this, [this] { DibujarVistaPrevia(); });
        t->installEventFilter(this);
    }
    for (QRadioButton *o : {optCarta, optOficio, optHorizontal, optVertical})
        connect(o, &QRadioButton::toggled, this, [this] { DibujarVistaPrevia(); });
    connect(cmdAceptar, &QPushButton::clicked, this, &frmConfigurarPagina::cmdAceptar_Click);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmConfigurarPagina::cmdCancelar_Click);
    connect(cmdFormatoFuente, &QPushButton::clicked, this, &frmConfigurarPagina::cmdFormatoFuente_Click);

    // Form_Load. A margin outside the up-downs' limits (from the settings) is
    // shown as it is; the up-down holds the nearest limit until it is moved.
    auto cargar = [](ControlArribaAbajo *u, QLineEdit *t, float margen) {
        // Blocked so loading neither marks the up-down as moved nor overwrites the stored margin
        // with its rounded value.
        const QSignalBlocker bloqueo(u);
        u->setValue(static_cast<int>(std::lround(margen)));
        t->setText(TextoMargen(margen));
    };
    cargar(updSuperior, txtSuperior, MargenSuperior);
    cargar(updInferior, txtInferior, MargenInferior);
    cargar(updIzquierdo, txtIzquierdo, MargenIzquierdo);
    cargar(updDerecho, txtDerecho, MargenDerecho);
    (Orientacion == 2 ? optHorizontal : optVertical)->setChecked(true);
    (TamanoPapel == 1 ? optCarta : optOficio)->setChecked(true);
    // The font choice starts from the accepted report font and is only stored on Accept.
    FuenteElegida = FuenteInforme;
    // An alignment code outside 0..2 leaves the list with no choice, which Accept then keeps as
    // stored.
    cboAlineacion->setCurrentIndex(Alineacion >= 0 && Alineacion <= 2 ? Alineacion : -1);
    DibujarVistaPrevia();
}

void frmConfigurarPagina::CambioMargen(ControlArribaAbajo *upd, QLineEdit *txt, float &margen)
{
    // Marked so cmdAceptar_Click takes this up-down's value; the margin becomes a whole number.
    movidos_.insert(upd);
    margen = static_cast<float>(upd->Value());
    txt->setText(TextoMargen(upd->Value()));
}

DibujoPagina frmConfigurarPagina::Dibujo() const
{
    using namespace modImprimir;
    // Takes the paper and orientation from the radio buttons and the margins from the module,
    // which CambioMargen keeps in step with the up-downs.
    return CalcularDibujoPagina(optCarta->isChecked(), optHorizontal->isChecked(), MargenSuperior, MargenInferior,
                                MargenIzquierdo, MargenDerecho);
}

void frmConfigurarPagina::DibujarVistaPrevia()
{
    // update only schedules a repaint; the guard skips calls made while the area does not exist.
    if (picVistaPrevia)
        picVistaPrevia->update();
}

bool frmConfigurarPagina::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *e = static_cast<QKeyEvent *>(event);
        ControlArribaAbajo *upd = obj == txtSuperior    ? updSuperior
                                  : obj == txtInferior  ? updInferior
                                  : obj == txtIzquierdo ? updIzquierdo
                                  : obj == txtDerecho   ? updDerecho
                                                        : nullptr;
        // The step goes through setValue, which clamps it and emits Change. The key still goes on
        // to the base filter.
        if (upd && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down))
            upd->setValue(ValorTrasFlecha(upd->Value(), e->key(), upd->Min, upd->Max, upd->Increment));
    }
    return Formulario::eventFilter(obj, event);
}

void frmConfigurarPagina::keyPressEvent(QKeyEvent *event)
{
    // Escape and Enter go through the buttons' click, so they take the same path as a mouse press,
    // including Accept's saving.
    if (event->key() == Qt::Key_Escape) {
        cmdCancelar->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdAceptar->click();
        return;
    }
    Formulario::keyPressEvent(event);
}

void frmConfigurarPagina::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    // Centred on the first show only; later shows keep the dialog where it was left.
    if (!centrada_) {
        centrada_ = true;
        CentrarEnPantalla(this);
    }
}

void frmConfigurarPagina::cmdFormatoFuente_Click()
{
    // The dialog starts from the accepted font, not from a pending choice.
    const std::optional<modImprimir::DatosFuente> f = ElegirFuente()(modImprimir::FuenteInforme);
    // A cancelled dialog leaves the pending font as it was.
    if (f)
        FuenteElegida = *f;
}

void frmConfigurarPagina::cmdAceptar_Click()
{
    using namespace modImprimir;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A margin whose up-down was never moved stays as stored, also one the
    // up-down cannot hold (outside its limits or not whole): accepting
    // without changes leaves every setting as it was.
    const auto tomar = [this](const ControlArribaAbajo *upd, float &margen) {
        if (movidos_.contains(upd))
            margen = static_cast<float>(upd->Value());
    };
    tomar(updSuperior, MargenSuperior);
    tomar(updDerecho, MargenDerecho);
    tomar(updInferior, MargenInferior);
    tomar(updIzquierdo, MargenIzquierdo);
    // Orientation 2 is horizontal and 1 vertical; paper 1 is Carta, and the other choice is stored
    // as 5.
    Orientacion = optHorizontal->isChecked() ? 2 : 1;
    TamanoPapel = optCarta->isChecked() ? 1 : 5;
    FuenteInforme = FuenteElegida;
    if (cboAlineacion->currentIndex() >= 0)  // a stored code the list cannot show stays
        Alineacion = cboAlineacion->currentIndex();
    // The cursor is restored before the options are saved and the dialog unloads.
    QApplication::restoreOverrideCursor();
    modTesmora::GuardarOpciones();
    Descargar();
}

// Unloads without taking the pending font or the radio and alignment choices.
void frmConfigurarPagina::cmdCancelar_Click() { Descargar(); }
