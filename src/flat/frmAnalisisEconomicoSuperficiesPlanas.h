#pragma once
// The economic analysis window of a hot flat surface. A hot flat results
// window creates one per request, sets its product type and caption, shows it
// and hands over its results through setVariables. The user types the areas
// of the three orientations, the hours worked in a year, the fuel with its
// price, the currency and the efficiency of the equipment; "C&alcular" turns
// the heat the recommended insulation saves into money per year.
//
// The window is thin: lists, validation, the calculation and the money texts
// live in CalculoEconomicoPlano.
#include "flat/CalculoEconomicoPlano.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAnalisisEconomicoSuperficiesPlanas : public Formulario, public IVentanaDocumento, public IVentanaProducto {
    Q_OBJECT
public:
    explicit frmAnalisisEconomicoSuperficiesPlanas(QWidget *parent = nullptr);
    ~frmAnalisisEconomicoSuperficiesPlanas() override;

    // Stores the 21 values of the results window into the data members, and
    // nothing else (see CalculoEconomicoPlano::DatosEconomicoPlano).
    void setVariables(double V1, double V2, double V3, double V4, double V5, double V6, double V7, double V8,
                      double V9, double V10, double V11, double V12, double V13, const QString &V14, double V15,
                      const QString &V16, double V17, double V18, const QString &V19, const QString &V20,
                      const QString &V21);

    // IVentanaDocumento: this window never changes its file state itself.
    QString FileName() const override;
    void setFileName(const QString &nombre) override;
    std::int32_t FileState() const override;
    void setFileState(std::int32_t estado) override;

    // IVentanaProducto
    std::int32_t TipoAnalisis() const override;
    void setTipoAnalisis(std::int32_t tipo) override;

    // The activation steps: re-evaluates "C&alcular" while it is disabled,
    // then refreshes the main window's commands.
    void Activar();

    // The data members the reports, the report header dialog and the save
    // commands read and write: the values of setVariables, the report header
    // (Fecha, Vendedor, Comprador, Trabajo, hayEncabezado), Moneda and the two
    // yearly cost totals of the last calculation.
    CalculoEconomicoPlano::DatosEconomicoPlano &Datos() { return datos_; }
    const CalculoEconomicoPlano::DatosEconomicoPlano &Datos() const { return datos_; }

    // Controls by name and index, as the reports read them.
    // txtValor 0 to 3 and 6 to 8 (inputs) and 9 to 12 (results), cboUnidad
    // 1 to 3 (area units) and 7 (currency), lblEtiqueta 0 to 12; nullptr for
    // any other index.
    QLineEdit *txtValor(int indice) const;
    QComboBox *cboUnidad(int indice) const;
    QLabel *lblEtiqueta(int indice) const;
    QComboBox *cboHorasTrabajadas() const { return cboHorasTrabajadas_; }
    QComboBox *cboCombustibleUtilizado() const { return cboCombustibleUtilizado_; }
    QLabel *lblEstado() const { return lblEstado_; }
    QGroupBox *fraDatosEntrada() const { return fraDatosEntrada_; }
    QGroupBox *fraResultados() const { return fraResultados_; }
    QPushButton *cmdAceptar() const { return cmdAceptar_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }

    // "C&alcular": validates, converts the areas and computes.
    void cmdAceptar_Click();

protected:
    void Activate() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CrearControles();
    void CargarListas();
    void LimpiarControles();
    void HabilitarAceptar();
    void HabilitarResultados(bool habilitar);
    void CalcularAnalisisEconomico(const CalculoEconomicoPlano::ResultadoEconomicoPlano &r);
    CalculoEconomicoPlano::EntradasEconomicoPlano Entradas() const;

    void cboCombustibleUtilizado_Click();
    void cboUnidad_Click(int indice);
    void txtValor_Change(int indice);
    void txtValor_GotFocus(int indice);
    void cboHorasTrabajadas_Change();
    void MostrarCombustible();
    void MostrarEstado(const QString &texto);
    bool TeclaValor(int indice, QKeyEvent *tecla);
    bool TeclaHoras(QKeyEvent *tecla);

    CalculoEconomicoPlano::DatosEconomicoPlano datos_;
    bool EscribiendoResultados = false;

    std::array<QLineEdit *, 13> txtValor_{};
    std::array<QLabel *, 13> lblEtiqueta_{};
    std::array<QComboBox *, 8> cboUnidad_{};  // indexes 1 to 3 and 7
    std::array<QString, 8> tagUnidad_;        // the unit the number of each area box is in
    QComboBox *cboHorasTrabajadas_ = nullptr;
    QComboBox *cboCombustibleUtilizado_ = nullptr;
    QLabel *lblEstado_ = nullptr;
    QGroupBox *fraDatosEntrada_ = nullptr;
    QGroupBox *fraResultados_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
};
