/*
 * Builds the dialog that lists one entry per term and reports the choice through Cancelar and
 * Indice. Its buttons only hide it, so the opener can read those fields after the modal wait and
 * then unload it.
 */
#include "units/frmEliminarUnidad.h"

#include "platform/Twips.h"
#include "units/VentanasUnidades.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

frmEliminarUnidad::frmEliminarUnidad(QWidget *parent) : FormularioUnidades(parent)
{
    // The shared helper sets the dialog's name and caption and returns the frame that holds the
    // controls.
    QGroupBox *frame = PrepararDialogoTermino(this, QStringLiteral("frmEliminarUnidad"), QStringLiteral("Eliminar Unidad"));
    auto *l1 = new QLabel(QStringLiteral("Seleccione la Unidad a Eliminar:"), frame);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setGeometry(RectTwips(240, 720, 3750, 330));
    cboUnidad_ = new QComboBox(frame);
    cboUnidad_->setObjectName(QStringLiteral("cboUnidad"));
    cboUnidad_->setFont(FuenteConvertidor());
    cboUnidad_->setToolTip(QStringLiteral("Unidad a Eliminar"));
    cboUnidad_->setGeometry(RectTwips(240, 1080, 3750, 330));

    // Both buttons are created together and stored in the two members passed in.
    CrearAceptarCancelar(this, cmdAceptar_, cmdCancelar_);
    setTabOrder(cboUnidad_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);

    connect(cmdAceptar_, &QPushButton::clicked, this, &frmEliminarUnidad::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmEliminarUnidad::cmdCancelar_Click);
    // Escape hides the dialog, leaving Cancelar true, and Aceptar is the default button.
    setTeclas(AlEscape::Ocultar, cmdAceptar_);
    InstalarVistaPreviaTeclado(this);

    // Form_Load: the opener fills the list.
    cboUnidad_->clear();
    // Any way of closing other than Aceptar counts as a cancel.
    Cancelar = true;
    cboUnidad_->setFocus();
}

void frmEliminarUnidad::cmdAceptar_Click()
{
    Cancelar = false;
    // The index is stored counting from 1. With nothing selected, -1 + 1 gives 0.
    Indice = static_cast<std::int16_t>(cboUnidad_->currentIndex() + 1);
    hide();
}

void frmEliminarUnidad::cmdCancelar_Click()
{
    Cancelar = true;
    hide();
}

bool frmEliminarUnidad::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Only the keys TeclaComun handles are filtered here.
    return TeclaComun(obj, static_cast<QKeyEvent *>(event));
}
