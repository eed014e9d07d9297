#pragma once
// The dialog that asks which term of a compound unit to remove. The opener
// fills its list, one entry per term, shows it, reads `Cancelar` and `Indice`
// and unloads it.
#include "units/FormularioUnidades.h"

#include <cstdint>

class QComboBox;
class QPushButton;

class frmEliminarUnidad : public FormularioUnidades {
    Q_OBJECT
public:
    explicit frmEliminarUnidad(QWidget *parent = nullptr);

    bool Cancelar = true;       // True until "Aceptar" returns a choice
    std::int16_t Indice = 0;    // the chosen entry, counted from 1

    QComboBox *cboUnidad() const { return cboUnidad_; }

    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    QComboBox *cboUnidad_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
};
