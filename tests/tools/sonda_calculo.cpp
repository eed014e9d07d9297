// Headless probe of the calculations: prints a calculation's result record,
// one value a line with 17 significant digits, so that it can be compared
// with independent references.
//
//   sonda_calculo plana-caliente TI TS TA V EM EM1 TIPO
//       hot flat surface: temperatures in °F, air speed in mi/h, the two
//       emissivities and the product type; prints the 102 values of the flat
//       result record.
//
// Exit status: 0 with the record on standard output; 1 when the calculation
// fails (its message on standard error); 2 for a bad command line.
#include "flat/CalculoPlanaCaliente.h"
#include "runtime/ErrorEjecucion.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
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

void ImprimirValores(const double *v, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        std::printf("%.17g\n", v[i]);
}

int PlanaCaliente(const std::vector<const char *> &a)
{
    DatosPlanaCaliente d;
    d.TI = Numero(a[0]);
    d.TS = Numero(a[1]);
    d.TA = Numero(a[2]);
    d.V = Numero(a[3]);
    d.EM = Numero(a[4]);
    d.EM1 = Numero(a[5]);
    d.TipoAnalisis = static_cast<std::int32_t>(Numero(a[6]));
    d.unitTemp = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};
    const auto valores = CalcularPlanaCaliente(d).Registro.Valores();
    ImprimirValores(valores.data(), valores.size());
    return 0;
}

struct Subcomando {
    const char *nombre;
    const char *argumentos;
    std::size_t cuantos;
    std::function<int(const std::vector<const char *> &)> ejecutar;
};

const std::vector<Subcomando> &Subcomandos()
{
    static const std::vector<Subcomando> lista = {
        {"plana-caliente", "TI TS TA V EM EM1 TIPO", 7, PlanaCaliente},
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
        if (args.size() != s.cuantos)
            return Uso();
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
