/*
 * Builds the cold pipe input window's table once and keeps it. Checks are handed whole to the
 * shared cold-window checks. Convertir fills the seven rows every cold window has through
 * ConvertirFrio. It then reads the diameter, finish code and emissivity from boxes 8 to 10.
 */
#include "pipes/EntradaTuberiaFria.h"

#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

namespace EntradaTuberiaFria {

using namespace TablaEntrada;

namespace {

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t = NuevaTabla(QStringLiteral("frmDatosEntradaSuperficiesCilindricasFrio"),
                                       QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Tuberías"),
                                       QStringLiteral("12"));

    AgregarCamposFrio(t, 13);
    Campo diametro = NuevoCampo(u"&Diámetro de la tubería a aislar:", u"Diámetro de la tubería a aislar",
                                "DiametroTuberia", "Longitud");
    diametro.UnidadInicial = Pulgadas;
    diametro.Articulo = QStringLiteral("el ");
    t.Campos.push_back(diametro);

    t.Acabados.push_back(AcabadoSuperficieExterior());
    t.PrimeraEtiquetaAcabado = 10;  // there is no label 9

    t.Productos = {{QStringLiteral("14SCF"), QStringLiteral("Cañuelas de Poliuretano")}};
    t.ProductoReferencia = QStringLiteral("Cañuelas de Poliuretano");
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

DatosCalculo Convertir(const Entrada &e, const classUnidades &unit)
{
    DatosCalculo d;
    // Assigns only the CondicionesFrio part. D, IdSA, EM and MaterialSA keep their defaults until
    // the lines below set them.
    static_cast<CondicionesFrio &>(d) = ConvertirFrio(unit, e.Valor, e.Unidad);
    // Index 7 is box 8. The text is trimmed before Val, and a value that does not convert gives a
    // diameter of 0.
    d.D = TablaEntrada::Convertir(unit, e.Unidad.value(7), Pulgadas, rt::Val(e.Valor.value(7).trimmed())).value_or(0.0);
    d.IdSA = CodigoAcabado(e.Valor.value(8));
    d.EM = rt::Val(e.Valor.value(9).trimmed());
    d.MaterialSA = e.MaterialSA;
    return d;
}

}  // namespace EntradaTuberiaFria
