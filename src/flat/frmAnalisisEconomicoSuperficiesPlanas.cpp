#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"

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

using namespace CalculoEconomicoPlano;

namespace {

const QString kTitulo = QStringLiteral("Análisis Económico en Superficies Planas");

// Puts a control where the layout says, in twips.
void Colocar(QWidget *w, int izquierda, int arriba, int ancho, int alto)
{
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
    switch (accion) {
    case AccionTecla::Pasar: return CajaTexto::Teclear(antes, QString(c));
    case AccionTecla::Punto: return CajaTexto::Teclear(antes, QStringLiteral("."));
    case AccionTecla::CeroYPunto: return CajaTexto::Teclear(antes, QStringLiteral("0."));
    default: return std::nullopt;
    }
}

CajaTexto::Regla ReglaValor(int indice)
{
    return [indice](const CajaTexto::Estado &antes, QChar c) {
        return Teclear(CalculoEconomicoPlano::TeclaValor(indice, antes.Texto, c.unicode()), antes, c);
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
    if (codigo != TeclaEnter && (tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return 0;
    return codigo;
}

// Rows of the input frame and of the results frame, in twips.
constexpr int kPrimeraFila = 360;
constexpr int kPasoFila = 420;
constexpr int kAltoControl = 315;
constexpr int kIzquierdaEtiqueta = 150;
constexpr int kAnchoEtiqueta = 4320;
constexpr int kIzquierdaCaja = 4560;
constexpr int kAnchoCaja = 1440;
constexpr int kIzquierdaUnidad = 6120;
constexpr int kAnchoUnidad = 1305;
constexpr int kAnchoLargo = kIzquierdaUnidad + kAnchoUnidad - kIzquierdaCaja;

// The value boxes: inputs 0 to 3 and 6 to 8 (4 and 5 are the hours and fuel
// lists), results 9 to 12.
constexpr int kCajas[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12};

int Fila(int n) { return kPrimeraFila + n * kPasoFila; }

}  // namespace

frmAnalisisEconomicoSuperficiesPlanas::frmAnalisisEconomicoSuperficiesPlanas(QWidget *parent)
    : Formulario(parent, true)
{
    setObjectName(NombreVentana);
    setCaption(kTitulo);
    setWindowIcon(Imagenes::IconoAplicacion());
    setTag(QStringLiteral("3"));
    setFixedSize(TwipsAPixeles(7785), TwipsAPixeles(9420));
    QFont fuente(QStringLiteral("Arial"));
    fuente.setPointSizeF(8.25);
    setFont(fuente);
    CrearControles();

    // Loading; a step that fails is skipped and the next one runs.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto paso = [](auto &&f) {
        try {
            f();
        } catch (...) {
        }
    };
    paso([this] { CargarListas(); });
    paso([this] { LimpiarControles(); });
    paso([this] { cboCombustibleUtilizado_->setCurrentIndex(0); });
    lblEstado_->setGeometry(fraDatosEntrada_->x(), lblEstado_->y(), fraDatosEntrada_->width(), lblEstado_->height());
    EscribiendoResultados = false;
    QApplication::restoreOverrideCursor();
}

frmAnalisisEconomicoSuperficiesPlanas::~frmAnalisisEconomicoSuperficiesPlanas() = default;

// ---------------------------------------------------------------------------
// Controls

void frmAnalisisEconomicoSuperficiesPlanas::CrearControles()
{
    const QFont cajas = FuenteCajas();

    // The maker's logo, centred above the inputs.
    QLabel *picLogo = InfoComercial::CrearLogo(this, 900);
    picLogo->move((width() - picLogo->width()) / 2, TwipsAPixeles(75));

    fraDatosEntrada_ = new QGroupBox(QStringLiteral("Datos de Entrada"), this);
    fraDatosEntrada_->setObjectName(QStringLiteral("fraDatosEntrada"));
    Colocar(fraDatosEntrada_, 120, 1050, 7545, 4230);

    fraResultados_ = new QGroupBox(QStringLiteral("Resultados"), this);
    fraResultados_->setObjectName(QStringLiteral("fraResultados"));
    Colocar(fraResultados_, 120, 5670, 7545, 2070);

    auto etiqueta = [this](int i, QWidget *marco, const QString &texto, int fila) {
        auto *l = new QLabel(texto, marco);
        l->setObjectName(QStringLiteral("lblEtiqueta_%1").arg(i));
        Colocar(l, kIzquierdaEtiqueta, Fila(fila), kAnchoEtiqueta, kAltoControl);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lblEtiqueta_[i] = l;
    };
    auto caja = [this, &cajas](int i, QWidget *marco, int fila, int izquierda, int ancho, int maximo) {
        auto *t = new QLineEdit(marco);
        t->setObjectName(QStringLiteral("txtValor_%1").arg(i));
        t->setFont(cajas);
        t->setToolTip(TooltipValor(i));
        if (maximo > 0) {
            CajaTexto::AplicarReglas(t, maximo, ReglaValor(i));
            CajaTexto::SeleccionarAlEntrar(t);
        }
        Colocar(t, izquierda, Fila(fila), ancho, kAltoControl);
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
    etiqueta(1, entrada, QStringLiteral("Area &superficie plana horizontal cara hacia arriba:"), 0);
    caja(1, entrada, 0, kIzquierdaCaja, kAnchoCaja, 10);
    unidad(1, 0, QStringLiteral("Unidades de Area"));
    etiqueta(2, entrada, QStringLiteral("Area superficie plana &vertical:"), 1);
    caja(2, entrada, 1, kIzquierdaCaja, kAnchoCaja, 10);
    unidad(2, 1, QStringLiteral("Unidades de Area"));
    etiqueta(3, entrada, QStringLiteral("Area superficie plana &horizontal cara hacia abajo:"), 2);
    caja(3, entrada, 2, kIzquierdaCaja, kAnchoCaja, 10);
    unidad(3, 2, QStringLiteral("Unidades de Area"));

    etiqueta(4, entrada, QStringLiteral("Horas trabajadas por el &equipo en el año:"), 3);
    cboHorasTrabajadas_ = new QComboBox(entrada);
    cboHorasTrabajadas_->setObjectName(QStringLiteral("cboHorasTrabajadas"));
    cboHorasTrabajadas_->setEditable(true);
    cboHorasTrabajadas_->setInsertPolicy(QComboBox::NoInsert);
    cboHorasTrabajadas_->setFont(cajas);
    cboHorasTrabajadas_->setToolTip(QStringLiteral("Horas trabajadas por el equipo en el año"));
    Colocar(cboHorasTrabajadas_, kIzquierdaCaja, Fila(3), kAnchoCaja, kAltoControl);
    cboHorasTrabajadas_->installEventFilter(this);
    cboHorasTrabajadas_->lineEdit()->installEventFilter(this);
    CajaTexto::AplicarReglas(cboHorasTrabajadas_->lineEdit(), 0, [](const CajaTexto::Estado &antes, QChar c) {
        return Teclear(CalculoEconomicoPlano::TeclaHoras(antes.Texto, c.unicode()), antes, c);
    });
    CajaTexto::SeleccionarAlEntrar(cboHorasTrabajadas_);

    etiqueta(5, entrada, QStringLiteral("Combustible &utilizado:"), 4);
    cboCombustibleUtilizado_ = new QComboBox(entrada);
    cboCombustibleUtilizado_->setObjectName(QStringLiteral("cboCombustibleUtilizado"));
    cboCombustibleUtilizado_->setFont(cajas);
    cboCombustibleUtilizado_->setToolTip(QStringLiteral("Combustible utilizado"));
    Colocar(cboCombustibleUtilizado_, kIzquierdaCaja, Fila(4), kAnchoLargo, kAltoControl);
    cboCombustibleUtilizado_->installEventFilter(this);

    etiqueta(6, entrada, QStringLiteral("&Nombre combustible utilizado:"), 5);
    caja(6, entrada, 5, kIzquierdaCaja, kAnchoLargo, 20);
    etiqueta(7, entrada, QString(), 6);
    caja(7, entrada, 6, kIzquierdaCaja, kAnchoCaja, 20);
    unidad(7, 6, QStringLiteral("Moneda"));
    cboUnidad_[7]->addItems(ListaMonedas());  // fixed in the design
    cboUnidad_[7]->setCurrentIndex(-1);
    etiqueta(8, entrada, QString(), 7);
    caja(8, entrada, 7, kIzquierdaCaja, kAnchoCaja, 20);
    etiqueta(0, entrada, QStringLiteral("Eficiencia del Equip&o (%):"), 8);
    caja(0, entrada, 8, kIzquierdaCaja, kAnchoCaja, 20);

    for (int i = 1; i <= 3; ++i)
        lblEtiqueta_[i]->setBuddy(txtValor_[i]);
    lblEtiqueta_[4]->setBuddy(cboHorasTrabajadas_);
    lblEtiqueta_[5]->setBuddy(cboCombustibleUtilizado_);
    for (int i : {6, 7, 8, 0})
        lblEtiqueta_[i]->setBuddy(txtValor_[i]);
    lblEtiqueta_[6]->setEnabled(false);
    txtValor_[6]->setEnabled(false);
    lblEtiqueta_[8]->setEnabled(false);
    txtValor_[8]->setEnabled(false);

    // Results: read-only boxes on light yellow, the total in bold.
    QWidget *resultados = fraResultados_;
    const char *titulos[] = {"Ahorro superficie plana horizontal cara hacia arriba:", "Ahorro superficie plana vertical:",
                             "Ahorro superficie plana horizontal cara hacia abajo:", "Total dinero ahorrado en un año:"};
    for (int k = 0; k < 4; ++k) {
        const int i = 9 + k;
        etiqueta(i, resultados, QString::fromUtf8(titulos[k]), k);
        caja(i, resultados, k, kIzquierdaCaja, kAnchoLargo, 0);
        QLineEdit *t = txtValor_[i];
        t->setReadOnly(true);
        t->setFocusPolicy(Qt::ClickFocus);
        QPalette p = t->palette();
        p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
        t->setPalette(p);
    }
    QFont negrita = txtValor_[12]->font();
    negrita.setBold(true);
    txtValor_[12]->setFont(negrita);

    lblEstado_ = new QLabel(QStringLiteral("Estado"), this);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    QFont fe = lblEstado_->font();
    fe.setBold(true);
    lblEstado_->setFont(fe);
    Colocar(lblEstado_, 120, 5325, 7545, 285);

    cmdAceptar_ = new QPushButton(QStringLiteral("C&alcular"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setToolTip(QStringLiteral("Aceptar"));
    cmdAceptar_->setEnabled(false);
    cmdAceptar_->setAutoDefault(false);
    Colocar(cmdAceptar_, 2280, 8025, 1515, 405);
    cmdAceptar_->installEventFilter(this);

    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cancelar"));
    cmdCancelar_->setAutoDefault(false);
    Colocar(cmdCancelar_, 3990, 8025, 1515, 405);
    cmdCancelar_->installEventFilter(this);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdCancelar_, &QPushButton::click);

    // The maker's panel along the bottom edge.
    QWidget *info = InfoComercial::CrearPanel(this);
    info->setGeometry(0, height() - TwipsAPixeles(InfoComercial::AltoPanel), width(),
                      TwipsAPixeles(InfoComercial::AltoPanel));

    // Tab order of the inputs; the result boxes are no tab stops.
    QWidget *orden[] = {txtValor_[1], cboUnidad_[1], txtValor_[2], cboUnidad_[2], txtValor_[3], cboUnidad_[3],
                        cboHorasTrabajadas_, cboCombustibleUtilizado_, txtValor_[6], txtValor_[7], cboUnidad_[7],
                        txtValor_[8], txtValor_[0], cmdAceptar_, cmdCancelar_};
    for (std::size_t k = 0; k + 1 < std::size(orden); ++k)
        setTabOrder(orden[k], orden[k + 1]);

    // Handlers.
    for (int i : kCajas)
        connect(txtValor_[i], &QLineEdit::textChanged, this, [this, i] { txtValor_Change(i); });
    for (int i : {1, 2, 3, 7})
        connect(cboUnidad_[i], &QComboBox::currentIndexChanged, this, [this, i](int indice) {
            if (indice >= 0)
                cboUnidad_Click(i);
        });
    connect(cboHorasTrabajadas_, &QComboBox::editTextChanged, this, [this] { cboHorasTrabajadas_Change(); });
    connect(cboCombustibleUtilizado_, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            cboCombustibleUtilizado_Click();
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
}

void frmAnalisisEconomicoSuperficiesPlanas::CargarListas()
{
    const QStringList areas = Unidades().getUnits(QStringLiteral("Area"));
    auto llenar = [](QComboBox *c, const QStringList &entradas) {
        const QSignalBlocker bloqueo(c);
        c->clear();
        c->addItems(entradas);
        c->setCurrentIndex(-1);  // filled, nothing chosen yet
    };
    for (int i = 1; i <= 3; ++i)
        llenar(cboUnidad_[i], areas);
    llenar(cboHorasTrabajadas_, ListaHorasTrabajadas());
    {
        const QSignalBlocker bloqueo(cboHorasTrabajadas_);
        cboHorasTrabajadas_->setEditText(QString());
    }
    QStringList combustibles;
    for (const Combustible &c : ListaCombustibles())
        combustibles << c.Nombre;
    llenar(cboCombustibleUtilizado_, combustibles);
}

void frmAnalisisEconomicoSuperficiesPlanas::LimpiarControles()
{
    for (int i : kCajas)
        txtValor_[i]->clear();
    // Lists with entries show their fourth one, the currency its first;
    // choosing from code runs the same handling as the user's choice.
    for (QComboBox *c : {cboUnidad_[1], cboUnidad_[2], cboUnidad_[3], cboHorasTrabajadas_, cboCombustibleUtilizado_})
        if (c->count() > 3)
            c->setCurrentIndex(3);
    cboUnidad_[7]->setCurrentIndex(0);
    MostrarEstado(QString());
}

// ---------------------------------------------------------------------------
// Public members

void frmAnalisisEconomicoSuperficiesPlanas::setVariables(double V1, double V2, double V3, double V4, double V5,
                                                          double V6, double V7, double V8, double V9, double V10,
                                                          double V11, double V12, double V13, const QString &V14,
                                                          double V15, const QString &V16, double V17, double V18,
                                                          const QString &V19, const QString &V20, const QString &V21)
{
    datos_.setVariables(V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12, V13, V14, V15, V16, V17, V18, V19, V20,
                        V21);
}

QString frmAnalisisEconomicoSuperficiesPlanas::FileName() const { return datos_.FileName; }
void frmAnalisisEconomicoSuperficiesPlanas::setFileName(const QString &nombre) { datos_.FileName = nombre; }
std::int32_t frmAnalisisEconomicoSuperficiesPlanas::FileState() const { return datos_.FileState; }
void frmAnalisisEconomicoSuperficiesPlanas::setFileState(std::int32_t estado) { datos_.FileState = estado; }
std::int32_t frmAnalisisEconomicoSuperficiesPlanas::TipoAnalisis() const { return datos_.TipoAnalisis; }
void frmAnalisisEconomicoSuperficiesPlanas::setTipoAnalisis(std::int32_t tipo) { datos_.TipoAnalisis = tipo; }

QLineEdit *frmAnalisisEconomicoSuperficiesPlanas::txtValor(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(txtValor_.size()) ? txtValor_[indice] : nullptr;
}

QComboBox *frmAnalisisEconomicoSuperficiesPlanas::cboUnidad(int indice) const
{
    return indice >= 0 && indice < static_cast<int>(cboUnidad_.size()) ? cboUnidad_[indice] : nullptr;
}

QLabel *frmAnalisisEconomicoSuperficiesPlanas::lblEtiqueta(int indice) const
{
    return indice >= 0 && indice <= 12 ? lblEtiqueta_[indice] : nullptr;
}

void frmAnalisisEconomicoSuperficiesPlanas::Activar()
{
    if (!cmdAceptar_->isEnabled())
        HabilitarAceptar();
    modTesmora::ActualizarMDI();
}

void frmAnalisisEconomicoSuperficiesPlanas::Activate() { Activar(); }

// ---------------------------------------------------------------------------
// Enabling

EntradasEconomicoPlano frmAnalisisEconomicoSuperficiesPlanas::Entradas() const
{
    EntradasEconomicoPlano e;
    for (int i = 0; i < 3; ++i) {
        e.Area[i] = txtValor_[i + 1]->text();
        e.UnidadArea[i] = cboUnidad_[i + 1]->currentIndex() >= 0 ? cboUnidad_[i + 1]->currentText() : QString();
    }
    e.Horas = cboHorasTrabajadas_->currentText();
    e.IndiceCombustible = cboCombustibleUtilizado_->currentIndex();
    e.NombreCombustible = txtValor_[6]->text();
    e.Precio = txtValor_[7]->text();
    e.PoderCalorifico = txtValor_[8]->text();
    e.Moneda = cboUnidad_[7]->currentIndex() >= 0 ? cboUnidad_[7]->currentText() : QString();
    e.Eficiencia = txtValor_[0]->text();
    return e;
}

void frmAnalisisEconomicoSuperficiesPlanas::HabilitarAceptar()
{
    const bool completo = EntradasCompletas(Entradas());
    cmdAceptar_->setEnabled(completo);
    HabilitarResultados(false);
    setTag(!txtValor_[9]->text().isEmpty() && completo ? QStringLiteral("3") : QStringLiteral("0"));
    modTesmora::ActualizarMDI();
}

void frmAnalisisEconomicoSuperficiesPlanas::HabilitarResultados(bool habilitar)
{
    if (EscribiendoResultados)
        return;
    for (int i = 9; i <= 12; ++i) {
        txtValor_[i]->clear();
        txtValor_[i]->setEnabled(habilitar);
        lblEtiqueta_[i]->setEnabled(habilitar);
    }
    fraResultados_->setEnabled(habilitar);
    modTesmora::ActualizarMDI();
}

// ---------------------------------------------------------------------------
// Handlers of the controls

void frmAnalisisEconomicoSuperficiesPlanas::MostrarEstado(const QString &texto)
{
    lblEstado_->setText(texto);
    if (lblEstado_->width() > fraDatosEntrada_->width())
        lblEstado_->resize(fraDatosEntrada_->width(), lblEstado_->height());
}

void frmAnalisisEconomicoSuperficiesPlanas::MostrarCombustible()
{
    MostrarEstado(TextoEstadoCombustible(cboCombustibleUtilizado_->currentIndex(), txtValor_[6]->text()));
}

void frmAnalisisEconomicoSuperficiesPlanas::cboCombustibleUtilizado_Click()
{
    MostrarCombustible();
    const int indice = cboCombustibleUtilizado_->currentIndex();
    const Combustible &c = ListaCombustibles()[indice];
    const bool otro = indice == IndiceOtro;
    for (int i : {6, 8}) {
        lblEtiqueta_[i]->setEnabled(otro);
        txtValor_[i]->setEnabled(otro);
    }
    if (otro) {
        txtValor_[6]->clear();
        txtValor_[8]->clear();
        txtValor_[6]->setFocus();
    } else {
        txtValor_[6]->setText(c.Nombre);
        txtValor_[8]->setText(TextoPoderCalorifico(c));
    }
    lblEtiqueta_[7]->setText(EtiquetaPrecio(c));
    lblEtiqueta_[8]->setText(EtiquetaPoderCalorifico(c));
}

void frmAnalisisEconomicoSuperficiesPlanas::cboUnidad_Click(int indice)
{
    QComboBox *lista = cboUnidad_[indice];
    if (indice == 7) {
        // Results shown: computed again, so they carry the new symbol.
        if (cmdAceptar_->isEnabled() && fraResultados_->isEnabled())
            cmdAceptar_Click();
        return;
    }
    if (modTesmora::ConversionAutomatica)
        modTesmora::ConvertirTexto(txtValor_[indice], txtValor_[indice], tagUnidad_[indice], lista->currentText());
    tagUnidad_[indice] = lista->currentText();
}

void frmAnalisisEconomicoSuperficiesPlanas::txtValor_Change(int indice)
{
    HabilitarAceptar();
    if (indice == 6 && txtValor_[6]->text().trimmed().isEmpty())
        MostrarEstado(modTesmora::TextoAyudaCampo(NombreVentana, 6, QString()));
}

void frmAnalisisEconomicoSuperficiesPlanas::txtValor_GotFocus(int indice)
{
    QLineEdit *t = txtValor_[indice];
    if (indice == 0 && t->text().trimmed().isEmpty())
        t->setText(QStringLiteral("100"));
    t->selectAll();
    MostrarEstado(TextoEstadoValor(indice, t->text(), cboCombustibleUtilizado_->currentIndex()));
}

void frmAnalisisEconomicoSuperficiesPlanas::cboHorasTrabajadas_Change()
{
    MostrarEstado(TextoEstadoHoras(cboHorasTrabajadas_->currentText()));
    HabilitarAceptar();
}

bool frmAnalisisEconomicoSuperficiesPlanas::TeclaValor(int indice, QKeyEvent *tecla)
{
    QLineEdit *t = txtValor_[indice];
    const char16_t codigo = CodigoTecla(tecla);
    if (codigo == 0)
        return false;

    switch (CalculoEconomicoPlano::TeclaValor(indice, t->text(), codigo)) {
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

bool frmAnalisisEconomicoSuperficiesPlanas::TeclaHoras(QKeyEvent *tecla)
{
    const char16_t codigo = CodigoTecla(tecla);
    if (codigo == 0)
        return false;

    switch (CalculoEconomicoPlano::TeclaHoras(cboHorasTrabajadas_->currentText(), codigo)) {
    case AccionTecla::Pasar:
        return false;
    case AccionTecla::Avanzar:
        focusNextChild();
        return true;
    default:
        return true;
    }
}

bool frmAnalisisEconomicoSuperficiesPlanas::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::KeyPress && tipo != QEvent::FocusIn)
        return Formulario::eventFilter(objeto, evento);
    // The focus coming back when a menu or list over a field closes does not
    // enter the field again (its text stays as the user left it).
    if (tipo == QEvent::FocusIn && static_cast<QFocusEvent *>(evento)->reason() == Qt::PopupFocusReason)
        return Formulario::eventFilter(objeto, evento);
    auto *tecla = tipo == QEvent::KeyPress ? static_cast<QKeyEvent *>(evento) : nullptr;

    for (int i : kCajas) {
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
        if (objeto == cboHorasTrabajadas_) {
            cboHorasTrabajadas_->lineEdit()->selectAll();
            cboHorasTrabajadas_Change();
        }
        return false;
    }
    const bool lista = objeto == cboCombustibleUtilizado_ || objeto == cboUnidad_[1] || objeto == cboUnidad_[2] ||
                       objeto == cboUnidad_[3] || objeto == cboUnidad_[7];
    if (lista && tecla) {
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

void frmAnalisisEconomicoSuperficiesPlanas::cmdAceptar_Click()
{
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> yo(this);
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
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!yo)
        return;

    const EntradasEconomicoPlano entradas = Entradas();
    const Validacion v = ValidarEntradas(entradas);
    if (!v.Valida) {
        reloj.Quitar();
        MsgBox(v.Mensaje, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
        if (!yo)
            return;
        switch (v.foco.control) {
        case Foco::Valor: txtValor_[v.foco.indice]->setFocus(); break;
        case Foco::Unidad: cboUnidad_[v.foco.indice]->setFocus(); break;
        case Foco::Horas: cboHorasTrabajadas_->setFocus(); break;
        case Foco::Combustible: cboCombustibleUtilizado_->setFocus(); break;
        case Foco::Ninguno: break;
        }
        return;
    }

    // The areas converted to pie² and the calculation, as one step.
    const Calculo calculo = Calcular(datos_, entradas);
    if (calculo.Resultado)
        CalcularAnalisisEconomico(*calculo.Resultado);
    datos_.Fecha = QDateTime::currentDateTime();
    if (!calculo.Error.isEmpty()) {
        reloj.Quitar();
        MsgBox(calculo.Error, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
    }
}

void frmAnalisisEconomicoSuperficiesPlanas::CalcularAnalisisEconomico(const ResultadoEconomicoPlano &r)
{
    HabilitarResultados(true);
    EscribiendoResultados = true;
    for (int k = 0; k < 4; ++k)
        txtValor_[9 + k]->setText(r.Textos[k]);
    AplicarResultado(datos_, r);
    EscribiendoResultados = false;
}
