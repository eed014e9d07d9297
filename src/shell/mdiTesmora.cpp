/*
 * Builds the main MDI window: the menus, the toolbar and the six-panel status bar. Actualizar
 * keeps their enabled and checked states in step with the active child window. It runs on child
 * activation, on opening the File menu, on application activation, on mouse moves over the area,
 * and through the hook given to setActualizarMDI. agregar creates each command and files its
 * QAction by object name in acciones_, where Actualizar and the toolbar find it. Printing,
 * preview, page setup and opening files go through callbacks in ServiciosRegistrados, which other
 * parts fill at start. An application-wide event filter settles conflicts between child access
 * keys, menu shortcuts and text boxes.
 */
#include "shell/mdiTesmora.h"

#include "platform/Formulario.h"
#include "shell/Ayudantes.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Imagenes.h"
#include "shell/Interfaces.h"
#include "shell/Mnemonicos.h"
#include "shell/NuevaVentana.h"
#include "shell/Opciones.h"
#include "shell/PanelesTeclas.h"
#include "shell/Ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {
// A QPointer becomes null when the window is destroyed. Instancia() and the update hook then see
// nullptr rather than a dangling pointer.
QPointer<mdiTesmora> g_instancia;

// The wide text panel: a text longer than the panel shows with its middle
// left out, so both of its ends stay in sight (a file written ends in its
// number), and whole in the panel's tooltip.
class PanelTexto : public QLabel {
public:
    using QLabel::QLabel;
    // Keeps the full text; the label shows the elided copy.
    void setTextoCompleto(const QString &texto)
    {
        completo_ = texto;
        Recortar();
    }
    QString TextoCompleto() const { return completo_; }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QLabel::resizeEvent(e);
        Recortar();
    }

private:
    void Recortar()
    {
        // Example: a panel whose contents are 320 px wide, with margin 0 and indent -1 (the
        // default, clamped to 0), gives 320 - 0 - 0 - 4 = 316 px for the text.
        const int ancho = std::max(0, contentsRect().width() - 2 * margin() - 2 * std::max(0, indent()) - 4);
        const QString visto = fontMetrics().elidedText(completo_, Qt::ElideMiddle, ancho);
        // setText only runs when the shown text really changes, so a resize that keeps the same
        // elision does not relayout the label.
        if (visto != text())
            setText(visto);
        // The tooltip is cleared when the whole text fits, so hovering shows nothing extra.
        setToolTip(visto == completo_ ? QString() : completo_);
    }
    QString completo_;
};

// The MDI area paints the program's background picture behind the children,
// centred in the area at 0.6 of its size, drawn at the size shown (never
// scaled from a smaller picture) and drawn again when the area is resized.
class AreaConFondo : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QMdiArea::paintEvent(event);
        // The picture's own size is fitted inside 0.6 of the viewport, keeping its proportions.
        // Example: viewport 1000x500 gives a 600x300 box, so a square picture is drawn at 300x300.
        const QSize tam = Imagenes::TamanoFondoMdi().scaled(viewport()->size() * 0.6, Qt::KeepAspectRatio);
        // A viewport too small, or a picture with no size, draws no background.
        if (tam.isEmpty())
            return;
        const qreal dpr = viewport()->devicePixelRatioF();
        const QSize pixeles = (QSizeF(tam) * dpr).toSize();
        // The picture is rebuilt from Imagenes::FondoMdi at the exact device-pixel size only when
        // that size changes. Example: 300x300 at a ratio of 2 asks for 600x600 pixels.
        if (fondo_.size() != pixeles) {
            fondo_ = Imagenes::FondoMdi(pixeles);
            fondo_.setDevicePixelRatio(dpr);
        }
        QPainter p(viewport());
        p.setOpacity(0.35);
        p.drawPixmap(QPoint((viewport()->width() - tam.width()) / 2, (viewport()->height() - tam.height()) / 2), fondo_);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QMdiArea::resizeEvent(event);
        // The picture's position and size depend on the whole viewport, so all of it is repainted
        // rather than only the newly exposed strip.
        viewport()->update();
    }

private:
    QPixmap fondo_;  // the picture at the size last shown
};
}  // namespace

// One set of callbacks for the whole program. An empty callback leaves its command disabled or
// without effect.
mdiTesmora::Servicios &mdiTesmora::ServiciosRegistrados()
{
    static Servicios s;
    return s;
}

mdiTesmora *mdiTesmora::Instancia() { return g_instancia; }

mdiTesmora::mdiTesmora(QWidget *parent) : QMainWindow(parent)
{
    // The last constructed main window is the one other code reaches through Instancia().
    g_instancia = this;
    setObjectName(QStringLiteral("mdiTesmora"));
    setWindowTitle(QStringLiteral("Pelvanor S.A. - Cálculo de Aislamiento Óptimo - Tesmora"));
    setWindowIcon(Imagenes::IconoAplicacion());
    area_ = new AreaConFondo(this);
    area_->setBackground(QColor(128, 128, 128));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // This makes the area known to Formulario; frmAboutBox, for one, reads it back to centre
    // itself over the main window.
    Formulario::setAreaMdi(area_);
    area_->viewport()->setMouseTracking(true);
    // The viewport filter catches mouse moves over the area, and the application-wide filter sees
    // key events of every widget, child windows included.
    area_->viewport()->installEventFilter(this);
    qApp->installEventFilter(this);
    connect(area_, &QMdiArea::subWindowActivated, this, [this] { Actualizar(); });
    setAcceptDrops(true);
    crearMenus();
    crearBarra();
    crearEstado();
    // Lets other code refresh the menus and toolbar; the destructor clears the hook again.
    modTesmora::setActualizarMDI([] {
        if (g_instancia)
            g_instancia->Actualizar();
    });
    resize(1024, 720);
    // Sets the first enabled states before any child window exists.
    Actualizar();
}

mdiTesmora::~mdiTesmora()
{
    // Removes the links given out in the constructor so nothing calls into a destroyed window.
    modTesmora::setActualizarMDI(nullptr);
    Formulario::setAreaMdi(nullptr);
}

// Creates a menu command. A command with an empty action only gets its state from Actualizar or
// from connections made by the caller.
QAction *mdiTesmora::agregar(QMenu *menu, const QString &nombre, const QString &texto, const QKeySequence &atajo,
                             std::function<void()> accion)
{
    QAction *a = menu->addAction(texto);
    a->setObjectName(nombre);
    if (!atajo.isEmpty()) {
        a->setShortcut(atajo);
        // An application-wide shortcut also works while a tool window outside the MDI area has the
        // focus.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (accion)
        connect(a, &QAction::triggered, this, [accion] { accion(); });
    // A second command with the same name replaces the first in the map. Actualizar and the
    // toolbar expect every name they look up to be present.
    acciones_.insert(nombre, a);
    addAction(a);  // shortcuts work while the menu is closed, also for hidden submenus
    return a;
}

QAction *mdiTesmora::Accion(const QString &nombre) const { return acciones_.value(nombre); }

void mdiTesmora::crearMenus()
{
    using modTesmora::NuevaVentanaDatos;
    // File
    mnuArchivo_ = menuBar()->addMenu(QStringLiteral("&Archivo"));
    mnuArchivo_->setObjectName(QStringLiteral("mnuArchivo"));
    connect(mnuArchivo_, &QMenu::aboutToShow, this, &mdiTesmora::Actualizar);
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoAbrir"), QStringLiteral("&Abrir..."), QKeySequence(QStringLiteral("Ctrl+A")),
            [] { modTesmora::AbrirArchivoDialogo(); });
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoGuardar"), QStringLiteral("&Guardar"), QKeySequence(QStringLiteral("Ctrl+G")),
            [this] {
                // Saving does nothing when the active child cannot be saved, even if the shortcut
                // fires.
                if (modTesmora::EsVentanaGuardable(VentanaActiva()))
                    modTesmora::GuardarVentana(VentanaActiva(), false);
            });
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoGuardarComo"), QStringLiteral("Guardar c&omo..."), {}, [this] {
        if (modTesmora::EsVentanaGuardable(VentanaActiva()))
            modTesmora::GuardarVentana(VentanaActiva(), true);
    });
    mnuArchivo_->addSeparator();
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoConfigurarPagina"), QStringLiteral("Config&urar página..."), {}, [] {
        if (ServiciosRegistrados().ConfigurarPagina)
            ServiciosRegistrados().ConfigurarPagina();
    });
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoVistaPreliminar"), QStringLiteral("&Vista preliminar"), {}, [this] {
        // Any exception from the preview is swallowed so a failed preview leaves the main window
        // running.
        try {
            if (modTesmora::EsVentanaImprimible(VentanaActiva()) && ServiciosRegistrados().VistaPreliminar)
                ServiciosRegistrados().VistaPreliminar(VentanaActiva());
        } catch (...) {
        }
    });
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoImprimir"), QStringLiteral("&Imprimir..."), QKeySequence(QStringLiteral("Ctrl+P")),
            [this] { mnuArchivoImprimir_Click(); });
    mnuArchivo_->addSeparator();
    QMenu *opciones = mnuArchivo_->addMenu(QStringLiteral("&Opciones"));
    opciones->setObjectName(QStringLiteral("mnuArchivoOpciones"));
    // The three options carry no action of their own. Each is toggled through alternarOpcion,
    // connected below, and Actualizar uses the same names, spelling included, to re-check them.
    QAction *conv = agregar(opciones, QStringLiteral("mnuArchivoOpcionesConverisonAutomatica"),
                            QStringLiteral("Conversión Automática de &Unidades"), QKeySequence(Qt::Key_F12), nullptr);
    QAction *leer = agregar(opciones, QStringLiteral("mnuArchivoOpcionesLeerEmisividadBD"),
                            QStringLiteral("Leer Emisividad en Base de Datos"), QKeySequence(Qt::CTRL | Qt::Key_F12), nullptr);
    QAction *preg = agregar(opciones, QStringLiteral("mnuAOPreguntar"),
                            QStringLiteral("&Preguntar si guardar datos antes de cerrar ventana"),
                            QKeySequence(Qt::SHIFT | Qt::Key_F12), nullptr);
    for (QAction *a : {conv, leer, preg})
        a->setCheckable(true);
    // The initial check marks come from the global options, which must be loaded before the window
    // is built.
    conv->setChecked(modTesmora::ConversionAutomatica);
    leer->setChecked(modTesmora::LeerEmisividadBD);
    preg->setChecked(modTesmora::PreguntarAntesDeCerrarVentana);
    connect(conv, &QAction::triggered, this, [this, conv] { alternarOpcion(conv, modTesmora::ConversionAutomatica, false); });
    // Only the emissivity option also reactivates an open data-entry window, so it can reread its
    // values.
    connect(leer, &QAction::triggered, this, [this, leer] { alternarOpcion(leer, modTesmora::LeerEmisividadBD, true); });
    connect(preg, &QAction::triggered, this,
            [this, preg] { alternarOpcion(preg, modTesmora::PreguntarAntesDeCerrarVentana, false); });
    mnuArchivo_->addSeparator();
    // A disabled placeholder line and the separator after it are kept in members.
    recientes0_ = agregar(mnuArchivo_, QStringLiteral("mnuArchivoRecientes0"), QStringLiteral("(Recientes)"), {}, nullptr);
    recientes0_->setEnabled(false);
    separador4_ = mnuArchivo_->addSeparator();
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoCerrarTodo"), QStringLiteral("&Cerrar todo"), {},
            [this] { DescargarVentanas(); });
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoCerrar"), QStringLiteral("&Cerrar"), {}, [this] {
        if (Formulario *f = VentanaActiva())
            f->Descargar(Formulario::CierreCodigo);
    });
    // Note that Ctrl+S quits the program rather than saving; Ctrl+G saves.
    agregar(mnuArchivo_, QStringLiteral("mnuArchivoSalir"), QStringLiteral("&Salir"), QKeySequence(QStringLiteral("Ctrl+S")),
            [this] { close(); });

    // Technical analysis
    QMenu *analisis = menuBar()->addMenu(QStringLiteral("Análisis &Técnico"));
    analisis->setObjectName(QStringLiteral("mnuAnalisisTecnico"));
    QMenu *cao = analisis->addMenu(QStringLiteral("&Cálculo de Aislamiento Óptimo"));
    QMenu *perdida = cao->addMenu(QStringLiteral("&Pérdidas de Calor"));
    QMenu *equipos = perdida->addMenu(QStringLiteral("&Equipos"));
    struct Item {
        QMenu *menu;
        const char *nombre;
        const char16_t *texto;
        QKeySequence atajo;
        int tipo;
    };
    QMenu *tuberias = nullptr;
    QMenu *ganancia = nullptr;
    QMenu *gEquipos = nullptr;
    QMenu *gTuberias = nullptr;
    // Each product item opens a new data-entry window of its type number: equipment 1 to 7, pipes
    // 8 to 12, heat-gain types 13 and 14.
    auto producto = [this](QMenu *m, const char *nombre, const char16_t *texto, QKeySequence atajo, int tipo) {
        agregar(m, QString::fromUtf8(nombre), QString::fromUtf16(texto), atajo, [tipo] { NuevaVentanaDatos(tipo); });
    };
    producto(equipos, "mnuATCAOPCEMantas80", u"&Mantas Aislantes de 80 kg/m³", QKeySequence(Qt::Key_F2), 1);
    producto(equipos, "mnuATCAOPCEMantas100", u"Mantas Aislantes de 1&00 kg/m³", QKeySequence(Qt::CTRL | Qt::Key_F2), 2);
    producto(equipos, "mnuATCAOPCEMantas140", u"Mantas Aislantes de 1&40 kg/m³",
             QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F2), 3);
    producto(equipos, "mnuATCAOPCEKestran", u"&Kestran", QKeySequence(Qt::Key_F3), 4);
    producto(equipos, "mnuATCAOPCEVelquor", u"&Velquor", QKeySequence(Qt::Key_F4), 5);
    producto(equipos, "mnuATCAOPCEAmbrisk", u"&Ambrisk", QKeySequence(Qt::Key_F5), 6);
    producto(equipos, "mnuATCAOPCEDorvane", u"&Placa Térmica", QKeySequence(Qt::Key_F6), 7);
    tuberias = perdida->addMenu(QStringLiteral("&Tuberías"));
    producto(tuberias, "mnuATCAOPCTMantas", u"&Mantas para Tubería", QKeySequence(Qt::SHIFT | Qt::Key_F2), 8);
    producto(tuberias, "mnuATCAOPCTKestran", u"&Kestran", QKeySequence(Qt::SHIFT | Qt::Key_F3), 9);
    producto(tuberias, "mnuATCAOPCTVelquor", u"&Velquor", QKeySequence(Qt::SHIFT | Qt::Key_F4), 10);
    producto(tuberias, "mnuATCAOPCTAmbrisk", u"&Ambrisk", QKeySequence(Qt::SHIFT | Qt::Key_F5), 11);
    producto(tuberias, "mnuATCAOPCTCañuelas", u"&Cañuelas", QKeySequence(Qt::SHIFT | Qt::Key_F6), 12);
    // Heat gain: the submenu exists but is never shown; its items keep F7 and F8.
    ganancia = cao->addMenu(QStringLiteral("&Ganancia de Calor"));
    // The hidden submenu still holds its actions. Because agregar also adds them to the main
    // window, F7 and F8 still open types 13 and 14.
    ganancia->menuAction()->setVisible(false);
    gEquipos = ganancia->addMenu(QStringLiteral("&Equipos"));
    producto(gEquipos, "mnuATCAOGCEPoliUretano", u"Láminas de &Poliuretano", QKeySequence(Qt::Key_F7), 13);
    gTuberias = ganancia->addMenu(QStringLiteral("&Tuberías"));
    producto(gTuberias, "mnuATCAOGCTCañuelasPreformadas", u"&Cañuelas de Poliuretano", QKeySequence(Qt::Key_F8), 14);

    mnuGraficar_ = analisis->addMenu(QStringLiteral("&Graficar"));
    mnuGraficar_->setObjectName(QStringLiteral("mnuATGraficar"));
    QAction *g1 = agregar(mnuGraficar_, QStringLiteral("mnuATGTSvsEspesor"), QStringLiteral("Temperatura &Superficie vs Espesor"),
                          QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { abrirGrafica(1); });
    QAction *g2 = agregar(mnuGraficar_, QStringLiteral("mnuATGPQvsEspesor"), QStringLiteral("&Pérdida de Calor vs Espesor"),
                          QKeySequence(Qt::CTRL | Qt::Key_F6), [this] { abrirGrafica(2); });
    // Both graph items are enabled only when the active child can be graphed and the graph window
    // class is registered. The state is set each time the menu opens.
    connect(mnuGraficar_, &QMenu::aboutToShow, this, [this, g1, g2] {
        const bool si = modTesmora::EsVentanaGraficable(VentanaActiva()) && modTesmora::VentanaRegistrada(QStringLiteral("frmGraficas"));
        g1->setEnabled(si);
        g2->setEnabled(si);
    });

    // Tools
    mnuHerramientas_ = menuBar()->addMenu(QStringLiteral("&Herramientas"));
    mnuHerramientas_->setObjectName(QStringLiteral("mnuHerramientas"));
    agregar(mnuHerramientas_, QStringLiteral("mnuConvertidorUnidades"), QStringLiteral("Convertidor de &Unidades"),
            QKeySequence(Qt::Key_F9), [this] { abrirUnica(QStringLiteral("frmConvertidorUnidades")); });
    agregar(mnuHerramientas_, QStringLiteral("mnuConvertidorUnidadesPersonalizado"),
            QStringLiteral("Convertidor de Unidades &Personalizado"), QKeySequence(Qt::CTRL | Qt::Key_F9),
            [this] { abrirUnica(QStringLiteral("frmConvertidorUnidadesPersonalizado")); });
    mnuHerramientas_->addSeparator();
    QAction *insertar = agregar(mnuHerramientas_, QStringLiteral("mnuHInsertarMaterial"), QStringLiteral("&Insertar Acabado Superficial"),
                                QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
                                    Formulario *f = modTesmora::VentanaUnica(QStringLiteral("frmInsertarMaterial"));
                                    if (!f)
                                        return;
                                    // The editor window is reused, so it is cleared before each
                                    // showing.
                                    if (auto *e = dynamic_cast<IVentanaEditorMaterial *>(f))
                                        e->Borrar();
                                    // A window that is neither parented nor an MDI child is made a
                                    // separate top-level window owned by the main one, so it stays
                                    // in front of it and closes with it.
                                    if (!f->parentWidget() && !f->EsHijaMdi())
                                        f->setParent(this, f->windowFlags() | Qt::Window);
                                    f->Mostrar();
                                });
    QAction *consultar = agregar(mnuHerramientas_, QStringLiteral("mnuHConsultarMaterial"), QStringLiteral("&Consultar Acabado Superficial"),
                                 QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
                                     Formulario *f = modTesmora::VentanaUnica(QStringLiteral("frmConsultarMateriales"));
                                     if (!f)
                                         return;
                                     // The catalogue starts at its first entry each time it is
                                     // opened, and is activated only after it is shown.
                                     auto *c = dynamic_cast<IVentanaCatalogo *>(f);
                                     if (c)
                                         c->setIndice(0);
                                     if (!f->parentWidget() && !f->EsHijaMdi())
                                         f->setParent(this, f->windowFlags() | Qt::Window);
                                     f->Mostrar();
                                     if (c)
                                         c->Activar();
                                 });
    connect(mnuHerramientas_, &QMenu::aboutToShow, this, [insertar, consultar] {
        insertar->setEnabled(modTesmora::BaseDatosDisponible);
        consultar->setEnabled(modTesmora::BaseDatosDisponible);
    });

    // Window
    QMenu *ventana = menuBar()->addMenu(QStringLiteral("&Ventana"));
    ventana->setObjectName(QStringLiteral("mnuWindow"));
    agregar(ventana, QStringLiteral("mnuWindowCascade"), QStringLiteral("&Cascada"), {}, [this] { area_->cascadeSubWindows(); });
    agregar(ventana, QStringLiteral("mnuWindowMosaicoHorizontal"), QStringLiteral("Mosaico &Horizontal"), {},
            [this] { Mosaico(Qt::Vertical); });
    agregar(ventana, QStringLiteral("mnuWindowMosaicoVertical"), QStringLiteral("Mosaico &Vertical"), {},
            [this] { Mosaico(Qt::Horizontal); });
    QAction *sepLista = ventana->addSeparator();
    // The list of open child windows follows the three commands.
    connect(ventana, &QMenu::aboutToShow, this, [this, ventana, sepLista] {
        // The list is rebuilt on every opening: each action after the separator is removed and
        // deleted later, then one checked-when-current item per child is added.
        const auto viejas = ventana->actions();
        bool despues = false;
        for (QAction *a : viejas) {
            if (despues)
                ventana->removeAction(a), a->deleteLater();
            if (a == sepLista)
                despues = true;
        }
        int n = 1;
        for (QMdiSubWindow *s : area_->subWindowList()) {
            // Example: the second child, titled "Datos", shows as "&2 Datos", and Alt+2 picks it
            // in the open menu.
            QAction *a = ventana->addAction(QStringLiteral("&%1 %2").arg(n++).arg(s->windowTitle()));
            a->setCheckable(true);
            a->setChecked(s == area_->currentSubWindow());
            connect(a, &QAction::triggered, this, [this, s] { area_->setActiveSubWindow(s); });
        }
        // The separator is hidden when there are no children, so the menu ends with the three
        // commands.
        sepLista->setVisible(!area_->subWindowList().isEmpty());
    });

    // Help
    QMenu *ayuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    ayuda->setObjectName(QStringLiteral("mnuAyuda"));
    for (const auto &[nombre, texto] : {std::pair{"mnuAyudaContenido", u"&Contenido"}, std::pair{"mnuAyudaIndice", u"&Indice..."},
                                        std::pair{"mnuAyudaBusqueda", u"&Búsqueda..."}}) {
        // The three help-file commands exist by name but are never shown.
        QAction *a = agregar(ayuda, QString::fromUtf8(nombre), QString::fromUtf16(texto), {}, nullptr);
        a->setVisible(false);
    }
    ayuda->addSeparator()->setVisible(false);
    agregar(ayuda, QStringLiteral("mnuAyudaAcercade"), QStringLiteral("&Acerca de Tesmora..."), {}, [] {
        // A new about box is created on each request and shown modally.
        if (Formulario *f = modTesmora::CrearVentana(QStringLiteral("frmAboutBox")))
            f->MostrarModal();
    });
}

void mdiTesmora::Mosaico(Qt::Orientation sentido)
{
    // Horizontal tiling stacks the children one above the other (each as wide
    // as the area); vertical tiling puts them side by side.
    QList<QMdiSubWindow *> visibles;
    // Minimised children keep their icons and take no share of the area.
    for (QMdiSubWindow *s : area_->subWindowList())
        if (!s->isMinimized())
            visibles.append(s);
    if (visibles.isEmpty())
        return;
    const QSize area = area_->viewport()->size();
    const int n = static_cast<int>(visibles.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *s = visibles[i];
        // A maximised child must return to normal before its geometry can be set.
        s->showNormal();
        // Example: a viewport 1000 high with 3 children gives each 333 px, at y 0, 333 and 666;
        // the integer division leaves the last pixel empty.
        if (sentido == Qt::Vertical)
            s->setGeometry(0, i * (area.height() / n), area.width(), area.height() / n);
        else
            s->setGeometry(i * (area.width() / n), 0, area.width() / n, area.height());
    }
}

void mdiTesmora::crearBarra()
{
    tbrToolBar_ = addToolBar(QStringLiteral("tbrToolBar"));
    tbrToolBar_->setObjectName(QStringLiteral("tbrToolBar"));
    tbrToolBar_->setMovable(false);
    tbrToolBar_->setIconSize(QSize(16, 16));
    tbrAbrir_ = tbrToolBar_->addAction(Imagenes::Icono(QStringLiteral("Open")), QStringLiteral("Abrir un archivo"));
    tbrAbrir_->setObjectName(QStringLiteral("Abrir"));
    connect(tbrAbrir_, &QAction::triggered, this, [] { modTesmora::AbrirArchivoDialogo(); });
    tbrGuardar_ = tbrToolBar_->addAction(Imagenes::Icono(QStringLiteral("Save")), QStringLiteral("Guardar datos y/o resultados"));
    tbrGuardar_->setObjectName(QStringLiteral("Guardar"));
    // The toolbar buttons trigger the menu actions, so both paths share the same checks.
    connect(tbrGuardar_, &QAction::triggered, this, [this] { acciones_.value(QStringLiteral("mnuArchivoGuardar"))->trigger(); });
    tbrToolBar_->addSeparator();
    tbrVista_ = tbrToolBar_->addAction(Imagenes::Icono(QStringLiteral("ViewPreview")), QStringLiteral("Vista Preliminar"));
    tbrVista_->setObjectName(QStringLiteral("Vista"));
    connect(tbrVista_, &QAction::triggered, this,
            [this] { acciones_.value(QStringLiteral("mnuArchivoVistaPreliminar"))->trigger(); });
    tbrImprimir_ = tbrToolBar_->addAction(Imagenes::Icono(QStringLiteral("Print")), QStringLiteral("Imprimir"));
    tbrImprimir_->setObjectName(QStringLiteral("Imprimir"));
    connect(tbrImprimir_, &QAction::triggered, this, [this] {
        // The flag is set only for the duration of the call, so code reached from there can tell a
        // toolbar print from a menu print.
        modImprimir::ImprimiendoDesdeBarra = true;
        mnuArchivoImprimir_Click();
        modImprimir::ImprimiendoDesdeBarra = false;
    });
}

void mdiTesmora::crearEstado()
{
    QStatusBar *barra = statusBar();
    barra->setObjectName(QStringLiteral("stbStatusBar"));
    // Panels are indexed 1 to 6: 2 is the stretching text panel, 3 to 5 show the lock keys and 6
    // the clock.
    for (int i = 1; i <= 6; ++i) {
        paneles_[i] = i == 2 ? new PanelTexto(this) : new QLabel(this);
        paneles_[i]->setObjectName(QStringLiteral("panel%1").arg(i));
        paneles_[i]->setFrameShape(QFrame::Panel);
        paneles_[i]->setFrameShadow(QFrame::Sunken);
        // Only panel 2 takes the spare width of the bar; the others keep at least 60 px.
        paneles_[i]->setMinimumWidth(i == 2 ? 300 : 60);
        barra->addPermanentWidget(paneles_[i], i == 2 ? 1 : 0);
    }
    paneles_[3]->setText(PanelesTeclas::kTextoBloqNum);
    paneles_[4]->setText(PanelesTeclas::kTextoBloqMayus);
    paneles_[5]->setText(PanelesTeclas::kTextoInsertar);
    // The watcher signals each change of the lock keys, and mostrarTeclas recolours the panels.
    teclas_ = new PanelesTeclas::VigilanteTeclas(this);
    connect(teclas_, &PanelesTeclas::VigilanteTeclas::Cambiado, this, &mdiTesmora::mostrarTeclas);
    mostrarTeclas();
    paneles_[6]->setAlignment(Qt::AlignCenter);
    auto *reloj = new QTimer(this);
    auto hora = [this] {
        // The time is shown as hours and minutes, and the tooltip gives the long date in the
        // current locale.
        paneles_[6]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
        paneles_[6]->setToolTip(QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
    };
    connect(reloj, &QTimer::timeout, this, hora);
    // It ticks each second, so a new minute shows within one second.
    reloj->start(1000);
    // Called once now so the clock panel is not blank for its first second.
    hora();
}

void mdiTesmora::mostrarTeclas()
{
    const PanelesTeclas::Estado &e = teclas_->estado();
    const std::pair<int, bool> paneles[] = {{3, e.BloqNum}, {4, e.BloqMayus}, {5, e.Insertar}};
    for (const auto &[panel, encendida] : paneles) {
        // The colours come from the bar, whose palette the panels' own colour never changes.
        QPalette paleta = paneles_[panel]->palette();
        // The panel's own palette is copied but its text colour is taken from the bar.
        paleta.setColor(QPalette::WindowText, PanelesTeclas::ColorPanel(encendida, statusBar()->palette()));
        paneles_[panel]->setPalette(paleta);
    }
}

void mdiTesmora::setTextoPanel(int panel, const QString &texto)
{
    // The cast relies on crearEstado having made panel 2 a PanelTexto. Panel numbers outside 1 to
    // 6 are ignored.
    if (panel == 2)
        static_cast<PanelTexto *>(paneles_[2])->setTextoCompleto(texto);
    else if (panel >= 1 && panel <= 6)
        paneles_[panel]->setText(texto);
}

QString mdiTesmora::TextoPanel(int panel) const
{
    // Panel 2 returns the full text, not the elided one on screen.
    if (panel == 2)
        return static_cast<const PanelTexto *>(paneles_[2])->TextoCompleto();
    return panel >= 1 && panel <= 6 ? paneles_[panel]->text() : QString();
}

Formulario *mdiTesmora::VentanaActiva() const
{
    QMdiSubWindow *s = area_->currentSubWindow();
    // A child whose widget is not a Formulario counts as no active window.
    return s ? qobject_cast<Formulario *>(s->widget()) : nullptr;
}

void mdiTesmora::Actualizar()
{
    Formulario *activa = VentanaActiva();
    auto &s = ServiciosRegistrados();
    // Qt's PDF printer is always there, so a printer always counts as installed.
    const bool imprimir = modTesmora::EsVentanaImprimible(activa) && static_cast<bool>(s.Imprimir);
    acciones_.value(QStringLiteral("mnuArchivoImprimir"))->setEnabled(imprimir);
    tbrImprimir_->setEnabled(imprimir);
    // A registered printer-name callback takes the place of Qt's default printer. An empty name
    // shows as "Imprimir (PDF)".
    const QString impresora = s.NombreImpresora ? s.NombreImpresora() : QPrinterInfo::defaultPrinterName();
    tbrImprimir_->setToolTip(QStringLiteral("Imprimir (") + (impresora.isEmpty() ? QStringLiteral("PDF") : impresora) +
                             u')');
    // Preview needs both printing and a preview callback.
    const bool vista = imprimir && static_cast<bool>(s.VistaPreliminar);
    acciones_.value(QStringLiteral("mnuArchivoVistaPreliminar"))->setEnabled(vista);
    tbrVista_->setEnabled(vista);
    const bool guardar = modTesmora::EsVentanaGuardable(activa);
    acciones_.value(QStringLiteral("mnuArchivoGuardar"))->setEnabled(guardar);
    acciones_.value(QStringLiteral("mnuArchivoGuardarComo"))->setEnabled(guardar);
    tbrGuardar_->setEnabled(guardar);
    // Closing one or all windows is offered only while some child is active.
    acciones_.value(QStringLiteral("mnuArchivoCerrar"))->setEnabled(activa != nullptr);
    acciones_.value(QStringLiteral("mnuArchivoCerrarTodo"))->setEnabled(activa != nullptr);
    // The option checks are set again from the globals, so changes made elsewhere appear the next
    // time.
    acciones_.value(QStringLiteral("mnuArchivoOpcionesConverisonAutomatica"))->setChecked(modTesmora::ConversionAutomatica);
    acciones_.value(QStringLiteral("mnuArchivoOpcionesLeerEmisividadBD"))->setChecked(modTesmora::LeerEmisividadBD);
    acciones_.value(QStringLiteral("mnuAOPreguntar"))->setChecked(modTesmora::PreguntarAntesDeCerrarVentana);
    acciones_.value(QStringLiteral("mnuArchivoConfigurarPagina"))->setEnabled(static_cast<bool>(s.ConfigurarPagina));
    // The preview part, when registered, can follow each change of the active window.
    if (s.AlActualizarVistaPreliminar)
        s.AlActualizarVistaPreliminar(activa);
}

void mdiTesmora::mnuArchivoImprimir_Click()
{
    Formulario *activa = VentanaActiva();
    if (modTesmora::EsVentanaImprimible(activa) && ServiciosRegistrados().Imprimir)
        ServiciosRegistrados().Imprimir(activa);
}

void mdiTesmora::alternarOpcion(QAction *accion, bool &opcion, bool activarDatos)
{
    // Qt has already toggled the check when the slot runs, so the check state is the new value.
    // The options are saved at once.
    opcion = accion->isChecked();
    modTesmora::GuardarOpciones();
    if (activarDatos)
        ActivarVentanaDatos();
}

void mdiTesmora::ActivarVentanaDatos()
{
    Formulario *f = VentanaActiva();
    // Only windows whose name begins with the 15 letters "frmDatosEntrada" qualify, for example
    // "frmDatosEntrada3".
    if (f && f->Name().left(15).compare(QStringLiteral("frmDatosEntrada"), Qt::CaseInsensitive) == 0)
        if (auto *d = dynamic_cast<IVentanaDatos *>(f))
            d->Activar();
}

void mdiTesmora::abrirGrafica(int tipo)
{
    Formulario *activa = VentanaActiva();
    if (!modTesmora::EsVentanaGraficable(activa))
        return;
    // A new graph window is made on each request. Type 1 is surface temperature and type 2 is heat
    // loss versus thickness, both computed from the active window.
    Formulario *g = modTesmora::CrearVentana(QStringLiteral("frmGraficas"));
    if (auto *grafica = dynamic_cast<IVentanaGrafica *>(g))
        grafica->setTipoGrafica(static_cast<std::int16_t>(tipo), activa);
}

void mdiTesmora::abrirUnica(const QString &clase)
{
    Formulario *f = modTesmora::VentanaUnica(clase);
    if (!f)
        return;
    if (!f->parentWidget() && !f->EsHijaMdi())
        f->setParent(this, f->windowFlags() | Qt::Window);
    f->Mostrar();
}

void mdiTesmora::DescargarVentanas()
{
    // Every loaded window but the main one, the tool windows (converters,
    // catalogue, editor) included; each asks its own question, and one kept
    // open does not stop the others from closing.
    const auto ventanas = Formulario::Formularios();
    // The list is copied first and each window is held in a QPointer, because closing one can
    // destroy others before they are reached.
    for (Formulario *f : ventanas) {
        QPointer<Formulario> p(f);
        // Windows named like the main window are skipped.
        if (p && p->Name().compare(objectName(), Qt::CaseInsensitive) != 0)
            p->Descargar(Formulario::CierreCodigo);
    }
}

void mdiTesmora::closeEvent(QCloseEvent *event)
{
    // The options are saved before any window is asked, so they survive even when the exit is
    // refused.
    modTesmora::GuardarOpciones();
    // On a system shutdown every window is unloaded with the system reason and the exit cannot be
    // refused.
    if (CerrandoSistema) {
        const auto ventanas = Formulario::Formularios();
        for (Formulario *f : ventanas) {
            QPointer<Formulario> p(f);
            if (p)
                p->Descargar(Formulario::CierreSistema);
        }
    } else {
        const auto ventanas = Formulario::Formularios();
        for (Formulario *f : ventanas) {
            QPointer<Formulario> p(f);
            if (!p || !modTesmora::EsVentanaGuardable(p))
                continue;
            // The first window whose question is refused stops the exit. The windows asked before
            // it stay open, with the choices already made.
            if (!modTesmora::PreguntarGuardarCambios(p)) {
                event->ignore();
                return;
            }
        }
    }
    event->accept();
    // Accepting ends the whole application, not only this window.
    QApplication::quit();
}

void mdiTesmora::changeEvent(QEvent *event)
{
    // When the application becomes active again, states changed elsewhere (a printer, an option)
    // are picked up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Actualizar();
    QMainWindow::changeEvent(event);
}

bool mdiTesmora::eventFilter(QObject *obj, QEvent *event)
{
    // Alt and a letter: the active child window's access keys come before
    // the menu bar's.
    if (event->type() == QEvent::ShortcutOverride && obj->isWidgetType() &&
        static_cast<QWidget *>(obj)->window() == this) {
        auto *tecla = static_cast<QKeyEvent *>(event);
        // Only Alt, Ctrl and Shift count, so keypad or Meta flags do not stop a match.
        const auto mods = tecla->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
        if (mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier)) {
            if (Formulario *hija = VentanaActiva()) {
                if (QWidget *control = Mnemonicos::Buscar(hija, tecla->key())) {
                    // Accepting the override keeps the menu bar from taking the Alt key. The key
                    // is remembered so that its following key press can be swallowed.
                    tecla->accept();
                    teclaMnemonico_ = tecla->key();
                    QPointer<QWidget> destino = control;
                    // The control is activated after the event finishes. The QPointer skips it if
                    // the control was destroyed in the meantime.
                    QTimer::singleShot(0, this, [destino] {
                        if (destino)
                            Mnemonicos::Activar(destino);
                    });
                    return true;
                }
            }
        }
    }
    // A menu shortcut comes before a text box's own use of the key (Ctrl+A
    // opens a file even while a box, which would select its text, has the
    // focus): the box is not asked, so the shortcut is not held back.
    if (event->type() == QEvent::ShortcutOverride && obj->isWidgetType() &&
        static_cast<QWidget *>(obj)->window() == this) {
        // Returning true without accepting keeps the focused box from ever seeing the override, so
        // Qt goes on to fire the matching enabled shortcut.
        const QKeySequence tecla(static_cast<QKeyEvent *>(event)->keyCombination());
        for (QAction *a : std::as_const(acciones_))
            if (a->isEnabled() && a->shortcut() == tecla)
                return true;
    }
    if (event->type() == QEvent::KeyPress && teclaMnemonico_ != 0) {
        // The key press that follows a handled access key goes nowhere.
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        // Only the first press of the same key is swallowed; teclaMnemonico_ is reset so later
        // presses pass.
        if (tecla == teclaMnemonico_) {
            teclaMnemonico_ = 0;
            return true;
        }
    }
    // A mouse move over the area refreshes the states, catching changes that raised no other
    // event.
    if (obj == area_->viewport() && event->type() == QEvent::MouseMove)
        Actualizar();
    return QMainWindow::eventFilter(obj, event);
}

void mdiTesmora::dragEnterEvent(QDragEnterEvent *event)
{
    // Drags without URLs are not accepted, so the cursor shows that they cannot be dropped.
    if (event->mimeData()->hasUrls()) {
        // Dropped files are opened, never moved.
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

void mdiTesmora::dropEvent(QDropEvent *event)
{
    QStringList rutas;
    // Non-local URLs are left out, so a dropped web link opens nothing.
    for (const QUrl &u : event->mimeData()->urls())
        if (u.isLocalFile())
            rutas.append(u.toLocalFile());
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The files open once the drop has ended, one by one in the drop's order.
    QTimer::singleShot(0, this, [rutas] {
        // Each path goes through the AbrirArchivo callback when it is set; with no callback, the
        // drop does nothing.
        for (const QString &r : rutas)
            if (ServiciosRegistrados().AbrirArchivo)
                ServiciosRegistrados().AbrirArchivo(r);
    });
}
