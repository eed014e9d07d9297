#pragma once
// The chart window: for one complete hot input window, the surface
// temperature (chart kind 1) or the heat loss (kind 2) against the
// recommended thickness, and on a second tab the chart's data table. The main
// window's two chart commands create one and call setTipoGrafica with the
// kind and the active input window.
//
// The series is computed once, on the window's first layout, and every later
// layout redraws it from the stored points at the new size. Its kind code
// (Tag) is "15" while the chart is shown and "16" while the table is shown;
// saving, printing and the preview read the chart picture (picGrafica) and
// the table (MSFG) of this window.
//
// The series, the drawing and the layout rules live in SerieGrafica,
// DibujoGrafica and DisposicionGrafica; this class ties them to the controls.
#include "platform/Formulario.h"
#include "reports/DibujoGrafica.h"
#include "reports/SerieGrafica.h"
#include "shell/Interfaces.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class GridModel;
class GridView;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

// The chart's picture box: keeps what was drawn as an image (its persistent
// image), shows it, and reports the mouse position in the chart's scale.
class CuadroGrafica : public QWidget {
    Q_OBJECT
public:
    explicit CuadroGrafica(QWidget *parent = nullptr);

    const QImage &Imagen() const { return imagen_; }
    // The drawing and the scale it was drawn in.
    void setDibujo(const QImage &imagen, const Grafica::Escala &escala, const QString &tag);
    // Clears the drawing (the picture's Cls).
    void Limpiar();
    // The picture's Tag: the chart's left margin in twips, "." as separator.
    QString Tag() const { return tag_; }
    // The position of a pixel in the picture's scale (twips before a chart
    // is drawn).
    QPointF AEscala(const QPointF &pixel) const;

signals:
    void mouseMove(double x, double y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage imagen_;
    Grafica::Escala escala_;
    bool conEscala_ = false;
    QString tag_;
};

class frmGraficas : public Formulario,
                    public IVentanaDocumento,
                    public IVentanaProducto,
                    public IVentanaGrid,
                    public IVentanaGrafica {
    Q_OBJECT
public:
    explicit frmGraficas(QWidget *parent = nullptr);
    ~frmGraficas() override;

    QSize sizeHint() const override;

    // Public members.
    std::int32_t TipoAnalisis() const override { return tipoAnalisis_; }
    void setTipoAnalisis(std::int32_t tipo) override { tipoAnalisis_ = tipo; }
    QPointer<Formulario> frmDatos;
    QString FileName() const override { return fileName_; }
    void setFileName(const QString &nombre) override { fileName_ = nombre; }
    std::int32_t FileState() const override { return fileState_; }
    void setFileState(std::int32_t estado) override { fileState_ = estado; }

    // Computes the series when it has not been computed yet, then draws the
    // chart on pic and rebuilds the data table. Returns at once while a call
    // is under way.
    void Graficar(CuadroGrafica *pic);
    // Prepares and opens the chart of kind Tipo (1 surface temperature, 2
    // heat loss) of the input window frm.
    void setTipoGrafica(std::int16_t Tipo, Formulario *frm) override;
    void Activar();

    // IVentanaGrafica, IVentanaGrid
    QImage ImagenGrafica() const override;
    GridModel *MSFG() override;

    // Controls and state, as the print and save commands and the tests read them.
    CuadroGrafica *picGrafica() const { return picGrafica_; }
    GridView *VistaMSFG() const { return vista_; }
    QTabBar *tbs() const { return tbs_; }
    QPushButton *cmdCancelar() const { return cmdCancelar_; }
    bool SinGrafica() const { return sinGrafica_; }
    bool PuntosCalculados() const { return puntosCalculados_; }
    bool EnProceso() const { return enProceso_; }
    // The points are being computed.
    bool Calculando() const { return calculando_; }
    const Grafica::SerieGrafica &Serie() const { return serie_; }
    QString EtiquetaX() const { return etiquetaX_; }
    QString EtiquetaY() const { return etiquetaY_; }
    QString Titulo() const { return titulo_; }

    // Event handlers.
    void tbs_Click();
    void picGrafica_MouseMove(double x, double y);
    void Form_Resize();

protected:
    void Activate() override;
    void Deactivate() override;
    void Unload(bool &cancel) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Marks the window busy while one of its handlers runs; a close asked for
    // meanwhile waits until the last of them has returned.
    class EnUso;
    friend class EnUso;

    void CrearControles();
    void Form_Load();
    bool CalcularPuntos();
    void LlenarTabla();
    void setTextoEstado(const QString &texto);
    QRect AreaCliente() const;

    std::int32_t tipoAnalisis_ = 0;
    QString fileName_;
    std::int32_t fileState_ = 0;

    std::int16_t tabActual_ = 1;
    std::int32_t tipoGrafica_ = 0;
    QString etiquetaX_;
    QString etiquetaY_;
    QString titulo_;
    bool sinGrafica_ = false;
    bool graficando_ = false;
    bool puntosCalculados_ = false;
    bool enProceso_ = false;
    Grafica::SerieGrafica serie_;

    int enUso_ = 0;
    bool cerrarPendiente_ = false;
    bool calculando_ = false;

    QLabel *picLogo_ = nullptr;
    QTabBar *tbs_ = nullptr;
    QFrame *marcoTbs_ = nullptr;
    CuadroGrafica *picGrafica_ = nullptr;
    GridView *vista_ = nullptr;
    QPushButton *cmdCancelar_ = nullptr;
    QFrame *Line1_ = nullptr;
    QWidget *picInfoComercial_ = nullptr;
};
