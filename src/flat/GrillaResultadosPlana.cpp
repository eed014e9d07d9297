/*
 * Builds the two descriptions of the flat results grid, hot and cold, from one set of hot texts
 * with cold replacements. It then hands a result record's values, with one of the descriptions, to
 * the shared grid filling. The descriptions are made once and kept. Their 16 labels and 16 units
 * line up item by item, and their six block titles match the six blocks.
 */
#include "flat/GrillaResultadosPlana.h"

namespace {

GrillaResultados::Descripcion Crear(CasoPlana caso)
{
    const bool frio = caso == CasoPlana::Frio;
    // A null cold text keeps the hot one in both cases; for example, the bare-surface emissivity
    // label changes to the cold-surface one only for Frio.
    auto texto = [frio](const char16_t *caliente, const char16_t *enFrio) {
        return QString::fromUtf16(frio && enFrio ? enFrio : caliente);
    };
    GrillaResultados::Descripcion d;
    d.Titulo = texto(u"Transferencia de Calor para Superficies Planas (Calor)",
                     u"Transferencia de Calor para Superficies Planas (Frío)");
    for (const char *orientacion : {"SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA", "SUPERFICIE PLANA VERTICAL",
                                    "SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO"}) {
        // Each orientation title goes in twice, once for each of its two blocks, giving six
        // titles.
        d.Bloques.push_back(QString::fromLatin1(orientacion));
        d.Bloques.push_back(QString::fromLatin1(orientacion));
    }
    d.Etiquetas = {
        texto(u"Temperatura Interior (TI)", nullptr),
        texto(u"Temperatura Superficie Aislamiento (TS)", nullptr),
        texto(u"Temperatura Ambiente (TA)", u"Temperatura Ambiente (Bulbo Seco) (TA)"),
        texto(u"Velocidad del Aire (V)", nullptr),
        texto(u"Material Superficie Aislamiento", nullptr),
        texto(u"Emisividad Superficie Aislamiento (Es)", nullptr),
        texto(u"Emisividad Superficie Desnuda (Ed)", u"Emisividad Superficie Fría (Ed)"),
        texto(u"Temperatura Media (TM)", nullptr),
        texto(u"Coeficiente de Conductividad Térmica (k)", nullptr),
        texto(u"Conductancia de la película de aire (f)", nullptr),
        texto(u"Espesor del Aislamiento recomendado (E)", nullptr),
        texto(u"Pérdida de Calor por Radiación (Qr)", u"Ganancia de Calor por Radiación (Qr)"),
        texto(u"Pérdida de Calor por Convección (Qc)", u"Ganancia de Calor por Convección (Qc)"),
        texto(u"Pérdida de Calor Total (Qt)", u"Ganancia de Calor Total (Qt)"),
        texto(u"Pérdida de Calor Superficie Desnuda (Qdt)", u"Ganancia de Calor Superficie Desnuda (Qdt)"),
        texto(u"Eficiencia del aislamiento (Ef)", nullptr),
    };
    const QString flujo = QStringLiteral("BTU/pie² h");
    // The first three units stay empty because the user's temperature units come from unitTemp;
    // the mean temperature TM is always shown in °F.
    d.Unidades = {QString(), QString(), QString(), QStringLiteral("mi/h"), QString(), QString(), QString(),
                  QStringLiteral("°F"), QStringLiteral("BTU plg/pie² h °F"), QStringLiteral("BTU/pie² h °F"),
                  QStringLiteral("plg"), flujo, flujo, flujo, flujo, QStringLiteral("%")};
    // Item numbers count from 1 in Etiquetas order: 5 is the outer finish material, 11 the
    // thickness, and 6 and 7 the two emissivities.
    d.ItemCodigo = 5;
    d.ItemEspesor = 11;
    d.ItemsTresDecimales = {6, 7};
    return d;
}

}  // namespace

const GrillaResultados::Descripcion &DescripcionGrillaPlana(CasoPlana caso)
{
    // Both are built on the first call, whichever case it asks for; any case other than Frio gets
    // the hot one.
    static const GrillaResultados::Descripcion caliente = Crear(CasoPlana::Caliente);
    static const GrillaResultados::Descripcion frio = Crear(CasoPlana::Frio);
    return caso == CasoPlana::Frio ? frio : caliente;
}

void LlenarGrillaResultadosPlana(GridModel &MSFG, const RegistroResultadosPlana &registro,
                                 const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis, CasoPlana caso)
{
    const auto valores = registro.Valores();
    GrillaResultados::Llenar(MSFG, DescripcionGrillaPlana(caso), valores, unitTemp, tipoAnalisis);
}
