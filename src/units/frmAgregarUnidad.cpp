/*
 * Builds the term dialog in code and drives its three linked lists: choosing a type refills the
 * origin list, choosing an origin refills the destination list without that origin, and each
 * choice of unit updates its list's tooltip. The constructor fills the lists with signals blocked
 * and then calls the type handler itself, so the chain runs once at load. cmdAceptar_Click checks
 * the exponent, copies the choices into the public fields and hides the dialog; cmdCancelar_Click
 * hides it with Cancelar set. eventFilter sees the keys of every control first and passes those of
 * the exponent box through the number filter.
 */
#include "units/frmAgregarUnidad.h"

#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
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

// One row of the frame: a label with its access key and the control it
// leads to.
template <typename Control>
Control *Fila(QWidget *marco, const char *etiqueta, const QString &texto, Control *control, const char *nombre,
              const QString &tooltip, int top)
{
    auto *l = new QLabel(texto, marco);
    l->setObjectName(QString::fromLatin1(etiqueta));
    // The label starts at 120 twips and is 1560 wide; the control starts at 1680 = 120 + 1560 and
    // is 2400 wide, both 330 high.
    l->setGeometry(RectTwips(120, top, 1560, 330));
    // The buddy makes the label's & access key move the focus to the control.
    l->setBuddy(control);
    control->setObjectName(QString::fromLatin1(nombre));
    control->setFont(FuenteConvertidor());
    control->setGeometry(RectTwips(1680, top, 2400, 330));
    if (!tooltip.isEmpty())
        control->setToolTip(tooltip);
    return control;
}

}  // namespace

frmAgregarUnidad::frmAgregarUnidad(QWidget *parent) : FormularioUnidades(parent)
{
    QGroupBox *frame = PrepararDialogoTermino(this, QStringLiteral("frmAgregarUnidad"), QStringLiteral("Agregar Unidad"));
    // Rows are 435 twips apart: 210, 645, 1080, 1515, 1950.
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

    CrearAceptarCancelar(this, cmdAceptar_, cmdCancelar_);

    // The tab order follows the rows, then Aceptar, then Cancelar.
    setTabOrder(cboTipoUnidad_, cboUnidadOrigen_);
    setTabOrder(cboUnidadOrigen_, cboUnidadDestino_);
    setTabOrder(cboUnidadDestino_, txtExponente_);
    setTabOrder(txtExponente_, cboUbicacion_);
    setTabOrder(cboUbicacion_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);

    // Connected before the lists are filled, but the fills below block signals, so at load the
    // handlers run only through the explicit call to cboTipoUnidad_Click.
    AlElegir(cboTipoUnidad_, this, [this] { cboTipoUnidad_Click(); });
    AlElegir(cboUnidadOrigen_, this, [this] { cboUnidadOrigen_Click(); });
    AlElegir(cboUnidadDestino_, this, [this] { cboUnidadDestino_Click(); });
    connect(cmdAceptar_, &QPushButton::clicked, this, &frmAgregarUnidad::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmAgregarUnidad::cmdCancelar_Click);

    setTeclas(AlEscape::Ocultar, cmdAceptar_);
    InstalarVistaPreviaTeclado(this);

    // Form_Load: the unit types without the last entry, "Personalizar...".
    QStringList tipos = Unidades().getTypeUnits();
    // Drops "Personalizar...", which getTypeUnits always appends last, so it cannot be chosen as a
    // term's type.
    tipos.removeLast();
    {
        const QSignalBlocker bloqueo(cboTipoUnidad_);
        cboTipoUnidad_->addItems(tipos);
        cboTipoUnidad_->setCurrentIndex(0);
    }
    // Runs the chain by hand once: type, origin list, origin handler, destination list,
    // destination handler.
    cboTipoUnidad_Click();
    {
        const QSignalBlocker bloqueo(cboUbicacion_);
        cboUbicacion_->addItems({QStringLiteral("Numerador"), QStringLiteral("Denominador")});
        cboUbicacion_->setCurrentIndex(0);
    }
    txtExponente_->setText(QStringLiteral("1"));
    // Only cmdAceptar_Click sets this to false, and only after the exponent has passed.
    Cancelar = true;
    cboTipoUnidad_->setFocus();
}

// Coming back from the exponent message is no activation: the focus stays on
// the exponent.
void frmAgregarUnidad::Activada() { cboTipoUnidad_->setFocus(); }

void frmAgregarUnidad::LlenarUnidades(const QString &tipo, QComboBox *lista, const QString &excluir)
{
    // LlenarListaUnidades does not run the list's handlers, so the one for this list is called
    // here; a list left empty runs nothing.
    const bool hayUnidades = LlenarListaUnidades(lista, tipo, excluir);
    if (hayUnidades) {
        // Only the origin and destination lists have handlers to run; any other list is just
        // filled.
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
        // Excluding the origin keeps the destination different from it: origin "m" leaves mm, cm,
        // km, pie, plg, mi, yd.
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
    Mensaje(texto, estilo);
    // After the message the focus goes back to the exponent, the one box that can fail the check.
    txtExponente_->setFocus();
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
    // Zero is refused: the message is shown, and the dialog stays open with the public fields and
    // Cancelar unchanged.
    if (exponente == 0.0f) {
        MostrarMensaje(QStringLiteral("El Exponente de la Unidad a Convertir debe ser distinto de cero."),
                       vb::vbExclamation | vb::vbOKOnly);
        return;
    }
    // The public fields are written only once the exponent has passed, and before hide() lets the
    // opener read them.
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

bool frmAgregarUnidad::eventFilter(QObject *obj, QEvent *event)
{
    // Only the exponent box acts on FocusIn, selecting its whole text so that typing replaces it;
    // returning false still lets the box receive the event.
    if (event->type() == QEvent::FocusIn) {
        if (obj == txtExponente_)
            txtExponente_->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(event);
    // Keys shared by the unit windows are handled first; a true result stops the event.
    if (TeclaComun(obj, tecla))
        return true;
    if (obj == txtExponente_)
        return FiltrarCajaNumerica(txtExponente_, tecla) != EfectoTeclaNumerica::Pasar;
    return false;
}
