/*
 * Builds the compound converter window, which keeps its expression as the list Terminos_ and shows
 * it in a read-only box. Terms are added and removed through modal dialogs. Each dialog is found
 * or created by name, read back through its public fields once the modal wait returns, and then
 * unloaded. Every change to the list goes through MostrarExpresion, which redraws the expression,
 * converts again and sets whether "Eliminar..." is enabled. Typing a value and clicking
 * "Convertir" run the same conversion.
 */
#include "units/frmConvertidorUnidadesPersonalizado.h"

#include "platform/CajaVariasLineas.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "shell/Estado.h"
#include "units/ExpresionCompuesta.h"
#include "units/VentanasUnidades.h"
#include "units/frmAgregarUnidad.h"
#include "units/frmEliminarUnidad.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// The four buttons share top 3960, width 1815 and height 405 twips. Their left edges of 180, 2280,
// 4380 and 6480 sit 2100 twips apart, which is a width of 1815 plus a gap of 285.
QPushButton *Boton(QWidget *padre, const char *nombre, const QString &texto, const QString &tooltip, int left)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(tooltip);
    b->setGeometry(RectTwips(left, 3960, 1815, 405));
    return b;
}

// The dialog of that class when one is loaded, else a new one.
template <typename Dialogo>
Dialogo *DialogoUnico(QWidget *padre, const QString &nombre)
{
    // Forms are matched by name and then by class through qobject_cast, so a form with that name
    // but of another class is not reused.
    for (Formulario *f : Formulario::Formularios())
        if (f->Name() == nombre)
            if (auto *d = qobject_cast<Dialogo *>(f))
                return d;
    return new Dialogo(padre);
}

}  // namespace

frmConvertidorUnidadesPersonalizado::frmConvertidorUnidadesPersonalizado(QWidget *parent) : FormularioUnidades(parent)
{
    setObjectName(QStringLiteral("frmConvertidorUnidadesPersonalizado"));
    setCaption(QStringLiteral("Convertidor de Unidades Personalizado"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsAPixeles(8640), TwipsAPixeles(5610));

    CrearPicLogo(this, 8640, 600);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(RectTwips(60, 660, 8520, 3150));

    auto *l4 = new QLabel(QStringLiteral("&Valor a Convertir:"), frame);
    l4->setObjectName(QStringLiteral("Label4"));
    l4->setGeometry(RectTwips(120, 180, 4020, 300));
    txtValor_ = new QLineEdit(frame);
    txtValor_->setObjectName(QStringLiteral("txtValor"));
    txtValor_->setGeometry(RectTwips(120, 480, 4020, 330));
    txtValor_->setMaxLength(15);
    txtValor_->setToolTip(QStringLiteral("Valor a Convertir"));
    txtValor_->setFont(FuenteConvertidor());

    auto *l5 = new QLabel(QStringLiteral("&Resultado:"), frame);
    l5->setObjectName(QStringLiteral("Label5"));
    l5->setGeometry(RectTwips(4380, 180, 4020, 300));
    txtResultado_ = new QLineEdit(frame);
    txtResultado_->setObjectName(QStringLiteral("txtResultado"));
    txtResultado_->setGeometry(RectTwips(4380, 480, 4020, 330));
    txtResultado_->setReadOnly(true);
    txtResultado_->setToolTip(QStringLiteral("Resultado de la Conversión"));
    QFont negrita = FuenteConvertidor();
    negrita.setBold(true);
    txtResultado_->setFont(negrita);
    txtResultado_->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFC0; }"));

    auto *l1 = new QLabel(QStringLiteral("Expresión a Convertir:"), frame);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setGeometry(RectTwips(120, 960, 8280, 300));
    txtExpresion_ = new CajaVariasLineas(frame);
    txtExpresion_->setObjectName(QStringLiteral("txtExpresión"));
    txtExpresion_->setGeometry(RectTwips(120, 1260, 8280, 1740));
    txtExpresion_->setReadOnly(true);
    // Tab leaves the expression box instead of being typed into it.
    txtExpresion_->setTabChangesFocus(true);
    txtExpresion_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtExpresion_->setToolTip(QStringLiteral("Expresión a Convertir"));
    txtExpresion_->setFont(negrita);
    // Read-only, yet it takes the focus from the keyboard (Delete clears it).
    txtExpresion_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    cmdConvertir_ = Boton(this, "cmdConvertir", QStringLiteral("&Convertir"), QStringLiteral("Convertir Expresión"), 180);
    cmdConvertir_->setDefault(true);
    cmdAgregarUnidad_ = Boton(this, "cmdAgregarUnidad", QStringLiteral("Agregar..."),
                              QStringLiteral("Agregar una Unidad a la Expresión"), 2280);
    cmdEliminarUnidad_ = Boton(this, "cmdEliminarUnidad", QStringLiteral("Eliminar..."),
                               QStringLiteral("Eliminar una Unidad de la Expresión"), 4380);
    // The button starts disabled because Terminos_ starts empty.
    cmdEliminarUnidad_->setEnabled(false);
    cmdCerrar_ = Boton(this, "cmdCerrar", QStringLiteral("C&errar"), QStringLiteral("Cerrar la Ventana"), 6480);

    QWidget *banda = CrearInfoComercial(this, 8640, 1080);
    // The band goes at 4530 twips, below the buttons, which end at 3960 + 405 = 4365.
    banda->move(0, TwipsAPixeles(4530));

    l4->setBuddy(txtValor_);
    l5->setBuddy(txtResultado_);
    setTabOrder(txtValor_, txtResultado_);
    setTabOrder(txtResultado_, txtExpresion_);
    setTabOrder(txtExpresion_, cmdConvertir_);
    setTabOrder(cmdConvertir_, cmdAgregarUnidad_);
    setTabOrder(cmdAgregarUnidad_, cmdCerrar_);
    // In the tab order, Cerrar comes before Eliminar.
    setTabOrder(cmdCerrar_, cmdEliminarUnidad_);

    connect(cmdConvertir_, &QPushButton::clicked, this, &frmConvertidorUnidadesPersonalizado::cmdConvertir_Click);
    connect(cmdAgregarUnidad_, &QPushButton::clicked, this, &frmConvertidorUnidadesPersonalizado::cmdAgregarUnidad_Click);
    connect(cmdEliminarUnidad_, &QPushButton::clicked, this, &frmConvertidorUnidadesPersonalizado::cmdEliminarUnidad_Click);
    connect(cmdCerrar_, &QPushButton::clicked, this, [this] { Descargar(); });
    // Each edit of the value reruns the conversion through the button's handler.
    connect(txtValor_, &QLineEdit::textChanged, this, &frmConvertidorUnidadesPersonalizado::cmdConvertir_Click);

    // Escape unloads the window, and Convertir is the default button.
    setTeclas(AlEscape::Descargar, cmdConvertir_);
    InstalarVistaPreviaTeclado(this);
    txtValor_->setFocus();
}

void frmConvertidorUnidadesPersonalizado::cmdConvertir_Click()
{
    // The conversion takes the typed text and every term. A message, when there is one, is shown
    // before the result text is set.
    const ResultadoConversionCompuesta r = ConvertirExpresion(txtValor_->text(), Terminos_);
    if (!r.Mensaje.isEmpty())
        MsgBox(r.Mensaje, vb::vbCritical | vb::vbOKOnly, modTesmora::TituloAplicacion);
    txtResultado_->setText(r.Texto);
}

void frmConvertidorUnidadesPersonalizado::cmdAgregarUnidad_Click()
{
    // The QPointer becomes null if the dialog is destroyed during the modal wait, so the reads
    // below are guarded.
    QPointer<frmAgregarUnidad> dialogo = DialogoUnico<frmAgregarUnidad>(this, QStringLiteral("frmAgregarUnidad"));
    MostrarModalHastaOcultar(dialogo);
    // Closed by its close box, the dialog is gone or going: a cancel.
    if (dialogo && !dialogo->Cancelar) {
        // The dialog's fields are copied into a new term, which goes at the end of the list.
        TerminoExpresion t;
        t.TipoUnidad = dialogo->TipoUnidad;
        t.UnidadOrigen = dialogo->UnidadOrigen;
        t.UnidadDestino = dialogo->UnidadDestino;
        t.Exponente = dialogo->Exponente;
        t.Ubicacion = dialogo->Ubicacion;
        Terminos_.append(t);
    }
    // The dialog is unloaded only after its fields have been read.
    if (dialogo)
        dialogo->Descargar();
    // The expression is redrawn even on cancel, which also converts again.
    MostrarExpresion();
}

void frmConvertidorUnidadesPersonalizado::cmdEliminarUnidad_Click()
{
    QPointer<frmEliminarUnidad> dialogo = DialogoUnico<frmEliminarUnidad>(this, QStringLiteral("frmEliminarUnidad"));
    // The list gets one entry per term, in the same order as Terminos_.
    dialogo->cboUnidad()->addItems(EntradasEliminar(Terminos_));
    // With no terms, nothing is selected. Aceptar then reads currentIndex -1, giving Indice 0,
    // which the range check below rejects.
    if (!Terminos_.isEmpty())
        dialogo->cboUnidad()->setCurrentIndex(0);
    // The dialog's buttons hide it rather than unload it, so Cancelar and Indice can still be read
    // after this returns.
    MostrarModalHastaOcultar(dialogo);
    if (dialogo && !dialogo->Cancelar) {
        const int k = dialogo->Indice;
        // Indice counts from 1. Choosing the second entry gives Indice 2, so removeAt(1) removes
        // Terminos_[1].
        if (k >= 1 && k <= Terminos_.size()) {
            Terminos_.removeAt(k - 1);
            MostrarExpresion();
        }
    }
    if (dialogo)
        dialogo->Descargar();
}

void frmConvertidorUnidadesPersonalizado::MostrarExpresion()
{
    txtExpresion_->setPlainText(TextoExpresion(Terminos_));
    cmdConvertir_Click();
    cmdEliminarUnidad_->setEnabled(!Terminos_.isEmpty());
}

bool frmConvertidorUnidadesPersonalizado::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        // Selecting all on focus lets a new value replace the old one.
        if (obj == txtValor_)
            txtValor_->selectAll();
        else if (obj == txtResultado_)
            txtResultado_->selectAll();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(event);
    // Enter on a button clicks it; anywhere else it clicks "Convertir".
    if (TeclaComun(obj, tecla))
        return true;
    // Delete on the expression box asks first, and on Yes clears every term. The key is consumed
    // whatever the answer.
    if (obj == txtExpresion_ && tecla->key() == Qt::Key_Delete) {
        const int respuesta = MsgBox(QStringLiteral("¿Realmente desea Eliminar la Expresión a Convertir?"),
                                     vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton1, modTesmora::TituloAplicacion);
        if (respuesta == vb::vbYes) {
            Terminos_.clear();
            MostrarExpresion();
        }
        return true;
    }
    if (obj == txtValor_)
        return FiltrarCajaNumerica(txtValor_, tecla) != EfectoTeclaNumerica::Pasar;
    return false;
}
