#pragma once
// The input window of a hot flat equipment surface (heat loss), for the
// products 1 to 7: interior, insulation-surface and ambient temperatures, air
// speed, and the surface finishes (code and emissivity) of the insulation's
// outer surface and of the bare surface. Each quantity can be typed in any
// unit of its kind. "C&alcular" validates, converts the inputs to the
// calculation units and opens a numbered results window.
//
// Each window keeps its own unit service Unit (the values and units of its
// boxes under the project-file names, for saving and opening project data
// files) and its own database connection while it is open, used to look the
// finish codes up.
//
// The rules live in EntradaPlanaCaliente; this class ties them to the controls.
#include "flat/DocumentoProducto.h"
#include "flat/EntradaPlanaCaliente.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class ConexionSql;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolBar;
class QToolButton;
class classUnidades;
class frmResultadosSuperficiesPlanas;

class frmDatosEntradaSuperficiesPlanas : public Formulario, public DocumentoProducto<IVentanaDatos> {
    Q_OBJECT
public:
    explicit frmDatosEntradaSuperficiesPlanas(QWidget *parent = nullptr);
    ~frmDatosEntradaSuperficiesPlanas() override;

    // The design size: the MDI area opens the window at it.
    QSize sizeHint() const override;

    // IVentanaDatos (the file identity and product type: DocumentoProducto)
    classUnidades &Unit() override;
    bool ValidarDatos() override;
    void ShowVariables() override;
    void Activar() override;
    QString MaterialSA() const override { return materialSA_; }
    QString MaterialSD() const override { return materialSD_; }
    void setEtiquetaProducto(const QString &texto) override;
    QString TextoValor(int indice) const override;
    void setTextoValor(int indice, const QString &texto) override;

    // Controls by name and index, as the reports and charts read them:
    // txtValor and lblEtiqueta 1 to 8, cboUnidad 1 to 4, cmdConsultarMaterial
    // 1 and 2; nullptr for any other index.
    QLineEdit *txtValor(int indice) const;
    QComboBox *cboUnidad(int indice) const;
    QLabel *lblEtiqueta(int indice) const;
    QPushButton *cmdConsultarMaterial(int indice) const;
    QPushButton *cmdAceptar() const { return cmdAceptar_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    QPushButton *cmdGraficar() const { return cmdGraficar_; }
    QLabel *lblEstado() const { return lblEstado_; }
    QLabel *lblProducto() const { return lblProducto_; }
    QGroupBox *fraDatosEntrada() const { return fraDatosEntrada_; }
    QMenu *MenuProducto() const { return menuProducto_; }

    // "C&alcular": validates and opens a results window filled by the
    // calculation; returns it (nullptr when nothing was computed).
    frmResultadosSuperficiesPlanas *cmdAceptar_Click();
    // "C&onsultar" / "&Leer" of finish row 1 (outer surface) or 2 (bare surface).
    void cmdConsultarMaterial_Click(int indice);
    // "&Graficar": pops the main window's chart menu up beside the button.
    void cmdGraficar_Click();
    // A click on the product label opens the product menu.
    void MostrarMenuProducto(int n);

protected:
    void Activate() override;
    void Unload(bool &cancel) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void CrearControles();
    void CargarProductos();
    void LimpiarControles();
    void ActualizarEstado();
    void ActualizarVariables();
    void DisponerProducto();
    EntradaPlana::Valores Valores() const;
    EntradaPlana::TextosUnidad TextosUnidades() const;
    EntradaPlana::Entrada Entrada() const;
    void AbrirConexion();
    void MostrarEstado(const QString &texto);

    void txtValor_Change(int indice);
    void txtValor_GotFocus(int indice);
    bool txtValor_KeyPress(int indice, QKeyEvent *tecla);
    void cboUnidad_Click(int indice);
    void ElegirProducto(const QString &clave, const QString &texto);

    QString materialSA_;
    QString materialSD_;
    std::unique_ptr<classUnidades> unit_;
    std::unique_ptr<ConexionSql> conexionBD_;
    // Set while the window fills its own lists (opening, clearing, filling
    // from Unit): a unit chosen then is no change of the user's data.
    bool llenando_ = false;

    std::array<QLineEdit *, 9> txtValor_{};
    std::array<QLabel *, 9> lblEtiqueta_{};
    std::array<QComboBox *, 5> cboUnidad_{};
    std::array<QString, 5> tagUnidad_;   // the unit each box's number is expressed in
    std::array<QString, 9> tagValor_;    // design tooltips of the code boxes
    std::array<QPushButton *, 3> cmdConsultarMaterial_{};
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    QPushButton *cmdGraficar_ = nullptr;
    QLabel *lblEstado_ = nullptr;
    QLabel *lblProducto_ = nullptr;
    QGroupBox *fraProducto_ = nullptr;
    QGroupBox *fraDatosEntrada_ = nullptr;
    QToolBar *tbrProducto_ = nullptr;
    QToolButton *botonProducto_ = nullptr;
    QMenu *menuProducto_ = nullptr;
    QLabel *picLogo_ = nullptr;
    QWidget *picInfoComercial_ = nullptr;
};
