/*
 * Builds the plain-text export of a grid window. TextoExportacion picks from the window kind how
 * rows are written, gets a width per column from CalcularAnchoColumnas and a text measurer, and
 * pads or cuts each cell through AjustarTextoCelda to a whole number of "A" widths. A merged row
 * is a title: it gets blank lines before it and only its first cell is written. The export
 * services are one function-local instance, created on first use.
 */
#include "shell/Exportar.h"

#include "platform/GridModel.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Ayudantes.h"

#include <QFontMetricsF>
#include <QStringList>

namespace modTesmora {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool EnLista(const QString &tipo, std::initializer_list<const char16_t *> lista)
{
    for (const char16_t *t : lista)
        if (tipo == QStringView(t))
            return true;
    return false;
}
}  // namespace

QFont FuenteMedicion()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

QString AjustarTextoCelda(const QString &texto, float ancho, std::int32_t, bool cortar, double anchoA)
{
    try {
        // n is the width in characters, ancho / anchoA rounded: for 60 / 7.5 it is 8. When the
        // division raises ErrorEjecucion, the catch below returns the text only trimmed.
        const int n = rt::CInt(rt::Dividir(ancho, anchoA));
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        t.replace(u'\r', u' ');
        t.replace(u'\n', u' ');
        t = t.trimmed();
        // A negative n cuts to nothing rather than passing a negative count to left().
        if (cortar && t.size() > n)
            t = t.left(n < 0 ? 0 : n);
        // Fills to n, so "ab\r\ncd" (made "ab cd", 5 characters) with n = 8 gains three blanks.
        // Text already n or longer is left as it is.
        if (t.size() < n)
            t += QString(n - t.size(), u' ');
        return t;
    } catch (const ErrorEjecucion &) {
        return texto.trimmed();
    }
}

bool EsExportacionTexto(const QString &tipo)
{
    return EnLista(tipo, {u"2", u"6", u"10", u"13", u"3", u"7", u"4", u"8", u"11", u"14", u"16"});
}

QString TextoExportacion(const GridModel &grid, const QString &tipo, const QString &caption, const MedirTexto &medir)
{
    // Results kinds write every cell from the grid. All other kinds set camposEtiqueta, so a cell
    // whose row and column data are both positive takes a field of the grid's tag text instead.
    const bool resultados = EnLista(tipo, {u"2", u"6", u"10", u"13"});
    const bool economico = EnLista(tipo, {u"3", u"7"});
    if (!resultados && !economico && !EnLista(tipo, {u"4", u"8", u"11", u"14", u"16"}))
        return QString();
    const bool camposEtiqueta = !resultados;
    // Results and economic windows put two empty lines before each title; reports and chart tables
    // put one.
    const int lineasAntesTitulo = resultados || economico ? 2 : 1;

    QString texto;
    // A chart table starts with its caption up to "[" in capitals: "Tabla [3]" gives "TABLA " then
    // CR LF.
    if (tipo == u"16") {
        const qsizetype corchete = caption.indexOf(u'[');
        texto += (corchete >= 0 ? caption.left(corchete) : caption).toUpper() + kCrLf;
    }
    std::vector<float> anchos;
    std::int16_t espacio = 2;
    // Columns past the end of anchos count as width 0 below, so their cells are only trimmed,
    // never padded.
    CalcularAnchoColumnas(medir, grid, anchos, espacio);
    const double anchoA = medir(QStringLiteral("A"));

    for (int r = 0; r < grid.Rows(); ++r) {
        // For a title row, the first cell is written, then CR LF and the break, then the row's CR
        // LF. A title is therefore followed by one empty line.
        const bool titulo = grid.MergeRow(r);
        if (titulo)
            for (int i = 0; i < lineasAntesTitulo; ++i)
                texto += kCrLf;
        for (int c = 0; c < grid.Cols(); ++c) {
            const std::int32_t fila = grid.RowData(r);
            if (camposEtiqueta && fila > 0 && grid.ColData(c) > 0) {
                texto += QuitarControles(grid.TagField(fila));
            } else {
                const float ancho = static_cast<std::size_t>(c) < anchos.size() ? anchos[static_cast<std::size_t>(c)] : 0.0f;
                // The alignment 2 is passed but not read. Cutting is off for titles, so a title
                // keeps its full length.
                texto += AjustarTextoCelda(grid.TextMatrix(r, c), ancho, 2, !titulo, anchoA);
            }
            if (titulo) {
                texto += kCrLf;
                break;
            }
        }
        texto += kCrLf;
    }
    return texto;
}

QString TextoExportacion(const GridModel &grid, const QString &tipo, const QString &caption)
{
    const QFontMetricsF metricas(FuenteMedicion());
    // The lambda holds metricas by reference. That is valid only because the call ends before
    // metricas goes out of scope.
    return TextoExportacion(grid, tipo, caption, [&metricas](const QString &t) { return metricas.horizontalAdvance(t); });
}

ServiciosExportacion &ServiciosDeExportacion()
{
    static ServiciosExportacion s;
    return s;
}

}  // namespace modTesmora
