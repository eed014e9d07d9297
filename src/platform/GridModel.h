#pragma once
// The grid of the program's windows, without a widget: the results grids,
// the report grids, the chart tables and the catalogue list hold their data
// here, and the page engine and the text export read it from here. A
// GridView shows one on screen.
//
// Rows and columns count from 0. Fixed rows and columns are the first ones
// (header cells). Sizes are in twips. Cell styles are set either on the
// current cell (Row, Col), as the grid's callers traditionally do, or on
// any cell given by row and column.
//
// An index outside the grid raises runtime error 9 ("Subíndice fuera del
// intervalo"); a value a property cannot take raises error 380 ("Valor de
// propiedad no válido").
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>
#include <vector>

class GridModel : public QObject {
    Q_OBJECT
public:
    // Alignment codes of a cell or a column.
    enum Alineacion : int {
        AlignLeftTop = 0,
        AlignLeftCenter = 1,
        AlignLeftBottom = 2,
        AlignCenterTop = 3,
        AlignCenterCenter = 4,
        AlignCenterBottom = 5,
        AlignRightTop = 6,
        AlignRightCenter = 7,
        AlignRightBottom = 8,
        AlignGeneral = 9, // texts left, numbers right, centred vertically
    };

    // Merging modes (MergeCells). Merging joins neighbouring cells of a row
    // marked with MergeRow whose texts are equal.
    enum Combinacion : int {
        MergeNever = 0,
        MergeFree = 1,
        MergeRestrictRows = 2,
        MergeRestrictColumns = 3,
        MergeFixedOnly = 4, // only fixed cells merge
    };

    // A run of neighbouring cells of one row shown as one cell.
    struct Tramo {
        int first; // first column
        int count; // number of columns, 2 or more
        bool operator==(const Tramo &) const = default;
    };

    static constexpr int ErrorValorNoValido = 380;
    // Width of a column that was never sized, in twips.
    static constexpr int AnchoPredeterminado = 960;

    explicit GridModel(QObject *parent = nullptr);

    // Size. A new grid has 2 rows, 2 columns and no fixed rows or columns.
    // Growing or shrinking keeps the cells that remain; new rows and columns
    // start empty, with no marks and default sizes.
    int Rows() const { return filas_; }
    void setRows(int rows);
    int Cols() const { return columnas_; }
    void setCols(int cols);
    int FixedRows() const { return filasFijas_; }
    void setFixedRows(int rows);
    int FixedCols() const { return columnasFijas_; }
    void setFixedCols(int cols);
    bool IsFixed(int row, int col) const { return row < filasFijas_ || col < columnasFijas_; }

    // Texts.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    // Text of the current cell.
    QString Text() const;
    void setText(const QString &text);
    // Empties every cell and removes the cells' colours, weight and
    // alignment; sizes, marks, data, the tag and the current cell stay.
    void Clear();

    // Header texts in one string: columns separated by "|", each optionally
    // led by "<" (left), "^" (centred) or ">" (right), which sets the
    // column's alignment. The texts go into row 0, each column is made as
    // wide as its text, and the grid grows to the columns named (it never
    // loses columns).
    QString FormatString() const { return formato_; }
    void setFormatString(const QString &format);

    // Marks and data.
    std::int32_t RowData(int row) const;
    void setRowData(int row, std::int32_t value);
    std::int32_t ColData(int col) const;
    void setColData(int col, std::int32_t value);
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    int MergeCells() const { return combinacion_; }
    void setMergeCells(int mode);
    QString Tag() const { return tag_; }
    void setTag(const QString &tag);

    // The runs of cells of a row that show as one: empty unless the row is
    // merged and the grid merges. Runs never join fixed and non-fixed cells.
    QVector<Tramo> MergedRuns(int row) const;

    // Current cell and selection. Setting Row or Col makes the selection
    // the current cell alone (RowSel = Row, ColSel = Col); RowSel and ColSel
    // then extend it. Row and Col are -1 only while the grid has no rows or
    // no columns.
    int Row() const { return fila_; }
    void setRow(int row);
    int Col() const { return columna_; }
    void setCol(int col);
    int RowSel() const { return filaSel_; }
    void setRowSel(int row);
    int ColSel() const { return columnaSel_; }
    void setColSel(int col);
    // All four at once (the user's selection on screen).
    void select(int row, int col, int rowSel, int colSel);

    // Styles of the current cell. An invalid colour stands for the grid's
    // default colour.
    QColor CellBackColor() const;
    void setCellBackColor(const QColor &color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor &color);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    int CellAlignment() const;
    void setCellAlignment(int alignment);

    // Styles of any cell.
    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor &color);
    QColor CellForeColor(int row, int col) const;
    void setCellForeColor(int row, int col, const QColor &color);
    bool CellFontBold(int row, int col) const;
    void setCellFontBold(int row, int col, bool bold);
    // The cell's own alignment, or its column's when the cell has none.
    int CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, int alignment);

    // Alignment of a column's cells that have none of their own
    // (AlignGeneral at first).
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);

    // Sizes in twips. -1 gives a row or column its default size back; any
    // other negative size is refused.
    int ColWidth(int col) const;
    void setColWidth(int col, int width);
    int RowHeight(int row) const;
    void setRowHeight(int row, int height);
    // Height of a row that was never sized: the font's line height plus a
    // small margin.
    int DefaultRowHeight() const;

    // Font of every cell (bold per cell) and line wrapping of long texts.
    QFont Font() const { return fuente_; }
    void setFont(const QFont &font);
    bool WordWrap() const { return ajusteLineas_; }
    void setWordWrap(bool wrap);

    // Width of a text in the grid's font, in twips.
    int TextWidth(const QString &text) const;

signals:
    // Anything of the grid changed.
    void changed();

private:
    struct Celda {
        QString texto;
        QColor fondo;
        QColor frente;
        bool negrita = false;
        int alineacion = -1; // -1: the column's
    };
    struct Fila {
        std::vector<Celda> celdas;
        std::int32_t datos = 0;
        bool combinada = false;
        int alto = -1;
    };
    struct Columna {
        std::int32_t datos = 0;
        int ancho = -1;
        int alineacion = AlignGeneral;
    };

    void ComprobarFila(int row) const;
    void ComprobarColumna(int col) const;
    void ComprobarCeldaActual() const;
    Celda &CeldaEn(int row, int col);
    const Celda &CeldaEn(int row, int col) const;
    static void ComprobarAlineacion(int alignment);
    void AjustarSeleccion();

    int filas_ = 0;
    int columnas_ = 0;
    int filasFijas_ = 0;
    int columnasFijas_ = 0;
    std::vector<Fila> datosFilas_;
    std::vector<Columna> datosColumnas_;
    int combinacion_ = MergeNever;
    QString tag_;
    QString formato_;
    int fila_ = -1;
    int columna_ = -1;
    int filaSel_ = -1;
    int columnaSel_ = -1;
    QFont fuente_;
    bool ajusteLineas_ = false;
    mutable int altoPredeterminado_ = -1;
};
