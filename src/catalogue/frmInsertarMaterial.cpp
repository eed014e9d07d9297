/*
 * Builds the material editor's widgets and wires them to its save flow. The four boxes feed
 * Campos(), which is checked on every text change to enable the accept button, and checked again
 * by RevisarAcabado before an insert or modify statement runs on the database file. The mode flag
 * modificar_ drives the button text, its tooltip and the caption through AplicarModo, which runs
 * on each activation and on each mode change. Borrar refills the code with the next free one,
 * empties the other boxes and returns to insert mode; it runs at construction and after every
 * successful save.
 */
#include "catalogue/frmInsertarMaterial.h"

#include "catalogue/ReglasCatalogo.h"
#include "platform/CajaVariasLineas.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Fixed-pitch font shared by the four data boxes; the code box takes a bold copy of it.
QFont FuenteDatos()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

// Makes one command button of fixed size, 1215 by 390 twips converted to pixels, with its object
// name and tooltip.
QPushButton *Boton(QWidget *padre, const QString &nombre, const QString &texto, const QString &ayuda)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(nombre);
    b->setToolTip(ayuda);
    b->setAutoDefault(true);  // Enter presses the button that has the focus
    b->setFixedSize(TwipsAPixeles(1215), TwipsAPixeles(390));
    return b;
}

}  // namespace

frmInsertarMaterial::frmInsertarMaterial(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(QStringLiteral("frmInsertarMaterial"));
    setTag(QStringLiteral("0"));
    // One tabulator shared by the four box filters created further down.
    tabulador_ = new PiezasCatalogo::Tabulador(this);

    auto *capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, TwipsAPixeles(120), 0, 0);
    capa->setSpacing(TwipsAPixeles(120));
    capa->addWidget(PiezasCatalogo::CrearLogo(this), 0, Qt::AlignHCenter);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *campos = new QGridLayout(Frame1);
    campos->setHorizontalSpacing(TwipsAPixeles(150));
    auto etiqueta = [Frame1](const QString &nombre, const QString &texto) {
        auto *l = new QLabel(texto, Frame1);
        l->setObjectName(nombre);
        return l;
    };

    QLabel *Label1 = etiqueta(QStringLiteral("Label1"), QStringLiteral("Código:"));
    txtCodigo_ = new QLineEdit(Frame1);
    // The object names txtValor1 to txtValor4 match the indices used by txtValor, TextoValor and
    // setTextoValor: 1 code, 2 description, 3 emissivity, 4 temperature.
    txtCodigo_->setObjectName(QStringLiteral("txtValor1"));
    // The code is never typed: it is read-only and takes focus only on a click, so Tab skips it;
    // Borrar and the catalogue fill it.
    txtCodigo_->setReadOnly(true);
    txtCodigo_->setFocusPolicy(Qt::ClickFocus);
    txtCodigo_->setMaxLength(LargoCodigo);
    QPalette amarillo = txtCodigo_->palette();
    // A light-yellow base colour marks the box the user cannot edit.
    amarillo.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    txtCodigo_->setPalette(amarillo);

    QLabel *Label2 = etiqueta(QStringLiteral("Label2"), QStringLiteral("&Descripción:"));
    txtDescripcion_ = new CajaVariasLineas(Frame1);
    txtDescripcion_->setObjectName(QStringLiteral("txtValor2"));
    // Tab moves the focus instead of inserting a tab character, so the multi-line description fits
    // the tab order like the single-line boxes.
    txtDescripcion_->setTabChangesFocus(true);
    txtDescripcion_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtDescripcion_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QLabel *Label3 = etiqueta(QStringLiteral("Label3"), QStringLiteral("&Emisividad:"));
    txtEmisividad_ = new QLineEdit(Frame1);
    txtEmisividad_->setObjectName(QStringLiteral("txtValor3"));
    txtEmisividad_->setMaxLength(LargoNumero);

    QLabel *Label5 = etiqueta(QStringLiteral("Label5"), QStringLiteral("&Temperatura (°F):"));
    txtTemperatura_ = new QLineEdit(Frame1);
    txtTemperatura_->setObjectName(QStringLiteral("txtValor4"));
    txtTemperatura_->setMaxLength(LargoNumero);

    // The buddies let the & mnemonics of the labels (Alt+D, Alt+E, Alt+T) focus their boxes;
    // Label1 has no mnemonic because its box is read-only.
    Label2->setBuddy(txtDescripcion_);
    Label3->setBuddy(txtEmisividad_);
    Label5->setBuddy(txtTemperatura_);

    QFont codigo = FuenteDatos();
    codigo.setBold(true);
    txtCodigo_->setFont(codigo);
    for (QWidget *w : {static_cast<QWidget *>(txtDescripcion_), static_cast<QWidget *>(txtEmisividad_),
                       static_cast<QWidget *>(txtTemperatura_)})
        w->setFont(FuenteDatos());
    // Short boxes for the numbers; three lines for the description.
    const int anchoNumero = TwipsAPixeles(1500);
    txtCodigo_->setFixedWidth(anchoNumero);
    txtEmisividad_->setFixedWidth(anchoNumero);
    txtTemperatura_->setFixedWidth(anchoNumero);
    // Three lines of the data font plus 12 pixels of frame and margin room.
    txtDescripcion_->setFixedHeight(QFontMetrics(FuenteDatos()).lineSpacing() * 3 + 12);

    campos->addWidget(Label1, 0, 0);
    campos->addWidget(txtCodigo_, 0, 1, Qt::AlignLeft);
    campos->addWidget(Label2, 1, 0, Qt::AlignTop);
    campos->addWidget(txtDescripcion_, 1, 1);
    campos->addWidget(Label3, 2, 0);
    campos->addWidget(txtEmisividad_, 2, 1, Qt::AlignLeft);
    campos->addWidget(Label5, 3, 0);
    campos->addWidget(txtTemperatura_, 3, 1, Qt::AlignLeft);
    campos->setColumnStretch(1, 1);
    auto *marco = new QHBoxLayout;
    marco->setContentsMargins(TwipsAPixeles(120), 0, TwipsAPixeles(120), 0);
    marco->addWidget(Frame1);
    capa->addLayout(marco);

    // The buttons start with the insert-mode texts (false); AplicarModo replaces them whenever the
    // mode changes.
    cmdAceptar_ = Boton(this, QStringLiteral("cmdAceptar"), ReglasCatalogo::BotonEditor(false),
                        ReglasCatalogo::TituloEditor(false));
    cmdCancelar_ = Boton(this, QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"), QStringLiteral("Cancelar"));
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdAceptar_);
    botones->addStretch(1);
    botones->addWidget(cmdCancelar_);
    botones->addStretch(1);
    capa->addLayout(botones);
    capa->addStretch(1);

    auto *Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    capa->addWidget(Line1);
    QFrame *info = PiezasCatalogo::CrearInfoComercial(this);
    info->setFixedHeight(TwipsAPixeles(600));
    capa->setSpacing(TwipsAPixeles(120));
    capa->addWidget(info);

    // Tab order runs description, emissivity, temperature, accept, cancel; the code box stays out
    // of it.
    QWidget::setTabOrder(txtDescripcion_, txtEmisividad_);
    QWidget::setTabOrder(txtEmisividad_, txtTemperatura_);
    QWidget::setTabOrder(txtTemperatura_, cmdAceptar_);
    QWidget::setTabOrder(cmdAceptar_, cmdCancelar_);

    new PiezasCatalogo::FiltroCaja(txtCodigo_, ReglasCatalogo::CajaEmisividad, tabulador_);
    new PiezasCatalogo::FiltroCaja(txtDescripcion_, ReglasCatalogo::CajaDescripcion, tabulador_);
    new PiezasCatalogo::FiltroCaja(txtEmisividad_, ReglasCatalogo::CajaEmisividad, tabulador_);
    new PiezasCatalogo::FiltroCaja(txtTemperatura_, ReglasCatalogo::CajaTemperatura, tabulador_);

    // Each handler passes its box index, so only the description (2) is reformatted, and all four
    // revalidate the accept button.
    connect(txtCodigo_, &QLineEdit::textChanged, this, [this] { txtValor_Change(1); });
    connect(txtDescripcion_, &QPlainTextEdit::textChanged, this, [this] { txtValor_Change(2); });
    connect(txtEmisividad_, &QLineEdit::textChanged, this, [this] { txtValor_Change(3); });
    connect(txtTemperatura_, &QLineEdit::textChanged, this, [this] { txtValor_Change(4); });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    // Escape clicks cancel, but only while the focus is inside this window, because of the
    // WidgetWithChildrenShortcut context.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, cmdCancelar_, &QPushButton::click);

    // Form_Load.
    resize(TwipsAPixeles(7200), TwipsAPixeles(5400));
    // Sets the button state for the empty boxes; the connections already exist, so the text
    // changes Borrar makes next revalidate it again.
    ValidarCampos();
    Borrar();
    modificar_ = false;
}

// Returns nullptr for any index outside 1 to 4, and cmdAceptar_Click then moves no focus.
QWidget *frmInsertarMaterial::txtValor(int indice) const
{
    switch (indice) {
    case 1: return txtCodigo_;
    case 2: return txtDescripcion_;
    case 3: return txtEmisividad_;
    case 4: return txtTemperatura_;
    default: return nullptr;
    }
}

// The description box is a plain-text editor, so it is read with toPlainText; an index outside 1
// to 4 gives an empty string.
QString frmInsertarMaterial::TextoValor(int indice) const
{
    switch (indice) {
    case 1: return txtCodigo_->text();
    case 2: return txtDescripcion_->toPlainText();
    case 3: return txtEmisividad_->text();
    case 4: return txtTemperatura_->text();
    default: return {};
    }
}

// Setting a text fires the box's change handler, so a description set here is also upper-cased and
// cut to 120 characters; other indices are ignored.
void frmInsertarMaterial::setTextoValor(int indice, const QString &texto)
{
    switch (indice) {
    case 1: txtCodigo_->setText(texto); break;
    case 2: txtDescripcion_->setPlainText(texto); break;
    case 3: txtEmisividad_->setText(texto); break;
    case 4: txtTemperatura_->setText(texto); break;
    default: break;
    }
}

void frmInsertarMaterial::setModificar(bool modificar)
{
    modificar_ = modificar;
    // The texts change at once, without waiting for the next activation.
    AplicarModo();
}

// The four texts in the order code, description, emissivity, temperature, the order the catalogue
// rules and statements read.
SentenciasEmisividad::TextosAcabado frmInsertarMaterial::Campos() const
{
    return {TextoValor(1), TextoValor(2), TextoValor(3), TextoValor(4)};
}

// Reapplies the mode texts, so a mode set while the window was hidden shows when it is activated.
void frmInsertarMaterial::Activate() { AplicarModo(); }

void frmInsertarMaterial::AplicarModo()
{
    cmdAceptar_->setText(ReglasCatalogo::BotonEditor(modificar_));
    cmdAceptar_->setToolTip(ReglasCatalogo::TituloEditor(modificar_));
    setCaption(ReglasCatalogo::TituloEditor(modificar_));
}

void frmInsertarMaterial::txtValor_Change(int indice)
{
    // setPlainText inside this handler fires textChanged again; the flag makes that inner call
    // return at once, and the outer call still runs ValidarCampos.
    if (ajustando_)
        return;
    if (indice == 2) {
        // The description is typed in capitals and never longer than allowed;
        // the caret stays where it was.
        const QString texto = txtDescripcion_->toPlainText();
        // For example, typing "acero" becomes "ACERO", and pasting 130 characters keeps the first
        // 120.
        const QString ajustado = texto.toUpper().left(LargoDescripcion);
        if (ajustado != texto) {
            QTextCursor cursor = txtDescripcion_->textCursor();
            // setPlainText moves the caret to the start, so it is put back, clamped to the new
            // length: a caret at 130 after that paste lands at 120.
            const int posicion = std::min(cursor.position(), static_cast<int>(ajustado.size()));
            ajustando_ = true;
            txtDescripcion_->setPlainText(ajustado);
            cursor = txtDescripcion_->textCursor();
            cursor.setPosition(posicion);
            txtDescripcion_->setTextCursor(cursor);
            ajustando_ = false;
        }
    }
    ValidarCampos();
}

// The button is enabled only while CamposCompletos accepts the four texts.
void frmInsertarMaterial::ValidarCampos() { cmdAceptar_->setEnabled(ReglasCatalogo::CamposCompletos(Campos())); }

void frmInsertarMaterial::Borrar()
{
    // The next free code is read from the database file and turned into text by rt::TextoGeneral.
    txtCodigo_->setText(rt::TextoGeneral(SentenciasEmisividad::SiguienteCodigo(modTesmora::ArchivoBaseDatos)));
    txtDescripcion_->setPlainText(QString());
    txtEmisividad_->setText(QString());
    txtTemperatura_->setText(QString());
    // The focus goes to the description, the first box the user can edit.
    txtDescripcion_->setFocus(Qt::OtherFocusReason);
    modificar_ = false;
    AplicarModo();
}

void frmInsertarMaterial::cmdAceptar_Click()
{
    // A blank code is refilled with the next free code before the checks run.
    if (txtCodigo_->text().trimmed().isEmpty())
        txtCodigo_->setText(rt::TextoGeneral(SentenciasEmisividad::SiguienteCodigo(modTesmora::ArchivoBaseDatos)));
    // Only the first problem RevisarAcabado reports is shown; the focus moves to the box it names
    // and nothing is saved.
    if (const auto reparo = ReglasCatalogo::RevisarAcabado(Campos())) {
        MsgBox(reparo->Mensaje, vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
        if (QWidget *caja = txtValor(reparo->Caja))
            caja->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        // In modify mode the finish with the code shown is updated; otherwise a new row is
        // inserted with that code.
        if (modificar_)
            SentenciasEmisividad::Modificar(modTesmora::ArchivoBaseDatos, Campos());
        else
            SentenciasEmisividad::Insertar(modTesmora::ArchivoBaseDatos, Campos());
    } catch (const ErrorEjecucion &e) {
        // After a failure the boxes and the mode are kept, so the user can correct them and save
        // again.
        MsgBox(QStringLiteral("Error inesperado: ") + e.Description(), vb::vbCritical | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
        return;
    }
    // The message is chosen while modificar_ still holds the mode, because Borrar next resets it
    // to insert.
    MsgBox(ReglasCatalogo::MensajeGuardado(modificar_), vb::vbInformation | vb::vbOKOnly, modTesmora::TituloAplicacion);
    Borrar();
}
