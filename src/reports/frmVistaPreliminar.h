#pragma once
// The print preview: the pages of one document side by side in one row, at
// their real size in millimetres, each numbered "Página i de n", moved over
// with two scroll bars, the keys and the mouse wheel. "Imprimir" (or Ctrl+P)
// closes the preview and prints the document window it belongs to.
//
// One window at a time: created at its first use, destroyed when closed (the
// page count goes back to 0), created afresh the next time. Its layout
// numbers come from DisposicionVista.h; the client area is measured in
// millimetres (96 pixels to the inch).
#include "platform/Formulario.h"
#include "reports/DisposicionVista.h"
#include "reports/LienzoPagina.h"

#include <QImage>
#include <QVector>

class QAction;
class QScrollBar;
class QToolBar;

class frmVistaPreliminar : public Formulario {
    Q_OBJECT
public:
    // The preview window, created (hidden) when there is none.
    static frmVistaPreliminar *Instancia();
    // The preview window, or nullptr.
    static frmVistaPreliminar *Existente();
    // Closes the preview window when there is one.
    static void Cerrar();

    // The pages to show (without page numbers: the layout writes them);
    // NumeroPaginas becomes their count.
    void setPaginas(const DocumentoPaginas &paginas);

    // Lays the controls out, places and numbers the pages and sets both bars.
    void Form_Resize();
    // One wheel message: key state (any button, Shift or Ctrl: horizontal),
    // rotation (positive: away from the user), pointer position (unused).
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    // Shows the window maximised and modal; returns when it is closed.
    void MostrarModal();

    // State of the "Imprimir" button, kept by the main window.
    void setEstadoImprimir(bool habilitado, const QString &tooltip);

    // Controls reached by the tests.
    QToolBar *tbr = nullptr;
    QAction *btnImprimir = nullptr, *btnZoom = nullptr, *btnCerrar = nullptr;
    QWidget *picContainer = nullptr, *picContenedor = nullptr;
    QScrollBar *hsb = nullptr, *vsb = nullptr;
    QVector<QWidget *> picHoja;  // page 1 first
    // The last layout's numbers.
    const SalidaVista &Disposicion() const { return disposicion_; }

    static double PixelesAMm(double px);
    static int MmAPixeles(double mm);

    explicit frmVistaPreliminar(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void Activate() override;
    void Deactivate() override;
    void Unload(bool &cancel) override;

private:
    bool Tecla(const QKeyEvent *e);
    void ImprimirDesdeVista();
    void MoverTira();
    void Numerar(int n);

    DocumentoPaginas paginas_;
    QVector<QImage> imagenes_;
    int numeradas_ = -1;
    QWidget *interior_ = nullptr;
    SalidaVista disposicion_;
    int acumuladoRueda_ = 0;
    bool enDisposicion_ = false;
};
