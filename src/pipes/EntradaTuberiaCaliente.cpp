/*
 * Builds the hot pipe input window's table, checks a window's entries against it and converts them
 * into calculation inputs. The table is built once and the same instance serves every call.
 * ValidarDatos runs three stages: the table's field checks, the finish-code check, then the shared
 * temperature checks. It stops at the first stage that fails. Convertir reads the same boxes by
 * number and turns any value that does not convert into 0.
 */
#include "pipes/EntradaTuberiaCaliente.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

namespace EntradaTuberiaCaliente {

using namespace TablaEntrada;

namespace {

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t = NuevaTabla(QStringLiteral("frmDatosEntradaSuperficiesCilindricas"),
                                       QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Tuberías"),
                                       QStringLiteral("5"));

    AgregarCamposCalor(t);
    Campo diametro = NuevoCampo(u"&Diámetro de la tubería a aislar:", u"Diametro de la tubería a aislar",
                                "DiametroTuberia", "Longitud");
    diametro.UnidadInicial = Pulgadas;
    diametro.Articulo = QStringLiteral("el ");
    diametro.Positivo = true;
    t.Campos.push_back(diametro);

    t.Acabados.push_back(AcabadoSuperficieExterior());

    t.Productos = {
        {QStringLiteral("8SCC"), QStringLiteral("Mantas para Tuberías")},
        {QStringLiteral("9SCC"), QStringLiteral("Kestran")},
        {QStringLiteral("10SCC"), QStringLiteral("Velquor")},
        {QStringLiteral("11SCC"), QStringLiteral("Ambrisk")},
        {QStringLiteral("12SCC"), QStringLiteral("Cañuelas")},
    };
    t.ProductoReferencia = QStringLiteral("Mantas para Tubería");
    return t;
}

}  // namespace

const TablaEntrada::Tabla &Tabla()
{
    // Built on the first call and kept for the program's life, so the box numbers and tooltips
    // read later come from one instance.
    static const TablaEntrada::Tabla tabla = CrearTabla();
    return tabla;
}

bool ValidarDatos(const Entrada &entrada, const classUnidades &unit, Foco &foco)
{
    if (!ValidarCampos(Tabla(), entrada.Valor, entrada.Unidad, entrada.UnidadElegida, foco))
        return false;

    // The calculation holds the finish code in 16 bits: a larger one would
    // reach it as 0.
    const int codigo = Tabla().CajaCodigo(1);
    // CajaCodigo(1) gives the window number of the finish-code box. Its value sits at that number
    // minus 1, because Valor counts from 0. The CInt result is discarded: only whether it raises
    // ErrorEjecucion matters here.
    try {
        rt::CInt(rt::Val(entrada.Valor.value(codigo - 1)));
    } catch (const ErrorEjecucion &) {
        return Fallar(QStringLiteral("El ") + Tabla().Tooltip(codigo) + QStringLiteral(" no es válido."), Foco::Caja,
                      codigo, foco);
    }

    return ValidarTemperaturasCalor(entrada.TipoAnalisis, unit, entrada.Valor, entrada.Unidad, foco);
}

DatosCalculo Convertir(const Entrada &entrada, const classUnidades &unit)
{
    DatosCalculo r;
    DatosTuberiaCaliente &d = r.Datos;
    r.unitTemp = {entrada.Unidad.value(0), entrada.Unidad.value(1), entrada.Unidad.value(2)};
    // Takes a box number counted from 1. For example, box 5 reads Unidad[4] and Valor[4] and
    // converts from that unit to the given one.
    auto valor = [&](int caja, const QString &a) {
        return TablaEntrada::Convertir(unit, entrada.Unidad.value(caja - 1), a, rt::Val(entrada.Valor.value(caja - 1)))
            .value_or(0.0);
    };
    d.TI = valor(1, GradosF);
    d.TS = valor(2, GradosF);
    d.TA = valor(3, GradosF);
    d.V = valor(4, MillasHora);
    d.D = valor(5, Pulgadas);
    // Index 5 is box 6, the finish code; index 6 below is box 7, the emissivity, read as a plain
    // number with no unit.
    d.IdSA = CodigoAcabado(entrada.Valor.value(5));
    d.EM = rt::Val(entrada.Valor.value(6));
    d.TipoAnalisis = entrada.TipoAnalisis;
    r.MaterialSA = entrada.MaterialSA;
    return r;
}

}  // namespace EntradaTuberiaCaliente
