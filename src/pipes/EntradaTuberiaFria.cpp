#include "pipes/EntradaTuberiaFria.h"

#include "runtime/TextoNumero.h"
#include "units/classUnidades.h"

#include <span>

namespace EntradaTuberiaFria {

using namespace TablaEntrada;

namespace {

const QString kGradosF = QStringLiteral("°F");
const QString kMillasHora = QStringLiteral("mi/h");
const QString kPulgadas = QStringLiteral("plg");

TablaEntrada::Tabla CrearTabla()
{
    TablaEntrada::Tabla t;
    t.NombreVentana = QStringLiteral("frmDatosEntradaSuperficiesCilindricasFrio");
    t.Titulo = QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Tuberías");
    t.CodigoCompleto = QStringLiteral("12");

    auto campo = [](const char16_t *etiqueta, const char16_t *tooltip, const char *variable, const char *tipo) {
        Campo c;
        c.Etiqueta = QString::fromUtf16(etiqueta);
        c.Tooltip = QString::fromUtf16(tooltip);
        c.Variable = QString::fromLatin1(variable);
        c.TipoUnidad = QString::fromLatin1(tipo);
        c.Negativo = c.TipoUnidad == QStringLiteral("Temperatura");
        return c;
    };
    t.Campos.push_back(campo(u"Temperatura &Interior:", u"Temperatura Interior", "TemperaturaInterior", "Temperatura"));
    t.Campos.push_back(campo(u"Temperatura Bulbo &Seco (Temp. Ambiente):",
                             u"Temperatura Bulbo Seco (Temperatura Ambiente)", "TemperaturaAmbiente", "Temperatura"));
    Campo humedo = campo(u"Temperatura &Bulbo Húmedo:", u"Temperatura Bulbo Húmedo", "TemperaturaBulboHumedo",
                         "Temperatura");
    humedo.Opcional = true;
    humedo.Mostrar = Reaparece::SiNoEsCero;
    t.Campos.push_back(humedo);
    t.Campos.push_back(campo(u"Temperatura &Punto de Rocío:", u"Temperatura Punto de Rocío", "TemperaturaPuntoRocio",
                             "Temperatura"));
    Campo humedad = campo(u"&Humedad Relativa:", u"Humedad Relativa", "HumedadRelativa", "");
    humedad.UnidadFija = QStringLiteral("%");
    humedad.EtiquetaUnidad = QStringLiteral("%");
    humedad.IndiceEtiquetaUnidad = 13;
    humedad.Opcional = true;
    humedad.Mostrar = Reaparece::SiEsPositivo;
    t.Campos.push_back(humedad);
    Campo coeficiente = campo(u"Coeficiente de &Transmisión de Calor:", u"Coeficiente de Transmisión de Calor",
                              "CoeficienteTransmisionCalor", "");
    coeficiente.UnidadFija = QStringLiteral("BTU plg/pie² h °F");
    coeficiente.EtiquetaUnidad = QStringLiteral("BTU pulg/pie² h °F");
    coeficiente.IndiceEtiquetaUnidad = 14;
    coeficiente.Articulo = QStringLiteral("el ");
    t.Campos.push_back(coeficiente);
    Campo velocidad = campo(u"&Velocidad del Aire:", u"Velocidad del Aire", "VelocidadAire", "Velocidad");
    velocidad.UnidadInicial = kMillasHora;
    t.Campos.push_back(velocidad);
    Campo diametro = campo(u"&Diámetro de la tubería a aislar:", u"Diámetro de la tubería a aislar", "DiametroTuberia",
                           "Longitud");
    diametro.UnidadInicial = kPulgadas;
    diametro.Articulo = QStringLiteral("el ");
    t.Campos.push_back(diametro);

    t.Acabados.push_back(AcabadoSuperficieExterior());

    t.Productos = {{QStringLiteral("14SCF"), QStringLiteral("Cañuelas de Poliuretano")}};
    t.ProductoReferencia = QStringLiteral("Cañuelas de Poliuretano");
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
                       std::span<const QString>(e.Unidad.constData(), e.Unidad.size()), e.Elegida, foco))
        return false;

    const double ti = Valor(e, 1);
    const double ta = Valor(e, 2);
    const double tpr = Valor(e, 4);

    if (!AceptarLimiteProducto(e.TipoAnalisis, TablaEntrada::Convertir(unit, Unidad(e, 1), kGradosF, ti).value_or(0.0),
                               foco))
        return false;

    if (const auto ambiente = TablaEntrada::Convertir(unit, Unidad(e, 2), Unidad(e, 1), ta); ambiente && ti > *ambiente)
        return Fallar(QStringLiteral("La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la "
                                     "Temperatura Interior."),
                      Foco::Caja, 2, foco);
    if (const auto rocio = TablaEntrada::Convertir(unit, Unidad(e, 4), Unidad(e, 2), tpr); rocio && ta < *rocio)
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser menor que la Temperatura Ambiente."),
                      Foco::Caja, 4, foco);

    // The insulation's surface is kept 1 °F above the dew point: it must lie
    // strictly between the interior and the ambient temperature.
    const auto rocioF = TablaEntrada::Convertir(unit, Unidad(e, 4), kGradosF, tpr);
    if (const auto ambienteF = TablaEntrada::Convertir(unit, Unidad(e, 2), kGradosF, ta);
        rocioF && ambienteF && !(*rocioF + 1 < *ambienteF))
        return Fallar(QStringLiteral("La Temperatura del Punto de Rocío debe ser por lo menos 1 °F menor que la "
                                     "Temperatura Ambiente."),
                      Foco::Caja, 4, foco);
    if (const auto interiorF = TablaEntrada::Convertir(unit, Unidad(e, 1), kGradosF, ti);
        rocioF && interiorF && !(*rocioF + 1 > *interiorF))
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
    const int codigo = Tabla().CajaCodigo(1);
    if (Valor(e, codigo) > 32767)
        return Fallar(QStringLiteral("El ") + Tabla().Tooltip(codigo) + QStringLiteral(" no es válido."), Foco::Caja,
                      codigo, foco);
    return true;
}

DatosCalculo Convertir(const Entrada &e, const classUnidades &unit)
{
    DatosCalculo d;
    d.unitTemp = {Unidad(e, 1), Unidad(e, 4), Unidad(e, 2), Unidad(e, 3), Unidad(e, 4)};
    auto a = [&](int fila, const QString &destino) {
        return TablaEntrada::Convertir(unit, Unidad(e, fila), destino, Valor(e, fila)).value_or(0.0);
    };
    d.TI = a(1, kGradosF);
    d.TA = a(2, kGradosF);
    d.TBH = a(3, kGradosF);
    d.TPR = a(4, kGradosF);
    d.TS = d.TPR + 1.0;
    d.hayTBH = !e.Valor.value(2).trimmed().isEmpty();
    d.hayHR = !e.Valor.value(4).trimmed().isEmpty();
    d.HR = Valor(e, 5);
    d.K = Valor(e, 6);
    d.V = a(7, kMillasHora);
    d.D = a(8, kPulgadas);
    d.IdSA = CodigoAcabado(e.Valor.value(8));
    d.EM = Valor(e, 10);
    d.MaterialSA = e.MaterialSA;
    return d;
}

}  // namespace EntradaTuberiaFria
