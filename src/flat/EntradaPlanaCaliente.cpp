/*
 * Supplies the hot flat input window's rules by handing one table, built once, to the shared input
 * rules of TablaEntrada, and turns the window's eight boxes and four unit lists into the inputs of
 * CalcularPlanaCaliente. Every public function reads that same table through Tabla(), so the order
 * of its finishes decides what each finish index means. ValidarDatos is the place for checks;
 * DatosCalculo itself checks nothing.
 */
#include "flat/EntradaPlanaCaliente.h"

#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

#include <span>

namespace EntradaPlana {

using namespace TablaEntrada;

namespace {

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t = NuevaTabla(QStringLiteral("frmDatosEntradaSuperficiesPlanas"),
                                       QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos"),
                                       QStringLiteral("1"));
    t.CeroEnCodigoVacio = false;

    AgregarCamposCalor(t);

    // The order of these two rows matters: PedirEmisividad takes index 1 for finish row 2 (bare
    // surface) and index 0 otherwise.
    t.Acabados.push_back(AcabadoSuperficieExterior());
    t.Acabados.push_back(AcabadoSuperficieDesnuda());

    t.Productos = {
        {QStringLiteral("1SPC"), QStringLiteral("Mantas Aislantes de 80 kg/m³")},
        {QStringLiteral("2SPC"), QStringLiteral("Mantas Aislantes de 100 kg/m³")},
        {QStringLiteral("3SPC"), QStringLiteral("Mantas Aislantes de 140 kg/m³")},
        {QStringLiteral("4SPC"), QStringLiteral("Kestran")},
        {QStringLiteral("5SPC"), QStringLiteral("Velquor")},
        {QStringLiteral("6SPC"), QStringLiteral("Ambrisk")},
        {QStringLiteral("7SPC"), QStringLiteral("Placas Térmicas")},
    };
    t.ProductoReferencia = QStringLiteral("Mantas Aislantes de 140 kg/m³");
    return t;
}

}  // namespace

const TablaEntrada::Tabla &Tabla()
{
    // Built on the first call only and shared by every later call; the language makes this first
    // initialisation happen once even across threads.
    static const TablaEntrada::Tabla tabla = CrearTabla();
    return tabla;
}

Tecla FiltrarTecla(int indice, const QString &texto, int inicioSeleccion, int largoSeleccion, const QString &unidad,
                   QChar c)
{
    return TablaEntrada::FiltrarTecla(Tabla(), indice, texto, inicioSeleccion, largoSeleccion, unidad, c);
}

bool DatosCompletos(const Valores &valores) { return TablaEntrada::DatosCompletos(Tabla(), valores); }

void ActualizarVariables(classUnidades &unit, const Valores &valores, const TextosUnidad &unidades)
{
    TablaEntrada::ActualizarVariables(Tabla(), unit, valores, unidades);
}

Vista VistaDesdeVariables(const classUnidades &unit)
{
    const TablaEntrada::Vista g = TablaEntrada::VistaDesdeVariables(Tabla(), unit);
    Vista v;
    // The shared view's values and list positions are copied element by element into this window's
    // fixed-size arrays.
    std::copy(g.Valor.begin(), g.Valor.end(), v.Valor.begin());
    std::copy(g.PosicionUnidad.begin(), g.PosicionUnidad.end(), v.PosicionUnidad.begin());
    return v;
}

bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, Foco &foco)
{
    // The field checks come first, and the temperature checks run only when they pass, so
    // validation stops at the first check that fails.
    if (!ValidarCampos(Tabla(), entrada.Valor, entrada.Unidad,
                       std::vector<bool>(entrada.UnidadElegida.begin(), entrada.UnidadElegida.end()), foco))
        return false;

    return ValidarTemperaturasCalor(entrada.TipoAnalisis, unit, entrada.Valor, entrada.Unidad, foco);
}

DatosPlanaCaliente DatosCalculo(const Entrada &entrada, const classUnidades &unit)
{
    DatosPlanaCaliente d;
    d.unitTemp = {entrada.Unidad[0], entrada.Unidad[1], entrada.Unidad[2]};
    // A conversion that fails leaves its value at zero.
    d.TI = Convertir(unit, entrada.Unidad[0], GradosF, rt::Val(entrada.Valor[0])).value_or(0.0);
    d.TS = Convertir(unit, entrada.Unidad[1], GradosF, rt::Val(entrada.Valor[1])).value_or(0.0);
    d.TA = Convertir(unit, entrada.Unidad[2], GradosF, rt::Val(entrada.Valor[2])).value_or(0.0);
    d.V = Convertir(unit, entrada.Unidad[3], MillasHora, rt::Val(entrada.Valor[3])).value_or(0.0);
    // Emissivities have no unit and are read as typed; boxes 5 and 7 (indexes 4 and 6) hold the
    // finish codes.
    d.EM = rt::Val(entrada.Valor[5]);
    d.EM1 = rt::Val(entrada.Valor[7]);
    d.IdSA = CodigoAcabado(entrada.Valor[4]);
    d.IdSD = CodigoAcabado(entrada.Valor[6]);
    d.MaterialSA = entrada.MaterialSA;
    d.MaterialSD = entrada.MaterialSD;
    d.TipoAnalisis = entrada.TipoAnalisis;
    // Normal mode, so the result carries no chart point and arithmetic faults raise
    // ErrorEjecucion.
    d.Graficar = false;
    d.TipoG = 0;
    return d;
}

std::optional<QString> PedirEmisividad(int fila)
{
    // Any row other than 2, including 1, asks for the outer finish's emissivity.
    return TablaEntrada::PedirEmisividad(Tabla().Acabados[fila == 2 ? 1 : 0].ParteEmisividad);
}

}  // namespace EntradaPlana
