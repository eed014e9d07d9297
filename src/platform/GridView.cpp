#include "platform/GridView.h"

#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <algorithm>

namespace {
// Screen alignment of an alignment code; the general alignment puts numbers
// on the right and texts on the left.
Qt::Alignment AlineacionQt(int codigo, const QString &texto)
{
    switch (codigo) {
    case GridModel::AlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case GridModel::AlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case GridModel::AlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case GridModel::AlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case GridModel::AlignCenterCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case GridModel::AlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case GridModel::AlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case GridModel::AlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case GridModel::AlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default:
        return (rt::EsNumerico(texto) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}
}

namespace {

// Whether the program gave the cell colours of its own.
constexpr int kRolColorPropio = Qt::UserRole + 1;

// A grid shows no headers; its row heights and column widths are the
// program's alone, down to 0 (a hidden row or column).
void SinCabeceras(QTableView *tabla)
{
    tabla->horizontalHeader()->hide();
    tabla->verticalHeader()->hide();
    tabla->horizontalHeader()->setMinimumSectionSize(0);
    tabla->verticalHeader()->setMinimumSectionSize(0);
    tabla->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    tabla->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

// Paints the cells. A cell with colours the program gave it shows them even
// while selected or current (a title row holding the current cell stays in
// its colours, with no selection or focus tint over them); the selection
// and the focus show on the other cells.
class PintorCeldas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *opcion, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(opcion, index);
        if (index.data(kRolColorPropio).toBool())
            opcion->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    }
};

}  // namespace

// The table model the view reads: the cells of the grid with their looks.
// Its size changes only when the view refreshes, so what the table view
// knows stays consistent while the grid changes in between.
class GridItemModel : public QAbstractTableModel {
public:
    GridItemModel(GridView *vista) : QAbstractTableModel(vista), vista_(vista) {}

    void setGrid(GridModel *grid)
    {
        beginResetModel();
        grid_ = grid;
        TomarTamano();
        endResetModel();
    }

    // Follows the grid: a new size resets the table; otherwise every cell
    // is announced as changed. True when the table was reset.
    bool Actualizar()
    {
        const int filas = grid_ ? grid_->Rows() : 0;
        const int columnas = grid_ ? grid_->Cols() : 0;
        if (filas != filas_ || columnas != columnas_) {
            beginResetModel();
            TomarTamano();
            endResetModel();
            return true;
        }
        if (filas_ > 0 && columnas_ > 0)
            emit dataChanged(index(0, 0), index(filas_ - 1, columnas_ - 1));
        return false;
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : filas_; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columnas_; }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!Valida(index))
            return Qt::NoItemFlags;
        if (grid_->IsFixed(index.row(), index.column()))
            return Qt::ItemNeverHasChildren;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!Valida(index))
            return {};
        const int r = index.row();
        const int c = index.column();
        switch (role) {
        case Qt::DisplayRole: {
            QString texto = grid_->TextMatrix(r, c);
            texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            return texto;
        }
        case Qt::FontRole: {
            QFont fuente = grid_->Font();
            fuente.setBold(grid_->CellFontBold(r, c));
            return fuente;
        }
        case Qt::BackgroundRole: {
            const QColor color = grid_->CellBackColor(r, c);
            if (color.isValid())
                return QBrush(color);
            return vista_->palette().brush(grid_->IsFixed(r, c) ? QPalette::Button : QPalette::Base);
        }
        case Qt::ForegroundRole: {
            const QColor color = grid_->CellForeColor(r, c);
            if (color.isValid())
                return QBrush(color);
            return vista_->palette().brush(grid_->IsFixed(r, c) ? QPalette::ButtonText : QPalette::Text);
        }
        case kRolColorPropio:
            return grid_->CellBackColor(r, c).isValid() || grid_->CellForeColor(r, c).isValid();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(AlineacionQt(grid_->CellAlignment(r, c), grid_->TextMatrix(r, c)));
        default:
            return {};
        }
    }

private:
    void TomarTamano()
    {
        filas_ = grid_ ? grid_->Rows() : 0;
        columnas_ = grid_ ? grid_->Cols() : 0;
    }

    // A cell that the table knows and the grid still has.
    bool Valida(const QModelIndex &index) const
    {
        return grid_ && index.isValid() && index.row() < grid_->Rows() && index.column() < grid_->Cols();
    }

    GridView *vista_;
    QPointer<GridModel> grid_;
    int filas_ = 0;
    int columnas_ = 0;
};

// A band of fixed cells laid over an edge of the view. It shows the same
// table with the same sizes and merged cells, scrolled along with the view on
// the axis where it is not fixed. It takes no focus, selects nothing and
// scrolls nothing of its own: clicks, double clicks and mouse moves are
// reported through the view with the row and column of the fixed cell, and
// the mouse wheel goes to the view.
class BandaFija : public QTableView {
public:
    explicit BandaFija(GridView *vista) : QTableView(vista), vista_(vista)
    {
        SinCabeceras(this);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollMode(vista->horizontalScrollMode());
        setVerticalScrollMode(vista->verticalScrollMode());
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setSelectionMode(QAbstractItemView::NoSelection);
        setFocusPolicy(Qt::NoFocus);
        setAutoScroll(false);
        setTabKeyNavigation(false);
        setTextElideMode(Qt::ElideNone);
        setCornerButtonEnabled(false);
        setWordWrap(false);
        setMouseTracking(true);
        viewport()->setMouseTracking(true);
        setModel(vista->model());
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        Celda(event, filaPulsada_, columnaPulsada_);
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        int fila, columna;
        Celda(event, fila, columna);
        const bool mismaCelda = fila == filaPulsada_ && columna == columnaPulsada_;
        filaPulsada_ = columnaPulsada_ = -1;
        if (event->button() == Qt::LeftButton && mismaCelda && fila >= 0 && columna >= 0)
            emit vista_->cellClicked(fila, columna);
        event->accept();
    }

    // As over a fixed cell of the view itself, the second press of a double
    // click counts as a press too, so its release is reported as a click.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        Celda(event, filaPulsada_, columnaPulsada_);
        if (event->button() == Qt::LeftButton && filaPulsada_ >= 0 && columnaPulsada_ >= 0)
            emit vista_->cellDoubleClicked(filaPulsada_, columnaPulsada_);
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        int fila, columna;
        Celda(event, fila, columna);
        vista_->RatonSobre(fila, columna);
        event->accept();
    }

    void wheelEvent(QWheelEvent *event) override
    {
        QWidget *destino = vista_->viewport();
        const QPointF punto = destino->mapFromGlobal(viewport()->mapToGlobal(event->position()));
        QWheelEvent copia(punto, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                          event->modifiers(), event->phase(), event->inverted(), event->source(), event->pointingDevice());
        QCoreApplication::sendEvent(destino, &copia);
        event->setAccepted(copia.isAccepted());
    }

    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::Leave)
            vista_->filaRaton_ = vista_->columnaRaton_ = -1;
        return QTableView::viewportEvent(event);
    }

    // The band works out its scroll range anew (after a change of the
    // table): it takes the view's scrolling again.
    void updateGeometries() override
    {
        QTableView::updateGeometries();
        vista_->SincronizarDesplazamiento();
    }

private:
    void Celda(QMouseEvent *event, int &fila, int &columna) const
    {
        const QPoint punto = event->position().toPoint();
        fila = rowAt(punto.y());
        columna = columnAt(punto.x());
    }

    GridView *vista_;
    int filaPulsada_ = -1;
    int columnaPulsada_ = -1;
};

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    SinCabeceras(this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setWordWrap(false);

    adaptador_ = new GridItemModel(this);
    setModel(adaptador_);
    setItemDelegate(new PintorCeldas(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridView::SeleccionDeLaVista);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::SeleccionDeLaVista);

    // Created after the view's own setup, so they copy its scroll modes and
    // lie above its viewport; the corner lies above both bands.
    bandaFilas_ = new BandaFija(this);
    bandaColumnas_ = new BandaFija(this);
    bandaEsquina_ = new BandaFija(this);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridView::SincronizarDesplazamiento);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &GridView::SincronizarDesplazamiento);

    propio_ = new GridModel(this);
    setGrid(propio_);
}

GridView::~GridView() = default;

void GridView::setGrid(GridModel *grid)
{
    disconnect(conexion_);
    grid_ = grid;
    if (grid_)
        conexion_ = connect(grid_, &GridModel::changed, this, &GridView::ProgramarActualizacion);
    {
        QScopedValueRollback guarda(sincronizando_, true);
        adaptador_->setGrid(grid_);
    }
    refresh();
}

void GridView::ProgramarActualizacion()
{
    if (pendiente_)
        return;
    pendiente_ = true;
    QTimer::singleShot(0, this, &GridView::refresh);
}

void GridView::refresh()
{
    pendiente_ = false;
    QScopedValueRollback guarda(sincronizando_, true);
    adaptador_->Actualizar();
    if (!grid_) {
        ColocarBandas();
        return;
    }

    AplicarTamanos(this);
    const bool filasFijas = FilasFijasVista() > 0;
    const bool columnasFijas = ColumnasFijasVista() > 0;
    if (filasFijas)
        AplicarTamanos(bandaFilas_);
    if (columnasFijas)
        AplicarTamanos(bandaColumnas_);
    if (filasFijas && columnasFijas)
        AplicarTamanos(bandaEsquina_);

    AplicarSeleccion();
    ColocarBandas();
    viewport()->update();
}

// Font, line wrapping, sizes and merged cells of the grid on a table: the
// view's own or one of its bands.
void GridView::AplicarTamanos(QTableView *vista)
{
    if (vista->font() != grid_->Font())
        vista->setFont(grid_->Font());
    if (vista->wordWrap() != grid_->WordWrap())
        vista->setWordWrap(grid_->WordWrap());

    const int filas = grid_->Rows();
    const int columnas = grid_->Cols();
    for (int c = 0; c < columnas; ++c)
        vista->setColumnWidth(c, TwipsAPixeles(grid_->ColWidth(c)));
    const int altoPredeterminado = grid_->DefaultRowHeight();
    vista->verticalHeader()->setDefaultSectionSize(TwipsAPixeles(altoPredeterminado));
    for (int r = 0; r < filas; ++r) {
        const int alto = grid_->RowHeight(r);
        if (alto != altoPredeterminado)
            vista->setRowHeight(r, TwipsAPixeles(alto));
    }

    vista->clearSpans();
    for (int r = 0; r < filas; ++r) {
        if (!grid_->MergeRow(r))
            continue;
        for (const GridModel::Tramo &tramo : grid_->MergedRuns(r))
            vista->setSpan(r, tramo.first, 1, tramo.count);
    }
    if (vista != this)
        vista->viewport()->update();
}

// Fixed rows and columns as far as the table on screen knows them.
int GridView::FilasFijasVista() const
{
    if (!grid_ || adaptador_->columnCount() == 0)
        return 0;
    return std::min(grid_->FixedRows(), adaptador_->rowCount());
}

int GridView::ColumnasFijasVista() const
{
    if (!grid_ || adaptador_->rowCount() == 0)
        return 0;
    return std::min(grid_->FixedCols(), adaptador_->columnCount());
}

// Height of the fixed rows and width of the fixed columns, in pixels.
int GridView::AltoFijo() const
{
    int alto = 0;
    for (int r = 0, n = FilasFijasVista(); r < n; ++r)
        alto += rowHeight(r);
    return alto;
}

int GridView::AnchoFijo() const
{
    int ancho = 0;
    for (int c = 0, n = ColumnasFijasVista(); c < n; ++c)
        ancho += columnWidth(c);
    return ancho;
}

// Lays the bands over the top and left edges of the viewport. The band of
// rows is as wide as the viewport and the band of columns as high, so they
// scroll through the same range as the view.
void GridView::ColocarBandas()
{
    if (!bandaEsquina_) // the bands are still being made
        return;
    const bool filasFijas = FilasFijasVista() > 0;
    const bool columnasFijas = ColumnasFijasVista() > 0;
    const QRect area = viewport()->geometry();
    const int alto = std::min(AltoFijo(), area.height());
    const int ancho = std::min(AnchoFijo(), area.width());
    if (filasFijas)
        bandaFilas_->setGeometry(area.x(), area.y(), area.width(), alto);
    if (columnasFijas)
        bandaColumnas_->setGeometry(area.x(), area.y(), ancho, area.height());
    if (filasFijas && columnasFijas)
        bandaEsquina_->setGeometry(area.x(), area.y(), ancho, alto);
    bandaFilas_->setVisible(filasFijas);
    bandaColumnas_->setVisible(columnasFijas);
    bandaEsquina_->setVisible(filasFijas && columnasFijas);
    SincronizarDesplazamiento();
}

// The band of rows scrolls sideways with the view, the band of columns up
// and down; each keeps its fixed cells at its start on the other axis.
void GridView::SincronizarDesplazamiento()
{
    if (!bandaEsquina_) // the bands are still being made
        return;
    bandaFilas_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    bandaFilas_->verticalScrollBar()->setValue(0);
    bandaColumnas_->horizontalScrollBar()->setValue(0);
    bandaColumnas_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    bandaEsquina_->horizontalScrollBar()->setValue(0);
    bandaEsquina_->verticalScrollBar()->setValue(0);
}

void GridView::updateGeometries()
{
    QTableView::updateGeometries();
    ColocarBandas();
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // A cell that is not fixed must not stay hidden under the bands: the
    // view scrolls back until the cell starts below and right of them.
    // Scrolls one bar back until the cell's edge (read by `borde`) is past `limite`.
    auto retroceder = [&](QScrollBar *barra, ScrollMode modo, int limite, auto borde) {
        if (modo == ScrollPerPixel) {
            const int falta = limite - borde(visualRect(index));
            if (falta > 0)
                barra->setValue(barra->value() - falta);
        } else {
            while (barra->value() > barra->minimum() && borde(visualRect(index)) < limite)
                barra->setValue(barra->value() - 1);
        }
    };
    const int filasFijas = FilasFijasVista();
    if (filasFijas > 0 && index.row() >= filasFijas)
        retroceder(verticalScrollBar(), verticalScrollMode(), AltoFijo(), [](const QRect &r) { return r.top(); });
    const int columnasFijas = ColumnasFijasVista();
    if (columnasFijas > 0 && index.column() >= columnasFijas)
        retroceder(horizontalScrollBar(), horizontalScrollMode(), AnchoFijo(), [](const QRect &r) { return r.left(); });
}

// The selection on screen as the grid names it: Row and Col are the corner
// where the selection started, RowSel and ColSel the corner the user moved
// to (the table's current cell). False when the screen shows no current cell.
bool GridView::SeleccionVista(int &fila, int &columna, int &filaSel, int &columnaSel) const
{
    const QModelIndex actual = selectionModel()->currentIndex();
    if (!actual.isValid())
        return false;
    filaSel = actual.row();
    columnaSel = actual.column();
    fila = filaSel;
    columna = columnaSel;
    const QItemSelection seleccion = selectionModel()->selection();
    if (seleccion.isEmpty())
        return true;
    int arriba = seleccion.first().top();
    int abajo = seleccion.first().bottom();
    int izquierda = seleccion.first().left();
    int derecha = seleccion.first().right();
    for (const QItemSelectionRange &rango : seleccion) {
        arriba = std::min(arriba, rango.top());
        abajo = std::max(abajo, rango.bottom());
        izquierda = std::min(izquierda, rango.left());
        derecha = std::max(derecha, rango.right());
    }
    if (filaSel < arriba || filaSel > abajo || columnaSel < izquierda || columnaSel > derecha)
        return true;
    fila = filaSel == arriba ? abajo : arriba;
    columna = columnaSel == izquierda ? derecha : izquierda;
    return true;
}

void GridView::SeleccionDeLaVista()
{
    if (sincronizando_ || !grid_)
        return;
    int fila, columna, filaSel, columnaSel;
    if (!SeleccionVista(fila, columna, filaSel, columnaSel))
        return;
    const int filas = grid_->Rows();
    const int columnas = grid_->Cols();
    if (std::max(fila, filaSel) >= filas || std::max(columna, columnaSel) >= columnas)
        return; // the grid shrank and the screen has not caught up yet
    if (fila == grid_->Row() && columna == grid_->Col() && filaSel == grid_->RowSel() && columnaSel == grid_->ColSel())
        return;
    try {
        grid_->select(fila, columna, filaSel, columnaSel);
    } catch (const ErrorEjecucion &) {
    }
}

// Shows the grid's current cell and selection, unless the screen already
// shows them.
void GridView::AplicarSeleccion()
{
    const int fila = grid_->Row();
    const int columna = grid_->Col();
    const int filaSel = grid_->RowSel();
    const int columnaSel = grid_->ColSel();
    int f, c, fs, cs;
    if (SeleccionVista(f, c, fs, cs) && f == fila && c == columna && fs == filaSel && cs == columnaSel)
        return;
    if (fila < 0 || columna < 0) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex actual = adaptador_->index(filaSel, columnaSel);
    selectionModel()->setCurrentIndex(actual, QItemSelectionModel::NoUpdate);
    const QItemSelection seleccion(adaptador_->index(std::min(fila, filaSel), std::min(columna, columnaSel)),
                                   adaptador_->index(std::max(fila, filaSel), std::max(columna, columnaSel)));
    selectionModel()->select(seleccion, QItemSelectionModel::ClearAndSelect);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QPoint punto = event->position().toPoint();
    filaPulsada_ = rowAt(punto.y());
    columnaPulsada_ = columnAt(punto.x());
    QTableView::mousePressEvent(event);
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    const QPoint punto = event->position().toPoint();
    const int fila = rowAt(punto.y());
    const int columna = columnAt(punto.x());
    const bool mismaCelda = fila == filaPulsada_ && columna == columnaPulsada_;
    filaPulsada_ = columnaPulsada_ = -1;
    if (event->button() == Qt::LeftButton && mismaCelda && fila >= 0 && columna >= 0)
        emit cellClicked(fila, columna);
}

void GridView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    const QPoint punto = event->position().toPoint();
    const int fila = rowAt(punto.y());
    const int columna = columnAt(punto.x());
    if (event->button() == Qt::LeftButton && fila >= 0 && columna >= 0)
        emit cellDoubleClicked(fila, columna);
}

void GridView::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    const QPoint punto = event->position().toPoint();
    RatonSobre(rowAt(punto.y()), columnAt(punto.x()));
}

// The mouse is over a cell (of the view or of a band), or over none when
// the row or column is -1.
void GridView::RatonSobre(int fila, int columna)
{
    filaRaton_ = fila;
    columnaRaton_ = columna;
    if (filaRaton_ < 0 || columnaRaton_ < 0) {
        filaRaton_ = columnaRaton_ = -1;
        return;
    }
    emit mouseMovedOver(filaRaton_, columnaRaton_);
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave)
        filaRaton_ = columnaRaton_ = -1;
    return QTableView::viewportEvent(event);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
    emit keyPressed(event);
    if (event->isAccepted())
        return;
    QTableView::keyPressEvent(event);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    emit gotFocus();
}
