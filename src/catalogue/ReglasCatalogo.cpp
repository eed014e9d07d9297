/*
 * Answers, without any widget, what each key does in a value box, which query and editor inputs
 * are acceptable, and how finishes are written to and read back from a GridModel. The window code
 * applies these answers. LlenarGrilla raises ErrorEjecucion on overflow.
 */
#include "catalogue/ReglasCatalogo.h"

#include "platform/CajaTexto.h"
#include "platform/GridModel.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"

#include <algorithm>
#include <cstdint>

namespace ReglasCatalogo {

using SentenciasEmisividad::Acabado;
using SentenciasEmisividad::TextosAcabado;

// ---- Key filter ------------------------------------------------------------------

ResultadoTecla Tecla(const ReglaCaja &regla, const QString &texto, int inicio, int largo, QChar tecla)
{
    using R = ResultadoTecla;
    // Digits pass in every box, text and number alike, whatever the selection.
    if (tecla >= u'0' && tecla <= u'9')
        return {R::Pasar, {}, 0};
    if (tecla == u'.' || tecla == u',') {
        if (texto.contains(u'.'))
            return {R::Rechazar, {}, 0};
        // Examples: "." in an empty box gives "0." with the caret at 2. In a box holding only "-"
        // with CeroTrasSigno, it gives "-0." with the caret at 3. In "12" it types "." at the
        // selection.
        if (texto.isEmpty())
            return {R::Escribir, QStringLiteral("0."), 2};
        if (regla.CeroTrasSigno && texto == QStringLiteral("-"))
            return {R::Escribir, QStringLiteral("-0."), 3};
        return {R::Teclear, QStringLiteral("."), 0};
    }
    if (tecla == u'\b')
        return {R::Pasar, {}, 0};
    if (tecla == u'\r')
        return {rt::EsNumerico(texto) ? R::Tabular : R::Rechazar, {}, 0};
    // A minus sign in a number box without ConSigno is refused by the last rule. In a text box it
    // passes.
    if (tecla == u'-' && regla.SoloNumeros && regla.ConSigno)
        return {CajaTexto::AdmiteSigno({texto, inicio, largo}) ? R::Pasar : R::Rechazar, {}, 0};
    // A Ctrl+Enter line feed also ends here: it is refused in a number box and passed in a text
    // box.
    return {regla.SoloNumeros ? R::Rechazar : R::Pasar, {}, 0};
}

// ---- Catalogue ------------------------------------------------------------------------

bool ConsultaValida(const CajasConsulta &c)
{
    // For example, a hidden first box holding "abc" is not tested, while a visible third box
    // holding only blanks fails.
    if (c.Visible1 && !rt::EsNumerico(c.Valor1))
        return false;
    if (c.Visible2 && !rt::EsNumerico(c.Valor2))
        return false;
    if (c.Visible3 && c.Valor3.trimmed().isEmpty())
        return false;
    return true;
}

QStringList TextosFila(const Acabado &a)
{
    using modTesmora::CambiarComaPorPunto;
    return {rt::TextoGeneral(a.Codigo), a.Descripcion,
            CambiarComaPorPunto(rt::Formato(a.Emisividad, QStringLiteral("0.0#"))),
            a.Temperatura ? CambiarComaPorPunto(rt::Formato(*a.Temperatura, QStringLiteral("0.0##"))) : QString()};
}

void LimpiarGrilla(GridModel &grid)
{
    // The fixed counts go to zero before the resize and back to one after it. Whatever the grid
    // held, it ends with one header row and a fixed code column.
    grid.Clear();
    grid.setFixedCols(0);
    grid.setFixedRows(0);
    grid.setCols(4);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setFormatString(FormatoEncabezado);
}

void LlenarGrilla(GridModel &grid, const QList<Acabado> &acabados)
{
    // Rows are counted in 16 bits.
    constexpr qsizetype maximo = INT16_MAX;
    const qsizetype cuenta = std::min(acabados.size(), maximo);
    // New rows follow the existing ones. After LimpiarGrilla, primera is 1, so n finishes fill
    // rows 1 to n.
    const int primera = grid.Rows();
    grid.setRows(primera + static_cast<int>(cuenta));
    for (qsizetype i = 0; i < cuenta; ++i) {
        const int fila = primera + static_cast<int>(i);
        const QStringList celdas = TextosFila(acabados.at(i));
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(fila, c, celdas.at(c));
        grid.setCellAlignment(fila, 1, GridModel::AlignLeftCenter);
    }
    if (acabados.size() > maximo)
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
}

// Row 0 is the header. A current row equal to the selection end means a single data row.
bool UnaFilaSeleccionada(const GridModel &grid) { return grid.Row() > 0 && grid.Row() == grid.RowSel(); }

// The code goes through Val and TextoGeneral, so the caller receives it as plain number text
// whatever the cell shows.
QString CodigoDeFila(const GridModel &grid, int fila) { return rt::TextoGeneral(rt::Val(grid.TextMatrix(fila, 0))); }

TextosAcabado TextosDeFila(const GridModel &grid, int fila)
{
    return {grid.TextMatrix(fila, 0), grid.TextMatrix(fila, 1), grid.TextMatrix(fila, 2), grid.TextMatrix(fila, 3)};
}

FilasEliminar FilasAEliminar(const GridModel &grid)
{
    // For example, current row 5 with selection end 2 gives rows 2 to 5. Current row 3 with
    // selection end 0 swaps to 0 to 3, and the max with the fixed rows lifts this to 1 to 3.
    int desde = grid.Row();
    if (desde <= 0)
        return {};
    int hasta = grid.RowSel();
    if (desde > hasta)
        std::swap(desde, hasta);
    // The header is no finish.
    return {std::max(desde, grid.FixedRows()), hasta};
}

QString PreguntaEliminar(const FilasEliminar &filas)
{
    return QStringLiteral("¿Realmente desea eliminar ") +
           (filas.Desde == filas.Hasta ? QStringLiteral("el material seleccionado?")
                                       : QStringLiteral("los materiales seleccionados?"));
}

QString MensajeAccesoDenegado(const QString &codigo)
{
    return QStringLiteral("Acceso denegado para eliminar el registro con código = ") + codigo;
}

int AnchoDescripcion(int anchoGrilla, int ancho0, int ancho2, int ancho3)
{
    // For example, widths 9000, 1000, 1500 and 2000 give 9000 - 4500 - 100 = 4400. A 4000-twip
    // grid would give -600, so the result is the emissivity width, 1500.
    return std::max(anchoGrilla - ancho0 - ancho2 - ancho3 - 100, ancho2);
}

// ---- Material editor ---------------------------------------------------------------------

namespace {
bool Blanco(const QString &texto) { return texto.trimmed().isEmpty(); }
}  // namespace

bool CamposCompletos(const TextosAcabado &c)
{
    // Unlike RevisarAcabado, this also requires a numeric code.
    return rt::EsNumerico(c.Codigo) && !Blanco(c.Descripcion) && rt::EsNumerico(c.Emisividad) &&
           (Blanco(c.Temperatura) || rt::EsNumerico(c.Temperatura));
}

std::optional<Reparo> RevisarAcabado(const TextosAcabado &c)
{
    // The first failing check wins. For example, emissivity "1.2" gives box 3 with the range
    // message. Both 0 and 1 are accepted.
    if (Blanco(c.Descripcion))
        return Reparo{2, QStringLiteral("Por favor ingrese la Descripción del material.")};
    if (!rt::EsNumerico(c.Emisividad))
        return Reparo{3, QStringLiteral("Por favor ingrese la Emisividad del material.")};
    const double e = rt::Val(c.Emisividad);
    if (e < 0 || e > 1)
        return Reparo{3, QStringLiteral("La Emisividad del material debe estar en el rango [0, 1].")};
    if (!Blanco(c.Temperatura) && !rt::EsNumerico(c.Temperatura))
        return Reparo{4, QStringLiteral("Por favor ingrese la Temperatura del material.")};
    return std::nullopt;
}

QString MensajeGuardado(bool modificar)
{
    return QStringLiteral("Los datos se han ") + (modificar ? QStringLiteral("modificado") : QStringLiteral("insertado")) +
           QStringLiteral(" con éxito.");
}

QString BotonEditor(bool modificar) { return modificar ? QStringLiteral("&Modificar") : QStringLiteral("&Insertar"); }

QString TituloEditor(bool modificar)
{
    return modificar ? QStringLiteral("Modificar Acabado Superficial") : QStringLiteral("Insertar Acabado Superficial");
}

}  // namespace ReglasCatalogo
