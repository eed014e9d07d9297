#pragma once
// The grid on screen: a table view that shows a GridModel. Fixed rows and
// columns look like header cells (the table's own headers are hidden), the
// runs of equal cells of merged rows show as one cell, and the cells show
// their colours, weight and alignment, with sizes converted from twips.
// The current cell and the selection follow the model's Row, Col, RowSel
// and ColSel both ways. Changes of the model reach the screen when control
// returns to the event loop (or at once through refresh()), so a window
// that fills many cells is drawn once.
//
// Fixed rows stay at the top while the data scrolls up and down, and fixed
// columns stay at the left while it scrolls sideways: bands laid over the
// edges of the view show them, and clicks and mouse moves over the bands are
// reported like those over any cell. The bands never take the focus.
//
// The view has no editing and Tab leaves it, as Tab leaves any control.
#include <QPointer>
#include <QTableView>

#include "platform/GridModel.h"

class QKeyEvent;
class GridItemModel;
class BandaFija;

class GridView : public QTableView {
    Q_OBJECT
public:
    // A view with a grid model of its own.
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    // The grid shown.
    GridModel *grid() const { return grid_; }
    // Shows another grid; the view does not own it.
    void setGrid(GridModel *grid);

    // Row and column under the mouse, -1 when the mouse is over no cell.
    int MouseRow() const { return filaRaton_; }
    int MouseCol() const { return columnaRaton_; }

    // Brings the screen up to date with the model now.
    void refresh();

    // Scrolls a cell into sight, out from under the fixed rows and columns.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

signals:
    // A click or double click on a cell (fixed cells included).
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    // The mouse moved over a cell.
    void mouseMovedOver(int row, int col);
    // A key was pressed in the grid. The event arrives ignored: a receiver
    // that handles the key accepts it, and the grid then does nothing more
    // with it.
    void keyPressed(QKeyEvent *event);
    // The grid received the focus.
    void gotFocus();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void updateGeometries() override;

private:
    friend class BandaFija;

    void Conectar();
    void ProgramarActualizacion();
    void SeleccionDeLaVista();
    bool SeleccionVista(int &fila, int &columna, int &filaSel, int &columnaSel) const;
    void AplicarSeleccion();
    void AplicarTamanos(QTableView *vista);
    int FilasFijasVista() const;
    int ColumnasFijasVista() const;
    int AltoFijo() const;
    int AnchoFijo() const;
    void ColocarBandas();
    void SincronizarDesplazamiento();
    void RatonSobre(int fila, int columna);

    GridModel *propio_ = nullptr;
    QPointer<GridModel> grid_;
    GridItemModel *adaptador_ = nullptr;
    QMetaObject::Connection conexion_;
    bool pendiente_ = false;
    bool sincronizando_ = false;
    int filaRaton_ = -1;
    int columnaRaton_ = -1;
    int filaPulsada_ = -1;
    int columnaPulsada_ = -1;
    // Bands over the view: the fixed rows (scrolling sideways with the data),
    // the fixed columns (scrolling up and down with it) and their corner.
    BandaFija *bandaFilas_ = nullptr;
    BandaFija *bandaColumnas_ = nullptr;
    BandaFija *bandaEsquina_ = nullptr;
};
