/*
 * Keeps a grid's cells and marks in two vectors: datosFilas_ holds each row's cells, data, merge
 * flag and height, and datosColumnas_ holds each column's data, width and alignment. Every index
 * goes through ComprobarFila or ComprobarColumna, which throw error 9 before a vector is touched,
 * and every refused value throws 380. Every change emits changed(). Size changes resize both
 * vectors and then clamp the current cell and selection. The report helpers classify rows from the
 * data marks, merge flags and texts, and choose what prints.
 */
#include "platform/GridModel.h"

#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {
[[noreturn]] void FueraDeIntervalo()
{
    throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
}

[[noreturn]] void ValorNoValido()
{
    throw ErrorEjecucion(GridModel::ErrorValorNoValido, QStringLiteral("Valor de propiedad no válido"));
}

// Room around a header text when a column is sized to it, in pixels.
constexpr int MargenTextoPixeles = 8;
// Room above and below a line of text in a row of default height, in pixels.
constexpr int MargenFilaPixeles = 3;
}

// Both calls pass their checks because the fixed counts start at 0. After setCols(2) the row count
// is 0, so Row stays -1 and Col clamps from -1 to 0. setRows(2) then clamps Row to 0, which leaves
// (0,0) current.
GridModel::GridModel(QObject *parent) : QObject(parent)
{
    setCols(2);
    setRows(2);
}

// ---- size ------------------------------------------------------------------

void GridModel::setRows(int rows)
{
    // A grid may not shrink below its fixed rows, and the fixed count never exceeds the row count.
    if (rows < 0 || rows < filasFijas_)
        ValorNoValido();
    filas_ = rows;
    // New rows get one empty cell per column; existing rows keep theirs, and shrinking drops rows
    // from the end.
    Fila nueva;
    nueva.celdas.resize(columnas_);
    datosFilas_.resize(rows, nueva);
    AjustarSeleccion();
    emit changed();
}

void GridModel::setCols(int cols)
{
    if (cols < 0 || cols < columnasFijas_)
        ValorNoValido();
    columnas_ = cols;
    for (Fila &fila : datosFilas_)
        fila.celdas.resize(cols);
    datosColumnas_.resize(cols);
    AjustarSeleccion();
    emit changed();
}

void GridModel::setFixedRows(int rows)
{
    // The count may equal the row count, which makes every row fixed.
    if (rows < 0 || rows > filas_)
        ValorNoValido();
    filasFijas_ = rows;
    emit changed();
}

void GridModel::setFixedCols(int cols)
{
    if (cols < 0 || cols > columnas_)
        ValorNoValido();
    columnasFijas_ = cols;
    emit changed();
}

// Keeps the current cell and the selection inside the grid after a change of
// size: a grid that gains its first cells gets the first one as current.
void GridModel::AjustarSeleccion()
{
    // Example: shrinking from 8 rows to 3 moves Row 7 to 2; growing from 0 rows to 3 moves Row
    // from -1 to 0; a count of 0 gives -1.
    auto ajustar = [](int &valor, int cuenta) {
        if (cuenta == 0)
            valor = -1;
        else
            valor = std::clamp(valor, 0, cuenta - 1);
    };
    ajustar(fila_, filas_);
    ajustar(filaSel_, filas_);
    ajustar(columna_, columnas_);
    ajustar(columnaSel_, columnas_);
}

// ---- checks ----------------------------------------------------------------

void GridModel::ComprobarFila(int row) const
{
    if (row < 0 || row >= filas_)
        FueraDeIntervalo();
}

void GridModel::ComprobarColumna(int col) const
{
    if (col < 0 || col >= columnas_)
        FueraDeIntervalo();
}

void GridModel::ComprobarCeldaActual() const
{
    ComprobarFila(fila_);
    ComprobarColumna(columna_);
}

void GridModel::ComprobarAlineacion(int alignment)
{
    // Accepts the ten codes 0 to 9 only.
    if (alignment < AlignLeftTop || alignment > AlignGeneral)
        ValorNoValido();
}

// Both overloads check the indices first, so an out-of-range cell throws error 9.
GridModel::Celda &GridModel::CeldaEn(int row, int col)
{
    ComprobarFila(row);
    ComprobarColumna(col);
    return datosFilas_[static_cast<size_t>(row)].celdas[static_cast<size_t>(col)];
}

const GridModel::Celda &GridModel::CeldaEn(int row, int col) const
{
    ComprobarFila(row);
    ComprobarColumna(col);
    return datosFilas_[static_cast<size_t>(row)].celdas[static_cast<size_t>(col)];
}

// ---- texts -----------------------------------------------------------------

QString GridModel::TextMatrix(int row, int col) const
{
    return CeldaEn(row, col).texto;
}

void GridModel::setTextMatrix(int row, int col, const QString &text)
{
    CeldaEn(row, col).texto = text;
    emit changed();
}

QString GridModel::Text() const
{
    // With no rows or columns the current cell is -1, so this throws error 9.
    return TextMatrix(fila_, columna_);
}

void GridModel::setText(const QString &text)
{
    setTextMatrix(fila_, columna_, text);
}

void GridModel::Clear()
{
    for (Fila &fila : datosFilas_)
        std::fill(fila.celdas.begin(), fila.celdas.end(), Celda());
    emit changed();
}

void GridModel::setFormatString(const QString &format)
{
    // Empty parts are kept: "<A||>B" names 3 columns, with the middle one empty.
    const QStringList columnas = format.split(QLatin1Char('|'));
    const int cuenta = static_cast<int>(columnas.size());
    if (cuenta > columnas_)
        setCols(cuenta);
    // Makes sure row 0 exists to take the header texts.
    if (filas_ == 0)
        setRows(1);
    for (int c = 0; c < cuenta; ++c) {
        QString texto = columnas.at(c);
        if (!texto.isEmpty()) {
            const QChar primero = texto.at(0);
            int alineacion = -1;
            if (primero == QLatin1Char('<'))
                alineacion = AlignLeftCenter;
            else if (primero == QLatin1Char('^'))
                alineacion = AlignCenterCenter;
            else if (primero == QLatin1Char('>'))
                alineacion = AlignRightCenter;
            // Only a leading "<", "^" or ">" is removed. Any other text is kept whole and leaves
            // the column's alignment as it was. Example: "^Valor" stores "Valor" and centre-centre
            // (4).
            if (alineacion >= 0) {
                texto.remove(0, 1);
                datosColumnas_[static_cast<size_t>(c)].alineacion = alineacion;
            }
        }
        datosFilas_[0].celdas[static_cast<size_t>(c)].texto = texto;
        // The column fits its text plus an 8-pixel margin, so an empty header leaves only the
        // margin.
        datosColumnas_[static_cast<size_t>(c)].ancho = TextWidth(texto) + PixelesATwips(MargenTextoPixeles);
    }
    formato_ = format;
    emit changed();
}

// ---- marks and data --------------------------------------------------------

std::int32_t GridModel::RowData(int row) const
{
    ComprobarFila(row);
    return datosFilas_[static_cast<size_t>(row)].datos;
}

void GridModel::setRowData(int row, std::int32_t value)
{
    ComprobarFila(row);
    datosFilas_[static_cast<size_t>(row)].datos = value;
    emit changed();
}

std::int32_t GridModel::ColData(int col) const
{
    ComprobarColumna(col);
    return datosColumnas_[static_cast<size_t>(col)].datos;
}

void GridModel::setColData(int col, std::int32_t value)
{
    ComprobarColumna(col);
    datosColumnas_[static_cast<size_t>(col)].datos = value;
    emit changed();
}

bool GridModel::MergeRow(int row) const
{
    ComprobarFila(row);
    return datosFilas_[static_cast<size_t>(row)].combinada;
}

void GridModel::setMergeRow(int row, bool merge)
{
    ComprobarFila(row);
    datosFilas_[static_cast<size_t>(row)].combinada = merge;
    emit changed();
}

void GridModel::setMergeCells(int mode)
{
    if (mode < MergeNever || mode > MergeFixedOnly)
        ValorNoValido();
    combinacion_ = mode;
    emit changed();
}

void GridModel::setTag(const QString &tag)
{
    // Splitting never gives an empty list: "a;b;" gives "a", "b", "", and Tag() joins them back to
    // "a;b;".
    camposTag_ = tag.split(QLatin1Char(';'));
    emit changed();
}

QVector<GridModel::Tramo> GridModel::MergedRuns(int row) const
{
    ComprobarFila(row);
    QVector<Tramo> tramos;
    // Empty when the grid never merges or the row is not flagged; every other mode is treated
    // alike here, except MergeFixedOnly.
    if (combinacion_ == MergeNever || !datosFilas_[static_cast<size_t>(row)].combinada)
        return tramos;
    const auto &celdas = datosFilas_[static_cast<size_t>(row)].celdas;
    // Whether a cell may merge at all, and which side of the fixed columns
    // it lies on (cells of different sides never merge).
    auto puede = [&](int c) { return combinacion_ != MergeFixedOnly || IsFixed(row, c); };
    auto lado = [&](int c) { return c < columnasFijas_; };
    int c = 0;
    // Greedy scan. Example: texts A A B B B C with no fixed columns give runs {0,2} and {2,3}; C
    // alone is no run. Under MergeFixedOnly a non-fixed cell neither starts a run nor extends one.
    while (c < columnas_) {
        int fin = c + 1;
        if (puede(c)) {
            while (fin < columnas_ && puede(fin) && lado(fin) == lado(c)
                   && celdas[static_cast<size_t>(fin)].texto == celdas[static_cast<size_t>(c)].texto)
                ++fin;
        }
        if (fin - c > 1)
            tramos.append({c, fin - c});
        c = fin;
    }
    return tramos;
}

// ---- current cell and selection -------------------------------------------

void GridModel::setRow(int row)
{
    ComprobarFila(row);
    // Moving the current row also collapses the selection onto the current cell.
    fila_ = filaSel_ = row;
    columnaSel_ = columna_;
    emit changed();
}

void GridModel::setCol(int col)
{
    ComprobarColumna(col);
    columna_ = columnaSel_ = col;
    filaSel_ = fila_;
    emit changed();
}

void GridModel::setRowSel(int row)
{
    ComprobarFila(row);
    filaSel_ = row;
    emit changed();
}

void GridModel::setColSel(int col)
{
    ComprobarColumna(col);
    columnaSel_ = col;
    emit changed();
}

// All four indices are checked before any is stored, so a bad one changes nothing.
void GridModel::select(int row, int col, int rowSel, int colSel)
{
    ComprobarFila(row);
    ComprobarFila(rowSel);
    ComprobarColumna(col);
    ComprobarColumna(colSel);
    fila_ = row;
    columna_ = col;
    filaSel_ = rowSel;
    columnaSel_ = colSel;
    emit changed();
}

// ---- cell styles -----------------------------------------------------------

QColor GridModel::CellBackColor() const
{
    ComprobarCeldaActual();
    return CellBackColor(fila_, columna_);
}

void GridModel::setCellBackColor(const QColor &color)
{
    ComprobarCeldaActual();
    setCellBackColor(fila_, columna_, color);
}

QColor GridModel::CellForeColor() const
{
    ComprobarCeldaActual();
    return CellForeColor(fila_, columna_);
}

void GridModel::setCellForeColor(const QColor &color)
{
    ComprobarCeldaActual();
    setCellForeColor(fila_, columna_, color);
}

bool GridModel::CellFontBold() const
{
    ComprobarCeldaActual();
    return CellFontBold(fila_, columna_);
}

void GridModel::setCellFontBold(bool bold)
{
    ComprobarCeldaActual();
    setCellFontBold(fila_, columna_, bold);
}

int GridModel::CellAlignment() const
{
    ComprobarCeldaActual();
    return CellAlignment(fila_, columna_);
}

void GridModel::setCellAlignment(int alignment)
{
    ComprobarCeldaActual();
    setCellAlignment(fila_, columna_, alignment);
}

QColor GridModel::CellBackColor(int row, int col) const
{
    return CeldaEn(row, col).fondo;
}

void GridModel::setCellBackColor(int row, int col, const QColor &color)
{
    CeldaEn(row, col).fondo = color;
    emit changed();
}

QColor GridModel::CellForeColor(int row, int col) const
{
    return CeldaEn(row, col).frente;
}

void GridModel::setCellForeColor(int row, int col, const QColor &color)
{
    CeldaEn(row, col).frente = color;
    emit changed();
}

bool GridModel::CellFontBold(int row, int col) const
{
    return CeldaEn(row, col).negrita;
}

void GridModel::setCellFontBold(int row, int col, bool bold)
{
    CeldaEn(row, col).negrita = bold;
    emit changed();
}

int GridModel::CellAlignment(int row, int col) const
{
    const Celda &celda = CeldaEn(row, col);
    // An alignment of -1 on the cell falls back to the column's, which is AlignGeneral until set.
    return celda.alineacion >= 0 ? celda.alineacion : datosColumnas_[static_cast<size_t>(col)].alineacion;
}

void GridModel::setCellAlignment(int row, int col, int alignment)
{
    ComprobarAlineacion(alignment);
    CeldaEn(row, col).alineacion = alignment;
    emit changed();
}

int GridModel::ColAlignment(int col) const
{
    ComprobarColumna(col);
    return datosColumnas_[static_cast<size_t>(col)].alineacion;
}

void GridModel::setColAlignment(int col, int alignment)
{
    ComprobarColumna(col);
    ComprobarAlineacion(alignment);
    datosColumnas_[static_cast<size_t>(col)].alineacion = alignment;
    emit changed();
}

// ---- sizes -----------------------------------------------------------------

int GridModel::ColWidth(int col) const
{
    ComprobarColumna(col);
    const int ancho = datosColumnas_[static_cast<size_t>(col)].ancho;
    // A width of -1 reads as 960 twips.
    return ancho >= 0 ? ancho : AnchoPredeterminado;
}

void GridModel::setColWidth(int col, int width)
{
    ComprobarColumna(col);
    // -1 is allowed because it means "default"; anything below it is refused with error 380.
    if (width < -1)
        ValorNoValido();
    datosColumnas_[static_cast<size_t>(col)].ancho = width;
    emit changed();
}

int GridModel::RowHeight(int row) const
{
    ComprobarFila(row);
    const int alto = datosFilas_[static_cast<size_t>(row)].alto;
    return alto >= 0 ? alto : DefaultRowHeight();
}

void GridModel::setRowHeight(int row, int height)
{
    ComprobarFila(row);
    if (height < -1)
        ValorNoValido();
    datosFilas_[static_cast<size_t>(row)].alto = height;
    emit changed();
}

int GridModel::DefaultRowHeight() const
{
    // Cached in a mutable field. setFont resets it to -1, so the next read measures the new font.
    if (altoPredeterminado_ < 0)
        altoPredeterminado_ = PixelesATwips(QFontMetrics(fuente_).height() + MargenFilaPixeles);
    return altoPredeterminado_;
}

void GridModel::setFont(const QFont &font)
{
    fuente_ = font;
    altoPredeterminado_ = -1;
    emit changed();
}

void GridModel::setWordWrap(bool wrap)
{
    ajusteLineas_ = wrap;
    emit changed();
}

int GridModel::TextWidth(const QString &text) const
{
    return PixelesATwips(QFontMetrics(fuente_).horizontalAdvance(text));
}

// ---- report grids ------------------------------------------------------------

void GridModel::setTagFields(const QStringList &fields)
{
    // An empty list is replaced by one empty field, so field 0 always exists.
    camposTag_ = fields.isEmpty() ? QStringList{QString()} : fields;
    emit changed();
}

QString GridModel::TagField(int k) const
{
    // k comes from RowData in TextoInforme, so a row marked past the last field throws error 9
    // there.
    if (k < 0 || k >= camposTag_.size())
        FueraDeIntervalo();
    return camposTag_.at(k);
}

bool GridModel::EsCeldaCampo(int row, int col) const
{
    // Computed in 64 bits, so multiplying two 32-bit marks cannot overflow. The product is
    // positive when both marks are nonzero with the same sign.
    return static_cast<std::int64_t>(RowData(row)) * ColData(col) > 0;
}

bool GridModel::EsCeldaEncabezado(int row, int col) const
{
    // Columns 0 and 1 and title rows are never heads, whatever their text.
    if (col < 2 || MergeRow(row))
        return false;
    const QString &t = CeldaEn(row, col).texto;
    return t.compare(QStringLiteral("EXACTO"), Qt::CaseInsensitive) == 0
           || t.compare(QStringLiteral("RECOMENDADO"), Qt::CaseInsensitive) == 0;
}

GridModel::TipoFila GridModel::TipoDeFila(int row) const
{
    // Checked in this order: merged beats any data, and a negative mark beats texts. A positive
    // mark counts only if some column makes a field cell; otherwise the row goes on to the head
    // scan. Example: RowData 3 with every ColData 0 ends as Encabezado or Simple.
    if (MergeRow(row))
        return TipoFila::Titulo;
    const std::int32_t datos = RowData(row);
    if (datos < 0)
        return TipoFila::Negrita;
    if (datos > 0)
        for (int c = 0; c < columnas_; ++c)
            if (EsCeldaCampo(row, c))
                return TipoFila::Campo;
    for (int c = 2; c < columnas_; ++c)
        if (EsCeldaEncabezado(row, c))
            return TipoFila::Encabezado;
    return TipoFila::Simple;
}

QString GridModel::TextoInforme(int row, int col) const
{
    // A field cell prints TagField(RowData(row)) in place of its text.
    if (EsCeldaCampo(row, col))
        return TagField(RowData(row));
    return TextMatrix(row, col);
}

// The same text in every column lets the whole row form one run when merging.
void GridModel::EscribirFilaTitulo(int row, const QString &text)
{
    ComprobarFila(row);
    for (int c = 0; c < columnas_; ++c)
        datosFilas_[static_cast<size_t>(row)].celdas[static_cast<size_t>(c)].texto = text;
    datosFilas_[static_cast<size_t>(row)].combinada = true;
    datosFilas_[static_cast<size_t>(row)].datos = 0;
    emit changed();
}

void GridModel::MarcarFilaCampo(int row, std::int32_t k)
{
    // Refuses 0 and negatives, because RowData 0 marks title and head rows and negatives mark bold
    // rows.
    if (k < 1)
        ValorNoValido();
    setRowData(row, k);
    // Only column 1 is marked, and that mark is shared by every row of the grid.
    setColData(1, k);
}

void GridModel::MarcarFilaNegrita(int row)
{
    // Row 0 has no negative of its own, so it takes -1. Row 4 takes -4, and TipoDeFila reads
    // either as bold.
    setRowData(row, row > 0 ? -row : -1);
}

void GridModel::AplicarFormato(const std::array<QColor, 7> &colores)
{
    // formateado_ is never cleared, so the format is applied at most once per grid.
    if (formateado_)
        return;
    formateado_ = true;
    for (int r = 0; r < filas_; ++r) {
        Fila &fila = datosFilas_[static_cast<size_t>(r)];
        // Doubles the row's current height, its own or the default, into a fixed value. Example: a
        // default of 240 twips becomes 480.
        if (fila.combinada)
            fila.alto = 2 * RowHeight(r);
        for (int c = 0; c < columnas_; ++c) {
            Celda &celda = fila.celdas[static_cast<size_t>(c)];
            if (fila.combinada) {
                celda.negrita = true;
                celda.fondo = colores[5];
                celda.frente = colores[4];
                celda.alineacion = AlignCenterCenter;
            } else if (c == 0) {
                celda.fondo = colores[1];
                celda.negrita = true;
                celda.alineacion = AlignLeftCenter;
            } else if (c == 1) {
                celda.fondo = colores[1];
                celda.alineacion = AlignCenterCenter;
            } else if (EsCeldaEncabezado(r, c)) {
                celda.frente = colores[4];
                celda.negrita = true;
                celda.fondo = colores[5];
                celda.alineacion = AlignCenterCenter;
            } else {
                celda.fondo = colores[2];
                celda.alineacion = AlignCenterCenter;
            }
        }
    }
    emit changed();
}
