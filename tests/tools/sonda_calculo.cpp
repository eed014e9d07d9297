// Headless probe of the calculations: prints a calculation's result record,
// one value a line with 17 significant digits, so that it can be compared
// with independent references.
//
//   sonda_calculo plana-caliente TI TS TA V EM EM1 TIPO
//       hot flat surface: temperatures in °F, air speed in mi/h, the two
//       emissivities and the product type; prints the 102 values of the flat
//       result record.
//
//   sonda_calculo plana-fria TI TS TA V K EM EM1
//       cold flat surface: temperatures in °F, air speed in mi/h, the
//       conductivity in BTU plg/pie² h °F and the two emissivities; prints
//       the 102 values of the flat result record.
//
//   sonda_calculo tuberia-caliente TI TS TA V D EM TIPO [BD]
//       hot pipe: temperatures in °F, air speed in mi/h, the nominal
//       diameter in plg, the emissivity, the product type (8 to 12) and the
//       materials database (by default BD/Tesmora.db beside this program);
//       prints the 68 values of the pipe result record, then DM, QDRL1,
//       QDCL1, QDRL2, QDCL2, QDRDL1, QDCDL1, QDRDL2 and QDCDL2.
//
//   sonda_calculo tuberia-fria TI TS TA V D K EM [BD]
//       cold pipe: the same, with the insulation's conductivity K in
//       BTU plg/pie² h °F in place of the product type.
//
//   sonda_calculo economico-tuberia QDDL1 QTDL1 QDDL2 QTDL2 L1 L2 H P HV EF
//       economic analysis of a hot pipe: bare and insulated losses of the
//       vertical and the horizontal run in BTU/pie h, the lengths in pie,
//       hours a year, price per unit of fuel, heating value in BTU per unit,
//       efficiency of the equipment in %; prints the savings of the vertical
//       and the horizontal run, their total, CostoTotalSD and CostoTotalSA.
//
//   sonda_calculo economico-plano QD1 QT1 QD2 QT2 QD3 QT3 A1 A2 A3 H P HV EF
//       economic analysis of a hot flat surface: bare and insulated fluxes in
//       BTU/pie² h and areas in pie² of the orientations face up, vertical,
//       face down, then as above; prints the three savings, their total,
//       CostoTotalSD and CostoTotalSA.
//
// Exit status: 0 with the record on standard output; 1 when the calculation
// fails (its message on standard error); 2 for a bad command line.
#include "flat/CalculoPlanaCaliente.h"
#include "flat/CalculoPlanaFria.h"
#include "forms/AnalisisEconomico.h"
#include "pipes/CalculoTuberiaCaliente.h"
#include "pipes/CalculoTuberiaFria.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"

#include <QCoreApplication>
#include <QDir>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <clocale>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct ArgumentoInvalido {
    std::string texto;
};

double Numero(const char *texto)
{
    char *fin = nullptr;
    errno = 0;
    const double v = std::strtod(texto, &fin);
    if (fin == texto || *fin != '\0' || errno == ERANGE)
        throw ArgumentoInvalido{texto};
    return v;
}

// Reads the arguments, in order, into the values named.
void Leer(const std::vector<const char *> &a, std::initializer_list<double *> valores)
{
    std::size_t i = 0;
    for (double *v : valores)
        *v = Numero(a[i++]);
}

void ImprimirValores(const double *v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        std::printf("%.17g\n", v[i]);
}

template <std::size_t N>
void ImprimirValores(const std::array<double, N> &v)
{
    ImprimirValores(v.data(), v.size());
}

// The materials database of a pipe calculation: the argument after the
// seven numbers, else the program's own beside this probe.
QString BaseDatos(const std::vector<const char *> &a)
{
    return a.size() > 7 ? QString::fromLocal8Bit(a[7])
                        : QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("BD/Tesmora.db"));
}

// A pipe calculation's record, then what it publishes of the bare pipe.
void ImprimirTuberia(const RegistroResultadosTuberia &registro, const PerdidasDesnudas &p)
{
    ImprimirValores(registro.Valores());
    ImprimirValores(std::array{p.DM, p.QDRL1, p.QDCL1, p.QDRL2, p.QDCL2, p.QDRDL1, p.QDCDL1, p.QDRDL2, p.QDCDL2});
}

int PlanaCaliente(const std::vector<const char *> &a)
{
    DatosPlanaCaliente d;
    double tipo = 0;
    Leer(a, {&d.TI, &d.TS, &d.TA, &d.V, &d.EM, &d.EM1, &tipo});
    d.TipoAnalisis = static_cast<std::int32_t>(tipo);
    d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    ImprimirValores(CalcularPlanaCaliente(d).Registro.Valores());
    return 0;
}

int PlanaFria(const std::vector<const char *> &a)
{
    DatosPlanaFria d;
    Leer(a, {&d.TI, &d.TS, &d.TA, &d.V, &d.K, &d.EM, &d.EM1});
    ImprimirValores(CalcularPlanaFria(d).Valores());
    return 0;
}

int TuberiaCaliente(const std::vector<const char *> &a)
{
    DatosTuberiaCaliente d;
    double tipo = 0;
    Leer(a, {&d.TI, &d.TS, &d.TA, &d.V, &d.D, &d.EM, &tipo});
    d.TipoAnalisis = static_cast<std::int32_t>(tipo);
    const ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(d, TablaTubos::FuenteArchivo(BaseDatos(a)));
    ImprimirTuberia(r.Registro, r.Publicados);
    return 0;
}

int TuberiaFria(const std::vector<const char *> &a)
{
    DatosTuberiaFria d;
    Leer(a, {&d.TI, &d.TS, &d.TA, &d.V, &d.D, &d.K, &d.EM});
    ResultadoTuberiaFria r;
    try {
        r = CalcularTuberiaFria(d, TablaTubos::FuenteArchivo(BaseDatos(a)));
    } catch (const ErrorEjecucion &e) {
        // The sections' own message goes out as it is.
        if (e.Number() != ErrorSinCanuelaTuberiaFria)
            throw;
        std::fprintf(stderr, "%s\n", e.Description().toUtf8().constData());
        return 1;
    }
    ImprimirTuberia(r.Registro, r.Publicados);
    return 0;
}

// Both economic analyses: n runs given as their bare and insulated losses,
// then the n measures, the hours, price, heating value and efficiency.
int Economico(const std::vector<const char *> &a, std::size_t n)
{
    std::vector<double> qd, qt;
    AnalisisEconomico::EntradaCalculo e;
    for (std::size_t i = 0; i < n; ++i) {
        qd.push_back(Numero(a[2 * i]));
        qt.push_back(Numero(a[2 * i + 1]));
        e.Medida.push_back(Numero(a[2 * n + i]));
    }
    e.Horas = Numero(a[3 * n]);
    e.Precio = Numero(a[3 * n + 1]);
    e.PoderCalorifico = Numero(a[3 * n + 2]);
    e.Eficiencia = rt::CSng(Numero(a[3 * n + 3]));
    e.Moneda = QStringLiteral("Pesos");
    const AnalisisEconomico::ResultadoEconomico r = AnalisisEconomico::CalcularAhorros(qd, qt, e);
    std::vector<double> valores = r.Ahorro;
    valores.insert(valores.end(), {r.Total, r.CostoTotalSD, r.CostoTotalSA});
    ImprimirValores(valores.data(), valores.size());
    return 0;
}

struct Subcomando {
    const char *nombre;
    const char *argumentos;
    std::size_t cuantos;     // arguments required
    std::size_t opcionales;  // arguments that may follow them
    std::function<int(const std::vector<const char *> &)> ejecutar;
};

const std::vector<Subcomando> &Subcomandos()
{
    static const std::vector<Subcomando> lista = {
        {"plana-caliente", "TI TS TA V EM EM1 TIPO", 7, 0, PlanaCaliente},
        {"plana-fria", "TI TS TA V K EM EM1", 7, 0, PlanaFria},
        {"tuberia-caliente", "TI TS TA V D EM TIPO [BD]", 7, 1, TuberiaCaliente},
        {"tuberia-fria", "TI TS TA V D K EM [BD]", 7, 1, TuberiaFria},
        {"economico-tuberia", "QDDL1 QTDL1 QDDL2 QTDL2 L1 L2 H P HV EF", 10, 0,
         [](const std::vector<const char *> &a) { return Economico(a, 2); }},
        {"economico-plano", "QD1 QT1 QD2 QT2 QD3 QT3 A1 A2 A3 H P HV EF", 13, 0,
         [](const std::vector<const char *> &a) { return Economico(a, 3); }},
    };
    return lista;
}

int Uso()
{
    std::fprintf(stderr, "Uso:\n");
    for (const Subcomando &s : Subcomandos())
        std::fprintf(stderr, "  sonda_calculo %s %s\n", s.nombre, s.argumentos);
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Uso();
    for (const Subcomando &s : Subcomandos()) {
        if (std::strcmp(argv[1], s.nombre) != 0)
            continue;
        const std::vector<const char *> args(argv + 2, argv + argc);
        if (args.size() < s.cuantos || args.size() > s.cuantos + s.opcionales)
            return Uso();
        // The database driver of the pipe calculations needs an application
        // object; the numbers are then still printed with a point.
        int argcApp = 1;
        char *argvApp[] = {argv[0], nullptr};
        QCoreApplication app(argcApp, argvApp);
        std::setlocale(LC_NUMERIC, "C");
        try {
            return s.ejecutar(args);
        } catch (const ArgumentoInvalido &e) {
            std::fprintf(stderr, "Argumento no numérico: %s\n", e.texto.c_str());
            return 2;
        } catch (const ErrorEjecucion &e) {
            std::fprintf(stderr, "Error inesperado: %s\n", e.Description().toUtf8().constData());
            return 1;
        }
    }
    return Uso();
}
