#pragma once
// The base of every window of the program. It keeps what the windows share:
// the caption, the kind code (Tag), the collection of loaded windows in load
// order, and the closing sequence (QueryUnload, then Unload) that a window
// can cancel. MDI children are shown inside the main window's MDI area.
#include <QList>
#include <QPointer>
#include <QString>
#include <QMdiSubWindow>
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

class Formulario : public QWidget {
    Q_OBJECT
public:
    // Why a window is being closed.
    enum MotivoCierre { CierreUsuario = 0, CierreCodigo = 1, CierreSistema = 2, CierreTareas = 3 };

    explicit Formulario(QWidget *parent = nullptr, bool hijaMdi = false);
    ~Formulario() override;

    // The window class name ("frmDatosEntradaSuperficiesPlanas").
    QString Name() const { return objectName(); }

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption);

    // Kind code of the window: "0", "1" … "16".
    QString Tag() const { return tag_; }
    void setTag(const QString &tag);

    bool EsHijaMdi() const { return hijaMdi_; }
    QMdiSubWindow *Subventana() const { return subventana_; }

    // Shows the window (inside the MDI area for an MDI child) and brings it
    // to the front.
    void Mostrar();
    // Shows the window modally (for dialogs); returns when it is closed.
    void MostrarModal();
    // Closes the window the way the runtime's Unload does: the window's own
    // closing handlers run and may cancel. True when the window was closed.
    bool Descargar(MotivoCierre motivo = CierreCodigo);
    // Closes without asking anything (the program is ending).
    void DescargarSinPreguntar();

    // The loaded windows in load order.
    static QList<Formulario *> Formularios();
    // The MDI area that shows MDI children.
    static void setAreaMdi(QMdiArea *area);
    static QMdiArea *AreaMdi();

signals:
    void tagCambiado(const QString &tag);
    void activada();
    void descargada();

protected:
    // Closing handlers: set cancel to keep the window open.
    virtual void QueryUnload(bool &cancel, MotivoCierre motivo);
    virtual void Unload(bool &cancel);
    // Called when the window becomes the active window (or active MDI child).
    virtual void Activate() {}
    virtual void Deactivate() {}

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    friend class AnfitrionMdi;
    void notificarActivacion(bool activa);

    QString tag_ = QStringLiteral("0");
    bool hijaMdi_ = false;
    bool sinPreguntar_ = false;
    bool activa_ = false;
    MotivoCierre motivo_ = CierreUsuario;
    QPointer<QMdiSubWindow> subventana_;
};
