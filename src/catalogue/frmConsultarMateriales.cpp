/*
 * Shows the surface-finish catalogue. Users pick a field, a relation or word mode and values, and
 * the matching finishes from the Emisividad table are listed in a grid. A window that opens it
 * with a box number (indice_) and itself as destino_ gets the chosen code written back. With no
 * caller, the main button modifies the selected finish in the single frmInsertarMaterial editor
 * instead. Every list goes through ExecuteSQL, which remembers the last statement that found rows
 * in ultima_, so activation and deletion can list again. Visibility of the three value boxes
 * decides which of them the validity check and the query read.
 */
#include "catalogue/frmConsultarMateriales.h"

#include "catalogue/ReglasCatalogo.h"
#include "catalogue/frmInsertarMaterial.h"
#include "platform/GridView.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Ventanas.h"
#include "shell/modHook.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace {

using namespace SentenciasEmisividad;

// Sizes of the controls, in twips; the positions follow from the layout.
constexpr int AnchoVentana = 10200;
constexpr int AltoVentana = 7000;
constexpr int AltoMarcoConsulta = 1260;
constexpr int AnchoEtiqueta = 1350;
constexpr int AltoEtiqueta = 255;
constexpr int AltoCaja = 360;
constexpr int TopeFila1 = 330;
constexpr int TopeFila2 = 780;
constexpr int AnchoEtiquetaA = 200;
constexpr int AnchoBoton = 1215;
constexpr int AltoBoton = 390;
constexpr int AnchoMostrarTodo = 1815;
constexpr int AltoInfoComercial = 600;

QFont FuenteDatos()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(9.75);
    return f;
}

// Converts twips to pixels. Negative sizes, which a very small window gives, are clamped to 0.
void Ubicar(QWidget *w, int izquierda, int arriba, int ancho, int alto)
{
    w->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(std::max(ancho, 0)),
                   TwipsAPixeles(std::max(alto, 0)));
}

int Arriba(const QWidget *w) { return PixelesATwips(w->y()); }
int Ancho(const QWidget *w) { return PixelesATwips(w->width()); }
int Alto(const QWidget *w) { return PixelesATwips(w->height()); }

}  // namespace

frmConsultarMateriales::frmConsultarMateriales(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(QStringLiteral("frmConsultarMateriales"));
    setCaption(QStringLiteral("Consulta de Acabados Superficiales"));
    setTag(QStringLiteral("0"));
    tabulador_ = new PiezasCatalogo::Tabulador(this);

    picLogo_ = PiezasCatalogo::CrearLogo(this);

    fraTipoConsulta_ = new QGroupBox(QStringLiteral("Tipo de Consulta"), this);
    fraTipoConsulta_->setObjectName(QStringLiteral("fraTipoConsulta"));
    lblTipoConsulta_ = new QLabel(QStringLiteral("Cons&ultar por:"), fraTipoConsulta_);
    lblTipoConsulta_->setObjectName(QStringLiteral("lblTipoConsulta"));
    cboTipoConsulta_ = new QComboBox(fraTipoConsulta_);
    cboTipoConsulta_->setObjectName(QStringLiteral("cboTipoConsulta"));
    cboTipoConsulta_->setToolTip(QStringLiteral("Seleccione el Campo de Consulta"));
    cboTipoConsulta_->addItems(TextosCampos());
    lblCriterio_ = new QLabel(QStringLiteral("Crit&erio:"), fraTipoConsulta_);
    lblCriterio_->setObjectName(QStringLiteral("lblCriterio"));
    cboRelacion_ = new QComboBox(fraTipoConsulta_);
    cboRelacion_->setObjectName(QStringLiteral("cboRelacion"));
    cboRelacion_->setToolTip(QStringLiteral("Seleccione un Criterio"));
    lblTipoConsulta_->setBuddy(cboTipoConsulta_);
    lblCriterio_->setBuddy(cboRelacion_);
    // Boxes 1 and 2 take numbers of up to 10 characters (a value, or the two ends of a range), and
    // box 3 takes the description search. The array is used from index 1, as txtValor() checks.
    for (int i = 1; i <= 3; ++i) {
        auto *caja = new QLineEdit(fraTipoConsulta_);
        caja->setObjectName(QStringLiteral("txtValor%1").arg(i));
        if (i < 3)
            caja->setMaxLength(10);
        txtValor_[i] = caja;
        new PiezasCatalogo::FiltroCaja(
            caja, i < 3 ? ReglasCatalogo::CajaNumeroConsulta : ReglasCatalogo::CajaTextoConsulta, tabulador_);
    }
    // Boxes 2 and 3 and the "A" start hidden. Being hidden is what tells ValidarConsulta and
    // cmdConsultar_Click that a box does not count.
    txtValor_[2]->hide();
    txtValor_[3]->hide();
    lblA_ = new QLabel(QStringLiteral("A"), fraTipoConsulta_);
    lblA_->setObjectName(QStringLiteral("lblA"));
    lblA_->setAlignment(Qt::AlignCenter);
    lblA_->hide();
    cmdConsultar_ = new QPushButton(QStringLiteral("C&onsultar"), fraTipoConsulta_);
    cmdConsultar_->setObjectName(QStringLiteral("cmdConsultar"));
    cmdConsultar_->setToolTip(QStringLiteral("Realizar Consulta"));
    // The query button stays off until ValidarConsulta accepts the visible boxes.
    cmdConsultar_->setEnabled(false);

    fraResultados_ = new QGroupBox(QStringLiteral("Resultados"), this);
    fraResultados_->setObjectName(QStringLiteral("fraResultados"));
    MSFGResultados_ = new GridView(fraResultados_);
    MSFGResultados_->setObjectName(QStringLiteral("MSFGResultados"));
    MSFGResultados_->grid()->setFont(FuenteDatos());
    cmdMostrarTodo_ = new QPushButton(QStringLiteral("Mostrar to&dos"), fraResultados_);
    cmdMostrarTodo_->setObjectName(QStringLiteral("cmdMostrarTodo"));
    cmdMostrarTodo_->setToolTip(QStringLiteral("Mostrar todos los materiales"));

    cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
    cmdAceptar_->setToolTip(QStringLiteral("Aceptar material seleccionado"));
    cmdNuevo_ = new QPushButton(QStringLiteral("&Nuevo"), this);
    cmdNuevo_->setObjectName(QStringLiteral("cmdNuevo"));
    cmdNuevo_->setToolTip(QStringLiteral("Ingresar nuevo material"));
    cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
    cmdCancelar_->setToolTip(QStringLiteral("Cancelar"));

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Sunken);
    picInfoComercial_ = PiezasCatalogo::CrearInfoComercial(this);

    // Enter presses the button that has the focus.
    for (QPushButton *b : {cmdConsultar_, cmdMostrarTodo_, cmdAceptar_, cmdNuevo_, cmdCancelar_})
        b->setAutoDefault(true);

    // Text boxes, lists and the grid in Courier New 9.75.
    for (QWidget *w : {static_cast<QWidget *>(cboTipoConsulta_), static_cast<QWidget *>(cboRelacion_),
                       static_cast<QWidget *>(txtValor_[1]), static_cast<QWidget *>(txtValor_[2]),
                       static_cast<QWidget *>(txtValor_[3])})
        w->setFont(FuenteDatos());

    // Tab order.
    QWidget *orden[] = {cboTipoConsulta_, cboRelacion_, txtValor_[1], txtValor_[2],  txtValor_[3],    cmdConsultar_,
                        MSFGResultados_,  cmdNuevo_,    cmdCancelar_, cmdAceptar_,   cmdMostrarTodo_};
    // Each pair links a widget to the next one in the array, which gives the whole chain.
    for (size_t i = 1; i < std::size(orden); ++i)
        QWidget::setTabOrder(orden[i - 1], orden[i]);

    new PiezasCatalogo::FiltroEnterTab(cboTipoConsulta_, tabulador_);
    new PiezasCatalogo::FiltroEnterTab(cboRelacion_, tabulador_);

    // These are connected after the field list was filled, so addItems above ran no handler.
    connect(cboTipoConsulta_, &QComboBox::currentIndexChanged, this, [this] { cboTipoConsulta_Click(); });
    connect(cboRelacion_, &QComboBox::currentIndexChanged, this, [this] { cboRelacion_Click(); });
    for (int i = 1; i <= 3; ++i)
        connect(txtValor_[i], &QLineEdit::textChanged, this, [this] { txtValor_Change(); });
    connect(cmdConsultar_, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
    connect(cmdMostrarTodo_, &QPushButton::clicked, this, [this] { cmdMostrarTodo_Click(); });
    connect(cmdAceptar_, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cmdNuevo_, &QPushButton::clicked, this, [this] { cmdNuevo_Click(); });
    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(MSFGResultados_, &GridView::cellDoubleClicked, this, [this] { Aceptar(); });
    connect(MSFGResultados_, &GridView::keyPressed, this, [this](QKeyEvent *e) { MSFGResultados_KeyDown(e); });
    connect(MSFGResultados_, &GridView::gotFocus, this, [this] { MSFGResultados_GotFocus(); });

    // Keys the window takes before its controls: Ctrl+M modifies the selected
    // finish, Esc presses "&Cancelar".
    auto *ctrlM = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    ctrlM->setContext(Qt::WidgetWithChildrenShortcut);
    connect(ctrlM, &QShortcut::activated, this, [this] { ModificarMaterial(); });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc clicks the button, so it runs the same handler as "&Cancelar".
    connect(esc, &QShortcut::activated, cmdCancelar_, &QPushButton::click);

    // Form_Load.
    resize(TwipsAPixeles(AnchoVentana), TwipsAPixeles(AltoVentana));
    // cargando_ is cleared before the explicit call below, because cboTipoConsulta_Click does
    // nothing while it is set.
    cargando_ = false;
    cboTipoConsulta_->setCurrentIndex(0);
    // Called by hand because setting index 0 on a list already at 0 emits no signal. The call
    // fills the relation list and sets which boxes show.
    cboTipoConsulta_Click();
    modHook::Enganchar(MSFGResultados_);
}

frmConsultarMateriales::~frmConsultarMateriales() = default;

QLineEdit *frmConsultarMateriales::txtValor(int indice) const
{
    // Any index outside 1 to 3, such as 0 or 4, gives nullptr.
    return indice >= 1 && indice <= 3 ? txtValor_[indice] : nullptr;
}

GridModel *frmConsultarMateriales::MSFG() { return MSFGResultados_->grid(); }

QSize frmConsultarMateriales::sizeHint() const { return {TwipsAPixeles(AnchoVentana), TwipsAPixeles(AltoVentana)}; }

// ---- Handlers -------------------------------------------------------------------------

void frmConsultarMateriales::cboTipoConsulta_Click()
{
    if (cargando_)
        return;
    // Index 1 is Campo::Descripcion in the fields' order, which takes the word modes. Code,
    // temperature and emissivity take the relations.
    if (cboTipoConsulta_->currentIndex() == 1)
        LlenarModosTexto();
    else
        LlenarRelaciones();
    ValidarConsulta();
}

void frmConsultarMateriales::cboRelacion_Click()
{
    // A range exists only for a numeric field. "Rango" is the last relation, index 6, and it shows
    // "A" and the second box.
    const bool rango = cboTipoConsulta_->currentIndex() != 1 &&
                       cboRelacion_->currentIndex() == static_cast<int>(Relacion::Rango);
    lblA_->setVisible(rango);
    txtValor_[2]->setVisible(rango);
    LimpiarGrilla();
}

void frmConsultarMateriales::txtValor_Change()
{
    ValidarConsulta();
    LimpiarGrilla();
}

void frmConsultarMateriales::cmdConsultar_Click()
{
    cmdMostrarTodo_->hide();
    // The second box is visible only for a range. When swapped, e.g. "10" and "2" become "2" and
    // "10", the boxes show the new order. Their textChanged signal clears the grid, which the
    // query then refills.
    if (!txtValor_[2]->isHidden()) {
        QString desde = txtValor_[1]->text();
        QString hasta = txtValor_[2]->text();
        if (OrdenarRango(desde, hasta)) {
            txtValor_[1]->setText(desde);
            txtValor_[2]->setText(hasta);
        }
    }
    Sentencia sql;
    try {
        Criterios c;
        const int campo = cboTipoConsulta_->currentIndex();
        // The indices are cast straight to the enums. An index outside the lists, such as -1 from
        // an empty list, makes SentenciaCriterios raise error 5, caught below.
        c.CampoConsulta = static_cast<Campo>(campo);
        if (c.CampoConsulta == Campo::Descripcion)
            c.Modo = static_cast<ModoTexto>(cboRelacion_->currentIndex());
        else
            c.RelacionConsulta = static_cast<Relacion>(cboRelacion_->currentIndex());
        // All three boxes are passed whatever is visible, and SentenciaCriterios uses the ones its
        // field needs.
        c.Valor1 = txtValor_[1]->text();
        c.Valor2 = txtValor_[2]->text();
        c.Busqueda = txtValor_[3]->text();
        sql = SentenciaCriterios(c);
    } catch (const ErrorEjecucion &e) {
        ErrorInesperado(e);
        return;
    }
    ExecuteSQL(sql);
}

void frmConsultarMateriales::cmdMostrarTodo_Click()
{
    // With the button hidden, the layout after the list lets the grid take the button's space.
    cmdMostrarTodo_->hide();
    ExecuteSQL({ListaTodos, {}});
    Disposicion();
}

void frmConsultarMateriales::cmdNuevo_Click()
{
    // VentanaUnica may give no window, and then nothing is shown.
    if (Formulario *editor = modTesmora::VentanaUnica(QStringLiteral("frmInsertarMaterial")))
        editor->Mostrar();
}

void frmConsultarMateriales::MSFGResultados_KeyDown(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The key is accepted so the grid does not act on it as well.
        event->accept();
        Aceptar();
        break;
    case Qt::Key_Delete:
        event->accept();
        EliminarMateriales();
        break;
    default: break;
    }
}

void frmConsultarMateriales::MSFGResultados_GotFocus()
{
    // Nothing listed: the focus moves on.
    if (MSFGResultados_->grid()->Rows() < 2)
        tabulador_->Enviar();
}

// Both activation entries run the same rules.
void frmConsultarMateriales::Activate() { ReglasActivacion(); }

void frmConsultarMateriales::Activar() { ReglasActivacion(); }

void frmConsultarMateriales::Unload(bool &)
{
    // Forgetting the caller and the last statement means a later opening with no caller starts in
    // modify mode with nothing to repeat.
    showAll_.reset();
    indice_ = 0;
    destino_ = nullptr;
    ultima_ = {};
    modHook::Desenganchar(MSFGResultados_);
}

void frmConsultarMateriales::resizeEvent(QResizeEvent *event)
{
    Formulario::resizeEvent(event);
    Disposicion();
}

// ---- Query builder ------------------------------------------------------------------------

void frmConsultarMateriales::LlenarRelaciones()
{
    {
        // Signals are blocked while the list is refilled, so cboRelacion_Click runs once
        // afterwards instead of on the clear and again on the fill.
        const QSignalBlocker bloqueo(cboRelacion_);
        cboRelacion_->clear();
        cboRelacion_->addItems(TextosRelaciones());
        cboRelacion_->setCurrentIndex(0);
    }
    // Index 0 is never "Rango", so this hides "A" and the second box before the first box is
    // shown.
    cboRelacion_Click();
    txtValor_[1]->show();
    txtValor_[2]->hide();
    txtValor_[3]->hide();
    LimpiarGrilla();
}

void frmConsultarMateriales::LlenarModosTexto()
{
    {
        const QSignalBlocker bloqueo(cboRelacion_);
        cboRelacion_->clear();
        cboRelacion_->addItems(TextosModosTexto());
        cboRelacion_->setCurrentIndex(0);
    }
    cboRelacion_Click();
    // The description uses only the search box.
    txtValor_[1]->hide();
    txtValor_[2]->hide();
    txtValor_[3]->show();
    LimpiarGrilla();
}

void frmConsultarMateriales::ValidarConsulta()
{
    ReglasCatalogo::CajasConsulta cajas;
    // isHidden is read rather than isVisible: isVisible is false for every control until the
    // window itself is shown, while isHidden reflects only the control's own show or hide.
    cajas.Visible1 = !txtValor_[1]->isHidden();
    cajas.Valor1 = txtValor_[1]->text();
    cajas.Visible2 = !txtValor_[2]->isHidden();
    cajas.Valor2 = txtValor_[2]->text();
    cajas.Visible3 = !txtValor_[3]->isHidden();
    cajas.Valor3 = txtValor_[3]->text();
    cmdConsultar_->setEnabled(ReglasCatalogo::ConsultaValida(cajas));
}

void frmConsultarMateriales::LimpiarGrilla()
{
    // The layout follows each clearing so the grid and its columns fit the current window.
    ReglasCatalogo::LimpiarGrilla(*MSFGResultados_->grid());
    Disposicion();
}

// ---- Lists ----------------------------------------------------------------------------------

void frmConsultarMateriales::ExecuteSQL(const Sentencia &sql)
{
    // An empty statement, such as ultima_ after a search that found nothing or after Unload, lists
    // nothing and leaves the grid as it is.
    if (sql.Vacia())
        return;
    // The statement may be the window's own last statement, which changes here.
    const Sentencia sentencia = sql;
    GridModel &grid = *MSFGResultados_->grid();
    // The grid is emptied before the read, so a failed read leaves it empty.
    LimpiarGrilla();
    try {
        const QList<Acabado> filas = Listar(modTesmora::ArchivoBaseDatos, sentencia);
        // ultima_ changes only after Listar returns, so on an error the previous statement stays
        // remembered.
        ultima_ = sentencia;
        if (!filas.isEmpty()) {
            ReglasCatalogo::LlenarGrilla(grid, filas);
            showAll_ = false;
        } else {
            MsgBox(QStringLiteral("No se encontró ningún registro bajo estos parámetros."),
                   vb::vbInformation | vb::vbOKOnly, modTesmora::TituloAplicacion);
            // Forgotten so a later refresh does not repeat the empty search and its message.
            ultima_ = {};
        }
        grid.setRow(0);
    } catch (const ErrorEjecucion &e) {
        ErrorInesperado(e);
    }
}

void frmConsultarMateriales::RefrescarLista()
{
    // While rows are listed and the boxes are valid, the criteria query runs again. Otherwise the
    // last statement that found rows is repeated.
    if (MSFGResultados_->grid()->Rows() > 1 && cmdConsultar_->isEnabled())
        cmdConsultar_Click();
    else
        ExecuteSQL(ultima_);
}

void frmConsultarMateriales::ReglasActivacion()
{
    GridModel &grid = *MSFGResultados_->grid();
    // RowSel may be -1 when nothing is selected, which is taken as 0, the heading row.
    int fila = std::max(grid.RowSel(), 0);

    ValidarConsulta();
    if (grid.Rows() > 1 && cmdConsultar_->isEnabled()) {
        cmdConsultar_Click();
    } else if (ShowAll()) {
        cmdMostrarTodo_->show();
        // indice_ is read before it may be reset below. So a caller's box 7 or 10 lists codes
        // below 5, box 0 lists every finish but 0, and any other box lists codes 5 and above.
        ExecuteSQL(SentenciaPredeterminada(indice_));
    } else {
        ExecuteSQL(ultima_);
    }

    cmdAceptar_->setEnabled(true);
    cmdNuevo_->setEnabled(modTesmora::BaseDatosDisponible);
    // Without a caller the box number is 0, which is modify mode.
    if (!destino_)
        indice_ = 0;
    if (indice_ != 0) {
        cmdAceptar_->setText(QStringLiteral("&Aceptar"));
        cmdAceptar_->setToolTip(QStringLiteral("Aceptar material seleccionado"));
    } else {
        destino_ = nullptr;
        cmdAceptar_->setText(QStringLiteral("&Modificar"));
        cmdAceptar_->setToolTip(QStringLiteral("Modificar material seleccionado"));
        // In modify mode the main button works only while the database is available. In choosing
        // mode it is always on.
        cmdAceptar_->setEnabled(modTesmora::BaseDatosDisponible);
    }
    modTesmora::ActualizarMDI();

    // The row selected before is selected again, as a whole row, while it
    // still exists; otherwise nothing is.
    if (fila >= grid.Rows())
        fila = 0;
    // Row 0 is the heading row, so selecting it is the "nothing" case of the comment above.
    grid.select(fila, 1, fila, grid.Cols() - 1);
    MSFGResultados_->setFocus(Qt::OtherFocusReason);
    if (fila == 0)
        tabulador_->Enviar();
}

// ---- Choosing, modifying, deleting --------------------------------------------------------

void frmConsultarMateriales::Aceptar()
{
    // Box 0 means no caller, so the button modifies instead of choosing.
    if (indice_ == 0) {
        ModificarMaterial();
        return;
    }
    const GridModel &grid = *MSFGResultados_->grid();
    // Nothing happens unless exactly one row is selected and the caller window still exists.
    if (!ReglasCatalogo::UnaFilaSeleccionada(grid) || !destino_)
        return;
    // A caller that does not take values leaves the catalogue open.
    auto *datos = dynamic_cast<IVentanaDatos *>(destino_.data());
    if (!datos)
        return;
    const QString codigo = ReglasCatalogo::CodigoDeFila(grid, grid.Row());
    try {
        // The chosen row's code goes into the caller's box number indice_.
        datos->setTextoValor(indice_, codigo);
    } catch (const ErrorEjecucion &e) {
        ErrorInesperado(e);
    }
    // The link is dropped and the window closed even when writing raised, after its message.
    destino_ = nullptr;
    Descargar(CierreCodigo);
}

void frmConsultarMateriales::ModificarMaterial()
{
    const GridModel &grid = *MSFGResultados_->grid();
    if (!ReglasCatalogo::UnaFilaSeleccionada(grid))
        return;
    auto *editor = dynamic_cast<frmInsertarMaterial *>(modTesmora::VentanaUnica(QStringLiteral("frmInsertarMaterial")));
    if (!editor)
        return;
    // Modify mode is set before the four boxes are filled from the row's texts, in the editor's
    // order: code, description, emissivity, temperature.
    editor->setModificar(true);
    const TextosAcabado fila = ReglasCatalogo::TextosDeFila(grid, grid.Row());
    editor->setTextoValor(1, fila.Codigo);
    editor->setTextoValor(2, fila.Descripcion);
    editor->setTextoValor(3, fila.Emisividad);
    editor->setTextoValor(4, fila.Temperatura);
    editor->Mostrar();
}

void frmConsultarMateriales::EliminarMateriales()
{
    const GridModel &grid = *MSFGResultados_->grid();
    // FilasAEliminar gives a run of rows from Desde to Hasta, and none means there is nothing to
    // ask about.
    const ReglasCatalogo::FilasEliminar filas = ReglasCatalogo::FilasAEliminar(grid);
    if (filas.Vacia())
        return;
    if (MsgBox(ReglasCatalogo::PreguntaEliminar(filas), vb::vbYesNo | vb::vbQuestion | vb::vbDefaultButton1,
               modTesmora::TituloAplicacion) != vb::vbYes)
        return;
    QStringList codigos;
    // The codes come from column 0 of each row in the run.
    for (int r = filas.Desde; r <= filas.Hasta; ++r)
        codigos.append(grid.TextMatrix(r, 0));
    QStringList rechazados;
    try {
        // One transaction: on an error no finish is deleted and the list is not refreshed.
        rechazados = Eliminar(modTesmora::ArchivoBaseDatos, codigos);
    } catch (const ErrorEjecucion &e) {
        ErrorInesperado(e);
        return;
    }
    // Each refused code gets its own message. For rows with codes 3, 20 and 21, codes 20 and 21
    // are deleted and one message names 3.
    for (const QString &codigo : rechazados)
        MsgBox(ReglasCatalogo::MensajeAccesoDenegado(codigo), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    // Lists again so deleted rows disappear.
    RefrescarLista();
}

void frmConsultarMateriales::ErrorInesperado(const ErrorEjecucion &error)
{
    MsgBox(QStringLiteral("Error inesperado: ") + error.Description(), vb::vbCritical | vb::vbOKOnly,
           modTesmora::TituloAplicacion);
}

// ---- Layout -----------------------------------------------------------------------------------

void frmConsultarMateriales::Disposicion()
{
    // Resize events can come before the last controls placed here exist, and then nothing is laid
    // out.
    if (!cmdNuevo_ || !picInfoComercial_)
        return;
    const int sw = PixelesATwips(width());
    const int sh = PixelesATwips(height());

    Ubicar(picLogo_, (sw - Ancho(picLogo_)) / 2, 120, Ancho(picLogo_), Alto(picLogo_));
    // 120-twip margins on each side: a 10200-twip window gives frames 9960 wide.
    const int anchoMarco = sw - 240;
    Ubicar(fraTipoConsulta_, 120, Arriba(picLogo_) + Alto(picLogo_) + 120, anchoMarco, AltoMarcoConsulta);

    // The query builder: the field on the first line, the relation and the
    // values on the second.
    const int izquierda = anchoMarco / 10;
    Ubicar(lblTipoConsulta_, izquierda, TopeFila1 + 60, AnchoEtiqueta, AltoEtiqueta);
    Ubicar(lblCriterio_, izquierda, TopeFila2 + 60, AnchoEtiqueta, AltoEtiqueta);
    const int izquierdaListas = izquierda + AnchoEtiqueta + 200;
    // q is a quarter of the width left after the labels and margins. With 9960, izquierda is 996,
    // the lists start at 2546, and q is (9960-2546-996-300)/4 = 1529.
    const int q = (anchoMarco - izquierdaListas - izquierda - 300) / 4;
    Ubicar(cboRelacion_, izquierdaListas, TopeFila2, 2 * q, AltoCaja);
    const int izquierdaValor = izquierdaListas + 2 * q + 100;
    Ubicar(txtValor_[1], izquierdaValor, TopeFila2, q, AltoCaja);
    // The search box starts where box 1 does and runs 2q+200 twips, across the area of "A" and the
    // second box.
    Ubicar(txtValor_[3], izquierdaValor, TopeFila2, 2 * q + 200, AltoCaja);
    const int izquierdaA = izquierdaValor + q + 100;
    Ubicar(lblA_, izquierdaA, TopeFila2 + 60, AnchoEtiquetaA, AltoEtiqueta);
    Ubicar(txtValor_[2], izquierdaA + AnchoEtiquetaA + 100, TopeFila2, q, AltoCaja);
    // The field list spans the relation list, the gap and box 1 (3q+100). The query button then
    // starts 100 twips further, at the same left as "A".
    const int anchoTipo = 2 * q + 100 + q;
    Ubicar(cboTipoConsulta_, izquierdaListas, TopeFila1, anchoTipo, AltoCaja);
    Ubicar(cmdConsultar_, izquierdaListas + anchoTipo + 100, TopeFila1 - 15, AnchoBoton, AltoBoton);

    // The results fill what the builder, the buttons and the company's
    // information leave.
    const int arribaResultados = Arriba(fraTipoConsulta_) + AltoMarcoConsulta + 100;
    // The results take the height left under the builder, above a row of buttons, its 200-twip
    // gaps and the company information.
    const int altoResultados = sh - arribaResultados - AltoBoton - 200 - AltoInfoComercial;
    Ubicar(fraResultados_, 120, arribaResultados, anchoMarco, altoResultados);
    const int anchoGrilla = anchoMarco - 240;
    // 360 leaves the 240-twip top offset inside the frame and a 120-twip bottom margin.
    int altoGrilla = altoResultados - 360;
    if (!cmdMostrarTodo_->isHidden()) {
        const int arribaBoton = altoResultados - AltoBoton - 200;
        Ubicar(cmdMostrarTodo_, (anchoMarco - AnchoMostrarTodo) / 2, arribaBoton, AnchoMostrarTodo, AltoBoton);
        // The grid ends a little above the button.
        altoGrilla = arribaBoton - 240 - 100;
    }
    Ubicar(MSFGResultados_, 120, 240, anchoGrilla, altoGrilla);
    // The description takes the width the other columns leave, with room for
    // the vertical scroll bar of a long list, so no horizontal one is needed.
    GridModel &grid = *MSFGResultados_->grid();
    // The scroll bar's width is taken from the style and turned into twips.
    const int barra = PixelesATwips(MSFGResultados_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    if (grid.Cols() >= 4)
        grid.setColWidth(1, ReglasCatalogo::AnchoDescripcion(anchoGrilla - barra, grid.ColWidth(0), grid.ColWidth(2),
                                                              grid.ColWidth(3)));

    // The buttons, evenly spaced.
    const int g = (sw - 3 * AnchoBoton) / 4;
    const int arribaBotones = arribaResultados + altoResultados + 100;
    Ubicar(cmdAceptar_, g, arribaBotones, AnchoBoton, AltoBoton);
    Ubicar(cmdNuevo_, 2 * g + AnchoBoton, arribaBotones, AnchoBoton, AltoBoton);
    Ubicar(cmdCancelar_, 3 * g + 2 * AnchoBoton, arribaBotones, AnchoBoton, AltoBoton);

    const int altoLinea = sh - AltoInfoComercial - 10;
    // The line and the information strip run 200 twips past the right edge, so no gap shows there.
    Ubicar(Line1_, 0, altoLinea - 15, sw + 200, 30);
    Ubicar(picInfoComercial_, 0, altoLinea + 10, sw + 200, AltoInfoComercial);
}
