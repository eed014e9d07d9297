#pragma once
// The series of a chart against thickness, without widgets.
//
// A chart shows, for one hot input window, how the surface temperature
// (chart kind 1) or the heat loss of the insulated surface (chart kind 2)
// goes with the recommended thickness. Point 0 is the design point, computed
// at the surface temperature typed by the user; point i (1 ≤ i ≤ N) is
// computed at TA + (i − 1) °F, with N = Int(TI − TA) + 1, one point per
// degree Fahrenheit from the ambient towards the interior temperature. Every
// point is one run of the hot flat (products 1 to 7) or hot pipe (products 8
// to 12) calculation in chart mode.
//
// From the series come the ranges of the chart's scale, the point where the
// curve ends and the data table: one row per run of consecutive points with
// the same recommended thickness, carrying the mean of the run's values.
//
// Units: temperatures °F, thicknesses and diameters plg, heat loss BTU/pie² h
// (flat) or BTU/pie h (pipe), air speed mi/h.
#include "pipes/TablaTubos.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class classUnidades;

namespace Grafica {

// Chart kinds.
inline constexpr int TemperaturaSuperficie = 1;
inline constexpr int PerdidaCalor = 2;

// Product classes that can be charted.
constexpr bool EsProductoPlano(std::int32_t tipo) { return tipo >= 1 && tipo <= 7; }
constexpr bool EsProductoTuberia(std::int32_t tipo) { return tipo >= 8 && tipo <= 12; }

// What the chart reads of its source input window: the texts of the value
// boxes txtValor(1..8) and of the unit lists cboUnidad(1..5), index 0 unused.
// Flat windows: 1 TI, 2 TS, 3 TA, 4 V, 5 code and 6 emissivity of the
// insulation's finish, 7 code and 8 emissivity of the bare surface. Pipe
// windows: 1 TI, 2 TS, 3 TA, 4 V, 5 nominal diameter, 6 code and 7 emissivity
// of the insulation's finish.
struct FuenteGrafica {
    std::int32_t TipoAnalisis = 0;
    std::array<QString, 9> Valor;
    std::array<QString, 6> Unidad;
    QString MaterialSA;
    QString MaterialSD;
};

// The inputs of a series in calculation units.
struct EntradaGrafica {
    std::int32_t TipoAnalisis = 0;
    double TI = 0.0;  // °F
    double TS = 0.0;  // design surface temperature, °F
    double TA = 0.0;  // °F
    double V = 0.0;   // mi/h
    double D = 0.0;   // nominal pipe diameter, plg (pipes only)
    double EM = 0.0;
    double EM1 = 0.0;  // flat only
    std::int16_t IdSA = 0;
    std::int16_t IdSD = 0;  // flat only
    QString MaterialSA;
    QString MaterialSD;  // flat only
};

// Converts the source's texts with its unit service (a text's number is its
// leading number, "." as separator). Raises ErrorEjecucion when a unit cannot
// be converted or a code is out of the 16-bit range.
EntradaGrafica EntradaDesdeFuente(const FuenteGrafica &fuente, const classUnidades &unit);

// N for a series from TA to TI: Int(TI − TA) + 1. Raises ErrorEjecucion 6
// (overflow) when N would not fit the 16-bit counters of the table (32767 or
// more), before anything is computed.
int NumeroPuntos(double TI, double TA);

struct SerieGrafica {
    int NumeroPuntos = 0;        // N, the index of the last point
    std::vector<double> ValoresX; // recommended thickness of points 0..N
    std::vector<double> ValoresY; // surface temperature or heat loss of points 0..N
};

struct ResultadoSerie {
    enum Estado {
        Completa,     // every point computed
        Interrumpida, // the caller stopped it (its window closes)
        Fallida,      // a point's calculation failed: Error holds its description
    };
    Estado estado = Completa;
    SerieGrafica Serie;
    QString Error;
};

// One point: the recommended thickness and the value of the chart kind, for
// the surface temperature ts. False (with the description) when the
// calculation fails.
using CalculoPunto = std::function<bool(double ts, double &x, double &y, QString &error)>;

// Called before each point with its index; returning false stops the series.
using AntesDePunto = std::function<bool(int punto)>;

// The calculation of one point for the product of the entry: the hot flat
// calculation (which never fails in chart mode) or the hot pipe calculation
// (which fails on a diameter missing from the pipe table, or on arithmetic).
// Built once per series: the pipe's row of the pipe table is read once, from
// the program's database, not once per point.
CalculoPunto CalculoDelProducto(const EntradaGrafica &entrada, int tipoGrafica);
// The same with the pipe rows read through `tubos` (at most once).
CalculoPunto CalculoDelProducto(const EntradaGrafica &entrada, int tipoGrafica, TablaTubos::FuenteTubos tubos);

// Computes points 0..N with `calculo`, stopping at the first failure.
ResultadoSerie CalcularSerie(const EntradaGrafica &entrada, const CalculoPunto &calculo,
                             const AntesDePunto &antes = {});
// The same with the product's own calculation.
ResultadoSerie CalcularSerie(const EntradaGrafica &entrada, int tipoGrafica, const AntesDePunto &antes = {});

// The smallest and the largest element (the first one wins a tie).
double Minimo(const std::vector<double> &valores);
double Maximo(const std::vector<double> &valores);

// The ranges of the chart's scale.
struct RangosGrafica {
    int k = 0;         // index of the point whose thickness ends the range: N − 0.98·N, halves to even
    double xA = 0.0;   // thickness of point N (the thinnest end)
    double xB = 0.0;   // thickness of point k (1 when that thickness is 0)
    double yMin = 0.0;
    double yMax = 0.0;
    double dx = 0.0;   // margins: a tenth of each range
    double dy = 0.0;
};
// A series whose thicknesses (or values) span nothing would give the scale no
// width (or height): the margin is then a tenth of the value itself (at least
// 0.1), so the scale is never empty.
RangosGrafica CalcularRangos(const SerieGrafica &serie);

// The last point of the curve: the first point (from 1) whose thickness is 0
// (kind 1) or whose value equals yMax (kind 2); N when none is.
int FinCurva(const SerieGrafica &serie, int tipoGrafica, double yMax);

// A row of the data table.
struct FilaTabla {
    double Valor = 0.0;   // mean value of the run
    double Espesor = 0.0; // the run's thickness
};
std::vector<FilaTabla> TablaGrafica(const SerieGrafica &serie, int tipoGrafica, double yMax);

// Texts of a chart (empty for a product that cannot be charted).
QString Titulo(int tipoGrafica, std::int32_t tipoAnalisis);
QString EtiquetaY(int tipoGrafica, std::int32_t tipoAnalisis);
QString EtiquetaX(int tipoGrafica);
// The header texts of the data table (the grid's format string).
QString FormatoTabla(int tipoGrafica, std::int32_t tipoAnalisis);
// "TS" or "Qv", above the value labels.
QString NombreEje(int tipoGrafica);
// The chart window's caption before its number: "Gráfica " + title + " - " +
// product name, trimmed, then " [".
QString ClaveCaption(int tipoGrafica, std::int32_t tipoAnalisis);

}  // namespace Grafica
