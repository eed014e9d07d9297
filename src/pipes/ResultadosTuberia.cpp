/*
 * Describes the results grid for the hot and the cold pipe case, building each description once.
 * It also reads back, from a filled grid, the values the economic analysis takes. Both cases share
 * the four block headings, the unit list and the special items. Only the title and the labels of
 * items 11 to 15 change between them.
 */
#include "pipes/ResultadosTuberia.h"

#include "platform/GridModel.h"
#include "runtime/TextoNumero.h"

namespace ResultadosTuberia {

namespace {

GrillaResultados::Descripcion CrearDescripcion(Caso caso)
{
    // The cold case titles the grid with "Frío". Its labels speak of gains and of the exact
    // thickness, where the hot case speaks of losses and the recommended thickness.
    const bool frio = caso == Caso::Frio;
    GrillaResultados::Descripcion d;
    d.Titulo = frio ? QStringLiteral("Transferencia de Calor para Superficies Cilíndricas (Frío)")
                    : QStringLiteral("Transferencia de Calor para Superficies Cilíndricas (Calor)");
    const QString vertical = QStringLiteral("TUBERIA VERTICAL");
    const QString horizontal = QStringLiteral("TUBERIA HORIZONTAL");
    // One heading per block, in record order: vertical ideal, vertical practical, horizontal
    // ideal, horizontal practical, as in RegistroResultadosTuberia::Indice.
    d.Bloques = {vertical, vertical, horizontal, horizontal};
    // Sixteen labels, one for each item 1 to 16 of a block; item 17 gets none.
    d.Etiquetas = {
        QStringLiteral("Temperatura Interior (TI)"),
        QStringLiteral("Temperatura Superficie Aislamiento (TS)"),
        QStringLiteral("Temperatura Ambiente (TA)"),
        QStringLiteral("Velocidad del Aire (V)"),
        QStringLiteral("Diámetro de la tubería a aislar (D)"),
        QStringLiteral("Material Superficie Aislamiento"),
        QStringLiteral("Emisividad Superficie Aislamiento (Es)"),
        QStringLiteral("Temperatura Media (TM)"),
        QStringLiteral("Coeficiente de Conductividad Térmica (k)"),
        QStringLiteral("Conductancia de la película de aire (f)"),
        frio ? QStringLiteral("Espesor Exacto del Aislamiento (E)") : QStringLiteral("Espesor del Aislamiento recomendado (E)"),
        frio ? QStringLiteral("Ganancia de Calor por Radiación (Qv)") : QStringLiteral("Pérdida de Calor por Radiación (Qr)"),
        frio ? QStringLiteral("Ganancia de Calor por Convección (Qc)") : QStringLiteral("Pérdida de Calor por Convección (Qc)"),
        frio ? QStringLiteral("Ganancia de Calor Total (Qt)") : QStringLiteral("Pérdida de Calor Total (Qt)"),
        frio ? QStringLiteral("Ganancia de Calor Superficie Desnuda (Qdt)")
             : QStringLiteral("Pérdida de Calor Superficie Desnuda (Qdt)"),
        QStringLiteral("Eficiencia del aislamiento (Ef)"),
    };
    const QString porPie = QStringLiteral("BTU/pie h");
    // Runs parallel to Etiquetas, so entry n is the unit of item n. An empty string shows no unit
    // for that item.
    d.Unidades = {QString(),
                  QString(),
                  QString(),
                  QStringLiteral("mi/h"),
                  QStringLiteral("plg"),
                  QString(),
                  QString(),
                  QStringLiteral("°F"),
                  QStringLiteral("BTU plg/pie² h °F"),
                  QStringLiteral("BTU/pie² h °F"),
                  QStringLiteral("plg"),
                  porPie,
                  porPie,
                  porPie,
                  porPie,
                  QStringLiteral("%")};
    // Item numbers follow BloqueResultadosTuberia: 6 is the finish code, 11 the thickness and 7
    // the emissivity, which is shown with three decimals.
    d.ItemCodigo = 6;
    d.ItemEspesor = 11;
    d.ItemsTresDecimales = {7};
    return d;
}

}  // namespace

const GrillaResultados::Descripcion &DescripcionGrilla(Caso caso)
{
    // Both descriptions are built on the first call, whichever case it asks for.
    static const GrillaResultados::Descripcion caliente = CrearDescripcion(Caso::Caliente);
    static const GrillaResultados::Descripcion frio = CrearDescripcion(Caso::Frio);
    return caso == Caso::Frio ? frio : caliente;
}

// Reads fixed rows of the grid's column 2 as numbers through rt::Val, and rows 3 and 5 of column 1
// as text. TS, DM, MaterialSA and unitTS come from the caller rather than from the grid. Any
// change to the grid's row layout moves the values these row numbers pick up.
ValoresEconomicos ValoresAnalisisEconomico(const GridModel &MSFG, double TS, double DM, const QString &MaterialSA,
                                           const QString &unitTS)
{
    auto fila = [&](int r) { return rt::Val(MSFG.TextMatrix(r, 2)); };
    ValoresEconomicos v;
    v.V1 = fila(34);
    v.V2 = fila(33);
    v.V3 = fila(68);
    v.V4 = fila(67);
    v.V5 = fila(30);
    v.V6 = fila(64);
    v.V7 = fila(35);
    v.V8 = fila(69);
    v.V9 = fila(3);
    v.V10 = TS;
    v.V11 = fila(5);
    v.V12 = fila(6);
    v.V13 = fila(7);
    v.V14 = DM;
    v.V15 = MaterialSA;
    v.V16 = fila(9);
    v.V17 = MSFG.TextMatrix(3, 1);
    v.V18 = unitTS;
    v.V19 = MSFG.TextMatrix(5, 1);
    return v;
}

}  // namespace ResultadosTuberia
