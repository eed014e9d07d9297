#include "units/frmEliminarUnidad.h"

#include "platform/Twips.h"
#include "units/VentanasUnidades.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QRect Twips(int left, int top, int width, int height)
{
    return {TwipsAPixeles(left), TwipsAPixeles(top), TwipsAPixeles(width), TwipsAPixeles(height)};
}
}  // namespace

frmEliminarUnidad::frmEliminarUnidad(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmEliminarUnidad"));
    setCaption(QStringLiteral("Eliminar Unidad"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(TwipsAPixeles(4350), TwipsAPixeles(3120));

    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(Twips(60, 30, 4230, 2430));
    auto *l1 = new QLabel(QStringLiteral("Seleccione la Unidad a Eliminar:"), frame);
    l1->setObjectName(QStringLiteral("Label1"));
    l1->setGeometry(Twips(240, 720, 3750, 330));
    cboUnidad_ = new QComboBox(frame);
    cboUnidad_->setObjectName(QStringLiteral("cboUnidad"));
    cboUnidad_->setFont(FuenteConvertidor());
    cboUnidad_->setToolTip(QStringLiteral("Unidad a Eliminar"));
    cboUnidad_->setGeometry(Twips(240, 1080, 3750, 330));

    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setToolTip(QStringLiteral("Aceptar"));
    cmdAceptar_->setDefault(true);
    cmdAceptar_->setGeometry(Twips(1395, 2580, 1395, 405));
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cancelar"));
    cmdCancelar_->setGeometry(Twips(2895, 2580, 1395, 405));
    setTabOrder(cboUnidad_, cmdAceptar_);
    setTabOrder(cmdAceptar_, cmdCancelar_);

    connect(cmdAceptar_, &QPushButton::clicked, this, &frmEliminarUnidad::cmdAceptar_Click);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmEliminarUnidad::cmdCancelar_Click);
    InstalarVistaPreviaTeclado(this);

    // Form_Load: the opener fills the list.
    cboUnidad_->clear();
    Cancelar = true;
    cboUnidad_->setFocus();
}

void frmEliminarUnidad::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    if (!centrada_) {
        centrada_ = true;
        CentrarEnPantalla(this);
    }
}

void frmEliminarUnidad::cmdAceptar_Click()
{
    Cancelar = false;
    Indice = static_cast<std::int16_t>(cboUnidad_->currentIndex() + 1);
    hide();
}

void frmEliminarUnidad::cmdCancelar_Click()
{
    Cancelar = true;
    hide();
}

void frmEliminarUnidad::keyPressEvent(QKeyEvent *event)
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

bool frmEliminarUnidad::eventFilter(QObject *obj, QEvent *event)
{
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
    return false;
}
