#include "units/frmAgregarUnidad.h"

#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Estado.h"
#include "units/ConvertidorUnidades.h"
#include "units/VentanasUnidades.h"
#include "units/classUnidades.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QRect Twips(int left, int top, int width, int height)
{
    return {TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), TwipsAPixeles(height)};
}

// One row of the frame: a label with its access key and the control it
// leads to.
template <typename Control>
Control *Fila(QWidget *marco, const char *etiqueta, const QString &texto, Control *control, const char *nombre,
              const QString &tooltip, int top)
{
    auto *l = new QLabel(texto, marco);
    l->setObjectName(QString::fromLatin1(etiqueta));
    l->setGeometry(Twips(120, top, 1560, 330));
    l->setBuddy(control);
    control->setObjectName(QString::fromLatin1(nombre));
    control->setFont(FuenteConvertidor());
    control->setGeometry(Twips(1680, top, 2400, 330));
    if (!tooltip.isEmpty())
        control->setToolTip(tooltip);
    return control;
}

}  // namespace

frmAgregarUnidad::frmAgregarUnidad(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmAgregarUnidad"));
    setCaption(QStringLiteral("Agregar Unidad"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsAPixeles(4350), TwipsAPixeles(3120));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips(60, 30, 4230, 2430));
    cboTipoUnidad_ = Fila(frame, "Label1", QStringLiteral("&Tipo de Unidad:"), new QComboBox(frame), "cboTipoUnidad",
                          QStringLiteral("Tipo de Unidad"), 210);
    cboUnidadOrigen_ = Fila(frame, "Label2", QStringLiteral("Unidad &Origen:"), new QComboBox(frame), "cboUnidadOrigen",
                            QString(), 645);
    cboUnidadDestino_ = Fila(frame, "Label3", QStringLiteral("Unidad &Destino:"), new QComboBox(frame), "cboUnidadDestino",
                             QString(), 1080);
    txtExponente_ = Fila(frame, "Label4", QStringLiteral("&Exponente:"), new QLineEdit(frame), "txtExponente",
                         QStringLiteral("Exponente de la Unidad seleccionada"), 1515);
    txtExponente_->setMaxLength(15);
    cboUbicacion_ = Fila(frame, "Label5", QStringLiteral("&Posición:"), new QComboBox(frame), "cboUbicacion",
                         QStringLiteral("Posición de la Unidad en la Expresión a Convertir"), 1950);

    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setToolTip(QStringLiteral("Aceptar"));
    cmdAceptar_->setDefault(true);
    cmdAceptar_->setGeometry(Twips(1395, 2580, 1395, 405));
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cancelar"));
    cmdCancelar_->setGeometry(Twips(2895, 2580, 1395, 405));

    setTabOrder(cboTipoUnidad_, cboUnidadOrigen_);
    setTabOrder(cboUnidadOrigen_, cboUnidadDestino_);
    setTabOrder(cboUnidadDestino_, txtExponente_);
    setTabOrder(txtExponente_, cboUbicacion_);
    setTabOrder(cboUbicacion_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);

    connect(cboTipoUnidad_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboTipoUnidad_Click();
    });
    connect(cboUnidadOrigen_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboUnidadOrigen_Click();
    });
    connect(cboUnidadDestino_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            cboUnidadDestino_Click();
    });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmAgregarUnidad::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmAgregarUnidad::cmdCancelar_Click);

    InstalarVistaPreviaTeclado(this);

    // Form_Load: the unit types without the last entry, "Personalizar...".
    QStringList tipos = Unidades().getTypeUnits();
    tipos.removeLast();
    {
        const QSignalBlocker bloqueo(cboTipoUnidad_);
        cboTipoUnidad_->addItems(tipos);
        cboTipoUnidad_->setCurrentIndex(0);
    }
    cboTipoUnidad_Click();
    {
        const QSignalBlocker bloqueo(cboUbicacion_);
        cboUbicacion_->addItems({QStringLiteral("Numerador"), QStringLiteral("Denominador")});
        cboUbicacion_->setCurrentIndex(0);
    }
    txtExponente_->setText(QStringLiteral("1"));
    Cancelar = true;
    cboTipoUnidad_->setFocus();
}

void frmAgregarUnidad::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    if (!centrada_) {
        centrada_ = true;
        CentrarEnPantalla(this);
    }
}

void frmAgregarUnidad::Activate()
{
    // Coming back from the exponent message keeps the focus on the exponent.
    if (volverDeMensaje_) {
        volverDeMensaje_ = false;
        return;
    }
    cboTipoUnidad_->setFocus();
}

void frmAgregarUnidad::Deactivate()
{
    if (enMensaje_)
        volverDeMensaje_ = true;
}

void frmAgregarUnidad::LlenarUnidades(const QString &tipo, QComboBox *lista, const QString &excluir)
{
    {
        const QSignalBlocker bloqueo(lista);
        lista->clear();
    }
    const QStringList unidades = ListaUnidades(tipo, excluir);
    {
        const QSignalBlocker bloqueo(lista);
        lista->addItems(unidades);
        lista->setCurrentIndex(0);
    }
    if (!unidades.isEmpty()) {
        if (lista == cboUnidadOrigen_)
            cboUnidadOrigen_Click();
        else if (lista == cboUnidadDestino_)
            cboUnidadDestino_Click();
    }
}

void frmAgregarUnidad::cboTipoUnidad_Click()
{
    try {
        LlenarUnidades(cboTipoUnidad_->currentText(), cboUnidadOrigen_, QString());
    } catch (const ErrorEjecucion &) {
        // Every entry of the list is a unit type; nothing to do.
    }
}

void frmAgregarUnidad::cboUnidadOrigen_Click()
{
    const QString origen = cboUnidadOrigen_->currentText();
    try {
        LlenarUnidades(cboTipoUnidad_->currentText(), cboUnidadDestino_, origen);
    } catch (const ErrorEjecucion &) {
        // The destination list keeps what was done; the tooltip still follows.
    }
    cboUnidadOrigen_->setToolTip(TextoTooltipUnidad(origen));
}

void frmAgregarUnidad::cboUnidadDestino_Click()
{
    cboUnidadDestino_->setToolTip(TextoTooltipUnidad(cboUnidadDestino_->currentText()));
}

void frmAgregarUnidad::MostrarMensaje(const QString &texto, int estilo)
{
    enMensaje_ = true;
    MsgBox(texto, estilo, modTesmora::TituloAplicacion);
    txtExponente_->setFocus();
    enMensaje_ = false;
}

void frmAgregarUnidad::cmdAceptar_Click()
{
    float exponente = 0.0f;
    try {
        exponente = LeerExponente(txtExponente_->text());
    } catch (const ErrorEjecucion &e) {
        // Only a pasted text can hold a number beyond a single.
        MostrarMensaje(QStringLiteral("Error inesperado: ") + e.Description(), vb::vbCritical | vb::vbOKOnly);
        return;
    }
    if (exponente == 0.0f) {
        MostrarMensaje(QStringLiteral("El Exponente de la Unidad a Convertir debe ser distinto de cero."),
                       vb::vbExclamation | vb::vbOKOnly);
        return;
    }
    Cancelar = false;
    TipoUnidad = cboTipoUnidad_->currentText();
    UnidadOrigen = cboUnidadOrigen_->currentText();
    UnidadDestino = cboUnidadDestino_->currentText();
    Exponente = exponente;
    Ubicacion = cboUbicacion_->currentText();
    hide();
}

void frmAgregarUnidad::cmdCancelar_Click()
{
    Cancelar = true;
    hide();
}

void frmAgregarUnidad::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    if (EsTeclaEnter(event)) {
        cmdAceptar_->click();
        return;
    }
    Formulario::keyPressEvent(event);
}

bool frmAgregarUnidad::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (obj == txtExponente_)
            txtExponente_->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(event);
    if (tecla->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    if (EsTeclaEnter(tecla)) {
        if (auto *boton = qobject_cast<QPushButton *>(obj))
            boton->click();
        else
            cmdAceptar_->click();
        return true;
    }
    if (obj == txtExponente_)
        return FiltrarCajaNumerica(txtExponente_, tecla) != EfectoTeclaNumerica::Pasar;
    return false;
}
