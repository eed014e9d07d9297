/*
 * Builds the simple converter window and keeps its three lists, value box and result box in step.
 * Choosing a type fills the origin list. Filling the origin list fills the destination list
 * without the origin unit, and each stage ends by converting again. Typing a value converts at
 * once, and every new result refreshes the result's tooltip and the status bar. When filling the
 * origin list throws ErrorEjecucion, both unit lists are emptied and the compound converter is
 * shown. The event filter writes a prompt to the status bar when a control gets the focus, and
 * turns Enter into a move to the next control.
 */
#include "units/frmConvertidorUnidades.h"

#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Estado.h"
#include "units/ConvertidorUnidades.h"
#include "units/ServiciosUnidades.h"
#include "units/VentanasUnidades.h"
#include "units/classUnidades.h"
#include "units/frmConvertidorUnidadesPersonalizado.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Places a label in the left column of the frame. Every label shares the same left edge, width and
// height in twips, so only `top` differs, and each caller passes the same `top` as the control
// beside it.
QLabel *Etiqueta(QWidget *padre, const char *nombre, const QString &texto, int top)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setGeometry(TwipsAPixeles(120), TwipsAPixeles(top), TwipsAPixeles(1680), TwipsAPixeles(330));
    return l;
}

// Gives a control the converter font and puts it in the right column. Its left edge is 1860 twips,
// just past the labels' 120 + 1680 = 1800. Using the same `top` as its label keeps each pair on
// one row.
template <typename Control>
Control *Colocar(Control *c, const char *nombre, int top)
{
    c->setObjectName(QString::fromLatin1(nombre));
    c->setFont(FuenteConvertidor());
    c->setGeometry(TwipsAPixeles(1860), TwipsAPixeles(top), TwipsAPixeles(2250), TwipsAPixeles(330));
    return c;
}

}  // namespace

frmConvertidorUnidades::frmConvertidorUnidades(QWidget *parent) : FormularioUnidades(parent)
{
    setObjectName(QStringLiteral("frmConvertidorUnidades"));
    setCaption(QStringLiteral("Convertidor de Unidades"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsAPixeles(4350), TwipsAPixeles(3585));

    CrearPicLogo(this, 4350, 600);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsAPixeles(60), TwipsAPixeles(660), TwipsAPixeles(4230), TwipsAPixeles(2865));

    QLabel *l1 = Etiqueta(frame, "Label1", QStringLiteral("Tipo de &Unidad:"), 240);
    cboTipoUnidad_ = Colocar(new QComboBox(frame), "cboTipoUnidad", 240);
    QLabel *l2 = Etiqueta(frame, "Label2", QStringLiteral("Unidad &Origen:"), 750);
    cboUnidadOrigen_ = Colocar(new QComboBox(frame), "cboUnidadOrigen", 750);
    QLabel *l3 = Etiqueta(frame, "Label3", QStringLiteral("Unidad &Destino:"), 1260);
    cboUnidadDestino_ = Colocar(new QComboBox(frame), "cboUnidadDestino", 1260);
    QLabel *l4 = Etiqueta(frame, "Label4", QStringLiteral("&Valor a Convertir:"), 1770);
    txtValor_ = Colocar(new QLineEdit(frame), "txtValor", 1770);
    // The value typed is limited to 15 characters.
    txtValor_->setMaxLength(15);
    QLabel *l5 = Etiqueta(frame, "Label5", QStringLiteral("&Resultado:"), 2280);
    txtResultado_ = Colocar(new QLineEdit(frame), "txtResultado", 2280);
    txtResultado_->setReadOnly(true);
    QFont negrita = FuenteConvertidor();
    negrita.setBold(true);
    txtResultado_->setFont(negrita);
    txtResultado_->setStyleSheet(QStringLiteral("QLineEdit { background-color: #FFFFC0; }"));

    // The buddies let the & mnemonics in the label texts move the focus to their controls; for
    // example, Alt+U goes to the type list.
    l1->setBuddy(cboTipoUnidad_);
    l2->setBuddy(cboUnidadOrigen_);
    l3->setBuddy(cboUnidadDestino_);
    l4->setBuddy(txtValor_);
    l5->setBuddy(txtResultado_);
    // The tab order follows the rows from top to bottom.
    setTabOrder(cboTipoUnidad_, cboUnidadOrigen_);
    setTabOrder(cboUnidadOrigen_, cboUnidadDestino_);
    setTabOrder(cboUnidadDestino_, txtValor_);
    setTabOrder(txtValor_, txtResultado_);

    // Each list's selection runs its handler. The handlers call one another, so a new type refills
    // origin, then destination, then converts.
    AlElegir(cboTipoUnidad_, this, [this] { cboTipoUnidad_Click(); });
    AlElegir(cboUnidadOrigen_, this, [this] { cboUnidadOrigen_Click(); });
    AlElegir(cboUnidadDestino_, this, [this] { cboUnidadDestino_Click(); });
    // Every edit of the value converts, so the window needs no convert button.
    connect(txtValor_, &QLineEdit::textChanged, this, &frmConvertidorUnidades::Convertir);
    // Results set by Convertir, whether from typing or from the lists, all pass through this
    // handler to the tooltip and the status bar.
    connect(txtResultado_, &QLineEdit::textChanged, this, &frmConvertidorUnidades::txtResultado_Change);

    // Escape unloads this window, and no default button is given.
    setTeclas(AlEscape::Descargar, nullptr);
    InstalarVistaPreviaTeclado(this);

    // Form_Load: every type, "Personalizar..." last; the first type starts
    // the selection cascade that fills both unit lists.
    {
        // The blocker keeps addItems and setCurrentIndex from firing the type handler while the
        // list is built. The cascade then runs once, from the explicit call after the block.
        const QSignalBlocker bloqueo(cboTipoUnidad_);
        cboTipoUnidad_->addItems(Unidades().getTypeUnits());
        cboTipoUnidad_->setCurrentIndex(0);
    }
    cboTipoUnidad_Click();
    cboTipoUnidad_->setFocus();
}

// Each time the window is activated, the focus goes back to the type list.
void frmConvertidorUnidades::Activada() { cboTipoUnidad_->setFocus(); }

// Leaving or closing the window clears the status bar, because the text there describes this
// window's result.
void frmConvertidorUnidades::Desactivada() { TextoPanelEstado(QString()); }

void frmConvertidorUnidades::Unload(bool &) { TextoPanelEstado(QString()); }

void frmConvertidorUnidades::LlenarUnidades(const QString &tipo, QComboBox *lista, const QString &excluir)
{
    // When the list comes out empty, no handler runs, but Convertir below still replaces the old
    // result.
    const bool hayUnidades = LlenarListaUnidades(lista, tipo, excluir);
    // Selecting the first entry runs the list's own handler at once.
    if (hayUnidades) {
        // Filling origin runs cboUnidadOrigen_Click, which fills destination, whose handler
        // converts. So one call from the type handler refills everything, converting at each
        // stage.
        if (lista == cboUnidadOrigen_)
            cboUnidadOrigen_Click();
        else if (lista == cboUnidadDestino_)
            cboUnidadDestino_Click();
    }
    Convertir();
}

void frmConvertidorUnidades::cboTipoUnidad_Click()
{
    try {
        LlenarUnidades(cboTipoUnidad_->currentText(), cboUnidadOrigen_, QString());
    } catch (const ErrorEjecucion &) {
        // "Personalizar..." has no unit list: both lists stay empty and the
        // compound converter opens beside this window.
        {
            // Blocking both lists keeps clear() from running the selection handlers on lists that
            // are being emptied.
            const QSignalBlocker a(cboUnidadOrigen_);
            const QSignalBlocker b(cboUnidadDestino_);
            cboUnidadOrigen_->clear();
            cboUnidadDestino_->clear();
        }
        // An open compound converter is reused rather than opened a second time.
        MostrarConvertidorPersonalizado();
    }
}

void frmConvertidorUnidades::cboUnidadOrigen_Click()
{
    // The origin is read before the fill and passed as the excluded unit, so destination never
    // offers the unit chosen as origin.
    const QString origen = cboUnidadOrigen_->currentText();
    try {
        LlenarUnidades(cboTipoUnidad_->currentText(), cboUnidadDestino_, origen);
    } catch (const ErrorEjecucion &) {
        // The destination list keeps what was done; the tooltip still follows.
    }
    cboUnidadOrigen_->setToolTip(TextoTooltipUnidad(origen));
}

void frmConvertidorUnidades::cboUnidadDestino_Click()
{
    // Converting first means the result, and through txtResultado_Change the status bar, already
    // match the new destination before its tooltip is set.
    Convertir();
    const QString destino = cboUnidadDestino_->currentText();
    cboUnidadDestino_->setToolTip(TextoTooltipUnidad(destino));
}

void frmConvertidorUnidades::Convertir()
{
    // The call returns the text to show and, when the input cannot be converted, a message. The
    // message box comes first, and the result text is set either way.
    const ConversionTexto r =
        ConvertirValorTexto(txtValor_->text(), cboUnidadOrigen_->currentText(), cboUnidadDestino_->currentText());
    if (!r.Mensaje.isEmpty())
        Mensaje(r.Mensaje, vb::vbCritical | vb::vbOKOnly);
    txtResultado_->setText(r.Texto);
}

void frmConvertidorUnidades::txtResultado_Change()
{
    // The same text built from value, origin, result and destination becomes both the tooltip and
    // the status bar.
    const QString tooltip = TextoTooltipResultado(txtValor_->text(), cboUnidadOrigen_->currentText(), txtResultado_->text(),
                                                  cboUnidadDestino_->currentText());
    txtResultado_->setToolTip(tooltip);
    TextoPanelEstado(tooltip);
}

void frmConvertidorUnidades::IndicarEstado(const QString &indicacion)
{
    // The prompt is combined with the result's current tooltip, so a prompt does not hide the last
    // conversion.
    TextoPanelEstado(TextoEstadoConResultado(indicacion, txtResultado_->toolTip()));
}

void frmConvertidorUnidades::MostrarConvertidorPersonalizado()
{
    Formulario *personalizado = nullptr;
    // Loaded forms are matched by Name. The loop keeps the last match, and any match prevents a
    // second window.
    for (Formulario *f : Formulario::Formularios())
        if (f->Name() == QLatin1String("frmConvertidorUnidadesPersonalizado"))
            personalizado = f;
    if (!personalizado)
        personalizado = new frmConvertidorUnidadesPersonalizado;
    personalizado->Mostrar();
}

bool frmConvertidorUnidades::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (obj == cboTipoUnidad_) {
            IndicarEstado(QStringLiteral("Seleccione el Tipo de Unidad a Convertir"));
        } else if (obj == cboUnidadOrigen_) {
            IndicarEstado(QStringLiteral("Seleccione la Unidad Origen de Conversión"));
        } else if (obj == cboUnidadDestino_) {
            IndicarEstado(QStringLiteral("Seleccione la Unidad Destino de Conversión"));
        } else if (obj == txtValor_) {
            // Selecting all on focus lets a new number replace the old one as it is typed.
            txtValor_->selectAll();
            IndicarEstado(QStringLiteral("Escriba el Valor a Convertir"));
        } else if (obj == txtResultado_) {
            txtResultado_->selectAll();
            // The result gets no prompt; the status bar shows its tooltip as it stands.
            TextoPanelEstado(txtResultado_->toolTip());
        }
        // Returning false lets the control still receive the focus.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *tecla = static_cast<QKeyEvent *>(event);
    // Keys that TeclaComun handles end here, before any per-control handling.
    if (TeclaComun(obj, tecla))
        return true;
    if (obj == txtValor_) {
        // The numeric filter either lets the key through, swallows it, or asks for a move to the
        // next control.
        switch (FiltrarCajaNumerica(txtValor_, tecla)) {
        case EfectoTeclaNumerica::Pasar: return false;
        case EfectoTeclaNumerica::Consumida: return true;
        case EfectoTeclaNumerica::Tabular: focusNextChild(); return true;
        }
    }
    // Enter on any of the lists or on the result acts like Tab and moves to the next control.
    if ((obj == cboTipoUnidad_ || obj == cboUnidadOrigen_ || obj == cboUnidadDestino_ || obj == txtResultado_) &&
        EsTeclaEnter(tecla)) {
        focusNextChild();
        return true;
    }
    return false;
}
