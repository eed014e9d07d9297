// The technical reports of the four results kinds, built from a stand-in
// results window whose grid cell (r, c) reads "rRcC": every copied cell
// shows where it came from. The positions expected are those of the
// report's layout: results rows 2 + 34·n start the ideal block of
// orientation n, the practical block 17 rows on.
#include "AyudaPruebasInformes.h"
#include "EntornoInformes.h"

#include "platform/GridModel.h"
#include "reports/InformeTecnico.h"
#include "reports/frmImprimirAux.h"
#include "runtime/TextoNumero.h"

using prueba::AlMostrarEncabezado;
using prueba::EntornoInformes;

namespace {

// Builds the text "r<row>c<col>" that marks a results cell, so Celda(38, 2) gives "r38c2"; a
// report cell holding that text was copied from results row 38, column 2.
QString Celda(int r, int c) { return QStringLiteral("r%1c%2").arg(r).arg(c); }

// A results window of any kind: its grid of marked cells, its values.
class ResultadosFalsos : public Formulario, public IVentanaProducto, public IVentanaGrid, public IVentanaResultados {
public:
    // Sets the window's tag, analysis type and row count, and fills every cell with its own Celda
    // text. The tests show which report each tag gives: "10" a report tagged "11", "6" one tagged
    // "8", "13" one tagged "14", and "1" none at all.
    ResultadosFalsos(const QString &tipo, int filas, int producto) : Formulario(nullptr, true)
    {
        setTag(tipo);
        tipoAnalisis_ = producto;
        grid_.setRows(filas);
        // Three columns, because the report reads column 1 of a results row as its unit and column
        // 2 as its value, as the expected rows show.
        grid_.setCols(3);
        for (int r = 0; r < filas; ++r)
            for (int c = 0; c < 3; ++c)
                grid_.setTextMatrix(r, c, Celda(r, c));
        // Fixed material names, so the material rows and tag fields 4 and 5 can be matched against
        // them.
        v.MaterialSA = QStringLiteral("ACABADO SA");
        v.MaterialSD = QStringLiteral("ACABADO SD");
    }
    std::int32_t TipoAnalisis() const override { return tipoAnalisis_; }
    void setTipoAnalisis(std::int32_t t) override { tipoAnalisis_ = t; }
    GridModel *MSFG() override { return &grid_; }
    // Returns v by value, so changes made to v between two reports reach the next report.
    ValoresResultados ValoresInforme() const override { return v; }

    // Public so that each test can set the values the report reads straight from the window before
    // it asks for a report.
    ValoresResultados v;

private:
    std::int32_t tipoAnalisis_;
    GridModel grid_;
};

class InformeCasos : public EntornoInformes {
protected:
    // Accepts the header dialog with a fixed date and fields a, b and c when any of them is
    // non-empty, and cancels it when all three are empty, so this helper cannot test an accepted
    // dialog with three empty fields. The qobject_cast gives null both when no report is made and
    // when the result is not an frmImprimirAux.
    frmImprimirAux *Informe(ResultadosFalsos *r, const QString &a = {}, const QString &b = {}, const QString &c = {})
    {
        const bool aceptar = !a.isEmpty() || !b.isEmpty() || !c.isEmpty();
        // The handler is set before GenerarInformeTecnico runs, because the dialog it answers is
        // shown during generation. The lambda captures by value, so it does not depend on this
        // call's arguments once Informe returns.
        AlMostrarEncabezado([=](frmEncabezadoInformes *d) {
            if (aceptar)
                prueba::Aceptar(d, QStringLiteral("01/06/2026"), a, b, c);
            else
                d->cmdCancelar()->click();
        });
        return qobject_cast<frmImprimirAux *>(GenerarInformeTecnico(r));
    }

    // Row f of the report: its four cells.
    static QStringList Fila(const GridModel &g, int f)
    {
        // Columns 0 to 3 hold the label, the unit, the ideal value ("EXACTO") and the practical
        // value ("RECOMENDADO").
        return {g.TextMatrix(f, 0), g.TextMatrix(f, 1), g.TextMatrix(f, 2), g.TextMatrix(f, 3)};
    }
};

}  // namespace

TEST_F(InformeCasos, ColdFlatReport)
{
    // 104 rows is the least that holds three 34-row blocks starting at row 2: the last practical
    // row read is 2 + 34·2 + 17 + 16 = 103.
    auto *r = new ResultadosFalsos(QStringLiteral("10"), 104, 13);
    r->v.TPR = 10.5;
    r->v.unitTPR = QStringLiteral("°C");
    frmImprimirAux *w = Informe(r);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), QStringLiteral("11"));
    EXPECT_EQ(w->Caption(), QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Planas (Frío) - "
                                           "Láminas de Poliuretano [1]"));
    const GridModel &g = *w->MSFG();
    // 51 rows: three title rows, the input title and the product row at 3 and 4, no header rows
    // because the dialog was cancelled, inputs on rows 5 to 14, and three 12-row blocks from row
    // 15, ending at 15 + 36 = 51.
    ASSERT_EQ(g.Rows(), 51);
    EXPECT_EQ(g.TextMatrix(1, 0), QStringLiteral("INFORME TÉCNICO - TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (FRÍO)"));
    // Only the start is compared, because a cancelled dialog leaves today's date in the line.
    EXPECT_TRUE(g.TextMatrix(2, 0).startsWith(QStringLiteral("PRODUCTO: LÁMINAS DE POLIURETANO    FECHA: ")));
    // Field 0 is ".", fields 1 to 3 stay empty after the cancel, 4 and 5 hold the materials, 6 the
    // product name and 7 is empty.
    EXPECT_EQ(g.TagFields(), (QStringList{".", "", "", "", "ACABADO SA", "ACABADO SD", "Láminas de Poliuretano", ""}));
    // With no header rows the product row is row 4; its row data 6 points to the tag field that
    // holds the product name.
    EXPECT_EQ(w->AyudaDelProducto, 4);
    EXPECT_EQ(g.RowData(4), 6);

    // Input rows 5 to 14; no wet bulb, no humidity.
    const QStringList entrada[] = {
        {"Temperatura Interior", Celda(3, 1), Celda(3, 2), ""},
        {"Temperatura Ambiente (Bulbo Seco)", Celda(5, 1), Celda(5, 2), ""},
        {"Temperatura Punto de Rocío", "°C", "10.5", ""},
        {"Temperatura Bulbo Húmedo", "", "DESCONOCIDA", ""},
        {"Humedad Relativa", "", "DESCONOCIDA", ""},
        {"Velocidad del Aire", "mi/h", Celda(6, 2), ""},
        {"Material Superficie Aislamiento", "ACABADO SA", "", ""},
        {"Emisividad Superficie Aislamiento", "", Celda(8, 2), ""},
        {"Material Superficie Desnuda", "ACABADO SD", "", ""},
        {"Emisividad Superficie Desnuda", "", Celda(9, 2), ""},
    };
    // Inputs the window shows come from its grid (such as r3c1), while dew point, wet bulb and
    // humidity come from ValoresInforme. The air velocity unit is written as mi/h and is not
    // copied from the grid.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Fila(g, 5 + k), entrada[k]) << 5 + k;
    // The two material rows point to tag fields 4 and 5, the materials.
    EXPECT_EQ(g.RowData(11), 4);
    EXPECT_EQ(g.RowData(13), 5);

    // The first block (facing up in the results) is titled facing down.
    const char *titulos[] = {"SUPERFICIE PLANA HORIZONTAL CARA HACIA ABAJO", "SUPERFICIE PLANA VERTICAL",
                             "SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA"};
    for (int n = 0; n < 3; ++n) {
        // Title rows fall at 15, 27 and 39, twelve rows apart (title, heads, ten values). For n =
        // 1 the results block starts at row 36, so the surface temperature row 29 holds r38c2 as
        // the ideal value and r55c2 as the practical one.
        const int t = 15 + 12 * n;
        const int base = 2 + 34 * n;
        EXPECT_TRUE(g.MergeRow(t));
        EXPECT_EQ(g.TextMatrix(t, 0), QString::fromUtf8(titulos[n]));
        EXPECT_EQ(Fila(g, t + 1), (QStringList{"", "", "EXACTO", "RECOMENDADO"}));
        EXPECT_EQ(Fila(g, t + 2), (QStringList{"Temperatura de la Superficie", Celda(base + 2, 1), Celda(base + 2, 2),
                                               Celda(base + 19, 2)}));
        EXPECT_EQ(Fila(g, t + 3), (QStringList{"Temperatura Media", Celda(base + 8, 1), Celda(base + 8, 2),
                                               Celda(base + 25, 2)}));
        EXPECT_EQ(Fila(g, t + 6), (QStringList{"ESPESOR DEL AISLAMIENTO", "plg", Celda(base + 11, 2),
                                               Celda(base + 28, 2)}));
        // The thickness row's data is its own row number negated (row 21 gives -21). The page test
        // of the flat report shows that this row prints in bold.
        EXPECT_EQ(g.RowData(t + 6), -(t + 6));
        EXPECT_EQ(Fila(g, t + 10), (QStringList{"Ganancia de Calor Superficie Desnuda", "BTU/pie² h",
                                                Celda(base + 15, 2), Celda(base + 32, 2)}));
        EXPECT_EQ(Fila(g, t + 11), (QStringList{"Eficiencia del Aislamiento", "%", Celda(base + 16, 2),
                                                Celda(base + 33, 2)}));
    }
    // The last value row of the last block, 39 + 11 = 50.
    EXPECT_EQ(g.TextMatrix(50, 0), QStringLiteral("Eficiencia del Aislamiento"));

    // With wet bulb and humidity given.
    r->v.hayTBH = true;
    r->v.TBH = 8;
    r->v.unitTBH = QStringLiteral("°F");
    r->v.hayHR = true;
    // Numbers are rounded to two decimals and keep at least one: 65.456 is written as "65.46" and
    // 8 as "8.0".
    r->v.HR = 65.456;
    w = Informe(r);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Fila(*w->MSFG(), 8), (QStringList{"Temperatura Bulbo Húmedo", "°F", "8.0", ""}));
    EXPECT_EQ(Fila(*w->MSFG(), 9), (QStringList{"Humedad Relativa", "%", "65.46", ""}));
    // The second report of this window carries the number 2.
    EXPECT_TRUE(w->Caption().endsWith(QStringLiteral("[2]")));
}

TEST_F(InformeCasos, HotPipeReport)
{
    // A locale that writes decimal commas; the texts expected below still use points, so the
    // report's number format does not follow the default QLocale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // 70 rows hold two 34-row blocks from row 2; the last practical row read is 36 + 17 + 16 = 69.
    auto *r = new ResultadosFalsos(QStringLiteral("6"), 70, 12);
    // Shown as "50.0" in the assumed-surface-temperature input row, the result of two-decimal
    // rounding.
    r->v.TS = 49.999;
    r->v.unitTS = QStringLiteral("°C");
    r->v.DM = 12;
    // Bare pipe radiation (R) and convection (C), ideal and practical (D), for block 1 (vertical)
    // and block 2 (horizontal); they fill value rows 9 and 10 of each block, for example 1.111 →
    // "1.11" and 4.125 → "4.13".
    r->v.QDRL1 = 1.111;
    r->v.QDCL1 = 2.5;
    r->v.QDRDL1 = 3;
    r->v.QDCDL1 = 4.125;
    r->v.QDRL2 = 5.555;
    r->v.QDCL2 = 6;
    r->v.QDRDL2 = 7.07;
    r->v.QDCDL2 = 1234.5;
    frmImprimirAux *w = Informe(r, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), QStringLiteral("8"));
    EXPECT_EQ(w->Caption(), QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Cilíndricas "
                                           "(Calor) - Cañuelas [1]"));
    const GridModel &g = *w->MSFG();
    // 44 rows: header rows 3 to 5, the input title at 6, the product at 7, inputs on rows 8 to 15,
    // and two 14-row blocks at 16 and 30, ending at 30 + 14 = 44.
    ASSERT_EQ(g.Rows(), 44);
    // The product name in capitals, nothing replaced.
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("PRODUCTO: CAÑUELAS    FECHA: 01/06/2026\r\n"));
    // Seven fields joined by ';': a pipe report has no bare-surface material field, unlike the
    // flat report.
    EXPECT_EQ(g.Tag(), QStringLiteral(".;A;B;C;ACABADO SA;Cañuelas;"));
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("DATOS DE ENTRADA"));
    // With three header rows the product row moves down to row 7.
    EXPECT_EQ(w->AyudaDelProducto, 7);
    EXPECT_EQ(g.RowData(7), 5);
    EXPECT_EQ(g.TextoInforme(7, 1), QStringLiteral("Cañuelas"));

    const QStringList entrada[] = {
        {"Temperatura Interior", Celda(3, 1), Celda(3, 2), ""},
        {"Temperatura Superficie Aislam. supuesta", "°C", "50.0", ""},
        {"Temperatura Ambiente", Celda(5, 1), Celda(5, 2), ""},
        {"Velocidad del Aire", "mi/h", Celda(6, 2), ""},
        {"Diámetro Nominal de la Tubería", "plg", Celda(7, 2), ""},
        {"Diámetro Real de la Tubería", "plg", "12.0", ""},
        {"Material Superficie Aislamiento", "ACABADO SA", "", ""},
        {"Emisividad Superficie Aislamiento", "", Celda(9, 2), ""},
    };
    // The assumed surface temperature comes from TS and the real diameter from DM; the other
    // inputs are copied from the grid.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Fila(g, 8 + k), entrada[k]) << 8 + k;
    EXPECT_EQ(g.RowData(14), 4);
    EXPECT_EQ(g.TextoInforme(14, 1), QStringLiteral("ACABADO SA"));

    // Vertical block at row 16, horizontal at 30.
    const struct {
        int t;
        const char *titulo;
        int ideal[10];  // results rows of items 2, 8 to 14, 15, 16
        QStringList desnuda[2];
    } bloques[] = {
        {16, "TUBERIA VERTICAL", {4, 10, 11, 12, 13, 14, 15, 16, 17, 18}, {{"1.11", "3.0"}, {"2.5", "4.13"}}},
        {30, "TUBERIA HORIZONTAL", {38, 44, 45, 46, 47, 48, 49, 50, 51, 52}, {{"5.56", "7.07"}, {"6.0", "1234.5"}}},
    };
    // Indexed by value row minus 1: value row v of a block is labelled etiquetas[v - 1].
    const char *etiquetas[] = {"Temperatura de la Superficie", "Temperatura Media", "Coeficiente de Conductividad Térmica",
                               "Conductancia de la película de aire", "ESPESOR DEL AISLAMIENTO",
                               "Pérdida de Calor por Radiación (SA)", "Pérdida de Calor por Convección (SA)",
                               "Pérdida de Calor Total (SA)", "Pérdida de Calor por Radiación (SD)",
                               "Pérdida de Calor por Convección (SD)", "Pérdida de Calor Total (SD)",
                               "Eficiencia del Aislamiento"};
    for (const auto &b : bloques) {
        EXPECT_EQ(g.TextMatrix(b.t, 2), QString::fromUtf8(b.titulo));
        EXPECT_EQ(Fila(g, b.t + 1), (QStringList{"", "", "EXACTO", "RECOMENDADO"}));
        // Results items in value rows 1 to 8, 11 and 12; the bare pipe's
        // radiation and convection from the window's values in rows 9, 10.
        const int valor[10] = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12};
        // The first two units are null because the temperature rows copy their unit from column 1
        // of the results.
        const char *unidades[10] = {nullptr, nullptr, "BTU plg/pie² h °F", "BTU/pie² h °F", "plg", "BTU/pie h",
                                    "BTU/pie h", "BTU/pie h", "BTU/pie h", "%"};
        for (int j = 0; j < 10; ++j) {
            // For the vertical block, the thickness item (j = 4, value row 5) lands on row 16 + 1
            // + 5 = 22, with ideal r14c2 and practical r31c2.
            const int f = b.t + 1 + valor[j];
            const QString unidad = j < 2 ? Celda(b.ideal[j], 1) : QString::fromUtf8(unidades[j]);
            EXPECT_EQ(Fila(g, f), (QStringList{QString::fromUtf8(etiquetas[valor[j] - 1]), unidad,
                                               Celda(b.ideal[j], 2), Celda(b.ideal[j] + 17, 2)}))
                << f;
            // Of the value rows, only the thickness row has a negative row number.
            EXPECT_EQ(g.RowData(f), valor[j] == 5 ? -f : 0) << f;
        }
        // Value rows 9 and 10 are filled from ValoresInforme, formatted, and not copied from the
        // grid.
        EXPECT_EQ(Fila(g, b.t + 10), (QStringList{"Pérdida de Calor por Radiación (SD)", "BTU/pie h",
                                                  b.desnuda[0][0], b.desnuda[0][1]}));
        EXPECT_EQ(Fila(g, b.t + 11), (QStringList{"Pérdida de Calor por Convección (SD)", "BTU/pie h",
                                                  b.desnuda[1][0], b.desnuda[1][1]}));
    }
    EXPECT_EQ(g.TextMatrix(43, 0), QStringLiteral("Eficiencia del Aislamiento"));
}

TEST_F(InformeCasos, ColdPipeReport)
{
    auto *r = new ResultadosFalsos(QStringLiteral("13"), 70, 14);
    r->v.DM = 4.5;
    r->v.TPR = -2;
    r->v.unitTPR = QStringLiteral("°C");
    r->v.hayHR = true;
    r->v.HR = 70;
    // A bare-surface material the cold pipe report does not use; it appears neither in the input
    // rows nor in the tag fields.
    r->v.MaterialSD = QStringLiteral("NO SE LEE");
    frmImprimirAux *w = Informe(r);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Tag(), QStringLiteral("14"));
    const GridModel &g = *w->MSFG();
    // 43 rows: no header rows, inputs on rows 5 to 14, and two 14-row blocks at 15 and 29, ending
    // at 43.
    ASSERT_EQ(g.Rows(), 43);
    EXPECT_EQ(g.TagFields(), (QStringList{".", "", "", "", "ACABADO SA", "Cañuelas de Poliuretano", ""}));
    EXPECT_EQ(w->AyudaDelProducto, 4);
    const QStringList entrada[] = {
        {"Temperatura Interior", Celda(3, 1), Celda(3, 2), ""},
        {"Temperatura Ambiente (Bulbo Seco)", Celda(5, 1), Celda(5, 2), ""},
        {"Temperatura Punto de Rocío", "°C", "-2.0", ""},
        {"Temperatura Bulbo Húmedo", "", "DESCONOCIDA", ""},
        {"Humedad Relativa", "%", "70.0", ""},
        {"Velocidad del Aire", "mi/h", Celda(6, 2), ""},
        {"Diámetro nominal de la tubería", "plg", Celda(7, 2), ""},
        {"Diámetro real de la tubería", "plg", "4.5", ""},
        {"Material Superficie Aislamiento", "ACABADO SA", "", ""},
        {"Emisividad Superficie Aislamiento", "", Celda(9, 2), ""},
    };
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(Fila(g, 5 + k), entrada[k]) << 5 + k;
    EXPECT_EQ(g.RowData(13), 4);
    EXPECT_EQ(g.TextMatrix(15, 0), QStringLiteral("TUBERIA VERTICAL"));
    EXPECT_EQ(g.TextMatrix(20, 0), QStringLiteral("Conductancia de la pelicula de aire"));
    // Value row 7 of the vertical block (15 + 7) takes results item r14, practical r31, as in the
    // hot pipe layout.
    EXPECT_EQ(Fila(g, 22), (QStringList{"Ganancia de Calor por Radiación (SA)", "BTU/pie h", Celda(14, 2), Celda(31, 2)}));
    EXPECT_EQ(Fila(g, 28), (QStringList{"Eficiencia del Aislamiento", "%", Celda(18, 2), Celda(35, 2)}));
    EXPECT_EQ(g.TextMatrix(29, 0), QStringLiteral("TUBERIA HORIZONTAL"));
    EXPECT_EQ(Fila(g, 42), (QStringList{"Eficiencia del Aislamiento", "%", Celda(52, 2), Celda(69, 2)}));
    // The thickness rows of both blocks, 15 + 6 and 29 + 6, are bold.
    EXPECT_EQ(g.RowData(21), -21);
    EXPECT_EQ(g.RowData(35), -35);
}

TEST_F(InformeCasos, OtherWindowsGetNoReport)
{
    // Tag "1" is not one of the report kinds, so no report is made.
    auto *r = new ResultadosFalsos(QStringLiteral("1"), 104, 1);
    EXPECT_EQ(GenerarInformeTecnico(r), nullptr);
    EXPECT_EQ(GenerarInformeTecnico(nullptr), nullptr);
    // Processes the pending deferred deletions, so the check below finds no report window left
    // over.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ventanas<frmImprimirAux>().isEmpty());
}
