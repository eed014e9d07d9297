#pragma once
// The results window of a hot flat calculation: the results grid with the
// ideal and practical thickness of the three orientations, the maker's logo
// and contact panel, and the buttons that close the window, open the
// technical report, open the economic analysis and show the technical
// concepts. The hot flat input window creates one per calculation and runs
// RealizarCalculosSP in it; the chart window keeps a hidden one and calls the
// same entry in chart mode, once per point.
#include "flat/DocumentoProducto.h"
#include "flat/RegistroResultadosPlana.h"
#include "platform/Formulario.h"
#include "shell/Interfaces.h"

#include <QString>
#include <array>
#include <cstdint>

class GridModel;
class GridView;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class frmAnalisisEconomicoSuperficiesPlanas;

class frmResultadosSuperficiesPlanas : public Formulario,
                                       public DocumentoProducto<IVentanaDocumento, IVentanaProducto>,
                                       public IVentanaGrid,
                                       public IVentanaResultados {
    Q_OBJECT
public:
    explicit frmResultadosSuperficiesPlanas(QWidget *parent = nullptr);
    ~frmResultadosSuperficiesPlanas() override;

    // Left by a normal-mode calculation (the technical report reads them):
    // the names of the two finishes, the design surface temperature in the
    // unit the user chose, and that unit.
    QString MaterialSA;
    QString MaterialSD;
    double TS = 0.0;
    QString unitTS;

    // The calculation entry. Temperatures in °F, V in "mi/h"; unitTemp holds
    // the units the user chose for TI, TS and TA. The product type must be set
    // first. Normal mode (Graficar false): computes, keeps the public values,
    // fills the grid and returns true; a failure is shown as "Error inesperado:
    // " with its description and gives false. Chart mode: shows and changes
    // nothing, sets RetornoX (the practical thickness) and RetornoY (TipoG 1:
    // TS as given; 2: the vertical total loss at that thickness) and returns
    // true.
    bool RealizarCalculosSP(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, const double &EM, const double &EM1, const std::int16_t &IdSA,
                            const std::int16_t &IdSD, const QString &MaterialSA, const QString &MaterialSD,
                            bool Graficar, std::int32_t TipoG, double &RetornoX, double &RetornoY);
    // Normal mode.
    bool RealizarCalculosSP(const double &TI, const double &TS, const double &TA, const std::array<QString, 3> &unitTemp,
                            const double &V, const double &EM, const double &EM1, const std::int16_t &IdSA,
                            const std::int16_t &IdSD, const QString &MaterialSA, const QString &MaterialSD);

    // Runs the activation handling (the main window's commands are refreshed).
    void Activar();

    // The design size: the MDI area opens the window at it.
    QSize sizeHint() const override;

    // IVentanaDocumento and IVentanaProducto: DocumentoProducto.
    // IVentanaGrid
    GridModel *MSFG() override;
    // IVentanaResultados: the finishes and the design surface temperature.
    ValoresResultados ValoresInforme() const override;

    // Controls.
    GridView *VistaMSFG() const { return vista_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    QPushButton *cmdInformeTecnico() const { return cmdInformeTecnico_; }
    QPushButton *cmdAnalisisEconomico() const { return cmdAnalisisEconomico_; }
    QPushButton *cmdConceptosTecnicos() const { return cmdConceptosTecnicos_; }

    void cmdInformeTecnico_Click();
    // Opens one more economic analysis window filled from this window.
    frmAnalisisEconomicoSuperficiesPlanas *cmdAnalisisEconomico_Click();
    void cmdConceptosTecnicos_Click();

protected:
    void Activate() override;
    void Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MostrarResultados(const RegistroResultadosPlana &registro, const std::array<QString, 3> &unitTemp);
    void MSFG_MouseMove(int fila, int columna);
    void Disponer();

    QGroupBox *fraTabla_ = nullptr;
    GridView *vista_ = nullptr;
    QLabel *picLogo_ = nullptr;
    QWidget *picInfoComercial_ = nullptr;
    QFrame *Line1_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    QPushButton *cmdInformeTecnico_ = nullptr;
    QPushButton *cmdAnalisisEconomico_ = nullptr;
    QPushButton *cmdConceptosTecnicos_ = nullptr;
};
