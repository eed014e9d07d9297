#include "platform/GridView.h"

#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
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

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &GridView::SeleccionDeLaVista);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &GridView::SeleccionDeLaVista);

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
    if (!grid_)
        return;

    if (font() != grid_->Font())
        setFont(grid_->Font());
    if (wordWrap() != grid_->WordWrap())
        setWordWrap(grid_->WordWrap());

    const int filas = grid_->Rows();
    const int columnas = grid_->Cols();
    for (int c = 0; c < columnas; ++c)
        setColumnWidth(c, TwipsAPixeles(grid_->ColWidth(c)));
    const int altoPredeterminado = grid_->DefaultRowHeight();
    verticalHeader()->setDefaultSectionSize(TwipsAPixeles(altoPredeterminado));
    for (int r = 0; r < filas; ++r) {
        const int alto = grid_->RowHeight(r);
        if (alto != altoPredeterminado)
            setRowHeight(r, TwipsAPixeles(alto));
    }

    clearSpans();
    for (int r = 0; r < filas; ++r) {
        if (!grid_->MergeRow(r))
            continue;
        for (const GridModel::Tramo &tramo : grid_->MergedRuns(r))
            setSpan(r, tramo.first, 1, tramo.count);
    }

    AplicarSeleccion();
    viewport()->update();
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
    filaRaton_ = rowAt(punto.y());
    columnaRaton_ = columnAt(punto.x());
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
