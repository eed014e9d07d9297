/*
 * Reads the program's page setup and turns paper codes and print-dialog sheets into millimetre
 * sizes. CalcularMedidas then derives every page measure from a setup and a sheet, taking the
 * setup's own paper when none is given.
 */
#include "reports/GeometriaPagina.h"

#include "shell/Estado.h"

#include <algorithm>

// Only the font's name, size, bold and italic are copied from the program's report font.
ConfiguracionPagina ConfiguracionPagina::Actual()
{
    namespace m = modImprimir;
    ConfiguracionPagina c;
    c.MargenSuperior = m::MargenSuperior;
    c.MargenInferior = m::MargenInferior;
    c.MargenDerecho = m::MargenDerecho;
    c.MargenIzquierdo = m::MargenIzquierdo;
    c.Alineacion = m::Alineacion;
    c.Orientacion = m::Orientacion;
    c.TamanoPapel = m::TamanoPapel;
    c.Fuente.Nombre = m::FuenteInforme.Nombre;
    c.Fuente.Tamano = m::FuenteInforme.Tamano;
    c.Fuente.Negrita = m::FuenteInforme.Negrita;
    c.Fuente.Cursiva = m::FuenteInforme.Cursiva;
    return c;
}

QSizeF TamanoPapelMm(std::int32_t tamanoPapel, std::int32_t orientacion)
{
    constexpr double kAncho = 216, kCarta = 279, kOficio = 356;
    // Any code other than 1 takes the legal height.
    const double alto = tamanoPapel == 1 ? kCarta : kOficio;
    return orientacion == 2 ? QSizeF(alto, kAncho) : QSizeF(kAncho, alto);
}

QSizeF PapelDeLaHoja(const QPageSize &papel, bool apaisada)
{
    const std::int32_t orientacion = apaisada ? 2 : 1;
    // Letter and legal go through the paper-code sizes, so a job on those sheets gets exactly 216
    // × 279 or 216 × 356, the preview's pages.
    if (papel.id() == QPageSize::Letter)
        return TamanoPapelMm(1, orientacion);
    if (papel.id() == QPageSize::Legal)
        return TamanoPapelMm(5, orientacion);
    const QSizeF mm = papel.size(QPageSize::Millimeter);
    // Other sheets are first put upright, so only `apaisada` decides their orientation; e.g. 297 ×
    // 210 becomes 210 × 297, then 297 × 210 again when landscape.
    const QSizeF vertical(std::min(mm.width(), mm.height()), std::max(mm.width(), mm.height()));
    return apaisada ? vertical.transposed() : vertical;
}

MedidasPagina CalcularMedidas(const ConfiguracionPagina &c, double altoLogo, double altoPie, double altoSuperficie,
                              QSizeF papel)
{
    if (papel.isEmpty())
        papel = TamanoPapelMm(c.TamanoPapel, c.Orientacion);
    MedidasPagina m;
    m.W = papel.width();
    m.H = papel.height();
    // A printer's printable height replaces the paper height for L and PieTop only; H stays the
    // paper's.
    const double alto = altoSuperficie > 0 ? altoSuperficie : m.H;
    // The body starts 4 mm below the logo.
    m.T = c.MargenSuperior + altoLogo + 4;
    m.PW = m.W - c.MargenDerecho - c.MargenIzquierdo;
    // For example, with height 279, margins of 15 and a footer of 8.47: PieTop is 255.53 and L is
    // 240.53.
    m.L = alto - c.MargenInferior - c.MargenSuperior - altoPie;
    m.PieTop = alto - c.MargenInferior - altoPie;
    return m;
}
