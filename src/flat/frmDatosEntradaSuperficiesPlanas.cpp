#include "flat/frmDatosEntradaSuperficiesPlanas.h"

#include "flat/InfoComercial.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "platform/CajaTexto.h"
#include "platform/ConexionSql.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"
#include "units/classUnidades.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace EntradaPlana;

namespace {

const QString kTitulo = QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos");
const QString kCatalogo = QStringLiteral("frmConsultarMateriales");

// Layout, in twips.
constexpr int kAnchoVentana = 8025;
constexpr int kAltoVentana = 6915;
constexpr int kAnchoCaja = 1600;
constexpr int kAlto = 360;
constexpr int kAnchoBoton = 1200;
constexpr int kLadoLogo = 900;

QRect Twips(int left, int top, int width, int height)
{
    return QRect(TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), TwipsAPixeles(height));
}

// The products of the hot flat case, with their menu keys.
struct ProductoMenu {
    const char *clave;
    const char16_t *texto;
};
constexpr ProductoMenu kProductos[] = {
    {"1SPC", u"Mantas Aislantes de 80 kg/m³"},
    {"2SPC", u"Mantas Aislantes de 100 kg/m³"},
    {"3SPC", u"Mantas Aislantes de 140 kg/m³"},
    {"4SPC", u"Kestran"},
    {"5SPC", u"Velquor"},
    {"6SPC", u"Ambrisk"},
    {"7SPC", u"Placas Térmicas"},
};

}  // namespace

frmDatosEntradaSuperficiesPlanas::frmDatosEntradaSuperficiesPlanas(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(NombreVentana);
    setCaption(kTitulo);
    setTag(QStringLiteral("1"));
    CrearControles();

    // Opening: the unit lists, empty boxes, the default units, the product menu.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    llenando_ = true;
    const QStringList temperaturas = Unit().getUnits(QStringLiteral("Temperatura"));
    for (int i = 1; i <= 3; ++i)
        cboUnidad_[i]->addItems(temperaturas);
    cboUnidad_[4]->addItems(Unit().getUnits(QStringLiteral("Velocidad")));
    LimpiarControles();
    cboUnidad_[4]->setCurrentIndex(0);
    llenando_ = false;
    lblEstado_->setGeometry(fraDatosEntrada_->x(), lblEstado_->y(), fraDatosEntrada_->width(), lblEstado_->height());
    CargarProductos();
    QApplication::restoreOverrideCursor();
}

frmDatosEntradaSuperficiesPlanas::~frmDatosEntradaSuperficiesPlanas() = default;

QSize frmDatosEntradaSuperficiesPlanas::sizeHint() const
{
    return QSize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana));
}

void frmDatosEntradaSuperficiesPlanas::CrearControles()
{
    resize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana));
    setFont(QFont(QStringLiteral("Arial"), 8));

    picLogo_ = InfoComercial::CrearLogo(this, kLadoLogo);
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
    fraProducto_->setAutoFillBackground(true);
    lblProducto_ = new QLabel(fraProducto_);
    lblProducto_->setObjectName(QStringLiteral("lblProducto"));
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSize(10);
    tahoma.setBold(true);
    lblProducto_->setFont(tahoma);
    lblProducto_->setCursor(Qt::PointingHandCursor);
    lblProducto_->setToolTip(QStringLiteral("Haga click aquí para cambiar el tipo de producto"));
    lblProducto_->installEventFilter(this);
    fraProducto_->raise();

    // Input frame.
    fraDatosEntrada_ = new QGroupBox(QStringLiteral("Datos de Entrada"), this);
    fraDatosEntrada_->setObjectName(QStringLiteral("fraDatosEntrada"));
    fraDatosEntrada_->setGeometry(Twips(240, 1845, 7515, 3375));

    const QFont courier(QStringLiteral("Courier New"), 9);
    for (int i = 1; i <= NumeroCajas; ++i) {
        auto *l = new QLabel(Etiqueta(i), fraDatosEntrada_);
        l->setObjectName(QStringLiteral("lblEtiqueta%1").arg(i));
        lblEtiqueta_[i] = l;

        auto *t = new QLineEdit(fraDatosEntrada_);
        t->setObjectName(QStringLiteral("txtValor%1").arg(i));
        t->setFont(courier);
        t->setToolTip(Tooltip(i));
        // The key filter holds for pasted and dropped text too, with the box's
        // maximum length; read-only boxes take only what the program writes.
        CajaTexto::AplicarReglas(t, LargoMaximo(i), [this, i](const CajaTexto::Estado &antes, QChar c) {
            const QString unidad = i <= NumeroListas ? cboUnidad_[i]->currentText() : QString();
            const Tecla r = FiltrarTecla(i, antes.Texto, antes.Inicio, antes.Largo, unidad, c);
            return r.accion == Tecla::Reemplazar ? std::optional<CajaTexto::Estado>({r.Texto, r.Cursor, 0})
                                                 : std::nullopt;
        });
        CajaTexto::SeleccionarAlEntrar(t);
        t->installEventFilter(this);
        txtValor_[i] = t;
        connect(t, &QLineEdit::textChanged, this, [this, i] { txtValor_Change(i); });
    }
    for (int i = 1; i <= 4; ++i) {
        const int top = 400 + 400 * (i - 1);
        lblEtiqueta_[i]->setGeometry(Twips(400, top, 2550, kAlto));
        txtValor_[i]->setGeometry(Twips(3000, top, kAnchoCaja, kAlto));
        auto *c = new QComboBox(fraDatosEntrada_);
        c->setObjectName(QStringLiteral("cboUnidad%1").arg(i));
        c->setEditable(false);
        c->setToolTip(i <= 3 ? QStringLiteral("Unidades de Temperatura") : QStringLiteral("Unidades de Velocidad"));
        c->setGeometry(Twips(4600, top, kAnchoCaja, kAlto));
        c->installEventFilter(this);
        cboUnidad_[i] = c;
        connect(c, &QComboBox::currentIndexChanged, this, [this, i] { cboUnidad_Click(i); });
        lblEtiqueta_[i]->setBuddy(txtValor_[i]);
    }
    // Finish rows: code, emissivity (written only by the program), button.
    for (int fila = 1; fila <= 2; ++fila) {
        const int top = fila == 1 ? 2300 : 2700;
        const int codigo = CajaCodigo(fila);
        lblEtiqueta_[4 + fila]->setText(Etiqueta(4 + fila));
        lblEtiqueta_[4 + fila]->setGeometry(Twips(400, top, 2550, kAlto));
        lblEtiqueta_[4 + fila]->setBuddy(txtValor_[codigo]);
        txtValor_[codigo]->setGeometry(Twips(3000, top, kAnchoCaja, kAlto));
        tagValor_[codigo] = Tooltip(codigo);
        QLineEdit *emisividad = txtValor_[codigo + 1];
        emisividad->setGeometry(Twips(4600, top, kAnchoCaja, kAlto));
        emisividad->setReadOnly(true);
        emisividad->setFocusPolicy(Qt::ClickFocus);
        QPalette p = emisividad->palette();
        p.setColor(QPalette::Base, QColor(255, 255, 192));
        emisividad->setPalette(p);

        auto *b = new QPushButton(QStringLiteral("C&onsultar"), fraDatosEntrada_);
        b->setObjectName(QStringLiteral("cmdConsultarMaterial%1").arg(fila));
        b->setToolTip(QStringLiteral("Consultar Emisividad"));
        b->setGeometry(Twips(6250, top, kAnchoBoton, kAlto));
        b->installEventFilter(this);
        cmdConsultarMaterial_[fila] = b;
        connect(b, &QPushButton::clicked, this, [this, fila] { cmdConsultarMaterial_Click(fila); });
    }
    // Labels 7 and 8 head the code and emissivity columns.
    lblEtiqueta_[7]->setText(Etiqueta(7));
    lblEtiqueta_[7]->setGeometry(Twips(3000, 2080, kAnchoCaja, 220));
    lblEtiqueta_[8]->setText(Etiqueta(8));
    lblEtiqueta_[8]->setGeometry(Twips(4600, 2080, kAnchoCaja, 220));
    // A row label too long for its width wraps onto a second line.
    for (int i = 1; i <= 6; ++i) {
        lblEtiqueta_[i]->setWordWrap(true);
        lblEtiqueta_[i]->setGeometry(lblEtiqueta_[i]->geometry().adjusted(0, -TwipsAPixeles(30), 0, TwipsAPixeles(30)));
    }
    for (int i = 1; i <= NumeroCajas; ++i)
        lblEtiqueta_[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto boton = [this](const char *nombre, const QString &texto, const QString &ayuda, int left) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->setGeometry(Twips(left, 5325, kAnchoBoton, kAlto));
        return b;
    };
    cmdAceptar_ = boton("cmdAceptar", QStringLiteral("C&alcular"), QStringLiteral("Aceptar"), 1320);
    cmdCancelar_ = boton("cmdCancelar", QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"), 3540);
    cmdGraficar_ = boton("cmdGraficar", QStringLiteral("&Graficar"), QStringLiteral("Graficar"), 5760);
    cmdAceptar_->setEnabled(false);
    cmdGraficar_->setEnabled(false);
    cmdAceptar_->installEventFilter(this);
    cmdCancelar_->installEventFilter(this);
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(cmdGraficar_, &QPushButton::clicked, this, [this] { cmdGraficar_Click(); });

    lblEstado_ = new QLabel(this);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    lblEstado_->setWordWrap(true);
    lblEstado_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblEstado_->setGeometry(Twips(240, 5865, 7005, 450));

    picInfoComercial_ = InfoComercial::CrearPanel(this);
    picInfoComercial_->setGeometry(0, TwipsAPixeles(kAltoVentana - InfoComercial::AltoPanel), TwipsAPixeles(kAnchoVentana),
                                   TwipsAPixeles(InfoComercial::AltoPanel));

    // Tab order: each row's box and unit list, the finish codes with their
    // buttons (the emissivity boxes are skipped), then the three buttons.
    QWidget *orden[] = {txtValor_[1], cboUnidad_[1], txtValor_[2], cboUnidad_[2], txtValor_[3], cboUnidad_[3],
                        txtValor_[4], cboUnidad_[4], txtValor_[5], cmdConsultarMaterial_[1], txtValor_[7],
                        cmdConsultarMaterial_[2], cmdAceptar_, cmdCancelar_, cmdGraficar_};
    for (std::size_t k = 0; k + 1 < std::size(orden); ++k)
        setTabOrder(orden[k], orden[k + 1]);
}

// --- Members reached by other windows ------------------------------------------

classUnidades &frmDatosEntradaSuperficiesPlanas::Unit()
{
    if (!unit_)
        unit_ = std::make_unique<classUnidades>();
    return *unit_;
}

QLineEdit *frmDatosEntradaSuperficiesPlanas::txtValor(int indice) const
{
    return indice >= 1 && indice <= NumeroCajas ? txtValor_[indice] : nullptr;
}

QComboBox *frmDatosEntradaSuperficiesPlanas::cboUnidad(int indice) const
{
    return indice >= 1 && indice <= NumeroListas ? cboUnidad_[indice] : nullptr;
}

QLabel *frmDatosEntradaSuperficiesPlanas::lblEtiqueta(int indice) const
{
    return indice >= 1 && indice <= NumeroCajas ? lblEtiqueta_[indice] : nullptr;
}

QPushButton *frmDatosEntradaSuperficiesPlanas::cmdConsultarMaterial(int indice) const
{
    return indice == 1 || indice == 2 ? cmdConsultarMaterial_[indice] : nullptr;
}

QString frmDatosEntradaSuperficiesPlanas::TextoValor(int indice) const
{
    QLineEdit *t = txtValor(indice);
    return t ? t->text() : QString();
}

void frmDatosEntradaSuperficiesPlanas::setTextoValor(int indice, const QString &texto)
{
    if (QLineEdit *t = txtValor(indice))
        t->setText(texto);
}

void frmDatosEntradaSuperficiesPlanas::setEtiquetaProducto(const QString &texto)
{
    lblProducto_->setText(texto);
    DisponerProducto();
}

EntradaPlana::Valores frmDatosEntradaSuperficiesPlanas::Valores() const
{
    EntradaPlana::Valores v;
    for (int i = 1; i <= NumeroCajas; ++i)
        v[i - 1] = txtValor_[i]->text();
    return v;
}

EntradaPlana::TextosUnidad frmDatosEntradaSuperficiesPlanas::TextosUnidades() const
{
    EntradaPlana::TextosUnidad u;
    for (int i = 1; i <= NumeroListas; ++i)
        u[i - 1] = cboUnidad_[i]->currentText();
    return u;
}

EntradaPlana::Entrada frmDatosEntradaSuperficiesPlanas::Entrada() const
{
    EntradaPlana::Entrada e;
    e.Valor = Valores();
    e.Unidad = TextosUnidades();
    for (int i = 1; i <= NumeroListas; ++i)
        e.UnidadElegida[i - 1] = cboUnidad_[i]->currentIndex() >= 0;
    e.TipoAnalisis = tipoAnalisis_;
    e.MaterialSA = materialSA_;
    e.MaterialSD = materialSD_;
    return e;
}

// --- State ----------------------------------------------------------------------

void frmDatosEntradaSuperficiesPlanas::LimpiarControles()
{
    const bool antes = llenando_;
    llenando_ = true;
    for (int i = 1; i <= NumeroCajas; ++i)
        txtValor_[i]->clear();
    for (int i = 1; i <= NumeroListas; ++i) {
        if (cboUnidad_[i]->count() > 0) {
            cboUnidad_[i]->setCurrentIndex(1);
            tagUnidad_[i] = cboUnidad_[i]->itemText(1);
        }
    }
    MostrarEstado(QString());
    llenando_ = antes;
}

void frmDatosEntradaSuperficiesPlanas::ActualizarEstado()
{
    const bool completo = DatosCompletos(Valores());
    cmdAceptar_->setEnabled(completo);
    cmdGraficar_->setEnabled(completo);
    setTag(completo ? QStringLiteral("1") : QStringLiteral("0"));
    fileState_ = completo ? 2 : 0;
    if (completo)
        ActualizarVariables();
    modTesmora::ActualizarMDI();
}

void frmDatosEntradaSuperficiesPlanas::ActualizarVariables()
{
    EntradaPlana::ActualizarVariables(Unit(), Valores(), TextosUnidades());
}

void frmDatosEntradaSuperficiesPlanas::ShowVariables()
{
    const bool antes = llenando_;
    llenando_ = true;
    LimpiarControles();
    Activar();
    Mostrar();
    const Vista v = VistaDesdeVariables(Unit());
    for (int i = 1; i <= NumeroListas; ++i)
        cboUnidad_[i]->setCurrentIndex(v.PosicionUnidad[i - 1] < cboUnidad_[i]->count() ? v.PosicionUnidad[i - 1] : -1);
    for (int i = 1; i <= 4; ++i)
        txtValor_[i]->setText(v.Valor[i - 1]);
    // The emissivity before its code: the code's lookup has the last word.
    for (int codigo : {5, 7}) {
        txtValor_[codigo + 1]->setText(v.Valor[codigo]);
        txtValor_[codigo]->setText(v.Valor[codigo - 1]);
    }
    MostrarEstado(QString());
    fileState_ = 1;
    llenando_ = antes;
}

void frmDatosEntradaSuperficiesPlanas::Activar()
{
    using namespace modTesmora;
    BaseDatosDisponible = ExisteArchivo(ArchivoBaseDatos);
    if (BaseDatosDisponible)
        AbrirConexion();

    // The status line shows the material of the focused finish row.
    QWidget *foco = focusWidget();
    const std::int32_t estado = fileState_;
    if (foco == txtValor_[5] || foco == txtValor_[6])
        txtValor_Change(5);
    else if (foco == txtValor_[7] || foco == txtValor_[8])
        txtValor_Change(7);
    fileState_ = estado;

    const bool consultar = BaseDatosDisponible && LeerEmisividadBD;
    for (int n = 1; n <= 2; ++n) {
        cmdConsultarMaterial_[n]->setText(consultar ? QStringLiteral("C&onsultar") : QStringLiteral("&Leer"));
        cmdConsultarMaterial_[n]->setToolTip(consultar ? QStringLiteral("Consultar Emisividad")
                                                       : QStringLiteral("Leer Emisividad"));
    }
    if (fileState_ != 1 && fileState_ != 3)
        ActualizarEstado();
    ActualizarMDI();
}

void frmDatosEntradaSuperficiesPlanas::Activate() { Activar(); }

void frmDatosEntradaSuperficiesPlanas::AbrirConexion()
{
    if (conexionBD_ && conexionBD_->Base().isOpen())
        return;
    conexionBD_.reset();
    try {
        conexionBD_ = std::make_unique<ConexionSql>(modTesmora::ArchivoBaseDatos);
    } catch (const ErrorEjecucion &) {
        // The lookups report the closed connection in the status line.
    }
}

void frmDatosEntradaSuperficiesPlanas::Unload(bool &cancel)
{
    if (!modTesmora::PreguntarGuardarCambios(this)) {
        cancel = true;
        return;
    }
    if (auto *catalogo = dynamic_cast<IVentanaCatalogo *>(modTesmora::BuscarVentana(kCatalogo)))
        if (catalogo->frmDestino() == this)
            catalogo->setFrmDestino(nullptr);
    conexionBD_.reset();
    if (unit_)
        unit_->ResetVariables();
}

void frmDatosEntradaSuperficiesPlanas::MostrarEstado(const QString &texto)
{
    lblEstado_->setText(texto);
}

// --- Boxes and lists ------------------------------------------------------------

void frmDatosEntradaSuperficiesPlanas::txtValor_Change(int indice)
{
    if (!EsCodigo(indice)) {
        ActualizarEstado();
        return;
    }
    // A finish code: look it up and show what was found.
    const int fila = indice == 5 ? 1 : 2;
    QLineEdit *codigo = txtValor_[indice];
    QLineEdit *emisividad = txtValor_[indice + 1];
    QString &material = fila == 1 ? materialSA_ : materialSD_;
    const Consulta c = DecidirConsulta(codigo->text(), modTesmora::LeerEmisividadBD, modTesmora::BaseDatosDisponible);
    if (c.VaciarEmisividad)
        emisividad->setText(QString());
    if (c.Consultar) {
        QSqlDatabase base = conexionBD_ ? conexionBD_->Base() : QSqlDatabase();
        material = modTesmora::ConsultarMaterial(base, c.Codigo, emisividad);
        MostrarEstado(PrefijoEstado(fila) + material);
        codigo->setToolTip(PrefijoTooltip(fila) + QStringLiteral(": ") + material);
    } else {
        MostrarEstado(modTesmora::TextoAyudaCampo(NombreVentana, static_cast<std::int16_t>(indice), QString()));
        codigo->setToolTip(tagValor_[indice]);
        material.clear();
    }
    ActualizarEstado();
}

void frmDatosEntradaSuperficiesPlanas::txtValor_GotFocus(int indice)
{
    // The box selects its whole text itself (CajaTexto::SeleccionarAlEntrar).
    MostrarEstado(modTesmora::TextoAyudaCampo(NombreVentana, static_cast<std::int16_t>(indice), QString()));
    const std::int32_t estado = fileState_;
    txtValor_Change(indice);
    fileState_ = estado;
}

bool frmDatosEntradaSuperficiesPlanas::txtValor_KeyPress(int indice, QKeyEvent *tecla)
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
    const int inicio = t->hasSelectedText() ? t->selectionStart() : t->cursorPosition();
    const int largo = t->hasSelectedText() ? static_cast<int>(t->selectedText().size()) : 0;
    const QString unidad = indice <= NumeroListas ? cboUnidad_[indice]->currentText() : QString();
    const Tecla r = FiltrarTecla(indice, t->text(), inicio, largo, unidad, c);
    switch (r.accion) {
    case Tecla::Aceptar: return false;
    case Tecla::Reemplazar:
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

void frmDatosEntradaSuperficiesPlanas::cboUnidad_Click(int indice)
{
    QComboBox *lista = cboUnidad_[indice];
    const QString nueva = lista->currentText();
    if (modTesmora::ConversionAutomatica)
        modTesmora::ConvertirTexto(txtValor_[indice], txtValor_[indice], tagUnidad_[indice], nueva);
    tagUnidad_[indice] = nueva;
    // The box's number is now read in the new unit: the unit-bound variables
    // and the window's state follow at once, so a save never pairs a number
    // with the unit it was not typed in.
    if (!llenando_)
        ActualizarEstado();
}

// --- Buttons ----------------------------------------------------------------------

frmResultadosSuperficiesPlanas *frmDatosEntradaSuperficiesPlanas::cmdAceptar_Click()
{
    cmdAceptar_->setFocus();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!ValidarDatos())
        return nullptr;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<frmResultadosSuperficiesPlanas> resultados = new frmResultadosSuperficiesPlanas;
    modTesmora::NumerarVentana(resultados, resultados->Caption());
    resultados->setTipoAnalisis(tipoAnalisis_);
    resultados->Mostrar();

    const DatosPlanaCaliente d = DatosCalculo(Entrada(), Unit());
    if (resultados && !resultados->RealizarCalculosSP(d.TI, d.TS, d.TA, d.unitTemp, d.V, d.EM, d.EM1, d.IdSA, d.IdSD,
                                                      d.MaterialSA, d.MaterialSD)) {
        // The results window has shown the error itself.
        if (resultados)
            resultados->Descargar(CierreCodigo);
        resultados = nullptr;
    }
    QApplication::restoreOverrideCursor();
    return resultados;
}

bool frmDatosEntradaSuperficiesPlanas::ValidarDatos()
{
    Foco foco;
    if (EntradaPlana::ValidarDatos(Entrada(), Unit(), foco))
        return true;
    if (foco.control == Foco::Caja && txtValor(foco.indice))
        txtValor(foco.indice)->setFocus();
    else if (foco.control == Foco::Lista && cboUnidad(foco.indice))
        cboUnidad(foco.indice)->setFocus();
    return false;
}

void frmDatosEntradaSuperficiesPlanas::cmdConsultarMaterial_Click(int indice)
{
    using namespace modTesmora;
    const int codigo = CajaCodigo(indice);
    if (!BaseDatosDisponible || !LeerEmisividadBD) {
        // No catalogue: the emissivity is typed by hand, with code 0.
        const std::optional<QString> emisividad = PedirEmisividad(indice);
        if (!emisividad)
            return;
        txtValor_[codigo]->setText(QStringLiteral("0"));
        txtValor_[codigo + 1]->setText(*emisividad);
        return;
    }
    Formulario *ventana = VentanaUnica(kCatalogo);
    auto *catalogo = dynamic_cast<IVentanaCatalogo *>(ventana);
    if (!catalogo)
        return;
    mdiTesmora *principal = mdiTesmora::Instancia();
    const bool yaActiva = ventana->isVisible() && (ventana->EsHijaMdi()
                                                       ? principal && principal->VentanaActiva() == ventana
                                                       : ventana->isActiveWindow());
    // The catalogue reads these when it is activated.
    catalogo->setFrmDestino(this);
    catalogo->setIndice(static_cast<std::int16_t>(codigo));
    if (!catalogo->ShowAll())
        catalogo->setShowAll(true);
    if (!ventana->parentWidget() && !ventana->EsHijaMdi() && principal)
        ventana->setParent(principal, ventana->windowFlags() | Qt::Window);
    ventana->Mostrar();
    if (yaActiva)
        catalogo->Activar();
}

void frmDatosEntradaSuperficiesPlanas::cmdGraficar_Click()
{
    mdiTesmora *principal = mdiTesmora::Instancia();
    if (!principal)
        return;
    if (auto *menu = principal->findChild<QMenu *>(QStringLiteral("mnuATGraficar")))
        menu->popup(cmdGraficar_->mapToGlobal(QPoint(cmdGraficar_->width(), 0)));
}

// --- Product -------------------------------------------------------------------------

void frmDatosEntradaSuperficiesPlanas::CargarProductos()
{
    for (const ProductoMenu &p : kProductos) {
        const QString clave = QString::fromLatin1(p.clave);
        const QString texto = QString::fromUtf16(p.texto);
        QAction *a = menuProducto_->addAction(texto);
        a->setObjectName(clave);
        a->setData(clave);
        connect(a, &QAction::triggered, this, [this, clave, texto] { ElegirProducto(clave, texto); });
    }
}

void frmDatosEntradaSuperficiesPlanas::ElegirProducto(const QString &clave, const QString &texto)
{
    setEtiquetaProducto(texto);
    tipoAnalisis_ = static_cast<std::int32_t>(rt::Val(clave));
    ActualizarEstado();
}

void frmDatosEntradaSuperficiesPlanas::MostrarMenuProducto(int n)
{
    if (n != 1 || !botonProducto_)
        return;
    menuProducto_->popup(botonProducto_->mapToGlobal(QPoint(0, botonProducto_->height())));
}

void frmDatosEntradaSuperficiesPlanas::DisponerProducto()
{
    // The label centred in the window, the frame ending at the label's right
    // edge, and the product button behind the frame so that only its arrow
    // shows, just right of the label.
    lblProducto_->adjustSize();
    const int anchoLabel = lblProducto_->width();
    const int izquierda = (width() - anchoLabel) / 2 - fraProducto_->x();
    const int altoFrame = fraProducto_->height();
    lblProducto_->move(izquierda, (altoFrame - lblProducto_->height()) / 2);
    fraProducto_->resize(izquierda + anchoLabel, altoFrame);

    const QFontMetrics fm(botonProducto_->font());
    const int minimo = fm.horizontalAdvance(QStringLiteral("Mantas Aislantes de 140 kg/m³")) + TwipsAPixeles(300);
    QString caption = lblProducto_->text();
    while (fm.horizontalAdvance(caption) < minimo)
        caption += u' ';
    botonProducto_->setText(caption);
    botonProducto_->adjustSize();
    tbrProducto_->adjustSize();
    const int anchoBarra = botonProducto_->width();
    tbrProducto_->setGeometry(fraProducto_->x() + fraProducto_->width() - anchoBarra + TwipsAPixeles(200),
                              fraProducto_->y() + (altoFrame - tbrProducto_->height()) / 2, anchoBarra,
                              tbrProducto_->height());
    fraProducto_->raise();
}

// --- Keys ------------------------------------------------------------------------------

bool frmDatosEntradaSuperficiesPlanas::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    for (int i = 1; i <= NumeroCajas; ++i) {
        if (objeto != txtValor_[i])
            continue;
        if (tipo == QEvent::FocusIn)
            txtValor_GotFocus(i);
        else if (tipo == QEvent::KeyPress)
            return txtValor_KeyPress(i, static_cast<QKeyEvent *>(evento));
        return false;
    }
    for (int i = 1; i <= NumeroListas; ++i) {
        if (objeto != cboUnidad_[i])
            continue;
        if (tipo == QEvent::FocusIn) {
            MostrarEstado(QString());
        } else if (tipo == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent *>(evento)->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        }
        return false;
    }
    if (tipo == QEvent::FocusIn &&
        (objeto == cmdAceptar_ || objeto == cmdCancelar_ || objeto == cmdConsultarMaterial_[1] ||
         objeto == cmdConsultarMaterial_[2])) {
        MostrarEstado(QString());
        return false;
    }
    if (objeto == lblProducto_ && tipo == QEvent::MouseButtonRelease) {
        MostrarMenuProducto(1);
        return true;
    }
    return Formulario::eventFilter(objeto, evento);
}

void frmDatosEntradaSuperficiesPlanas::keyPressEvent(QKeyEvent *evento)
{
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
