#include "flat/GrillaResultadosPlana.h"

#include "platform/GridModel.h"
#include "runtime/Aritmetica.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

namespace {

const QString kSalto = QStringLiteral("\r\n");

QString Orientacion(int b)
{
    switch ((b - 1) / 2) {
    case 0: return QStringLiteral("SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA");
    case 1: return QStringLiteral("SUPERFICIE PLANA VERTICAL");
    default: return QStringLiteral("SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO");
    }
}

QString Etiqueta(int i, CasoPlana caso)
{
    const bool frio = caso == CasoPlana::Frio;
    switch (i) {
    case 1: return QStringLiteral("Temperatura Interior (TI)");
    case 2: return QStringLiteral("Temperatura Superficie Aislamiento (TS)");
    case 3: return frio ? QStringLiteral("Temperatura Ambiente (Bulbo Seco) (TA)") : QStringLiteral("Temperatura Ambiente (TA)");
    case 4: return QStringLiteral("Velocidad del Aire (V)");
    case 5: return QStringLiteral("Material Superficie Aislamiento");
    case 6: return QStringLiteral("Emisividad Superficie Aislamiento (Es)");
    case 7: return frio ? QStringLiteral("Emisividad Superficie Fría (Ed)") : QStringLiteral("Emisividad Superficie Desnuda (Ed)");
    case 8: return QStringLiteral("Temperatura Media (TM)");
    case 9: return QStringLiteral("Coeficiente de Conductividad Térmica (k)");
    case 10: return QStringLiteral("Conductancia de la película de aire (f)");
    case 11: return QStringLiteral("Espesor del Aislamiento recomendado (E)");
    case 12: return frio ? QStringLiteral("Ganancia de Calor por Radiación (Qr)") : QStringLiteral("Pérdida de Calor por Radiación (Qr)");
    case 13: return frio ? QStringLiteral("Ganancia de Calor por Convección (Qc)") : QStringLiteral("Pérdida de Calor por Convección (Qc)");
    case 14: return frio ? QStringLiteral("Ganancia de Calor Total (Qt)") : QStringLiteral("Pérdida de Calor Total (Qt)");
    case 15: return frio ? QStringLiteral("Ganancia de Calor Superficie Desnuda (Qdt)") : QStringLiteral("Pérdida de Calor Superficie Desnuda (Qdt)");
    default: return QStringLiteral("Eficiencia del aislamiento (Ef)");
    }
}

QString Unidad(int i, const std::array<QString, 3> &unitTemp)
{
    switch (i) {
    case 1:
    case 2:
    case 3: return unitTemp[i - 1];
    case 4: return QStringLiteral("mi/h");
    case 5:
    case 6:
    case 7: return QString();
    case 8: return QStringLiteral("°F");
    case 9: return QStringLiteral("BTU plg/pie² h °F");
    case 10: return QStringLiteral("BTU/pie² h °F");
    case 11: return QStringLiteral("plg");
    case 16: return QStringLiteral("%");
    default: return QStringLiteral("BTU/pie² h");
    }
}

// A title row: the same text in its three cells, bold, centred, in the title
// colours; the row 2.5 times as high and merged into one cell.
void Titulo(GridModel &g, int fila, const QString &texto)
{
    using modTesmora::Colores;
    for (int c = 0; c < 3; ++c) {
        g.setCellFontBold(fila, c, true);
        g.setTextMatrix(fila, c, texto);
        g.setCellBackColor(fila, c, Colores[5]);
        g.setCellForeColor(fila, c, Colores[4]);
        g.setCellAlignment(fila, c, GridModel::AlignCenterCenter);
    }
    g.setRowHeight(fila, rt::CLng(2.5 * g.RowHeight(fila)));
    g.setMergeRow(fila, true);
}

}  // namespace

void LlenarGrillaResultadosPlana(GridModel &MSFG, const RegistroResultadosPlana &registro,
                                 const std::array<QString, 3> &unitTemp, std::int32_t tipoAnalisis, CasoPlana caso)
{
    using modTesmora::Colores;
    GridModel &g = MSFG;
    g.setCols(3);
    g.setRows(104);
    g.setMergeCells(GridModel::MergeFree);

    for (int f = 0; f < g.Rows(); ++f)
        for (int c = 0; c < g.Cols(); ++c)
            g.setCellAlignment(f, c, c == 0 ? GridModel::AlignLeftCenter : GridModel::AlignCenterCenter);

    Titulo(g, 0, modTesmora::NombreEmpresa.toUpper());
    // The product's unit "kg/m³" stays in lower case.
    QString producto = modTesmora::NombreProducto(rt::CInt(tipoAnalisis), false).toUpper();
    producto.replace(QStringLiteral("KG/M³"), QStringLiteral("kg/m³"), Qt::CaseInsensitive);
    const QString calculo = caso == CasoPlana::Frio
                                ? QStringLiteral("Transferencia de Calor para Superficies Planas (Frío)")
                                : QStringLiteral("Transferencia de Calor para Superficies Planas (Calor)");
    Titulo(g, 1, calculo.toUpper() + kSalto + producto);

    for (int b = 1; b <= RegistroResultadosPlana::NumeroBloques; ++b) {
        Titulo(g, FilaTituloBloquePlana(b),
               Orientacion(b) + kSalto +
                   (b % 2 == 1 ? QStringLiteral("CALCULOS PARA ESPESOR IDEAL")
                               : QStringLiteral("CALCULOS PARA ESPESOR PRACTICO")));
        const BloqueResultadosPlana &bloque = registro.Bloque[b - 1];
        for (int i = 1; i <= 16; ++i) {
            const int fila = FilaItemPlana(b, i);
            g.setTextMatrix(fila, 0, Etiqueta(i, caso));
            g.setCellBackColor(fila, 0, Colores[1]);
            g.setCellFontBold(fila, 0, true);
            g.setTextMatrix(fila, 1, Unidad(i, unitTemp));
            g.setCellBackColor(fila, 1, Colores[1]);

            double valor = bloque.Item(i);
            if (i <= 3)
                valor = Unidades().Convert(QStringLiteral("°F"), unitTemp[i - 1], valor);
            const QString formato = i == 6 || i == 7 ? QStringLiteral("0.0##") : QStringLiteral("0.0#");
            g.setTextMatrix(fila, 2, modTesmora::CambiarComaPorPunto(rt::Formato(valor, formato)));
            g.setCellBackColor(fila, 2, Colores[2]);
            if (i == 5) {
                g.setRowData(fila, fila);
                g.setTextMatrix(fila, 2, rt::TextoGeneral(bloque.IdSA));
            } else if (i == 11) {
                g.setRowData(fila, -fila);
            }
        }
    }
}
