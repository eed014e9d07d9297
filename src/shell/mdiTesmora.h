#pragma once
// The main window: an MDI frame with the menus, the toolbar and the status
// bar of the program. Every document window is one of its children.
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QStatusBar;
class Formulario;
namespace PanelesTeclas {
class VigilanteTeclas;
}

class mdiTesmora : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiTesmora(QWidget *parent = nullptr);
    ~mdiTesmora() override;

    // The single main window (nullptr before it exists).
    static mdiTesmora *Instancia();

    QMdiArea *AreaMdi() const { return area_; }
    // The active child window, or nullptr.
    Formulario *VentanaActiva() const;

    // Refreshes which commands are enabled from the active child window.
    void Actualizar();
    void mnuArchivoImprimir_Click();

    // Text of a status bar panel (1 to 6).
    void setTextoPanel(int panel, const QString &texto);
    QString TextoPanel(int panel) const;

    // The menu of recent files and its first item "(Recientes)".
    QMenu *MenuArchivo() const { return mnuArchivo_; }
    QAction *AccionRecientes0() const { return recientes0_; }
    // Recent-file items after the first one are inserted before this action.
    QAction *SeparadorRecientes() const { return separador4_; }

    QAction *Accion(const QString &nombre) const;

    // Services of other subsystems, registered at start.
    struct Servicios {
        std::function<void(Formulario *)> Imprimir;
        std::function<void(Formulario *)> VistaPreliminar;
        std::function<void()> ConfigurarPagina;
        std::function<void(Formulario *)> AlActualizarVistaPreliminar;
        std::function<void(const QString &)> AbrirArchivo;  // recent files and drops
        std::function<QString()> NombreImpresora;           // the printer Print uses ("" for none)
    };
    static Servicios &ServiciosRegistrados();

    // "&Cerrar todo": closes every loaded window but the main one, child and
    // tool windows alike (each asks its own questions).
    void DescargarVentanas();
    // Ends without asking (the system is shutting down).
    bool CerrandoSistema = false;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void crearMenus();
    void crearBarra();
    void crearEstado();
    // Panels 3 to 5: the state of Num Lock, Caps Lock and Insert.
    void mostrarTeclas();
    void ActivarVentanaDatos();
    void alternarOpcion(QAction *accion, bool &opcion, bool activarDatos);
    void abrirGrafica(int tipo);
    void abrirUnica(const QString &clase);
    void Mosaico(Qt::Orientation sentido);
    QAction *agregar(QMenu *menu, const QString &nombre, const QString &texto, const QKeySequence &atajo,
                     std::function<void()> accion);

    QMdiArea *area_ = nullptr;
    QMenu *mnuArchivo_ = nullptr;
    QMenu *mnuGraficar_ = nullptr;
    QMenu *mnuHerramientas_ = nullptr;
    QToolBar *tbrToolBar_ = nullptr;
    QAction *recientes0_ = nullptr;
    QAction *separador4_ = nullptr;
    QAction *tbrGuardar_ = nullptr, *tbrVista_ = nullptr, *tbrImprimir_ = nullptr, *tbrAbrir_ = nullptr;
    QLabel *paneles_[7] = {};
    PanelesTeclas::VigilanteTeclas *teclas_ = nullptr;
    QHash<QString, QAction *> acciones_;
    int teclaMnemonico_ = 0;
};
