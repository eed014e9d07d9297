#pragma once
// The report window: an MDI child holding one report grid. Technical reports
// are shown in one (kinds "4", "8", "11", "14"); data reports are built in a
// hidden one for one print, preview or export and unloaded right after. It
// carries the report header for the header dialog, the product code and the
// grid row of the product line; it lays its controls out on every resize,
// scrolls its grid with the mouse wheel, shows the whole text of a cut cell
// as a tooltip, lights the product row under the mouse, and closes with its
// one button, Enter or Esc.
#include "platform/Formulario.h"
#include "reports/DisposicionInforme.h"
#include "shell/Interfaces.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class GridModel;
class GridView;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

class frmImprimirAux : public Formulario,
                       public IVentanaDocumento,
                       public IVentanaProducto,
                       public IVentanaGrid,
                       public IVentanaEncabezado {
    Q_OBJECT
public:
    explicit frmImprimirAux(QWidget *parent = nullptr);
    ~frmImprimirAux() override;

    // The report header (PedirEncabezado writes it, the builders read it).
    QDateTime Fecha;
    QString Vendedor;
    QString Comprador;
    QString Trabajo;
    bool hayEncabezado = false;
    // Grid row of the product line; 0 when the report has none.
    std::int32_t AyudaDelProducto = 0;

    // Formats the grid for display and shows it.
    void AplicarFormato();
    // The activation steps: the help context of the product, then the main
    // window's commands.
    void Activar();
    // Help context of the window (set on activation).
    std::int32_t HelpContextID() const { return contextoAyuda_; }

    // IVentanaDocumento: the text file the report was saved to (FileState 3
    // once saved, 0 before).
    QString FileName() const override { return fileName_; }
    void setFileName(const QString &nombre) override { fileName_ = nombre; }
    std::int32_t FileState() const override { return fileState_; }
    void setFileState(std::int32_t estado) override { fileState_ = estado; }
    // IVentanaProducto
    std::int32_t TipoAnalisis() const override { return tipoAnalisis_; }
    void setTipoAnalisis(std::int32_t tipo) override { tipoAnalisis_ = tipo; }
    // IVentanaGrid
    GridModel *MSFG() override;
    // IVentanaEncabezado
    EncabezadoInforme Encabezado() const override;
    void setEncabezado(const EncabezadoInforme &encabezado) override;

    QSize sizeHint() const override;

    // Controls.
    GridView *VistaMSFG() const { return vista_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    QGroupBox *fraTabla() const { return fraTabla_; }
    QLabel *picLogo() const { return picLogo_; }
    QWidget *picInfoComercial() const { return picInfoComercial_; }
    QFrame *Line1() const { return Line1_; }
    // Whether the product row is lit.
    bool ProductoResaltado() const { return resaltado_; }

    void MSFG_MouseMove(int fila, int columna);
    void MSFG_Click(int fila);

protected:
    void Activate() override;
    void Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Disponer();

    QGroupBox *fraTabla_ = nullptr;
    GridView *vista_ = nullptr;
    QLabel *picLogo_ = nullptr;
    QWidget *picInfoComercial_ = nullptr;
    QFrame *Line1_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    QString fileName_;
    std::int32_t fileState_ = 0;
    std::int32_t tipoAnalisis_ = 0;
    bool resaltado_ = false;
    std::int32_t contextoAyuda_ = 0;
    // The layout as it last stood, in twips.
    DisposicionInforme::Controles disposicion_;
};
