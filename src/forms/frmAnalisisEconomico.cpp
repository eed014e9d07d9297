/*
 * Builds the economic analysis window for one Diseno, whose number of runs (Tramos) sets the rows,
 * the frame heights and the window height. Loading creates the controls, fills the lists and
 * selects the starting entries, and each step that throws is skipped. Every text or list change
 * goes through HabilitarAceptar, which enables Calcular only for complete inputs and clears the
 * shown results. eventFilter sends key presses and focus entries of the boxes and lists to the
 * typing rules and to the status line. cmdAceptar_Click validates the inputs, computes and writes
 * the results while EscribiendoResultados is set. Unit changes of the runs convert through
 * convertidos_, whose unrounded numbers Entradas reads back.
 */
#include "forms/frmAnalisisEconomico.h"

#include "forms/InfoComercial.h"
#include "platform/CajaTexto.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Imagenes.h"
#include "units/classUnidades.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>

using namespace AnalisisEconomico;

namespace {

// Puts a control where the layout says, in twips.
void Colocar(QWidget *w, int izquierda, int arriba, int ancho, int alto)
{
    // Each twip value is converted to pixels on its own, and every layout constant in this file is
    // in twips.
    w->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho), TwipsAPixeles(alto));
}

QFont FuenteCajas()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

// The typing rules of a value box and of the hours box as rules of the
// boxes themselves, so they hold for pasted and dropped text too.
std::optional<CajaTexto::Estado> Teclear(AccionTecla accion, const CajaTexto::Estado &antes, QChar c)
{
    // Turns the action the typing rules chose into the text the box receives: the typed character,
    // a lone point, or "0.". Any other action gives no new state.
    switch (accion) {
    case AccionTecla::Pasar: return CajaTexto::Teclear(antes, QString(c));
    case AccionTecla::Punto: return CajaTexto::Teclear(antes, QStringLiteral("."));
    case AccionTecla::CeroYPunto: return CajaTexto::Teclear(antes, QStringLiteral("0."));
    default: return std::nullopt;
    }
}

CajaTexto::Regla ReglaValor(bool cajaNombre)
{
    return [cajaNombre](const CajaTexto::Estado &antes, QChar c) {
        // The flag passes to AnalisisEconomico::TeclaValor, so the name box and the numeric boxes
        // share one rule with different behaviour.
        return Teclear(AnalisisEconomico::TeclaValor(cajaNombre, antes.Texto, c.unicode()), antes, c);
    };
}

// The code a key pressed in a box stands for, as the typing rules of the
// boxes read it (TeclaRetroceso, TeclaEnter or the character typed); 0 for a
// key they leave alone: movement, Delete and shortcuts keep their meaning.
char16_t CodigoTecla(const QKeyEvent *tecla)
{
    char16_t codigo = 0;
    if (tecla->key() == Qt::Key_Backspace)
        codigo = TeclaRetroceso;
    else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        codigo = TeclaEnter;
    else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
        codigo = tecla->text().at(0).unicode();
    else
        return 0;
    // With Control or Alt held, any key except Enter returns 0, so the shortcut keeps its meaning.
    // Enter keeps its code even with modifiers.
    if (codigo != TeclaEnter && (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    return codigo;
}

// The layout, in twips. Rows of the input frame: the runs, the hours, the
// fuel, its name, its price, its heating value, the efficiency; rows of the
// results frame: the savings of the runs and the total. The frames, the
// status line, the buttons and the window grow with the number of runs.
constexpr int kPrimeraFila = 360;
constexpr int kPasoFila = 420;
constexpr int kAltoControl = 315;
constexpr int kIzquierdaEtiqueta = 150;
constexpr int kAnchoEtiqueta = 4320;
constexpr int kIzquierdaCaja = 4560;
constexpr int kAnchoCaja = 1440;
constexpr int kIzquierdaUnidad = 6120;
constexpr int kAnchoUnidad = 1305;
// The width from a box's left edge to a unit list's right edge, 6120 + 1305 − 4560 = 2865 twips,
// for controls that have no unit list.
constexpr int kAnchoLargo = kIzquierdaUnidad + kAnchoUnidad - kIzquierdaCaja;
constexpr int kAnchoVentana = 7785;
constexpr int kIzquierdaMarco = 120;
constexpr int kAnchoMarco = 7545;
constexpr int kArribaEntrada = 1050;   // below the logo
constexpr int kBajoPanel = 990;        // from the buttons' bottom edge to the window's

// Top of row n inside its frame: Fila(0) = 360, Fila(2) = 1200.
int Fila(int n) { return kPrimeraFila + n * kPasoFila; }

struct Disposicion {
    int AltoEntrada, ArribaEstado, ArribaResultados, AltoResultados, ArribaBotones, AltoVentana;
};

// Example with 2 runs: the input frame has 8 rows, so AltoEntrada = Fila(8) + 90 = 3810,
// ArribaEstado = 4905, ArribaResultados = 5250, and AltoResultados = Fila(3) + 30 = 1650 for 3
// result rows. Then ArribaBotones = 7185 and AltoVentana = 7185 + 405 + 990 = 8580.
Disposicion Disponer(int tramos)
{
    Disposicion d{};
    // The input rows are the runs plus hours, fuel, name, price, heating value and efficiency
    // (tramos + 6), so Fila(tramos + 6) is the top of the row after the last one.
    d.AltoEntrada = Fila(tramos + 6) + 90;
    d.ArribaEstado = kArribaEntrada + d.AltoEntrada + 45;
    d.ArribaResultados = d.ArribaEstado + 345;
    d.AltoResultados = Fila(tramos + 1) + 30;
    d.ArribaBotones = d.ArribaResultados + d.AltoResultados + 285;
    d.AltoVentana = d.ArribaBotones + 405 + kBajoPanel;
    return d;
}

}  // namespace

frmAnalisisEconomico::frmAnalisisEconomico(const AnalisisEconomico::Diseno &diseno, QWidget *parent)
    : Formulario(parent, true), diseno_(diseno)
{
    setObjectName(diseno_.NombreVentana);
    setCaption(diseno_.Titulo);
    setWindowIcon(Imagenes::IconoAplicacion());
    setTag(diseno_.CodigoResultados);
    const Disposicion d = Disponer(diseno_.Tramos());
    // The size must be set before CrearControles, because the logo and the bottom panel are placed
    // from width() and height().
    setFixedSize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(d.AltoVentana));
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    CrearControles();

    // Loading; a step that fails is skipped and the next one runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Any exception thrown by a step is swallowed, so the remaining steps and the cursor restore
    // still run.
    auto paso = [](auto &&f) {
        try {
            f();
        } catch (...) {
        }
    };
    paso([this] { CargarListas(); });
    paso([this] { LimpiarControles(); });
    // Selecting the first fuel runs cboCombustibleUtilizado_Click only when the index actually
    // changes; LimpiarControles may already have selected it.
    paso([this] { cboCombustibleUtilizado_->setCurrentIndex(0); });
    // The status line takes the input frame's left edge and width and keeps its own top and
    // height.
    lblEstado_->setGeometry(fraDatosEntrada_->x(), lblEstado_->y(), fraDatosEntrada_->width(), lblEstado_->height());
    // HabilitarResultados clears and enables the results only while this flag is false.
    EscribiendoResultados = false;
    QApplication::restoreOverrideCursor();
}

frmAnalisisEconomico::~frmAnalisisEconomico() = default;

// ---------------------------------------------------------------------------
// Controls

void frmAnalisisEconomico::CrearControles()
{
    const QFont cajas = FuenteCajas();
    const int n = diseno_.Tramos();
    const int nombre = diseno_.CajaNombre(), precio = diseno_.CajaPrecio(), poder = diseno_.CajaPoder();
    const Disposicion d = Disponer(n);

    // The maker's logo, centred above the inputs, and its panel along the
    // bottom edge.
    QLabel *picLogo = InfoComercial::CrearLogo(this, 900);
    picLogo->move((width() - picLogo->width()) / 2, TwipsAPixeles(75));
    QWidget *info = InfoComercial::CrearPanel(this);
    info->setGeometry(0, height() - TwipsAPixeles(InfoComercial::AltoPanel), width(),
                      TwipsAPixeles(InfoComercial::AltoPanel));

    // Labels and boxes are indexed by the design's box index, 0 to UltimaCaja, and slots without a
    // control stay null. Unit lists go only up to the price box, and index 0 stays null.
    txtValor_.assign(diseno_.UltimaCaja() + 1, nullptr);
    lblEtiqueta_.assign(diseno_.UltimaCaja() + 1, nullptr);
    cboUnidad_.assign(precio + 1, nullptr);
    tagUnidad_.assign(precio + 1, QString());
    // The box indices the window handles: efficiency 0, runs 1 to n, and every index from the name
    // box to the last result. The event filter, the clearing and the text handlers walk this list.
    cajas_.clear();
    for (int i = 0; i <= n; ++i)
        cajas_.push_back(i);
    for (int i = nombre; i <= diseno_.UltimaCaja(); ++i)
        cajas_.push_back(i);

    fraDatosEntrada_ = new QGroupBox(QStringLiteral("Datos de Entrada"), this);
    fraDatosEntrada_->setObjectName(QStringLiteral("fraDatosEntrada"));
    Colocar(fraDatosEntrada_, kIzquierdaMarco, kArribaEntrada, kAnchoMarco, d.AltoEntrada);

    fraResultados_ = new QGroupBox(QStringLiteral("Resultados"), this);
    fraResultados_->setObjectName(QStringLiteral("fraResultados"));
    Colocar(fraResultados_, kIzquierdaMarco, d.ArribaResultados, kAnchoMarco, d.AltoResultados);

    auto etiqueta = [this](int i, QWidget *marco, const QString &texto, int fila) {
        auto *l = new QLabel(texto, marco);
        l->setObjectName(QStringLiteral("lblEtiqueta_%1").arg(i));
        Colocar(l, kIzquierdaEtiqueta, Fila(fila), kAnchoEtiqueta, kAltoControl);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblEtiqueta_[i] = l;
    };
    // A positive maximo installs the typing rules and select-on-enter for the box. Result boxes
    // pass 0 and get neither.
    auto caja = [this, &cajas, nombre](int i, QWidget *marco, int fila, int ancho, int maximo) {
        auto *t = new QLineEdit(marco);
        t->setObjectName(QStringLiteral("txtValor_%1").arg(i));
        t->setFont(cajas);
        t->setToolTip(TooltipValor(diseno_, i));
        if (maximo > 0) {
            CajaTexto::AplicarReglas(t, maximo, ReglaValor(i == nombre));
            CajaTexto::SeleccionarAlEntrar(t);
        }
        Colocar(t, kIzquierdaCaja, Fila(fila), ancho, kAltoControl);
        // The filter lets eventFilter see the box's key presses and focus entries.
        t->installEventFilter(this);
        txtValor_[i] = t;
    };
    auto unidad = [this, &cajas](int i, int fila, const QString &tooltip) {
        auto *c = new QComboBox(fraDatosEntrada_);
        c->setObjectName(QStringLiteral("cboUnidad_%1").arg(i));
        c->setFont(cajas);
        c->setToolTip(tooltip);
        Colocar(c, kIzquierdaUnidad, Fila(fila), kAnchoUnidad, kAltoControl);
        c->installEventFilter(this);
        cboUnidad_[i] = c;
    };

    QWidget *entrada = fraDatosEntrada_;
    for (int i = 1; i <= n; ++i) {
        // Run i takes row i − 1 and the label at i − 1 of EtiquetasMedida. at() throws if the
        // design has fewer labels than runs.
        etiqueta(i, entrada, diseno_.EtiquetasMedida.at(i - 1), i - 1);
        caja(i, entrada, i - 1, kAnchoCaja, 10);
        unidad(i, i - 1, diseno_.TooltipUnidades);
    }

    etiqueta(diseno_.CampoHoras(), entrada, QStringLiteral("Horas trabajadas por el &equipo en el año:"), n);
    cboHorasTrabajadas_ = new QComboBox(entrada);
    cboHorasTrabajadas_->setObjectName(QStringLiteral("cboHorasTrabajadas"));
    cboHorasTrabajadas_->setEditable(true);
    // Typed hours are not added to the list as new entries.
    cboHorasTrabajadas_->setInsertPolicy(QComboBox::NoInsert);
    cboHorasTrabajadas_->setFont(cajas);
    cboHorasTrabajadas_->setToolTip(QStringLiteral("Horas trabajadas por el equipo en el año"));
    Colocar(cboHorasTrabajadas_, kIzquierdaCaja, Fila(n), kAnchoCaja, kAltoControl);
    cboHorasTrabajadas_->installEventFilter(this);
    // Key presses arrive at the combo's line edit and focus at the combo, so both are filtered.
    cboHorasTrabajadas_->lineEdit()->installEventFilter(this);
    CajaTexto::AplicarReglas(cboHorasTrabajadas_->lineEdit(), 0, [](const CajaTexto::Estado &antes, QChar c) {
        return Teclear(AnalisisEconomico::TeclaHoras(antes.Texto, c.unicode()), antes, c);
    });
    CajaTexto::SeleccionarAlEntrar(cboHorasTrabajadas_);

    etiqueta(diseno_.CampoCombustible(), entrada, QStringLiteral("Combustible &utilizado:"), n + 1);
    cboCombustibleUtilizado_ = new QComboBox(entrada);
    cboCombustibleUtilizado_->setObjectName(QStringLiteral("cboCombustibleUtilizado"));
    cboCombustibleUtilizado_->setFont(cajas);
    cboCombustibleUtilizado_->setToolTip(QStringLiteral("Combustible utilizado"));
    Colocar(cboCombustibleUtilizado_, kIzquierdaCaja, Fila(n + 1), kAnchoLargo, kAltoControl);
    cboCombustibleUtilizado_->installEventFilter(this);

    etiqueta(nombre, entrada, QStringLiteral("&Nombre combustible utilizado:"), n + 2);
    caja(nombre, entrada, n + 2, kAnchoLargo, 20);
    // The price and heating-value labels start empty; cboCombustibleUtilizado_Click writes them
    // from the chosen fuel.
    etiqueta(precio, entrada, QString(), n + 3);
    caja(precio, entrada, n + 3, kAnchoCaja, 20);
    unidad(precio, n + 3, diseno_.TooltipMoneda);
    // The currency list is filled only here, not in CargarListas, and shows no entry until
    // LimpiarControles selects the first one.
    cboUnidad_[precio]->addItems(ListaMonedas());  // fixed in the design
    cboUnidad_[precio]->setCurrentIndex(-1);
    etiqueta(poder, entrada, QString(), n + 4);
    caja(poder, entrada, n + 4, kAnchoCaja, 20);
    etiqueta(0, entrada, QStringLiteral("Eficiencia del Equip&o (%):"), n + 5);
    caja(0, entrada, n + 5, kAnchoCaja, 20);

    for (int i = 1; i <= n; ++i)
        lblEtiqueta_[i]->setBuddy(txtValor_[i]);
    lblEtiqueta_[diseno_.CampoHoras()]->setBuddy(cboHorasTrabajadas_);
    lblEtiqueta_[diseno_.CampoCombustible()]->setBuddy(cboCombustibleUtilizado_);
    // Buddies make each label's & mnemonic move focus to its control.
    for (int i : {nombre, precio, poder, 0})
        lblEtiqueta_[i]->setBuddy(txtValor_[i]);
    // Name and heating value stay disabled until the fuel at IndiceOtro is chosen.
    for (int i : {nombre, poder}) {
        lblEtiqueta_[i]->setEnabled(false);
        txtValor_[i]->setEnabled(false);
    }

    // Results: read-only boxes on light yellow, the total in bold.
    QWidget *resultados = fraResultados_;
    // One result row per run plus the total, n + 1 rows in all, with k used as the row.
    for (int k = 0; k <= n; ++k) {
        const int i = diseno_.PrimerResultado() + k;
        etiqueta(i, resultados, diseno_.EtiquetasResultado.at(k), k);
        caja(i, resultados, k, kAnchoLargo, 0);
        QLineEdit *t = txtValor_[i];
        t->setReadOnly(true);
        // Result boxes are left out of the Tab chain but can still be clicked and selected.
        t->setFocusPolicy(Qt::ClickFocus);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        t->setPalette(p);
    }
    QLineEdit *total = txtValor_[diseno_.UltimaCaja()];
    QFont negrita = total->font();
    negrita.setBold(true);
    total->setFont(negrita);

    lblEstado_ = new QLabel(QStringLiteral("Estado"), this);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    QFont fe = lblEstado_->font();
    fe.setBold(true);
    lblEstado_->setFont(fe);
    Colocar(lblEstado_, kIzquierdaMarco, d.ArribaEstado, kAnchoMarco, 285);

    cmdAceptar_ = new QPushButton(QStringLiteral("C&alcular"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setToolTip(QStringLiteral("Aceptar"));
    // Calcular stays disabled until HabilitarAceptar finds the inputs complete.
    cmdAceptar_->setEnabled(false);
    // With auto-default off, Enter in a box does not press a button; the filter moves focus
    // instead.
    cmdAceptar_->setAutoDefault(false);
    Colocar(cmdAceptar_, 2280, d.ArribaBotones, 1515, 405);
    cmdAceptar_->installEventFilter(this);

    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cancelar"));
    cmdCancelar_->setAutoDefault(false);
    Colocar(cmdCancelar_, 3990, d.ArribaBotones, 1515, 405);
    cmdCancelar_->installEventFilter(this);
    // Escape anywhere in the window or its children clicks Cancelar, which closes with
    // CierreCodigo.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdCancelar_, &QPushButton::click);

    // Tab order of the inputs; the result boxes are no tab stops.
    std::vector<QWidget *> orden;
    for (int i = 1; i <= n; ++i)
        orden.insert(orden.end(), {txtValor_[i], cboUnidad_[i]});
    orden.insert(orden.end(), {cboHorasTrabajadas_, cboCombustibleUtilizado_, txtValor_[nombre], txtValor_[precio],
                               cboUnidad_[precio], txtValor_[poder], txtValor_[0], cmdAceptar_, cmdCancelar_});
    // Chains each control to the next in pairs, so the list order becomes the Tab order.
    for (std::size_t k = 0; k + 1 < orden.size(); ++k)
        setTabOrder(orden[k], orden[k + 1]);

    // Handlers.
    for (int i : cajas_)
        connect(txtValor_[i], &QLineEdit::textChanged, this, [this, i] { txtValor_Change(i); });
    // Slots without a unit list are skipped. Index −1, which clearing a list gives, runs no
    // handler.
    for (int i = 1; i <= precio; ++i)
        if (cboUnidad_[i])
            connect(cboUnidad_[i], &QComboBox::currentIndexChanged, this, [this, i](int indice) {
                if (indice >= 0)
                    cboUnidad_Click(i);
            });
    // editTextChanged fires both for typed hours and for an entry chosen from the list.
    connect(cboHorasTrabajadas_, &QComboBox::editTextChanged, this, [this] { cboHorasTrabajadas_Change(); });
    connect(cboCombustibleUtilizado_, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            cboCombustibleUtilizado_Click();
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
}

void frmAnalisisEconomico::CargarListas()
{
    // All run lists share the unit list of the design's magnitude.
    const QStringList unidades = Unidades().getUnits(diseno_.Magnitud);
    auto llenar = [](QComboBox *c, const QStringList &entradas) {
        // Signals are blocked while filling, so no handler runs until LimpiarControles selects
        // entries.
        const QSignalBlocker bloqueo(c);
        c->clear();
        c->addItems(entradas);
        c->setCurrentIndex(-1);  // filled, nothing chosen yet
    };
    for (int i = 1; i <= diseno_.Tramos(); ++i)
        llenar(cboUnidad_[i], unidades);
    llenar(cboHorasTrabajadas_, ListaHorasTrabajadas());
    {
        const QSignalBlocker bloqueo(cboHorasTrabajadas_);
        // The editable hours combo starts with empty text, also with signals blocked.
        cboHorasTrabajadas_->setEditText(QString());
    }
    QStringList combustibles;
    for (const Combustible &c : ListaCombustibles())
        combustibles << c.Nombre;
    llenar(cboCombustibleUtilizado_, combustibles);
}

void frmAnalisisEconomico::LimpiarControles()
{
    for (int i : cajas_)
        txtValor_[i]->clear();
    // Lists with entries show the design's starting entry, the currency its
    // first; choosing from code runs the same handling as the user's choice.
    std::vector<QComboBox *> listas(cboUnidad_.begin() + 1, cboUnidad_.begin() + 1 + diseno_.Tramos());
    listas.insert(listas.end(), {cboHorasTrabajadas_, cboCombustibleUtilizado_});
    // These selections are not blocked, so the handlers run. For a run, cboUnidad_Click converts
    // the empty text and records the starting unit in tagUnidad_. For hours, the edit text changes
    // and cboHorasTrabajadas_Change runs.
    for (QComboBox *c : listas)
        if (c->count() > diseno_.PosicionInicial)
            c->setCurrentIndex(diseno_.PosicionInicial);
    // Selecting the first currency runs cboUnidad_Click for the price, which recalculates only
    // when results are shown.
    cboUnidad_[diseno_.CajaPrecio()]->setCurrentIndex(0);
    MostrarEstado(QString());
}

// ---------------------------------------------------------------------------
// Public members

QString frmAnalisisEconomico::FileName() const { return Comunes().FileName; }
// These accessors read and write the DatosEconomicos that Comunes() returns, not members of the
// window.
void frmAnalisisEconomico::setFileName(const QString &nombre) { Comunes().FileName = nombre; }
std::int32_t frmAnalisisEconomico::FileState() const { return Comunes().FileState; }
void frmAnalisisEconomico::setFileState(std::int32_t estado) { Comunes().FileState = estado; }
std::int32_t frmAnalisisEconomico::TipoAnalisis() const { return Comunes().TipoAnalisis; }
void frmAnalisisEconomico::setTipoAnalisis(std::int32_t tipo) { Comunes().TipoAnalisis = tipo; }

EncabezadoInforme frmAnalisisEconomico::Encabezado() const
{
    const DatosEconomicos &d = Comunes();
    return {d.Fecha, d.Vendedor, d.Comprador, d.Trabajo, d.hayEncabezado};
}

void frmAnalisisEconomico::setEncabezado(const EncabezadoInforme &encabezado)
{
    DatosEconomicos &d = Comunes();
    d.Fecha = encabezado.Fecha;
    d.Vendedor = encabezado.Vendedor;
    d.Comprador = encabezado.Comprador;
    d.Trabajo = encabezado.Trabajo;
    d.hayEncabezado = encabezado.hayEncabezado;
}

QLineEdit *frmAnalisisEconomico::txtValor(int indice) const
{
    // An index outside the vector gives nullptr. An index inside it can still hold a null slot.
    return indice >= 0 && indice < static_cast<int>(txtValor_.size()) ? txtValor_[indice] : nullptr;
}

QComboBox *frmAnalisisEconomico::cboUnidad(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(cboUnidad_.size()) ? cboUnidad_[indice] : nullptr;
}

QLabel *frmAnalisisEconomico::lblEtiqueta(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(lblEtiqueta_.size()) ? lblEtiqueta_[indice] : nullptr;
}

bool frmAnalisisEconomico::EsCaja(int indice) const
{
    // A linear search of cajas_.
    return std::find(cajas_.begin(), cajas_.end(), indice) != cajas_.end();
}

void frmAnalisisEconomico::Activar()
{
    // HabilitarAceptar clears the shown results, so it is skipped while Calcular is already
    // enabled, which keeps a computed result visible.
    if (!cmdAceptar_->isEnabled())
        HabilitarAceptar();
    modTesmora::ActualizarMDI();
}

void frmAnalisisEconomico::Activate() { Activar(); }

// ---------------------------------------------------------------------------
// Enabling

AnalisisEconomico::Entradas frmAnalisisEconomico::Entradas() const
{
    AnalisisEconomico::Entradas e;
    for (int i = 1; i <= diseno_.Tramos(); ++i) {
        // Run values come from TextoCalculo: the exact kept conversion number while the box still
        // shows its text, otherwise the text itself. A unit list with no entry gives an empty
        // unit.
        e.Medida.push_back(convertidos_.TextoCalculo(i, txtValor_[i]->text()));
        e.UnidadMedida.push_back(cboUnidad_[i]->currentIndex() >= 0 ? cboUnidad_[i]->currentText() : QString());
    }
    e.Horas = cboHorasTrabajadas_->currentText();
    // The index is −1 while no fuel is chosen.
    e.IndiceCombustible = cboCombustibleUtilizado_->currentIndex();
    e.NombreCombustible = txtValor_[diseno_.CajaNombre()]->text();
    e.Precio = txtValor_[diseno_.CajaPrecio()]->text();
    e.PoderCalorifico = txtValor_[diseno_.CajaPoder()]->text();
    QComboBox *moneda = cboUnidad_[diseno_.CajaPrecio()];
    e.Moneda = moneda->currentIndex() >= 0 ? moneda->currentText() : QString();
    e.Eficiencia = txtValor_[0]->text();
    return e;
}

void frmAnalisisEconomico::HabilitarAceptar()
{
    const bool completo = EntradasCompletas(Entradas());
    cmdAceptar_->setEnabled(completo);
    HabilitarResultados(false);
    // This is read after HabilitarResultados(false), so the first result box is still filled only
    // when the call comes while results are being written. Only then, with complete inputs, does
    // the tag carry the results code; otherwise it is "0".
    const bool hayResultados = !txtValor_[diseno_.PrimerResultado()]->text().isEmpty();
    setTag(hayResultados && completo ? diseno_.CodigoResultados : QStringLiteral("0"));
    modTesmora::ActualizarMDI();
}

void frmAnalisisEconomico::HabilitarResultados(bool habilitar)
{
    // While results are being written, the text signals of the result boxes must not clear or
    // disable them.
    if (EscribiendoResultados)
        return;
    for (int i = diseno_.PrimerResultado(); i <= diseno_.UltimaCaja(); ++i) {
        txtValor_[i]->clear();
        txtValor_[i]->setEnabled(habilitar);
        lblEtiqueta_[i]->setEnabled(habilitar);
    }
    fraResultados_->setEnabled(habilitar);
    modTesmora::ActualizarMDI();
}

// ---------------------------------------------------------------------------
// Handlers of the controls

void frmAnalisisEconomico::MostrarEstado(const QString &texto)
{
    lblEstado_->setText(texto);
    // The status line is shrunk to the input frame's width but never widened.
    if (lblEstado_->width() > fraDatosEntrada_->width())
        lblEstado_->resize(fraDatosEntrada_->width(), lblEstado_->height());
}

void frmAnalisisEconomico::MostrarCombustible()
{
    MostrarEstado(TextoEstadoCombustible(diseno_, cboCombustibleUtilizado_->currentIndex(),
                                         txtValor_[diseno_.CajaNombre()]->text()));
}

void frmAnalisisEconomico::cboCombustibleUtilizado_Click()
{
    MostrarCombustible();
    const int indice = cboCombustibleUtilizado_->currentIndex();
    // The handler runs only for indices ≥ 0, and the list was filled from ListaCombustibles in the
    // same order, so the index selects the matching fuel.
    const Combustible &c = ListaCombustibles()[indice];
    const bool otro = indice == IndiceOtro;
    const int nombre = diseno_.CajaNombre(), poder = diseno_.CajaPoder();
    for (int i : {nombre, poder}) {
        lblEtiqueta_[i]->setEnabled(otro);
        txtValor_[i]->setEnabled(otro);
    }
    // For the fuel at IndiceOtro, the user types the name and heating value; otherwise both come
    // from the fuel. Each setText runs txtValor_Change.
    if (otro) {
        txtValor_[nombre]->clear();
        txtValor_[poder]->clear();
        txtValor_[nombre]->setFocus();
    } else {
        txtValor_[nombre]->setText(c.Nombre);
        txtValor_[poder]->setText(TextoPoderCalorifico(c));
    }
    lblEtiqueta_[diseno_.CajaPrecio()]->setText(EtiquetaPrecio(c));
    lblEtiqueta_[poder]->setText(EtiquetaPoderCalorifico(c));
}

void frmAnalisisEconomico::cboUnidad_Click(int indice)
{
    QComboBox *lista = cboUnidad_[indice];
    // A currency change converts nothing. It recomputes only when results are shown and Calcular
    // is enabled, so the results carry the new symbol.
    if (indice == diseno_.CajaPrecio()) {
        // Results shown: computed again, so they carry the new symbol.
        if (cmdAceptar_->isEnabled() && fraResultados_->isEnabled())
            cmdAceptar_Click();
        return;
    }
    // Shown rounded; the box computes with the number behind that text.
    if (modTesmora::ConversionAutomatica)
        modTesmora::MostrarConversion(
            convertidos_.Convertir(indice, txtValor_[indice]->text(), tagUnidad_[indice], lista->currentText()),
            txtValor_[indice]);
    // Recorded even when automatic conversion is off, so the next conversion starts from the unit
    // the list shows now.
    tagUnidad_[indice] = lista->currentText();
}

void frmAnalisisEconomico::txtValor_Change(int indice)
{
    // Cambio runs first, so a kept number whose text was replaced is dropped before
    // HabilitarAceptar reads Entradas.
    convertidos_.Cambio(indice, txtValor_[indice]->text());
    HabilitarAceptar();
    const int nombre = diseno_.CajaNombre();
    // An empty or blank name box shows the field's help text.
    if (indice == nombre && txtValor_[nombre]->text().trimmed().isEmpty())
        MostrarEstado(modTesmora::TextoAyudaCampo(diseno_.NombreVentana, static_cast<std::int16_t>(nombre), QString()));
}

void frmAnalisisEconomico::txtValor_GotFocus(int indice)
{
    QLineEdit *t = txtValor_[indice];
    // Entering an empty efficiency box fills in 100 before selecting it.
    if (indice == 0 && t->text().trimmed().isEmpty())
        t->setText(QStringLiteral("100"));
    t->selectAll();
    MostrarEstado(TextoEstadoValor(diseno_, indice, t->text(), cboCombustibleUtilizado_->currentIndex()));
}

void frmAnalisisEconomico::cboHorasTrabajadas_Change()
{
    MostrarEstado(TextoEstadoHoras(diseno_, cboHorasTrabajadas_->currentText()));
    HabilitarAceptar();
}

bool frmAnalisisEconomico::TeclaValor(int indice, QKeyEvent *tecla)
{
    QLineEdit *t = txtValor_[indice];
    const char16_t codigo = CodigoTecla(tecla);
    if (codigo == 0)
        return false;

    // CeroYPunto inserts "0" and then "." as two inserts, and Avanzar moves focus on. Each returns
    // true so the box does not also receive the key.
    switch (AnalisisEconomico::TeclaValor(indice == diseno_.CajaNombre(), t->text(), codigo)) {
    case AccionTecla::Pasar:
        return false;
    case AccionTecla::Rechazar:
        return true;
    case AccionTecla::CeroYPunto:
        t->insert(QStringLiteral("0"));
        t->insert(QStringLiteral("."));
        return true;
    case AccionTecla::Punto:
        t->insert(QStringLiteral("."));
        return true;
    case AccionTecla::Avanzar:
        focusNextChild();
        return true;
    }
    return false;
}

bool frmAnalisisEconomico::TeclaHoras(QKeyEvent *tecla)
{
    const char16_t codigo = CodigoTecla(tecla);
    if (codigo == 0)
        return false;

    switch (AnalisisEconomico::TeclaHoras(cboHorasTrabajadas_->currentText(), codigo)) {
    case AccionTecla::Pasar:
        return false;
    case AccionTecla::Avanzar:
        focusNextChild();
        return true;
    // Every action other than Pasar and Avanzar, including Punto and CeroYPunto, swallows the key
    // here.
    default:
        return true;
    }
}

bool frmAnalisisEconomico::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Only key presses and focus entries are handled; every other event goes to Formulario.
    if (tipo != QEvent::KeyPress && tipo != QEvent::FocusIn)
        return Formulario::eventFilter(objeto, evento);
    // The focus coming back when a menu or list over a field closes does not
    // enter the field again (its text stays as the user left it).
    if (tipo == QEvent::FocusIn && static_cast<QFocusEvent *>(evento)->reason() == Qt::PopupFocusReason)
        return Formulario::eventFilter(objeto, evento);
    auto *tecla = tipo == QEvent::KeyPress ? static_cast<QKeyEvent *>(evento) : nullptr;

    // A value box's key goes to TeclaValor. Its focus entry runs txtValor_GotFocus and is still
    // delivered to the box.
    for (int i : cajas_) {
        if (objeto != txtValor_[i])
            continue;
        if (tecla)
            return TeclaValor(i, tecla);
        txtValor_GotFocus(i);
        return false;
    }
    if (objeto == cboHorasTrabajadas_ || objeto == cboHorasTrabajadas_->lineEdit()) {
        if (tecla)
            return TeclaHoras(tecla);
        // Only the combo's own focus entry selects the text and refreshes the status, so it runs
        // once per entry.
        if (objeto == cboHorasTrabajadas_) {
            cboHorasTrabajadas_->lineEdit()->selectAll();
            cboHorasTrabajadas_Change();
        }
        return false;
    }
    const bool lista = objeto == cboCombustibleUtilizado_ ||
                       std::find(cboUnidad_.begin() + 1, cboUnidad_.end(), objeto) != cboUnidad_.end();
    if (lista && tecla) {
        // Enter in a list moves to the next control instead of reaching the list.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        return false;
    }
    if (tipo == QEvent::FocusIn) {
        if (objeto == cboCombustibleUtilizado_)
            MostrarCombustible();
        else if (lista || objeto == cmdAceptar_ || objeto == cmdCancelar_)
            MostrarEstado(QString());
    }
    return Formulario::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------------------
// "C&alcular"

void frmAnalisisEconomico::cmdAceptar_Click()
{
    // The QPointer detects the window being destroyed during processEvents or the message box, and
    // each such point returns at once.
    QPointer<frmAnalisisEconomico> yo(this);
    cmdAceptar_->setFocus();

    // The hourglass until the end, whatever happens; message boxes show
    // with the ordinary pointer.
    struct RelojDeArena {
        bool activo = true;
        RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        void Quitar()
        {
            if (activo)
                QApplication::restoreOverrideCursor();
            activo = false;
        }
        ~RelojDeArena() { Quitar(); }
    } reloj;
    // Lets the wait cursor show without processing user input. Other events can still close the
    // window meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!yo)
        return;

    const AnalisisEconomico::Entradas entradas = Entradas();
    const Validacion v = ValidarEntradas(diseno_, entradas);
    if (!v.Valida) {
        reloj.Quitar();
        MsgBox(v.Mensaje, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
        if (!yo)
            return;
        // Focus goes to the control the validation names.
        switch (v.foco.control) {
        case Foco::Valor: txtValor_[v.foco.indice]->setFocus(); break;
        case Foco::Unidad: cboUnidad_[v.foco.indice]->setFocus(); break;
        case Foco::Horas: cboHorasTrabajadas_->setFocus(); break;
        case Foco::Combustible: cboCombustibleUtilizado_->setFocus(); break;
        case Foco::Ninguno: break;
        }
        return;
    }

    // The runs converted to the calculation's unit and the calculation, as
    // one step.
    const Calculo calculo = Calcular(entradas);
    // A result is written before any error is shown, and the date is stamped even when there is no
    // result.
    if (calculo.Resultado)
        CalcularAnalisisEconomico(*calculo.Resultado);
    Comunes().Fecha = QDateTime::currentDateTime();
    if (!calculo.Error.isEmpty()) {
        reloj.Quitar();
        MsgBox(calculo.Error, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
    }
}


void frmAnalisisEconomico::CalcularAnalisisEconomico(const ResultadoEconomico &r)
{
    // Clears and enables the result boxes before the flag is set. While it is set, the text
    // signals the writes cause cannot clear them again. AplicarResultado runs after the flag is
    // cleared.
    HabilitarResultados(true);
    EscribiendoResultados = true;
    // Textos are written in order from the first result box.
    for (int k = 0; k < r.Textos.size(); ++k)
        txtValor_[diseno_.PrimerResultado() + k]->setText(r.Textos[k]);
    EscribiendoResultados = false;
    AplicarResultado(r);
}
