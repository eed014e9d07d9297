/*
 * Builds an input window from a TablaEntrada::Tabla and keeps its state in step with what is
 * typed. Each field gets a label, a value box and a unit list or a fixed unit label. Each finish
 * gets a code box, a read-only emissivity box and a lookup button. A product area, three buttons,
 * a status line and a commercial panel complete the window. Every box change runs through
 * txtValor_Change, which looks up finish codes and then calls ActualizarEstado; that call enables
 * the buttons, sets the tag and fileState_ (0 incomplete, 2 complete) and pushes complete data
 * into the shared variables, while llenando_ keeps unit-list changes made during filling from
 * doing so.
 */
#include "forms/frmDatosEntradaBase.h"

#include "forms/InfoComercial.h"
#include "platform/CajaTexto.h"
#include "platform/Fuentes.h"
#include "platform/ConexionSql.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Inicio.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"
#include "units/classUnidades.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlDatabase>
#include <QToolBar>
#include <QToolButton>

using namespace TablaEntrada;

namespace {

// Object name of the catalogue window; both Unload and cmdConsultarMaterial_Click find that window
// by it.
const QString kCatalogo = QStringLiteral("frmConsultarMateriales");

// Layout, in twips. Rows are 400 apart inside the input frame; the window
// grows with the number of rows.
constexpr int kAnchoVentana = 8025;
// Top of the input frame. The three buttons sit 105 twips below the frame's bottom edge.
constexpr int kArribaMarco = 1845;
constexpr int kAnchoCaja = 1600;
constexpr int kAlto = 360;
constexpr int kAnchoBoton = 1200;
constexpr int kLadoLogo = 900;
constexpr int kPaso = 400;
constexpr int kIzquierdaEtiqueta = 400;
constexpr int kAnchoEtiqueta = 2550;
// The unit list column starts where the box ends: 3000 + 1600 = 4600. The finish buttons start at
// 6250.
constexpr int kIzquierdaCaja = 3000;
constexpr int kIzquierdaLista = 4600;
constexpr int kIzquierdaBoton = 6250;

// Converts each coordinate to pixels on its own, so each one is rounded separately.
QRect Twips(int left, int top, int width, int height)
{
    return QRect(TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), TwipsAPixeles(height));
}

// Row n lies 400·n twips below the frame's top, so row 1 starts 400 down and row 0 is left to the
// frame's title.
int ArribaFila(int fila) { return kPaso * fila; }

}  // namespace

// material_ is sized before the controls exist, one material text per finish row. llenando_ stays
// true while the lists are filled and set, so the currentIndexChanged signals these steps fire do
// not re-evaluate the window through cboUnidad_Click.
frmDatosEntradaBase::frmDatosEntradaBase(const TablaEntrada::Tabla &tabla, QWidget *parent) : Formulario(parent, true), tabla_(tabla)
{
    setObjectName(tabla_.NombreVentana);
    setCaption(tabla_.Titulo);
    setTag(tabla_.CodigoCompleto);
    material_.resize(tabla_.NumeroAcabados());
    CrearControles();

    // Opening: the unit lists, empty boxes, the default units, the product menu.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    llenando_ = true;
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i)
        if (cboUnidad_[i])
            cboUnidad_[i]->addItems(Unit().getUnits(tabla_.Campos[i - 1].TipoUnidad));
    // Clearing first selects each list's second entry; the loop below then replaces that default
    // only where the field names an initial unit.
    LimpiarControles();
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i) {
        const QString &inicial = tabla_.Campos[i - 1].UnidadInicial;
        if (cboUnidad_[i] && !inicial.isEmpty())
            cboUnidad_[i]->setCurrentIndex(Unit().getIndexUnit(inicial) - 1);
    }
    llenando_ = false;
    // Stretches the status line to the input frame's left edge and width, keeping the top and
    // height CrearControles gave it.
    lblEstado_->setGeometry(fraDatosEntrada_->x(), lblEstado_->y(), fraDatosEntrada_->width(), lblEstado_->height());
    CargarProductos();
    QApplication::restoreOverrideCursor();
}

frmDatosEntradaBase::~frmDatosEntradaBase() = default;

QSize frmDatosEntradaBase::sizeHint() const
{
    // The hint comes from the twip size CrearControles computed, so it grows with the table's
    // rows.
    return QSize(TwipsAPixeles(anchoVentana_), TwipsAPixeles(altoVentana_));
}

void frmDatosEntradaBase::CrearControles()
{
    const int campos = tabla_.NumeroCampos();
    const int acabados = tabla_.NumeroAcabados();
    // Example with 5 fields and 2 finishes: headers at 400·6+80 = 2480, first finish row at 2700,
    // last at 3100, frame 3775 high, buttons at 1845+3775+105 = 5725, window 7315 high. With no
    // finishes the last row is ArribaFila(5) = 2000.
    const int arribaCabeceras = ArribaFila(campos + 1) + 80;
    const int arribaAcabado = arribaCabeceras + 220;
    const int ultimaFila = acabados > 0 ? arribaAcabado + kPaso * (acabados - 1) : ArribaFila(campos);
    const int altoMarco = ultimaFila + 675;
    const int arribaBotones = kArribaMarco + altoMarco + 105;
    anchoVentana_ = kAnchoVentana;
    altoVentana_ = arribaBotones + 1590;

    resize(TwipsAPixeles(anchoVentana_), TwipsAPixeles(altoVentana_));
    setFont(QFont(QStringLiteral("Arial"), 8));

    picLogo_ = InfoComercial::CrearLogo(this, kLadoLogo);
    // Centres the logo: (8025 − 900) / 2 = 3562 twips from the left, by integer division.
    picLogo_->move(TwipsAPixeles((kAnchoVentana - kLadoLogo) / 2), TwipsAPixeles(90));

    // Product area: the product's name, centred, with the drop-down arrow of
    // the product button just right of it (the rest of the button lies
    // behind the frame).
    tbrProducto_ = new QToolBar(this);
    tbrProducto_->setObjectName(QStringLiteral("tbrProducto"));
    tbrProducto_->setMovable(false);
    tbrProducto_->setFloatable(false);
    botonProducto_ = new QToolButton(tbrProducto_);
    botonProducto_->setObjectName(QStringLiteral("Producto"));
    botonProducto_->setText(QStringLiteral("Producto"));
    // MenuButtonPopup gives the button a separate arrow that opens menuProducto_. NoFocus keeps
    // the toolbar out of keyboard focus.
    botonProducto_->setPopupMode(QToolButton::MenuButtonPopup);
    botonProducto_->setFocusPolicy(Qt::NoFocus);
    menuProducto_ = new QMenu(botonProducto_);
    menuProducto_->setObjectName(QStringLiteral("mnuProducto"));
    botonProducto_->setMenu(menuProducto_);
    tbrProducto_->addWidget(botonProducto_);
    tbrProducto_->setFocusPolicy(Qt::NoFocus);

    fraProducto_ = new QGroupBox(this);
    fraProducto_->setObjectName(QStringLiteral("fraProducto"));
    fraProducto_->setGeometry(Twips(240, 1080, 4455, 735));
    // The frame paints its background, so it hides the part of the product button that lies behind
    // it.
    fraProducto_->setAutoFillBackground(true);
    lblProducto_ = new QLabel(fraProducto_);
    lblProducto_->setObjectName(QStringLiteral("lblProducto"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(10);
    tahoma.setBold(true);
    lblProducto_->setFont(tahoma);
    lblProducto_->setCursor(Qt::PointingHandCursor);
    lblProducto_->setToolTip(QStringLiteral("Haga click aquí para cambiar el tipo de producto"));
    // The label is filtered so that a mouse release on it opens the product menu (see
    // eventFilter).
    lblProducto_->installEventFilter(this);
    fraProducto_->raise();

    // Input frame.
    fraDatosEntrada_ = new QGroupBox(QStringLiteral("Datos de Entrada"), this);
    fraDatosEntrada_->setObjectName(QStringLiteral("fraDatosEntrada"));
    fraDatosEntrada_->setGeometry(Twips(240, kArribaMarco, 7515, altoMarco));

    const int cajas = tabla_.NumeroCajas();
    // These vectors are 1-based and slot 0 stays empty, hence the +1. Boxes include the finish
    // code and emissivity boxes. Unit lists and their tags exist only for fields.
    txtValor_.assign(cajas + 1, nullptr);
    lblEtiqueta_.assign(tabla_.NumeroEtiquetas() + 1, nullptr);
    cboUnidad_.assign(campos + 1, nullptr);
    tagUnidad_.assign(campos + 1, QString());
    cmdConsultarMaterial_.assign(acabados + 1, nullptr);

    // Stores each label at the index the table gives it: field labels, unit labels, finish labels
    // and the two column heads share lblEtiqueta_.
    auto etiqueta = [this](int indice, const QString &texto, const QRect &lugar) {
        auto *l = new QLabel(texto, fraDatosEntrada_);
        l->setObjectName(QStringLiteral("lblEtiqueta%1").arg(indice));
        l->setGeometry(lugar);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblEtiqueta_[indice] = l;
        return l;
    };
    // A row label too long for its width wraps onto a second line.
    auto etiquetaFila = [&](int indice, const QString &texto, int arriba) {
        // The label starts 30 twips above the row and is 60 taller than a box, leaving room for a
        // wrapped second line.
        QLabel *l = etiqueta(indice, texto, Twips(kIzquierdaEtiqueta, arriba - 30, kAnchoEtiqueta, kAlto + 60));
        l->setWordWrap(true);
        return l;
    };
    const QFont courier = FuenteCourier();
    auto caja = [&](int indice, int izquierda, int arriba) {
        auto *t = new QLineEdit(fraDatosEntrada_);
        t->setObjectName(QStringLiteral("txtValor%1").arg(indice));
        t->setFont(courier);
        t->setToolTip(tabla_.Tooltip(indice));
        t->setGeometry(Twips(izquierda, arriba, kAnchoCaja, kAlto));
        // The key filter holds for pasted and dropped text too, with the box's
        // maximum length; read-only boxes take only what the program writes.
        CajaTexto::AplicarReglas(t, tabla_.LargoMaximo(indice), [this, indice](const CajaTexto::Estado &antes, QChar c) {
            // The unit is read when the edit happens, so the rules follow whichever unit is
            // selected at that moment.
            const QString unidad = cboUnidad(indice) ? cboUnidad(indice)->currentText() : QString();
            const Tecla r = FiltrarTecla(tabla_, indice, antes.Texto, antes.Inicio, antes.Largo, unidad, c);
            return r.accion == Tecla::Reemplazar ? std::optional<CajaTexto::Estado>({r.Texto, r.Cursor, 0})
                                                 : std::nullopt;
        });
        CajaTexto::SeleccionarAlEntrar(t);
        t->installEventFilter(this);
        txtValor_[indice] = t;
        // Every text change, typed or written by the program, reaches txtValor_Change.
        connect(t, &QLineEdit::textChanged, this, [this, indice] { txtValor_Change(indice); });
        return t;
    };

    // Value rows, created in tab order: box, then its list.
    for (int i = 1; i <= campos; ++i) {
        const Campo &campo = tabla_.Campos[i - 1];
        const int arriba = ArribaFila(i);
        QLabel *l = etiquetaFila(i, campo.Etiqueta, arriba);
        l->setBuddy(caja(i, kIzquierdaCaja, arriba));
        // A field with a unit type gets a list. Otherwise a positive IndiceEtiquetaUnidad gives it
        // a fixed unit label 500 twips wider than a box; otherwise nothing sits in that column.
        if (!campo.TipoUnidad.isEmpty()) {
            auto *c = new QComboBox(fraDatosEntrada_);
            c->setObjectName(QStringLiteral("cboUnidad%1").arg(i));
            c->setEditable(false);
            c->setToolTip(QStringLiteral("Unidades de ") + campo.TipoUnidad);
            c->setGeometry(Twips(kIzquierdaLista, arriba, kAnchoCaja, kAlto));
            c->installEventFilter(this);
            cboUnidad_[i] = c;
            // This signal fires for program changes too, such as filling or clearing; llenando_
            // decides whether cboUnidad_Click re-evaluates the window.
            connect(c, &QComboBox::currentIndexChanged, this, [this, i] { cboUnidad_Click(i); });
        } else if (campo.IndiceEtiquetaUnidad > 0) {
            etiqueta(campo.IndiceEtiquetaUnidad, campo.EtiquetaUnidad,
                     Twips(kIzquierdaLista, arriba, kAnchoCaja + 500, kAlto));
        }
    }

    // Finish rows: code, emissivity (written only by the program), button.
    for (int fila = 1; fila <= acabados; ++fila) {
        const int arriba = arribaAcabado + kPaso * (fila - 1);
        // The emissivity box is always the code box's index + 1. ShowVariables, Activar,
        // txtValor_Change and cmdConsultarMaterial_Click all rely on this pairing.
        const int codigo = tabla_.CajaCodigo(fila);
        QLabel *l = etiquetaFila(tabla_.EtiquetaAcabado(fila), tabla_.Acabados[fila - 1].Etiqueta, arriba);
        l->setBuddy(caja(codigo, kIzquierdaCaja, arriba));
        QLineEdit *emisividad = caja(codigo + 1, kIzquierdaLista, arriba);
        emisividad->setReadOnly(true);
        // ClickFocus keeps the box out of Tab focus. It is also left out of the tab order built
        // below.
        emisividad->setFocusPolicy(Qt::ClickFocus);
        QPalette p = emisividad->palette();
        // A pale yellow background marks the box as written only by the program.
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        emisividad->setPalette(p);

        auto *b = new QPushButton(QStringLiteral("C&onsultar"), fraDatosEntrada_);
        b->setObjectName(QStringLiteral("cmdConsultarMaterial%1").arg(fila));
        b->setToolTip(QStringLiteral("Consultar Emisividad"));
        b->setGeometry(Twips(kIzquierdaBoton, arriba, kAnchoBoton, kAlto));
        b->installEventFilter(this);
        cmdConsultarMaterial_[fila] = b;
        connect(b, &QPushButton::clicked, this, [this, fila] { cmdConsultarMaterial_Click(fila); });
    }
    // The two column heads of the finish rows.
    if (acabados > 0) {
        // The two column heads take the two label indexes after the last finish row's label.
        const int cabecera = tabla_.EtiquetaAcabado(acabados) + 1;
        etiqueta(cabecera, QStringLiteral("Código Material :"),
                 Twips(kIzquierdaCaja, arribaCabeceras, kAnchoCaja, 220));
        etiqueta(cabecera + 1, QStringLiteral("Emisividad:"),
                 Twips(kIzquierdaLista, arribaCabeceras, kAnchoCaja, 220));
    }

    auto boton = [&](const char *nombre, const QString &texto, const QString &ayuda, int left) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->setGeometry(Twips(left, arribaBotones, kAnchoBoton, kAlto));
        return b;
    };
    // The buttons stand 2220 twips apart: 1320, 3540, 5760.
    cmdAceptar_ = boton("cmdAceptar", QStringLiteral("C&alcular"), QStringLiteral("Aceptar"), 1320);
    cmdCancelar_ = boton("cmdCancelar", QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), 3540);
    cmdGraficar_ = boton("cmdGraficar", QStringLiteral("&Graficar"), QStringLiteral("Graficar"), 5760);
    // Both buttons start disabled; ActualizarEstado enables them once DatosCompletos holds.
    cmdAceptar_->setEnabled(false);
    cmdGraficar_->setEnabled(false);
    // "&Graficar" gets no filter, so focusing it leaves the status line as it is, unlike the other
    // buttons.
    cmdAceptar_->installEventFilter(this);
    cmdCancelar_->installEventFilter(this);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { Calcular(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(cmdGraficar_, &QPushButton::clicked, this, [this] { cmdGraficar_Click(); });

    lblEstado_ = new QLabel(this);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    lblEstado_->setFont(FuenteDialogo(8.25, true));
    lblEstado_->setWordWrap(true);
    lblEstado_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The status line starts 540 twips below the buttons; the constructor later matches its width
    // to the input frame.
    lblEstado_->setGeometry(Twips(240, arribaBotones + 540, 7005, 450));

    picInfoComercial_ = InfoComercial::CrearPanel(this);
    // The commercial panel fills the bottom AltoPanel twips of the window across its full width.
    picInfoComercial_->setGeometry(0, TwipsAPixeles(altoVentana_ - InfoComercial::AltoPanel), TwipsAPixeles(anchoVentana_),
                                   TwipsAPixeles(InfoComercial::AltoPanel));

    // Tab order: each row's box and unit list, the finish codes with their
    // buttons (the emissivity boxes are skipped), then the three buttons.
    std::vector<QWidget *> orden;
    for (int i = 1; i <= campos; ++i) {
        orden.push_back(txtValor_[i]);
        if (cboUnidad_[i])
            orden.push_back(cboUnidad_[i]);
    }
    for (int fila = 1; fila <= acabados; ++fila) {
        orden.push_back(txtValor_[tabla_.CajaCodigo(fila)]);
        orden.push_back(cmdConsultarMaterial_[fila]);
    }
    orden.insert(orden.end(), {cmdAceptar_, cmdCancelar_, cmdGraficar_});
    // Chains each widget in the list to the next, in the order collected above.
    for (std::size_t k = 0; k + 1 < orden.size(); ++k)
        setTabOrder(orden[k], orden[k + 1]);
}

// --- Members reached by other windows ------------------------------------------

classUnidades &frmDatosEntradaBase::Unit()
{
    // Created on first use. Unload resets its variables but keeps the object.
    if (!unit_)
        unit_ = std::make_unique<classUnidades>();
    return *unit_;
}

QLineEdit *frmDatosEntradaBase::txtValor(int indice) const
{
    // The vectors are 1-based: index 0 and any index past the end give nullptr.
    return indice >= 1 && indice < static_cast<int>(txtValor_.size()) ? txtValor_[indice] : nullptr;
}

QComboBox *frmDatosEntradaBase::cboUnidad(int indice) const
{
    return indice >= 1 && indice < static_cast<int>(cboUnidad_.size()) ? cboUnidad_[indice] : nullptr;
}

QLabel *frmDatosEntradaBase::lblEtiqueta(int indice) const
{
    return indice >= 1 && indice < static_cast<int>(lblEtiqueta_.size()) ? lblEtiqueta_[indice] : nullptr;
}

QPushButton *frmDatosEntradaBase::cmdConsultarMaterial(int indice) const
{
    return indice >= 1 && indice < static_cast<int>(cmdConsultarMaterial_.size()) ? cmdConsultarMaterial_[indice]
                                                                                   : nullptr;
}

QString frmDatosEntradaBase::TextoUnidad(int indice) const
{
    QComboBox *c = cboUnidad(indice);
    return c ? c->currentText() : QString();
}

QString frmDatosEntradaBase::TextoValor(int indice) const
{
    QLineEdit *t = txtValor(indice);
    // Returns the number behind a converted box (see cboUnidad_Click), which can differ from the
    // rounded text the box shows.
    return t ? convertidos_.TextoCalculo(indice, t->text()) : QString();
}

void frmDatosEntradaBase::setTextoValor(int indice, const QString &texto)
{
    // setText fires textChanged, so the written value goes through txtValor_Change like a typed
    // one.
    if (QLineEdit *t = txtValor(indice))
        t->setText(texto);
}

void frmDatosEntradaBase::setEtiquetaProducto(const QString &texto)
{
    lblProducto_->setText(texto);
    // The label's width changes with its text, so the frame and product button are laid out again.
    DisponerProducto();
}

QStringList frmDatosEntradaBase::Valores() const
{
    QStringList v;
    // Covers every box, finish codes and emissivities included, in index order, so entry i−1
    // belongs to box i.
    for (int i = 1; i <= tabla_.NumeroCajas(); ++i)
        v.append(convertidos_.TextoCalculo(i, txtValor_[i]->text()));
    return v;
}

QStringList frmDatosEntradaBase::Unidades() const
{
    QStringList u;
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i)
        u.append(cboUnidad_[i] ? cboUnidad_[i]->currentText() : QString());
    return u;
}

std::vector<bool> frmDatosEntradaBase::Elegidas() const
{
    std::vector<bool> e;
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i)
        e.push_back(!cboUnidad_[i] || cboUnidad_[i]->currentIndex() >= 0);
    return e;
}

TablaEntrada::Entrada frmDatosEntradaBase::EntradaMostrada() const
{
    TablaEntrada::Entrada e;
    e.Valor = Valores();
    e.Unidad = Unidades();
    e.UnidadElegida = Elegidas();
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = MaterialSA();
    e.MaterialSD = MaterialSD();
    return e;
}

bool frmDatosEntradaBase::ValidarCon(bool (*validar)(const TablaEntrada::Entrada &, const classUnidades &, Foco &))
{
    Foco foco;
    // On failure the validator fills foco, and focus moves to the control it names.
    if (validar(EntradaMostrada(), Unit(), foco))
        return true;
    Enfocar(foco);
    return false;
}

bool frmDatosEntradaBase::ValidarCampos(Foco &foco) const
{
    const QStringList valores = Valores();
    const QStringList unidades = Unidades();
    // The spans point into the local lists, which live for the whole call.
    return TablaEntrada::ValidarCampos(tabla_, std::span<const QString>(valores.constData(), valores.size()),
                                       std::span<const QString>(unidades.constData(), unidades.size()), Elegidas(),
                                       foco);
}

void frmDatosEntradaBase::Enfocar(const Foco &foco)
{
    // A Foco of another kind, or one whose index has no such control, moves no focus.
    if (foco.control == Foco::Caja && txtValor(foco.indice))
        txtValor(foco.indice)->setFocus();
    else if (foco.control == Foco::Lista && cboUnidad(foco.indice))
        cboUnidad(foco.indice)->setFocus();
}

void frmDatosEntradaBase::EntrarACalcular()
{
    cmdAceptar_->setFocus();
    // Pending events other than user input are processed, so the focus change takes effect before
    // the caller goes on, without letting typed keys in.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// --- State ----------------------------------------------------------------------

void frmDatosEntradaBase::LimpiarControles()
{
    // The outer value of llenando_ is saved and restored, because ShowVariables calls this while
    // it already holds the flag.
    const bool antes = llenando_;
    llenando_ = true;
    for (int i = 1; i <= tabla_.NumeroCajas(); ++i)
        txtValor_[i]->clear();
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i) {
        if (cboUnidad_[i] && cboUnidad_[i]->count() > 0) {
            cboUnidad_[i]->setCurrentIndex(1);
            // Records the unit the now empty box is in, so the next conversion starts from it.
            tagUnidad_[i] = cboUnidad_[i]->itemText(1);
        }
    }
    MostrarEstado(QString());
    llenando_ = antes;
}

void frmDatosEntradaBase::ActualizarEstado()
{
    const QStringList valores = Valores();
    const std::span<const QString> v(valores.constData(), valores.size());
    // Complete data enable "C&alcular" and "&Graficar", set the full code as tag and set
    // fileState_ to 2. Otherwise the tag is "0" and fileState_ is 0.
    const bool completo = DatosCompletos(tabla_, v);
    cmdAceptar_->setEnabled(completo);
    cmdGraficar_->setEnabled(completo);
    setTag(completo ? tabla_.CodigoCompleto : QStringLiteral("0"));
    fileState_ = completo ? 2 : 0;
    if (completo) {
        const QStringList unidades = Unidades();
        // Only complete data are written to the shared variables, each number paired with its
        // field's unit.
        TablaEntrada::ActualizarVariables(tabla_, Unit(), v, std::span<const QString>(unidades.constData(), unidades.size()));
    }
    modTesmora::ActualizarMDI();
}

// Refills the window from the shared variables. Units are set before values: the boxes are empty
// then, so a unit change converts nothing, and each value is then written in its own unit.
void frmDatosEntradaBase::ShowVariables()
{
    const bool antes = llenando_;
    llenando_ = true;
    LimpiarControles();
    Activar();
    Mostrar();
    const Vista v = VistaDesdeVariables(tabla_, Unit());
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i)
        if (cboUnidad_[i])
            cboUnidad_[i]->setCurrentIndex(v.PosicionUnidad[i - 1] < cboUnidad_[i]->count() ? v.PosicionUnidad[i - 1] : -1);
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i) {
        txtValor_[i]->setText(v.Valor[i - 1]);
        txtValor_[i]->setCursorPosition(0);  // a number in full shows its beginning
    }
    // The emissivity before its code: the code's lookup has the last word.
    for (int fila = 1; fila <= tabla_.NumeroAcabados(); ++fila) {
        const int codigo = tabla_.CajaCodigo(fila);
        // v.Valor is 0-based. The code box codigo takes v.Valor[codigo−1] and its emissivity box
        // takes v.Valor[codigo].
        txtValor_[codigo + 1]->setText(v.Valor[codigo]);
        txtValor_[codigo]->setText(v.Valor[codigo - 1]);
    }
    MostrarEstado(QString());
    // Each write above ran ActualizarEstado and set 0 or 2; setting 1 last marks the window as
    // filled from a file.
    fileState_ = 1;
    llenando_ = antes;
}

void frmDatosEntradaBase::Activar()
{
    using namespace modTesmora;
    // The database is checked on each activation, and a connection is opened only when it is
    // present.
    BaseDatosDisponible = BaseDatosPresente();
    if (BaseDatosDisponible)
        AbrirConexion();

    // The status line shows the material of the focused finish row.
    QWidget *foco = focusWidget();
    // txtValor_Change runs again for the focused finish row to refresh its status text. That call
    // also runs ActualizarEstado, so fileState_ is put back afterwards.
    const std::int32_t estado = fileState_;
    for (int fila = 1; fila <= tabla_.NumeroAcabados(); ++fila) {
        const int codigo = tabla_.CajaCodigo(fila);
        if (foco == txtValor_[codigo] || foco == txtValor_[codigo + 1])
            txtValor_Change(codigo);
    }
    fileState_ = estado;

    const bool consultar = BaseDatosDisponible && LeerEmisividadBD;
    for (int n = 1; n <= tabla_.NumeroAcabados(); ++n) {
        // Without a catalogue, "&Leer" asks for the emissivity by hand instead (see
        // cmdConsultarMaterial_Click).
        cmdConsultarMaterial_[n]->setText(consultar ? QStringLiteral("C&onsultar") : QStringLiteral("&Leer"));
        cmdConsultarMaterial_[n]->setToolTip(consultar ? QStringLiteral("Consultar Emisividad")
                                                       : QStringLiteral("Leer Emisividad"));
    }
    // A window filled from a file (1) or just saved (3) stays so until its
    // data change: activating it changes nothing.
    if (fileState_ != 1 && fileState_ != 3)
        ActualizarEstado();
    ActualizarMDI();
}

void frmDatosEntradaBase::Activate() { Activar(); }

void frmDatosEntradaBase::AbrirConexion()
{
    // An open connection is kept. A closed or missing one is dropped and opened again.
    if (conexionBD_ && conexionBD_->Base().isOpen())
        return;
    conexionBD_.reset();
    try {
        // A failed open leaves conexionBD_ null, and txtValor_Change then passes a default
        // QSqlDatabase to the lookup.
        conexionBD_ = std::make_unique<ConexionSql>(modTesmora::ArchivoBaseDatos);
    } catch (const ErrorEjecucion &) {
        // The lookups report the closed connection in the status line.
    }
}

void frmDatosEntradaBase::Unload(bool &cancel)
{
    // The user can refuse to close here, and the window then stays open.
    if (!modTesmora::PreguntarGuardarCambios(this)) {
        cancel = true;
        return;
    }
    // Clears the catalogue's target if it is this window, so the catalogue keeps no pointer to a
    // window being closed.
    if (auto *catalogo = dynamic_cast<IVentanaCatalogo *>(modTesmora::BuscarVentana(kCatalogo)))
        if (catalogo->frmDestino() == this)
            catalogo->setFrmDestino(nullptr);
    conexionBD_.reset();
    if (unit_)
        unit_->ResetVariables();
}

void frmDatosEntradaBase::MostrarEstado(const QString &texto) { lblEstado_->setText(texto); }

// --- Boxes and lists ------------------------------------------------------------

void frmDatosEntradaBase::txtValor_Change(int indice)
{
    convertidos_.Cambio(indice, txtValor_[indice]->text());
    // Non-code boxes only re-evaluate the window. Finish codes are looked up first.
    if (!tabla_.EsCodigo(indice)) {
        ActualizarEstado();
        return;
    }
    // A finish code: look it up and show what was found.
    const int fila = tabla_.FilaAcabado(indice);
    const Acabado &acabado = tabla_.Acabados[fila - 1];
    QLineEdit *codigo = txtValor_[indice];
    QLineEdit *emisividad = txtValor_[indice + 1];
    QString &material = material_[fila - 1];
    // DecidirConsulta uses the code text and the two global flags to decide whether to empty the
    // emissivity and whether to query.
    const Consulta c = DecidirConsulta(codigo->text(), modTesmora::LeerEmisividadBD, modTesmora::BaseDatosDisponible);
    if (c.VaciarEmisividad)
        emisividad->setText(QString());
    if (c.Consultar) {
        QSqlDatabase base = conexionBD_ ? conexionBD_->Base() : QSqlDatabase();
        // The material found is kept per finish row in material_, and is also shown in the status
        // line and the code box's tooltip.
        material = modTesmora::ConsultarMaterial(base, c.Codigo, emisividad);
        MostrarEstado(acabado.PrefijoEstado + material);
        codigo->setToolTip(acabado.PrefijoTooltip + QStringLiteral(": ") + material);
    } else {
        // With no lookup the status line shows the box's help text, the tooltip goes back to its
        // default and the row's material is cleared.
        MostrarEstado(modTesmora::TextoAyudaCampo(tabla_.NombreVentana, static_cast<std::int16_t>(indice), QString()));
        codigo->setToolTip(acabado.TooltipCodigo);
        material.clear();
    }
    ActualizarEstado();
}

void frmDatosEntradaBase::txtValor_GotFocus(int indice)
{
    // The box selects its whole text itself (CajaTexto::SeleccionarAlEntrar).
    MostrarEstado(modTesmora::TextoAyudaCampo(tabla_.NombreVentana, static_cast<std::int16_t>(indice), QString()));
    // Entering a box runs its change handling, for the status text and lookup, but focus alone
    // must not change fileState_, so it is restored.
    const std::int32_t estado = fileState_;
    txtValor_Change(indice);
    fileState_ = estado;
}

// Returns true when the key is consumed. Enter and Backspace are mapped to '\r' and '\b' so that
// FiltrarTecla sees them as characters.
bool frmDatosEntradaBase::txtValor_KeyPress(int indice, QKeyEvent *tecla)
{
    QChar c;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: c = u'\r'; break;
    case Qt::Key_Backspace: c = u'\b'; break;
    default: {
        const QString texto = tecla->text();
        // Control combinations are commands (copy, paste ...), not typing;
        // with Alt as well they are characters typed with AltGr.
        const bool orden = (tecla->modifiers() & Qt::ControlModifier) && !(tecla->modifiers() & Qt::AltModifier);
        // Example: Ctrl+C gives orden true and returns false, so the box copies; Ctrl+Z matches
        // Undo and is swallowed; Ctrl+Alt with text counts as typing.
        if (orden || texto.isEmpty() || texto.at(0) < u' ' || texto.at(0) == QChar(0x7f)) {
            // No character: moving the caret, Delete, cutting and pasting
            // work (the box judges a paste by the same rules); undoing, which
            // could bring back a text typed under another unit, does not.
            return tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo);
        }
        c = texto.at(0);
    }
    }
    QLineEdit *t = txtValor_[indice];
    // The filter gets the selection's start and length, or the caret with length 0, so it can work
    // out the text the key would produce.
    const int inicio = t->hasSelectedText() ? t->selectionStart() : t->cursorPosition();
    const int largo = t->hasSelectedText() ? static_cast<int>(t->selectedText().size()) : 0;
    const QString unidad = cboUnidad(indice) ? cboUnidad(indice)->currentText() : QString();
    const Tecla r = FiltrarTecla(tabla_, indice, t->text(), inicio, largo, unidad, c);
    switch (r.accion) {
    // The box inserts the character itself.
    case Tecla::Aceptar: return false;
    case Tecla::Reemplazar:
        // setText fires textChanged, so the new text is handled like any other change.
        t->setText(r.Texto);
        t->setCursorPosition(r.Cursor);
        return true;
    case Tecla::Descartar: break;
    }
    // Enter on a number moves on, as Tab does, at once.
    for (int k = 0; k < r.Tabs; ++k)
        focusNextChild();
    return true;
}

void frmDatosEntradaBase::cboUnidad_Click(int indice)
{
    QComboBox *lista = cboUnidad_[indice];
    // Convertir reads the old unit from tagUnidad_, so the tag must be updated only after the
    // conversion.
    const QString nueva = lista->currentText();
    // The box shows the converted number rounded; the number itself stays
    // behind that text (0.75 plg shows as 1.91 cm and is computed, saved and
    // converted back as 1.905 cm, which finds the 0.75 plg pipe).
    if (modTesmora::ConversionAutomatica)
        modTesmora::MostrarConversion(
            convertidos_.Convertir(indice, txtValor_[indice]->text(), tagUnidad_[indice], nueva), txtValor_[indice]);
    // The tag follows the new unit even without automatic conversion; the number then stays as it
    // is and is read in the new unit.
    tagUnidad_[indice] = nueva;
    // The box's number is now read in the new unit: the unit-bound variables
    // and the window's state follow at once, so a save never pairs a number
    // with the unit it was not typed in.
    if (!llenando_)
        ActualizarEstado();
}

// --- Buttons ----------------------------------------------------------------------

void frmDatosEntradaBase::cmdConsultarMaterial_Click(int fila)
{
    using namespace modTesmora;
    const int codigo = tabla_.CajaCodigo(fila);
    // An index of 0 means the row has no code box, and nothing is done.
    if (codigo == 0)
        return;
    if (!BaseDatosDisponible || !LeerEmisividadBD) {
        // No catalogue: the emissivity is typed by hand, with code 0.
        const std::optional<QString> emisividad = PedirEmisividad(tabla_.Acabados[fila - 1].ParteEmisividad);
        // A cancelled prompt leaves both boxes unchanged.
        if (!emisividad)
            return;
        // The code is written first, so its change handling runs before the emissivity is placed
        // and cannot overwrite it.
        txtValor_[codigo]->setText(QStringLiteral("0"));
        txtValor_[codigo + 1]->setText(*emisividad);
        return;
    }
    Formulario *ventana = VentanaUnica(kCatalogo);
    auto *catalogo = dynamic_cast<IVentanaCatalogo *>(ventana);
    // A window found under that name that is not a catalogue is ignored.
    if (!catalogo)
        return;
    mdiTesmora *principal = mdiTesmora::Instancia();
    // Checked before showing: showing an already active window does not activate it again, so
    // Activar is then called explicitly for it to read the new target.
    const bool yaActiva = ventana->isVisible() && (ventana->EsHijaMdi()
                                                       ? principal && principal->VentanaActiva() == ventana
                                                       : ventana->isActiveWindow());
    // The catalogue reads these when it is activated.
    catalogo->setFrmDestino(this);
    catalogo->setIndice(static_cast<std::int16_t>(codigo));
    if (!catalogo->ShowAll())
        catalogo->setShowAll(true);
    // A catalogue with no parent that is not an MDI child becomes a top-level window owned by the
    // main window.
    if (!ventana->parentWidget() && !ventana->EsHijaMdi() && principal)
        ventana->setParent(principal, ventana->windowFlags() | Qt::Window);
    ventana->Mostrar();
    if (yaActiva)
        catalogo->Activar();
}

void frmDatosEntradaBase::cmdGraficar_Click()
{
    mdiTesmora *principal = mdiTesmora::Instancia();
    if (!principal)
        return;
    if (auto *menu = principal->findChild<QMenu *>(QStringLiteral("mnuATGraficar")))
        menu->popup(cmdGraficar_->mapToGlobal(QPoint(cmdGraficar_->width(), 0)));
}

// --- Product -------------------------------------------------------------------------

void frmDatosEntradaBase::CargarProductos()
{
    for (const Producto &p : tabla_.Productos) {
        QAction *a = menuProducto_->addAction(p.Texto);
        a->setObjectName(p.Clave);
        a->setData(p.Clave);
        // The key and text are captured by value, so each action keeps its own product.
        connect(a, &QAction::triggered, this, [this, clave = p.Clave, texto = p.Texto] { ElegirProducto(clave, texto); });
    }
}

void frmDatosEntradaBase::ElegirProducto(const QString &clave, const QString &texto)
{
    setEtiquetaProducto(texto);
    // The product key read as a number becomes the analysis type, and the window state is then
    // re-evaluated.
    tipoAnalisis_ = static_cast<std::int32_t>(rt::Val(clave));
    ActualizarEstado();
}

void frmDatosEntradaBase::MostrarMenuProducto(int n)
{
    // Only n equal to 1 opens the menu.
    if (n != 1 || !botonProducto_)
        return;
    menuProducto_->popup(botonProducto_->mapToGlobal(QPoint(0, botonProducto_->height())));
}

void frmDatosEntradaBase::DisponerProducto()
{
    // The label centred in the window, the frame ending at the label's right
    // edge, and the product button behind the frame so that only its arrow
    // shows, just right of the label.
    lblProducto_->adjustSize();
    const int anchoLabel = lblProducto_->width();
    // The label's left edge in frame coordinates. Example: window 535 px, label 135 px, frame x 16
    // gives (535−135)/2 − 16 = 184, and the frame becomes 184 + 135 = 319 wide, ending at the
    // label's right edge.
    const int izquierda = (width() - anchoLabel) / 2 - fraProducto_->x();
    const int altoFrame = fraProducto_->height();
    lblProducto_->move(izquierda, (altoFrame - lblProducto_->height()) / 2);
    fraProducto_->resize(izquierda + anchoLabel, altoFrame);

    const QFontMetrics fm(botonProducto_->font());
    // The caption is padded with spaces until it is at least as wide as the reference product's
    // name plus 300 twips, so the button's width varies little between products.
    const int minimo = fm.horizontalAdvance(tabla_.ProductoReferencia) + TwipsAPixeles(300);
    QString caption = lblProducto_->text();
    while (fm.horizontalAdvance(caption) < minimo)
        caption += u' ';
    botonProducto_->setText(caption);
    botonProducto_->adjustSize();
    tbrProducto_->adjustSize();
    const int anchoBarra = botonProducto_->width();
    // The toolbar's right edge lies 200 twips past the frame's right edge. Raising the frame
    // afterwards hides the rest, leaving only the arrow visible.
    tbrProducto_->setGeometry(fraProducto_->x() + fraProducto_->width() - anchoBarra + TwipsAPixeles(200),
                              fraProducto_->y() + (altoFrame - tbrProducto_->height()) / 2, anchoBarra,
                              tbrProducto_->height());
    fraProducto_->raise();
}

// --- Keys ------------------------------------------------------------------------------

bool frmDatosEntradaBase::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // Value boxes first: focus runs the focus handling, and the key filter's result decides
    // whether the key reaches the box.
    for (int i = 1; i <= tabla_.NumeroCajas(); ++i) {
        if (objeto != txtValor_[i])
            continue;
        if (tipo == QEvent::FocusIn)
            txtValor_GotFocus(i);
        else if (tipo == QEvent::KeyPress)
            return txtValor_KeyPress(i, static_cast<QKeyEvent *>(evento));
        return false;
    }
    for (int i = 1; i <= tabla_.NumeroCampos(); ++i) {
        if (!cboUnidad_[i] || objeto != cboUnidad_[i])
            continue;
        if (tipo == QEvent::FocusIn) {
            MostrarEstado(QString());
        } else if (tipo == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            // Enter in a unit list moves to the next control instead of reaching the list.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        return false;
    }
    if (tipo == QEvent::FocusIn) {
        // Focusing "C&alcular", "&Cancelar" or a lookup button clears the status line.
        bool boton = objeto == cmdAceptar_ || objeto == cmdCancelar_;
        for (int n = 1; n <= tabla_.NumeroAcabados(); ++n)
            boton = boton || objeto == cmdConsultarMaterial_[n];
        if (boton) {
            MostrarEstado(QString());
            return false;
        }
    }
    // A release on the product label opens the menu, and the event is consumed.
    if (objeto == lblProducto_ && tipo == QEvent::MouseButtonRelease) {
        MostrarMenuProducto(1);
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

void frmDatosEntradaBase::keyPressEvent(QKeyEvent *evento)
{
    // Escape cancels. Enter clicks the focused button if there is one; any other Enter, and any
    // other key, goes to the base class.
    switch (evento->key()) {
    case Qt::Key_Escape:
        // "&Cancelar" is the window's cancel button.
        cmdCancelar_->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the button that has the focus.
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget())) {
            b->click();
            return;
        }
        break;
    default: break;
    }
    Formulario::keyPressEvent(evento);
}
