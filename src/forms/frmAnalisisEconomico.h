#pragma once
// The window both economic analyses are: a results window creates one per
// request, sets its product type and caption, shows it and hands over its
// results through the window's own setVariables. The user types what each
// run measures (areas or lengths) with its unit, the hours worked in a year,
// the fuel with its price, the currency and the efficiency of the equipment;
// "C&alcular" turns the heat the practical insulation saves into money per
// year.
//
// The window is built from its Diseno (forms/AnalisisEconomico.h), which also
// numbers its boxes; lists, validation, the calculation and the money texts
// live in the economic core. A concrete window adds its data members, its
// setVariables and its calculation.
#include "forms/AnalisisEconomico.h"
#include "forms/ValoresConvertidos.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

#include <cstdint>
#include <vector>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class frmAnalisisEconomico : public Formulario,
                             public IVentanaDocumento,
                             public IVentanaProducto,
                             public IVentanaEncabezado {
    Q_OBJECT
public:
    ~frmAnalisisEconomico() override;

    const AnalisisEconomico::Diseno &Diseno() const { return diseno_; }

    // IVentanaDocumento: this window never changes its file state itself.
    QString FileName() const override;
    void setFileName(const QString &nombre) override;
    std::int32_t FileState() const override;
    void setFileState(std::int32_t estado) override;

    // IVentanaProducto
    std::int32_t TipoAnalisis() const override;
    void setTipoAnalisis(std::int32_t tipo) override;

    // IVentanaEncabezado: the report header kept in the members (Fecha,
    // Vendedor, Comprador, Trabajo, hayEncabezado).
    EncabezadoInforme Encabezado() const override;
    void setEncabezado(const EncabezadoInforme &encabezado) override;

    // The activation steps: re-evaluates "C&alcular" while it is disabled,
    // then refreshes the main window's commands.
    void Activar();

    // Controls by name and index, as the reports read them (indexes as the
    // Diseno numbers them); nullptr for an index the window has no such
    // control at.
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

    // "C&alcular": validates, converts the runs and computes.
    void cmdAceptar_Click();

protected:
    // Builds the controls of the design and loads the window.
    frmAnalisisEconomico(const AnalisisEconomico::Diseno &diseno, QWidget *parent);

    // The members common to both analyses, kept by the concrete window.
    virtual AnalisisEconomico::DatosEconomicos &Comunes() = 0;
    const AnalisisEconomico::DatosEconomicos &Comunes() const
    {
        return const_cast<frmAnalisisEconomico *>(this)->Comunes();
    }
    // The calculation of the concrete window for the inputs shown.
    virtual AnalisisEconomico::Calculo Calcular(const AnalisisEconomico::Entradas &e) = 0;
    // Keeps a calculation's results in the members.
    virtual void AplicarResultado(const AnalisisEconomico::ResultadoEconomico &r) = 0;

    void Activate() override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void CrearControles();
    void CargarListas();
    void LimpiarControles();
    void HabilitarAceptar();
    void HabilitarResultados(bool habilitar);
    void CalcularAnalisisEconomico(const AnalisisEconomico::ResultadoEconomico &r);
    AnalisisEconomico::Entradas Entradas() const;
    bool EsCaja(int indice) const;

    void cboCombustibleUtilizado_Click();
    void cboUnidad_Click(int indice);
    void txtValor_Change(int indice);
    void txtValor_GotFocus(int indice);
    void cboHorasTrabajadas_Change();
    void MostrarCombustible();
    void MostrarEstado(const QString &texto);
    bool TeclaValor(int indice, QKeyEvent *tecla);
    bool TeclaHoras(QKeyEvent *tecla);

    const AnalisisEconomico::Diseno &diseno_;
    bool EscribiendoResultados = false;

    std::vector<int> cajas_;                 // indexes of the value boxes, inputs then results
    std::vector<QLineEdit *> txtValor_;
    std::vector<QLabel *> lblEtiqueta_;
    std::vector<QComboBox *> cboUnidad_;     // the runs' unit lists and the currency list
    std::vector<QString> tagUnidad_;         // the unit the number of each run's box is in
    ValoresConvertidos convertidos_;         // the numbers behind converted boxes
    QComboBox *cboHorasTrabajadas_ = nullptr;
    QComboBox *cboCombustibleUtilizado_ = nullptr;
    QLabel *lblEstado_ = nullptr;
    QGroupBox *fraDatosEntrada_ = nullptr;
    QGroupBox *fraResultados_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
};

// An economic window keeping the members of its analysis in a TDatos, a
// DatosEconomicos with the results of its own runs.
template <typename TDatos>
class frmAnalisisEconomicoDe : public frmAnalisisEconomico {
public:
    // The data members the reports, the report header dialog and the save
    // commands read and write.
    TDatos &Datos() { return datos_; }
    const TDatos &Datos() const { return datos_; }

protected:
    using frmAnalisisEconomico::frmAnalisisEconomico;
    AnalisisEconomico::DatosEconomicos &Comunes() override { return datos_; }

    TDatos datos_;
};
