#pragma once
// The simple unit converter of the Tools menu: a unit type, an origin and a
// destination unit from three lists, a value typed, and the converted value
// shown at once in the result box and in the main window's status bar. The
// last type, "Personalizar...", opens the compound converter.
#include "units/FormularioUnidades.h"

class QComboBox;
class QLabel;
class QLineEdit;

class frmConvertidorUnidades : public FormularioUnidades {
    Q_OBJECT
public:
    explicit frmConvertidorUnidades(QWidget *parent = nullptr);

protected:
    void Activada() override;
    void Desactivada() override;
    void Unload(bool &cancel) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void cboTipoUnidad_Click();
    void cboUnidadOrigen_Click();
    void cboUnidadDestino_Click();
    void txtResultado_Change();
    // Fills a unit list with the units of a type but `excluir`, selects its
    // first entry (which runs that list's selection handler) and converts.
    void LlenarUnidades(const QString &tipo, QComboBox *lista, const QString &excluir);
    void Convertir();
    void MostrarConvertidorPersonalizado();
    void IndicarEstado(const QString &indicacion);

    QComboBox *cboTipoUnidad_ = nullptr;
    QComboBox *cboUnidadOrigen_ = nullptr;
    QComboBox *cboUnidadDestino_ = nullptr;
    QLineEdit *txtValor_ = nullptr;
    QLineEdit *txtResultado_ = nullptr;
};
