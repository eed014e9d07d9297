#pragma once
// The base of every input window (hot and cold, flat and pipe). A window
// hands it its table (forms/TablaEntrada.h: the value rows with their unit
// lists or fixed units, the finish rows, the product menu, the class name,
// caption and complete kind code) and writes only its own rules:
//   - ValidarDatos(): the shared field checks (TablaEntrada::ValidarCampos
//     on Valores(), Unidades(), Elegidas()) followed by its own, then
//     Enfocar() on the failing control;
//   - Calcular(): what "C&alcular" does, normally AbrirResultados<R>() with
//     the conversion of its inputs and the call of its results window's
//     calculation entry.
// The base builds and lays out the controls from the table (one row per
// value box with its list or unit label, the finish rows with their column
// heads, code, emissivity and material button, the product label and menu,
// the three buttons, the status line, the logo and the contact panel) and
// does what every input window does alike: the key filter, the completeness
// walk with the window's kind code and FileState, the unit lists with their
// automatic conversion, the copy of the boxes into Unit and back
// (ShowVariables), the finish lookup by code, through the catalogue or by
// hand, the product menu, the chart menu, activation and closing with the
// save question.
//
// Indexes follow the window's numbering: txtValor 1 to N + 2F (value boxes,
// then code and emissivity of each finish row), cboUnidad i for the value
// rows that have a list (nullptr for the others), lblEtiqueta 1 to
// Tabla().NumeroEtiquetas(), cmdConsultarMaterial 1 to F.
#include "forms/DocumentoProducto.h"
#include "forms/TablaEntrada.h"
#include "forms/ValoresConvertidos.h"
#include "platform/Formulario.h"
#include "shell/Identidad.h"
#include "shell/Interfaces.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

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

class frmDatosEntradaBase : public Formulario, public DocumentoProducto<IVentanaDatos> {
    Q_OBJECT
public:
    // `tabla` must outlive the window (the windows keep theirs as statics).
    frmDatosEntradaBase(const TablaEntrada::Tabla &tabla, QWidget *parent = nullptr);
    ~frmDatosEntradaBase() override;

    // The design size: the MDI area opens the window at it.
    QSize sizeHint() const override;

    // IVentanaDatos (the file identity and product type: DocumentoProducto;
    // ValidarDatos: the window)
    classUnidades &Unit() override;
    void ShowVariables() override;
    void Activar() override;
    QString MaterialSA() const override { return material_.size() > 0 ? material_[0] : QString(); }
    QString MaterialSD() const override { return material_.size() > 1 ? material_[1] : QString(); }
    void setEtiquetaProducto(const QString &texto) override;
    QString TextoValor(int indice) const override;
    void setTextoValor(int indice, const QString &texto) override;
    QString TextoUnidad(int indice) const override;

    const TablaEntrada::Tabla &Tabla() const { return tabla_; }

    // Controls by name and index, as the reports and charts read them;
    // nullptr for an index the window does not have.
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

    // "C&onsultar" / "&Leer" of finish row `fila`.
    void cmdConsultarMaterial_Click(int fila);
    // "&Graficar": pops the main window's chart menu up beside the button.
    void cmdGraficar_Click();
    // A click on the product label opens the product menu.
    void MostrarMenuProducto(int n);

protected:
    // What "C&alcular" does.
    virtual void Calcular() = 0;

    // The texts of the boxes as the window takes them (index 0 = box 1: what
    // each shows, or, behind a number its unit list converted and the user
    // has not edited since, that number in full), the units shown by the
    // value rows' lists (empty for a row without one), and whether each
    // row's list has a selection (true for a row without one).
    QStringList Valores() const;
    QStringList Unidades() const;
    std::vector<bool> Elegidas() const;
    // What the window shows, as its checks and conversion take it.
    TablaEntrada::Entrada EntradaMostrada() const;
    // The shared field checks on what the window shows.
    bool ValidarCampos(TablaEntrada::Foco &foco) const;
    // Runs a window's own checks on what it shows; a failure moves the focus
    // to the control they name.
    bool ValidarCon(bool (*validar)(const TablaEntrada::Entrada &, const classUnidades &, TablaEntrada::Foco &));
    // Moves the focus to the control a failed check names.
    void Enfocar(const TablaEntrada::Foco &foco);

    // The launch every input window shares: the focus to "C&alcular", the
    // checks, a new results window R numbered, typed and shown, then
    // `calcular(R&)` (its calculation entry); a failed entry closes the
    // window again. Returns the results window, nullptr when none stays.
    template <typename R, typename F>
    R *AbrirResultados(F &&calcular);

    void Activate() override;
    void Unload(bool &cancel) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void CrearControles();
    void CargarProductos();
    void LimpiarControles();
    void ActualizarEstado();
    void DisponerProducto();
    void AbrirConexion();
    void MostrarEstado(const QString &texto);
    void EntrarACalcular();

    void txtValor_Change(int indice);
    void txtValor_GotFocus(int indice);
    bool txtValor_KeyPress(int indice, QKeyEvent *tecla);
    void cboUnidad_Click(int indice);
    void ElegirProducto(const QString &clave, const QString &texto);

    const TablaEntrada::Tabla &tabla_;
    std::vector<QString> material_;  // per finish row: MaterialSA, MaterialSD
    std::unique_ptr<classUnidades> unit_;
    std::unique_ptr<ConexionSql> conexionBD_;
    // Set while the window fills its own lists (opening, clearing, filling
    // from Unit): a unit chosen then is no change of the user's data.
    bool llenando_ = false;
    int anchoVentana_ = 0;  // design size, twips
    int altoVentana_ = 0;

    std::vector<QLineEdit *> txtValor_;     // index 0 unused
    std::vector<QLabel *> lblEtiqueta_;     // index 0 unused
    std::vector<QComboBox *> cboUnidad_;    // index 0 unused; nullptr for a row without a list
    std::vector<QString> tagUnidad_;        // the unit each list's box is expressed in
    ValoresConvertidos convertidos_;        // the numbers behind converted boxes
    std::vector<QPushButton *> cmdConsultarMaterial_;  // index 0 unused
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

template <typename R, typename F>
R *frmDatosEntradaBase::AbrirResultados(F &&calcular)
{
    EntrarACalcular();
    if (!ValidarDatos())
        return nullptr;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPointer<R> resultados = new R;
    modTesmora::NumerarVentana(resultados, resultados->Caption());
    resultados->setTipoAnalisis(tipoAnalisis_);
    resultados->Mostrar();
    if (resultados && !calcular(*resultados)) {
        // The results window has shown the error itself.
        if (resultados)
            resultados->Descargar(CierreCodigo);
        resultados = nullptr;
    }
    QApplication::restoreOverrideCursor();
    return resultados;
}
