#include "flat/EntradaPlanaFria.h"

#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

#include <span>

namespace EntradaPlanaFria {

using namespace TablaEntrada;

namespace {

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t = NuevaTabla(QStringLiteral("frmDatosEntradaSuperficiesPlanasFrio"),
                                       QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Equipos"),
                                       QStringLiteral("9"));

    t.Campos.push_back(NuevoCampo(u"Temperatura &Interior:", u"Temperatura Interior", "TemperaturaInterior", "Temperatura"));
    t.Campos.push_back(NuevoCampo(u"Temperatura Bulbo &Seco (Temp. Ambiente):",
                             u"Temperatura Bulbo Seco (Temperatura Ambiente)", "TemperaturaAmbiente", "Temperatura"));
    Campo humedo = NuevoCampo(u"Temperatura &Bulbo Húmedo:", u"Temperatura Bulbo Húmedo", "TemperaturaBulboHumedo",
                         "Temperatura");
    humedo.Opcional = true;
    humedo.Mostrar = Reaparece::SiNoEsCero;
    t.Campos.push_back(humedo);
    t.Campos.push_back(NuevoCampo(u"Temperatura &Punto de Rocío:", u"Temperatura Punto de Rocío", "TemperaturaPuntoRocio",
                             "Temperatura"));
    Campo humedad = NuevoCampo(u"&Humedad Relativa:", u"Humedad Relativa", "HumedadRelativa", "");
    humedad.UnidadFija = QStringLiteral("%");
    humedad.EtiquetaUnidad = QStringLiteral("%");
    humedad.IndiceEtiquetaUnidad = 12;
    humedad.Opcional = true;
    humedad.Mostrar = Reaparece::SiEsPositivo;
    t.Campos.push_back(humedad);
    Campo coeficiente = NuevoCampo(u"Coeficiente de &Transmisión de Calor:", u"Coeficiente de Transmisión de Calor",
                              "CoeficienteTransmisionCalor", "");
    coeficiente.UnidadFija = QStringLiteral("BTU plg/pie² h °F");
    coeficiente.EtiquetaUnidad = QStringLiteral("BTU pulg/pie² h °F");
    coeficiente.IndiceEtiquetaUnidad = 13;
    coeficiente.Articulo = QStringLiteral("el ");
    t.Campos.push_back(coeficiente);
    Campo velocidad = NuevoCampo(u"&Velocidad del Aire:", u"Velocidad del Aire", "VelocidadAire", "Velocidad");
    velocidad.UnidadInicial = MillasHora;
    t.Campos.push_back(velocidad);

    t.Acabados.push_back(AcabadoSuperficieExterior());
    t.Acabados.push_back(AcabadoSuperficieDesnuda());

    t.Productos = {{QStringLiteral("13SPF"), QStringLiteral("Láminas de Poliuretano")}};
    t.ProductoReferencia = QStringLiteral("Láminas de Poliuretano");
    return t;
}

double Valor(const Entrada &e, int caja) { return rt::Val(e.Valor.value(caja - 1).trimmed()); }
QString Unidad(const Entrada &e, int fila) { return e.Unidad.value(fila - 1); }

}  // namespace

const TablaEntrada::Tabla &Tabla()
{
    static const TablaEntrada::Tabla tabla = CrearTabla();
    return tabla;
}

bool ValidarDatos(const Entrada &e, const classUnidades &unit, Foco &foco)
{
    if (!ValidarCampos(Tabla(), std::span<const QString>(e.Valor.constData(), e.Valor.size()),
                       std::span<const QString>(e.Unidad.constData(), e.Unidad.size()), e.UnidadElegida, foco))
        return false;

    const double ti = Valor(e, 1);
    const double ta = Valor(e, 2);
    const double tpr = Valor(e, 4);

    if (!AceptarLimiteProducto(e.TipoAnalisis, Convertir(unit, Unidad(e, 1), GradosF, ti).value_or(0.0), foco))
        return false;

    // Each later temperature in the earlier one's unit.
    if (const auto ambiente = Convertir(unit, Unidad(e, 2), Unidad(e, 1), ta); ambiente && ti > *ambiente)
        return Fallar(QStringLiteral("La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la "
                                     "Temperatura Interior."),
                      Foco::Caja, 2, foco);
    if (const auto rocio = Convertir(unit, Unidad(e, 4), Unidad(e, 2), tpr); rocio && ta < *rocio)
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser menor que la Temperatura Ambiente."),
                      Foco::Caja, 4, foco);

    // The surface is kept 1 °F above the dew point: it must lie strictly
    // between the interior and the ambient temperature.
    const auto rocioF = Convertir(unit, Unidad(e, 4), GradosF, tpr);
    if (const auto ambienteF = Convertir(unit, Unidad(e, 2), GradosF, ta); rocioF && ambienteF && !(*rocioF + 1 < *ambienteF))
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser por lo menos 1 °F menor que la "
                                     "Temperatura Ambiente."),
                      Foco::Caja, 4, foco);
    if (const auto interiorF = Convertir(unit, Unidad(e, 1), GradosF, ti); rocioF && interiorF && !(*rocioF + 1 > *interiorF))
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío más 1 °F debe ser mayor que la Temperatura "
                                     "Interior."),
                      Foco::Caja, 4, foco);

    if (Valor(e, 5) < 0)
        return Fallar(QStringLiteral("La ") + Tabla().Tooltip(5) + QStringLiteral(" debe ser mayor que cero."), Foco::Caja,
                      5, foco);
    if (Valor(e, 6) <= 0)
        return Fallar(QStringLiteral("El ") + Tabla().Tooltip(6) + QStringLiteral(" debe ser mayor que cero."), Foco::Caja,
                      6, foco);

    // A finish code the calculation's 16-bit argument cannot hold.
    for (int fila = 1; fila <= Tabla().NumeroAcabados(); ++fila) {
        const int caja = Tabla().CajaCodigo(fila);
        if (Valor(e, caja) > 32767)
            return Fallar(QStringLiteral("El ") + Tabla().Tooltip(caja) + QStringLiteral(" no es válido."), Foco::Caja,
                          caja, foco);
    }
    return true;
}

DatosCalculoFrio DatosCalculo(const Entrada &e, const classUnidades &unit)
{
    DatosCalculoFrio d;
    d.unitTemp = {Unidad(e, 1), Unidad(e, 4), Unidad(e, 2), Unidad(e, 3), Unidad(e, 4)};
    // A conversion that fails leaves its value at zero.
    auto aF = [&](int fila) { return Convertir(unit, Unidad(e, fila), GradosF, Valor(e, fila)).value_or(0.0); };
    d.TI = aF(1);
    d.TA = aF(2);
    d.TBH = aF(3);
    d.TPR = aF(4);
    d.TS = d.TPR + 1.0;
    d.V = Convertir(unit, Unidad(e, 7), MillasHora, Valor(e, 7)).value_or(0.0);
    d.HR = Valor(e, 5);
    d.K = Valor(e, 6);
    d.IdSA = CodigoAcabado(e.Valor.value(7));
    d.EM = Valor(e, 9);
    d.IdSD = CodigoAcabado(e.Valor.value(9));
    d.EM1 = Valor(e, 11);
    d.hayTBH = !e.Valor.value(2).trimmed().isEmpty();
    d.hayHR = !e.Valor.value(4).trimmed().isEmpty();
    d.MaterialSA = e.MaterialSA;
    d.MaterialSD = e.MaterialSD;
    return d;
}

}  // namespace EntradaPlanaFria
