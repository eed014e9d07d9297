#pragma once
// The base of every results window (hot and cold, flat and pipe). A window
// hands it its look (FormaResultados: class name, design caption, kind
// code, whether it offers the economic analysis, button and logo sizes) and
// writes only its calculation entry, its public result members and, for
// the hot windows, what "&Análisis Económico" opens. The entry computes,
// sets its members and ends with Llenar(description, record, unitTemp)
// (forms/GrillaResultados.h: titles, labels, units, number of blocks; the
// pipe grids are 70 × 3 in four blocks of 17, the flat ones 104 × 3 in six);
// Atrapar() runs it and shows a failure as "Error inesperado: " with the
// error's description.
//
// The base builds the logo, the frame with the read-only grid MSFG (wheel
// hooked while the window lives), the buttons "&Cerrar" (default and cancel:
// Enter and Esc press it), "Informe &Técnico", "&Análisis Económico" (hot
// windows only) and "Conceptos &Técnicos", the rule and the contact panel;
// it lays them out on every resize (GrillaResultados::Disponer), keeps the
// grid's tooltip (GrillaResultados::TooltipCelda with MaterialSA) and
// refreshes the main window's commands on activation. "Informe &Técnico"
// builds the technical report through the reports' service; the window
// tells the report its published values (IVentanaResultados::ValoresInforme).
#include "forms/DocumentoProducto.h"
#include "forms/GrillaResultados.h"
#include "platform/Formulario.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Interfaces.h"

#include <QString>
#include <array>
#include <exception>
#include <span>

class GridView;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

// The look of a results window.
struct FormaResultados {
    QString Nombre;                  // class name
    QString Titulo;                  // design caption
    QString Tag;                     // kind code ("2", "10", "6", "13")
    bool AnalisisEconomico = false;  // the hot windows' fourth button
    int AnchoBoton = 1700;           // twips
    int AltoBoton = 360;
    int LadoLogo = 960;              // twips, the logo's height
    int AnchoLogo = 0;               // twips; 0: the logo is as wide as high
    int AnchoVentana = 9600;         // design size
    int AltoVentana = 8400;
    // The labels of the grid's item rows: the window opens wider than its
    // design width where column 0 would cut one of them.
    std::array<QString, 16> Etiquetas;
};

class frmResultadosBase : public Formulario,
                          public DocumentoProducto<IVentanaDocumento, IVentanaProducto>,
                          public IVentanaGrid,
                          public IVentanaResultados {
    Q_OBJECT
public:
    // `forma` is copied.
    explicit frmResultadosBase(const FormaResultados &forma, QWidget *parent = nullptr);
    ~frmResultadosBase() override;

    // Left by the calculation of every case: the names of the finishes of
    // the insulation's outer surface (the finish rows' tooltip shows it) and
    // of the bare surface (flat windows), the design surface temperature in
    // the unit the user chose (cold windows: 1 °F above the dew point, in the
    // dew point's unit) and that unit.
    QString MaterialSA;
    QString MaterialSD;
    double TS = 0.0;
    QString unitTS;
    // Left by the calculation of a cold window besides those (PublicarFrio):
    // the dew point and the wet bulb in the units the user chose, whether the
    // wet bulb and the relative humidity (%) were given, and the humidity.
    bool hayHR = false;
    bool hayTBH = false;
    double HR = 0.0;
    double TBH = 0.0;
    double TPR = 0.0;
    QString unitTBH;
    QString unitTPR;

    // Runs the activation handling (the main window's commands are refreshed).
    void Activar();

    // The opening size: the MDI area opens the window at it.
    QSize sizeHint() const override;

    // IVentanaGrid
    GridModel *MSFG() override;

    // Controls (cmdAnalisisEconomico is nullptr where the window has none).
    GridView *VistaMSFG() const { return vista_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    QPushButton *cmdInformeTecnico() const { return cmdInformeTecnico_; }
    QPushButton *cmdAnalisisEconomico() const { return cmdAnalisisEconomico_; }
    QPushButton *cmdConceptosTecnicos() const { return cmdConceptosTecnicos_; }

    // IVentanaResultados: the members above (a hot window's cold values stay
    // empty), then the window's own (CompletarInforme).
    ValoresResultados ValoresInforme() const override;

    // Builds and shows the technical report of this window.
    void cmdInformeTecnico_Click();
    void cmdConceptosTecnicos_Click();

protected:
    // What "&Análisis Económico" opens (hot windows).
    virtual void AnalisisEconomico() {}
    // Adds the window's own published values for the technical report.
    virtual void CompletarInforme(ValoresResultados &) const {}

    // What a cold calculation publishes of its inputs: TS, TBH and TPR in °F,
    // kept in unitTemp[1], [3] and [4] (the units of TI, TS, TA, TBH, TPR),
    // the humidity and which optional values were given.
    void PublicarFrio(double TS, double TBH, bool hayTBH, double TPR, double HR, bool hayHR,
                      const std::array<QString, 5> &unitTemp);

    // Shows the grid and fills it from a result record.
    void Llenar(const GrillaResultados::Descripcion &descripcion, std::span<const double> valores,
                const std::array<QString, 3> &unitTemp);

    // Runs one calculation step: true when it ends; an error is shown as
    // "Error inesperado: " with its description (exclamation icon,
    // application title) and gives false.
    template <typename F>
    static bool Atrapar(F &&paso);
    static void MostrarErrorInesperado(const QString &descripcion);

    void Activate() override;
    void Unload(bool &cancel) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void MSFG_MouseMove(int fila, int columna);
    void Disponer();

    FormaResultados forma_;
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

template <typename F>
bool frmResultadosBase::Atrapar(F &&paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorEjecucion &e) {
        MostrarErrorInesperado(e.Description());
    } catch (const std::exception &e) {
        MostrarErrorInesperado(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
