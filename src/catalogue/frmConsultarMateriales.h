#pragma once
// The catalogue of surface finishes: a small query builder over the table
// Emisividad and the list of the finishes found.
//
// Opened from the Tools menu (Indice 0) it serves maintenance: its accept
// button reads "&Modificar" and opens the selected finish in the material
// editor. Opened by an input window for one of its finish-code boxes
// (frmDestino, Indice and ShowAll set before it is shown) its accept button
// reads "&Aceptar" and hands the chosen code to that box, then closes. In
// both modes the Delete key in the list deletes finishes (never the factory
// finishes, codes below 18) and "&Nuevo" opens the editor.
//
// Every list opens a connection of its own on the database file and closes
// it; a failing list, deletion or statement is shown as "Error inesperado: "
// followed by the error's description and changes nothing.
#include "catalogue/PiezasCatalogo.h"
#include "catalogue/SentenciasEmisividad.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

#include <QPointer>
#include <optional>

class GridView;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmConsultarMateriales : public Formulario, public IVentanaCatalogo, public IVentanaGrid {
    Q_OBJECT
public:
    explicit frmConsultarMateriales(QWidget *parent = nullptr);
    ~frmConsultarMateriales() override;

    // ---- IVentanaCatalogo
    std::int16_t Indice() const override { return indice_; }
    void setIndice(std::int16_t indice) override { indice_ = indice; }
    Formulario *frmDestino() const override { return destino_; }
    void setFrmDestino(Formulario *destino) override { destino_ = destino; }
    // True asks the next activation for the caller's default list; false
    // both when it was never set and once a list with rows was shown.
    bool ShowAll() const override { return showAll_.value_or(false); }
    void setShowAll(bool todo) override { showAll_ = todo; }
    // Runs the activation rules now.
    void Activar() override;

    // ---- IVentanaGrid
    GridModel *MSFG() override;

    // Runs one list statement and shows its rows; an empty statement does
    // nothing at all.
    void ExecuteSQL(const SentenciasEmisividad::Sentencia &sql);
    // The statement the window runs again when it is reactivated.
    const SentenciasEmisividad::Sentencia &UltimaSentencia() const { return ultima_; }

    // Controls.
    QComboBox *cboTipoConsulta() const { return cboTipoConsulta_; }
    QComboBox *cboRelacion() const { return cboRelacion_; }
    QLineEdit *txtValor(int indice) const;  // 1 to 3
    QLabel *lblA() const { return lblA_; }
    QPushButton *cmdConsultar() const { return cmdConsultar_; }
    QPushButton *cmdMostrarTodo() const { return cmdMostrarTodo_; }
    QPushButton *cmdAceptar() const { return cmdAceptar_; }
    QPushButton *cmdNuevo() const { return cmdNuevo_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    GridView *MSFGResultados() const { return MSFGResultados_; }

    // The size the window opens with.
    QSize sizeHint() const override;

protected:
    void Activate() override;
    void Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void cboTipoConsulta_Click();
    void cboRelacion_Click();
    void txtValor_Change();
    void cmdConsultar_Click();
    void cmdMostrarTodo_Click();
    void cmdNuevo_Click();
    void MSFGResultados_KeyDown(QKeyEvent *event);
    void MSFGResultados_GotFocus();

    void LlenarRelaciones();
    void LlenarModosTexto();
    void ValidarConsulta();
    void LimpiarGrilla();
    void ReglasActivacion();
    void RefrescarLista();
    void Aceptar();
    void ModificarMaterial();
    void EliminarMateriales();
    void Disposicion();

    static void ErrorInesperado(const ErrorEjecucion &error);

    std::int16_t indice_ = 0;
    QPointer<Formulario> destino_;
    std::optional<bool> showAll_;
    SentenciasEmisividad::Sentencia ultima_;
    bool cargando_ = true;

    QLabel *picLogo_ = nullptr;
    QGroupBox *fraTipoConsulta_ = nullptr;
    QLabel *lblTipoConsulta_ = nullptr;
    QComboBox *cboTipoConsulta_ = nullptr;
    QLabel *lblCriterio_ = nullptr;
    QComboBox *cboRelacion_ = nullptr;
    QLineEdit *txtValor_[4] = {};
    QLabel *lblA_ = nullptr;
    QPushButton *cmdConsultar_ = nullptr;
    QGroupBox *fraResultados_ = nullptr;
    GridView *MSFGResultados_ = nullptr;
    QPushButton *cmdMostrarTodo_ = nullptr;
    QPushButton *cmdAceptar_ = nullptr;
    QPushButton *cmdNuevo_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    QFrame *Line1_ = nullptr;
    QFrame *picInfoComercial_ = nullptr;
    PiezasCatalogo::Tabulador *tabulador_ = nullptr;
};
