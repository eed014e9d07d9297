#pragma once
// The dialog that asks for one term of a compound unit: its type, origin and
// destination units, exponent and place (numerator or denominator). It hides
// itself when done; the opener reads the public values and unloads it.
#include "units/FormularioUnidades.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class frmAgregarUnidad : public FormularioUnidades {
    Q_OBJECT
public:
    explicit frmAgregarUnidad(QWidget *parent = nullptr);

    bool Cancelar = true;  // True until "Aceptar" returns a term
    QString UnidadOrigen;
    QString UnidadDestino;
    QString TipoUnidad;
    float Exponente = 0.0f;  // never 0
    QString Ubicacion;       // "Numerador" or "Denominador"

    void cmdAceptar_Click();
    void cmdCancelar_Click();

protected:
    void Activada() override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void cboTipoUnidad_Click();
    void cboUnidadOrigen_Click();
    void cboUnidadDestino_Click();
    // Fills a unit list with the units of a type but `excluir` and selects
    // its first entry, which runs that list's selection handler.
    void LlenarUnidades(const QString &tipo, QComboBox *lista, const QString &excluir);
    void MostrarMensaje(const QString &texto, int estilo);

    QComboBox *cboTipoUnidad_ = nullptr;
    QComboBox *cboUnidadOrigen_ = nullptr;
    QComboBox *cboUnidadDestino_ = nullptr;
    QLineEdit *txtExponente_ = nullptr;
    QComboBox *cboUbicacion_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
};
