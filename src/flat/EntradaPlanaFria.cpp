/*
 * Gives the cold flat window its table, built once, passes it to the shared cold checks and
 * conversion, and then adds the two finishes the calculation needs.
 */
#include "flat/EntradaPlanaFria.h"

#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

namespace EntradaPlanaFria {

using namespace TablaEntrada;

namespace {

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t = NuevaTabla(QStringLiteral("frmDatosEntradaSuperficiesPlanasFrio"),
                                       QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Equipos"),
                                       QStringLiteral("9"));

    AgregarCamposFrio(t, 12);

    t.Acabados.push_back(AcabadoSuperficieExterior());
    t.Acabados.push_back(AcabadoSuperficieDesnuda());

    t.Productos = {{QStringLiteral("13SPF"), QStringLiteral("Láminas de Poliuretano")}};
    t.ProductoReferencia = QStringLiteral("Láminas de Poliuretano");
    return t;
}

}  // namespace

const TablaEntrada::Tabla &Tabla()
{
    static const TablaEntrada::Tabla tabla = CrearTabla();
    return tabla;
}

bool ValidarDatos(const Entrada &e, const classUnidades &unit, Foco &foco)
{
    return ValidarDatosFrio(Tabla(), e.TipoAnalisis, unit, e.Valor, e.Unidad, e.UnidadElegida, foco);
}

DatosCalculoFrio DatosCalculo(const Entrada &e, const classUnidades &unit)
{
    DatosCalculoFrio d;
    // Only the CondicionesFrio part of d is assigned, so the finish fields set below are not
    // touched by ConvertirFrio's result.
    static_cast<CondicionesFrio &>(d) = ConvertirFrio(unit, e.Valor, e.Unidad);
    // value(i) reads box i + 1: boxes 8 and 10 hold the finish codes, and boxes 9 and 11 the
    // emissivities, which are trimmed before they are read as numbers.
    d.IdSA = CodigoAcabado(e.Valor.value(7));
    d.EM = rt::Val(e.Valor.value(8).trimmed());
    d.IdSD = CodigoAcabado(e.Valor.value(9));
    d.EM1 = rt::Val(e.Valor.value(10).trimmed());
    d.MaterialSA = e.MaterialSA;
    d.MaterialSD = e.MaterialSD;
    return d;
}

}  // namespace EntradaPlanaFria
