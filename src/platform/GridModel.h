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
//
// Report grids. Every report (technical report, data and economic reports,
// chart tables) is a grid of this kind, and the page layout, the printing
// and the text export read it by these rules alone:
// - Title row: MergeRow true and RowData 0, the same text in every cell (so
//   the cells merge under MergeFree). On paper it is one centred title,
//   split into lines at its line breaks (CR LF).
// - Tag-field row: RowData k > 0. Its cells in the columns whose ColData is
//   positive (builders mark column 1 only) are tag-field cells: they print
//   and export field k of the grid's tag fields, never the cell's own text,
//   which is only what the screen shows. A positive RowData in a grid whose
//   columns carry no positive ColData (the results grids) marks nothing.
// - Bold row: RowData < 0. Plain on screen, the whole row bold on paper.
// - Column-head row: RowData 0, "EXACTO" and "RECOMENDADO" in columns 2
//   and 3; those cells (any letter case, column 2 or further) are heads.
// - Plain row: anything else.
// The tag fields are kept as a list: field 0 is ".", then the free texts of
// the report (company, client, job, finishes, product name), then an empty
// last field. Tag() is the same list as the traditional text, each field
// followed by ";" (setTag splits such a text at ";"); a ";" typed inside a
// header text therefore never shifts the fields set with setTagFields.
#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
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
    // The tag fields joined by ";" (see above), and the same set from a text
    // split at ";".
    QString Tag() const { return camposTag_.join(QLatin1Char(';')); }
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

    // ---- Report grids (see the head of this file) ----------------------
    enum class TipoFila { Titulo, Campo, Negrita, Encabezado, Simple };

    // The tag fields; field k is TagField(k), error 9 when there is none.
    QStringList TagFields() const { return camposTag_; }
    void setTagFields(const QStringList &fields);
    QString TagField(int k) const;

    // Kind of a row by its marks and texts.
    TipoFila TipoDeFila(int row) const;
    // RowData(row) × ColData(col) > 0: the cell prints a tag field.
    bool EsCeldaCampo(int row, int col) const;
    // A column head: "EXACTO" or "RECOMENDADO" (any case) in column 2 or
    // further of a row that is not a title row.
    bool EsCeldaEncabezado(int row, int col) const;
    // What a report prints and exports for a cell: the tag field of a
    // tag-field cell, else the cell's text.
    QString TextoInforme(int row, int col) const;

    // Builders' steps. A title row: the text in every cell, merged, RowData
    // 0. A tag-field row with field k (k ≥ 1): RowData k and ColData(1) k.
    // A bold row: RowData −(row), the row's own index negated (−1 for row 0,
    // which has no negative of its own).
    void EscribirFilaTitulo(int row, const QString &text);
    void MarcarFilaCampo(int row, std::int32_t k);
    void MarcarFilaNegrita(int row);

    // The screen format of a shown report, with the colour table `colores`
    // (indices 1 to 6: button face, tooltip background, window background,
    // blue, light grey, light blue): title rows twice as high, bold, blue on
    // grey and centred; column 0 bold on button face, left; column 1 on
    // button face, centred; column heads bold, blue on grey; other cells of
    // columns 2 and further on tooltip background, centred. Marks and tag
    // fields play no part. Applied once per grid: a second call changes
    // nothing, so title rows are never doubled twice.
    void AplicarFormato(const std::array<QColor, 7> &colores);
    bool Formateado() const { return formateado_; }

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
    QStringList camposTag_{QString()};
    QString formato_;
    int fila_ = -1;
    int columna_ = -1;
    int filaSel_ = -1;
    int columnaSel_ = -1;
    QFont fuente_;
    bool ajusteLineas_ = false;
    mutable int altoPredeterminado_ = -1;
    bool formateado_ = false;
};
