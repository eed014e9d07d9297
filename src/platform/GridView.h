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
// The view has no editing and Tab leaves it, as Tab leaves any control.
#include <QPointer>
#include <QTableView>

#include "platform/GridModel.h"

class QKeyEvent;
class GridItemModel;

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

private:
    void Conectar();
    void ProgramarActualizacion();
    void SeleccionDeLaVista();
    bool SeleccionVista(int &fila, int &columna, int &filaSel, int &columnaSel) const;
    void AplicarSeleccion();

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
};
