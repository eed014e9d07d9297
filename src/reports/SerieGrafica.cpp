/*
 * Turns a hot input window into the points of a thickness chart and everything drawn from them.
 * EntradaDesdeFuente converts the window's texts to calculation units. CalculoDelProducto wraps a
 * copy of that entry in a closure that runs the flat or pipe calculation for one surface
 * temperature, and CalcularSerie calls the closure once per point into zero-filled vectors. The
 * finished series feeds CalcularRangos, FinCurva and TablaGrafica, and the text helpers give the
 * chart's labels by chart kind and product.
 */
#include "reports/SerieGrafica.h"

#include "flat/CalculoPlanaCaliente.h"
#include "pipes/CalculoTuberiaCaliente.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/RegistrosVectoriales.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace Grafica {

namespace {

// Target units of the conversions in EntradaDesdeFuente.
const QString kGradosF = QStringLiteral("°F");
const QString kMillasHora = QStringLiteral("mi/h");
const QString kPulgadas = QStringLiteral("plg");

// One degree Fahrenheit between neighbouring points.
constexpr double kPaso = 1.0;
// The thick end of the thickness range leaves out the first 2 % of the points
// (those next to the ambient temperature, whose thickness grows without bound).
constexpr double kFraccionRango = 0.98;
// Margins of the scale: a tenth of each range.
constexpr double kMargen = 0.1;

CalculoPunto CalculoPlano(const EntradaGrafica &e, int tipoGrafica)
{
    DatosPlanaCaliente d;
    d.TI = e.TI;
    d.TA = e.TA;
    d.V = e.V;
    d.EM = e.EM;
    d.EM1 = e.EM1;
    d.IdSA = e.IdSA;
    d.IdSD = e.IdSD;
    d.MaterialSA = e.MaterialSA;
    d.MaterialSD = e.MaterialSD;
    d.TipoAnalisis = e.TipoAnalisis;
    d.Graficar = true;
    d.TipoG = tipoGrafica;
    // Mutable so each call sets TS on the closure's own copy of the input; copies of the closure
    // each hold their own copy.
    return [d](double ts, double &x, double &y, QString &) mutable {
        d.TS = ts;
        // In chart mode the flat calculation passes over its own faults; a
        // point it cannot give keeps its values.
        try {
            const ResultadoPlanaCaliente r = CalcularPlanaCaliente(d);
            if (r.Retorno) {
                x = r.Retorno->RetornoX;
                y = r.Retorno->RetornoY;
            }
        } catch (const ErrorEjecucion &) {
        }
        // Always true: a point whose calculation raises keeps the values it had, which in
        // CalcularSerie are the vectors' 0.0.
        return true;
    };
}

CalculoPunto CalculoTuberia(const EntradaGrafica &e, int tipoGrafica, TablaTubos::FuenteTubos tubos)
{
    DatosTuberiaCaliente d;
    d.TI = e.TI;
    d.TA = e.TA;
    d.V = e.V;
    d.D = e.D;
    d.IdSA = e.IdSA;
    d.EM = e.EM;
    d.TipoAnalisis = e.TipoAnalisis;
    d.Graficar = true;
    d.TipoG = tipoGrafica;
    // Every point is of the same pipe: its row is read once, at the first
    // point that needs it.
    auto fila = std::make_shared<std::optional<TablaTubos::FilaTubo>>();
    // The row is shared through a pointer, so every copy of the closure sees the same cached row,
    // and any D passed after the first read is not looked at. When tubos throws, nothing is cached
    // and the next point tries again.
    TablaTubos::FuenteTubos unaVez = [fila, tubos = std::move(tubos)](double D) {
        if (!*fila)
            *fila = tubos(D);
        return **fila;
    };
    return [d, unaVez](double ts, double &x, double &y, QString &error) mutable {
        d.TS = ts;
        try {
            const ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(d, unaVez);
            if (r.Retorno) {
                x = r.Retorno->RetornoX;
                y = r.Retorno->RetornoY;
            }
            return true;
        } catch (const ErrorEjecucion &err) {
            error = err.Description();
        } catch (const std::exception &err) {
            error = QString::fromLocal8Bit(err.what());
        }
        return false;
    };
}

}  // namespace

EntradaGrafica EntradaDesdeFuente(const FuenteGrafica &f, const classUnidades &unit)
{
    EntradaGrafica e;
    e.TipoAnalisis = f.TipoAnalisis;
    // Index layout as in FuenteGrafica: 1 TI, 3 TA, 4 V, 2 TS, each converted from the unit chosen
    // in its own list.
    e.TI = unit.Convert(f.Unidad[1], kGradosF, rt::Val(f.Valor[1]));
    e.TA = unit.Convert(f.Unidad[3], kGradosF, rt::Val(f.Valor[3]));
    e.V = unit.Convert(f.Unidad[4], kMillasHora, rt::Val(f.Valor[4]));
    e.TS = unit.Convert(f.Unidad[2], kGradosF, rt::Val(f.Valor[2]));
    e.MaterialSA = f.MaterialSA;
    // The code and emissivity boxes differ by product: pipes read 5 as the diameter, while flats
    // read 5 and 7 as the codes of the finish and of the bare surface.
    if (EsProductoTuberia(f.TipoAnalisis)) {
        e.D = unit.Convert(f.Unidad[5], kPulgadas, rt::Val(f.Valor[5]));
        e.IdSA = rt::CInt(rt::Val(f.Valor[6]));
        e.EM = rt::Val(f.Valor[7]);
    } else {
        e.EM = rt::Val(f.Valor[6]);
        e.EM1 = rt::Val(f.Valor[8]);
        e.IdSA = rt::CInt(rt::Val(f.Valor[5]));
        e.IdSD = rt::CInt(rt::Val(f.Valor[7]));
        e.MaterialSD = f.MaterialSD;
    }
    return e;
}

int NumeroPuntos(double TI, double TA)
{
    // Example: TI 350 and TA 80 give floor(270) + 1 = 271; TI 70 and TA 80 give −9, which is
    // returned as 0.
    const double n = std::floor(rt::Verificar((TI - TA) / kPaso)) + 1;
    if (n >= std::numeric_limits<std::int16_t>::max())
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    // A source whose interior temperature lies below the ambient one has
    // failed its validation; it would still get the design point.
    return n < 0 ? 0 : static_cast<int>(n);
}

CalculoPunto CalculoDelProducto(const EntradaGrafica &entrada, int tipoGrafica, TablaTubos::FuenteTubos tubos)
{
    if (EsProductoPlano(entrada.TipoAnalisis))
        return CalculoPlano(entrada, tipoGrafica);
    if (EsProductoTuberia(entrada.TipoAnalisis))
        return CalculoTuberia(entrada, tipoGrafica, std::move(tubos));
    // Any other product gets an empty calculation; CalcularSerie then skips every point and
    // returns a complete series of zeros.
    return {};
}

CalculoPunto CalculoDelProducto(const EntradaGrafica &entrada, int tipoGrafica)
{
    return CalculoDelProducto(entrada, tipoGrafica, TablaTubos::FuenteArchivo(modTesmora::ArchivoBaseDatos));
}

ResultadoSerie CalcularSerie(const EntradaGrafica &entrada, const CalculoPunto &calculo, const AntesDePunto &antes)
{
    ResultadoSerie r;
    const int n = NumeroPuntos(entrada.TI, entrada.TA);
    r.Serie.NumeroPuntos = n;
    r.Serie.ValoresX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    r.Serie.ValoresY.assign(static_cast<std::size_t>(n) + 1, 0.0);
    double ts = entrada.TS;
    // The vectors hold N + 1 zeros, so an interrupted or failed series still has full length, with
    // zeros past the last point reached.
    for (int i = 0; i <= n; ++i) {
        if (antes && !antes(i)) {
            r.estado = ResultadoSerie::Interrumpida;
            return r;
        }
        rt::LiberarRegistrosVectoriales();  // the events processed may have drawn
        if (calculo && !calculo(ts, r.Serie.ValoresX[i], r.Serie.ValoresY[i], r.Error)) {
            r.estado = ResultadoSerie::Fallida;
            return r;
        }
        // Point 0 uses the design TS; after it ts jumps to TA and then rises one degree per point,
        // so point i is at TA + (i − 1).
        ts = i == 0 ? entrada.TA : ts + kPaso;
    }
    return r;
}

ResultadoSerie CalcularSerie(const EntradaGrafica &entrada, int tipoGrafica, const AntesDePunto &antes)
{
    return CalcularSerie(entrada, CalculoDelProducto(entrada, tipoGrafica), antes);
}

double Minimo(const std::vector<double> &valores)
{
    // An empty vector gives 0.0.
    double r = valores.empty() ? 0.0 : valores.front();
    for (double v : valores)
        if (v < r)
            r = v;
    return r;
}

double Maximo(const std::vector<double> &valores)
{
    double r = valores.empty() ? 0.0 : valores.front();
    for (double v : valores)
        if (v > r)
            r = v;
    return r;
}

RangosGrafica CalcularRangos(const SerieGrafica &serie)
{
    RangosGrafica g;
    const int n = serie.NumeroPuntos;
    // Example: N = 271 gives 271 − 265.58 = 5.42, rounded to 5; N = 0 gives 0. at() throws when
    // the vectors are shorter than N + 1.
    g.k = static_cast<int>(rt::RedondearPar(n - kFraccionRango * n));
    g.xA = serie.ValoresX.at(n);
    g.xB = serie.ValoresX.at(g.k);
    g.yMin = Minimo(serie.ValoresY);
    g.yMax = Maximo(serie.ValoresY);
    g.dx = (g.xB - g.xA) * kMargen;
    g.dy = (g.yMax - g.yMin) * kMargen;
    // Both margins come from the real values before xB may become 1, and the width test after this
    // sees the new xB. Example: xA = xB = 2 gives dx 0 and zero width, so dx becomes 0.2.
    if (g.xB == 0)
        g.xB = 1;  // dx keeps the value computed before
    // The scale spans xB − xA + 3·dx across and yMax − yMin + 2·dy down.
    if (g.xB - g.xA + 3 * g.dx == 0)
        g.dx = kMargen * std::max(1.0, std::fabs(g.xA));
    if (g.yMax - g.yMin + 2 * g.dy == 0)
        g.dy = kMargen * std::max(1.0, std::fabs(g.yMax));
    return g;
}

int FinCurva(const SerieGrafica &serie, int tipoGrafica, double yMax)
{
    const int n = serie.NumeroPuntos;
    for (int i = 1; i <= n; ++i) {
        // Values are compared exactly: a yMax that is none of ValoresY[1..N] never ends a kind-2
        // curve before N. Point 0 is never the end.
        if (tipoGrafica == TemperaturaSuperficie && serie.ValoresX[i] == 0)
            return i;
        if (tipoGrafica == PerdidaCalor && serie.ValoresY[i] == yMax)
            return i;
    }
    return n;
}

std::vector<FilaTabla> TablaGrafica(const SerieGrafica &serie, int tipoGrafica, double yMax)
{
    std::vector<FilaTabla> filas;
    const int n = serie.NumeroPuntos;
    const auto &x = serie.ValoresX;
    const auto &y = serie.ValoresY;
    bool completa = false;
    int i = 1;
    // Groups runs of equal thickness from point 1, and each run's mean value becomes a row keyed
    // by its thickness. The point that ends the curve, as in FinCurva, is counted in its run and
    // stops the table. Example: x 3, 3, 2 with y 100, 110, 120 and yMax 120 in kind 2 gives the
    // rows (105, 3) and (120, 2).
    while (i <= n && !completa) {
        double suma = 0.0;
        int cuenta = 0;
        int j = i;
        for (; j <= n; ++j) {
            if (x[j] != x[i])
                break;
            suma += y[j];
            ++cuenta;
            if ((tipoGrafica == TemperaturaSuperficie && x[j] == 0) || (tipoGrafica == PerdidaCalor && y[j] == yMax)) {
                completa = true;
                break;
            }
        }
        // cuenta is at least 1, since point i always matches its own thickness.
        filas.push_back(FilaTabla{suma / cuenta, x[i]});
        i = j;
    }
    return filas;
}

QString Titulo(int tipoGrafica, std::int32_t tipoAnalisis)
{
    const QString y = EtiquetaY(tipoGrafica, tipoAnalisis);
    return y.isEmpty() ? QString() : y + QStringLiteral(" vs Espesor (plg)");
}

QString EtiquetaY(int tipoGrafica, std::int32_t tipoAnalisis)
{
    const bool plano = EsProductoPlano(tipoAnalisis);
    // Any kind other than 1 is labelled as heat loss, per foot squared for flat products or per
    // foot for pipes.
    if (!plano && !EsProductoTuberia(tipoAnalisis))
        return QString();
    if (tipoGrafica == TemperaturaSuperficie)
        return QStringLiteral("Temperatura Superficie (°F)");
    return plano ? QStringLiteral("Pérdida de Calor (BTU/pie² h)") : QStringLiteral("Pérdida de Calor (BTU/pie h)");
}

QString EtiquetaX(int tipoGrafica)
{
    return tipoGrafica == TemperaturaSuperficie || tipoGrafica == PerdidaCalor ? QStringLiteral("Espesor (plg)")
                                                                                : QString();
}

QString FormatoTabla(int tipoGrafica, std::int32_t tipoAnalisis)
{
    QString valor;
    // Unlike EtiquetaY, this does not check the product: anything outside the pipe range gets the
    // flat heat-loss header.
    if (tipoGrafica == TemperaturaSuperficie)
        valor = QStringLiteral("Temperatura Superficie (°F)");
    else if (EsProductoTuberia(tipoAnalisis))
        valor = QStringLiteral("Pérdida de Calor (BTU/pie h)");
    else
        valor = QStringLiteral("Pérdida de Calor (BTU/pie² h)");
    return QStringLiteral("^ ") + valor + QStringLiteral(" |^ Espesor Recomendado (plg)");
}

QString NombreEje(int tipoGrafica)
{
    return tipoGrafica == TemperaturaSuperficie ? QStringLiteral("TS") : QStringLiteral("Qv");
}

QString ClaveCaption(int tipoGrafica, std::int32_t tipoAnalisis)
{
    QString caption = QStringLiteral("Gráfica ") + Titulo(tipoGrafica, tipoAnalisis) + QStringLiteral(" - ") +
                      modTesmora::NombreProducto(static_cast<std::int16_t>(tipoAnalisis), false);
    // trimmed drops blanks at both ends of the joined text before the bracket is added.
    return caption.trimmed() + QStringLiteral(" [");
}

}  // namespace Grafica
