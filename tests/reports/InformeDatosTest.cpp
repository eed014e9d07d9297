// The data reports of a hot flat input window and of a hot flat economic
// window, built from real windows filled with a known case, and the economic
// window's text export through its report.
#include "AyudaPruebasInformes.h"
#include "EntornoInformesDatos.h"

#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/InformeDatos.h"
#include "reports/frmImprimirAux.h"
#include "shell/ComandosArchivo.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

namespace {

QString U(const char *texto) { return QString::fromUtf8(texto); }

class InformeDatosPrueba : public prueba::EntornoInformesDatos {
protected:
    // A hot flat input window read from a project file.
    frmDatosEntradaSuperficiesPlanas *EntradaPlanaDeArchivo()
    {
        // The project file goes into the fixture's temporary directory, so each test reads its own
        // copy and nothing is left once the fixture is destroyed.
        const QString ruta = dir_.filePath(QStringLiteral("plana.tsm"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is a "key = value" pair ended by CRLF. The literal is split after each
        // "\xc2\xb0" escape because C and F are hex digits, and a hex escape would otherwise take
        // the unit letter into itself. The ambient temperature is given in °F while the others are
        // in °C; the test later checks that row 5 keeps that unit.
        f.write("Tipo = 4  'Kestran (Superficies Planas - Calor)\r\n"
                "TemperaturaInterior = 300\r\nUnidadTemperaturaInterior = \xc2\xb0" "C\r\n"
                "TemperaturaSuperficieAislamiento = 50\r\nUnidadTemperaturaSuperficieAislamiento = \xc2\xb0" "C\r\n"
                "TemperaturaAmbiente = 77\r\nUnidadTemperaturaAmbiente = \xc2\xb0" "F\r\n"
                "VelocidadAire = 10\r\nUnidadVelocidadAire = km/h\r\n"
                "CodigoMaterialSuperficieAislamiento = 17\r\nEmisividadSuperficieAislamiento = 0.03\r\n"
                "CodigoMaterialSuperficieDesnuda = 1\r\nEmisividadSuperficieDesnuda = 0.8\r\n");
        // Closing flushes the written bytes before AbrirArchivo reads the same path.
        f.close();
        // EXPECT is used rather than ASSERT because gtest's fatal assertions only compile in
        // functions returning void, and this helper returns a pointer.
        EXPECT_TRUE(modTesmora::AbrirArchivo(ruta));
        auto lista = Ventanas<frmDatosEntradaSuperficiesPlanas>();
        // The last window of this type is taken as the one just opened. The helper returns null
        // when none opened, and every caller asserts on that.
        return lista.isEmpty() ? nullptr : lista.last();
    }

    // The economic window of a known case: coal at 0.35 pesos per kg.
    frmAnalisisEconomicoSuperficiesPlanas *Economica()
    {
        auto *w = EconomicaPlana();
        // Checks the known case before any test relies on it: the window's total savings box must
        // already show this amount.
        EXPECT_EQ(w->txtValor(12)->text(), U("$23,499.99"));
        return w;
    }

    // Collects row f from column 0 to the last column, so a whole report row compares as one list
    // in a single expectation.
    static QStringList Fila(const GridModel &g, int f)
    {
        QStringList r;
        for (int c = 0; c < g.Cols(); ++c)
            r << g.TextMatrix(f, c);
        return r;
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(InformeDatosPrueba, HotFlatInputReport)
{
    auto *v = EntradaPlanaDeArchivo();
    ASSERT_TRUE(v);
    // Tag "1" is the kind this complete hot flat case gives the window. The report is built for
    // that kind.
    ASSERT_EQ(v->Tag(), U("1"));
    const QString caption = v->Caption();
    QPointer<Formulario> informe = GenerarInformeDatos(v);
    ASSERT_TRUE(informe);
    EXPECT_FALSE(informe->isVisible());
    EXPECT_EQ(informe->Caption(), caption);
    const GridModel &g = *dynamic_cast<IVentanaGrid *>(informe.data())->MSFG();
    // The 13 rows are the company row, the title row, the product row and ten value rows, 3
    // through 12.
    ASSERT_EQ(g.Rows(), 13);
    ASSERT_EQ(g.Cols(), 2);
    // The name rows carry no text of their own. Their RowData indexes into these fields: row 8 has
    // 1 and so shows "LÁMINA DE ALUMINIO", and row 11 has 2 and so shows the window's
    // MaterialSD().
    EXPECT_EQ(g.TagFields(), (QStringList{U("."), U("LÁMINA DE ALUMINIO"), v->MaterialSD(), QString()}));
    EXPECT_EQ(g.TextMatrix(0, 0), U("PELVANOR S.A.\r\n"));
    EXPECT_TRUE(g.MergeRow(0));
    // The title cell, like the company cell, ends in CRLF pairs; the extra empty line gives the
    // printed title a blank line below it.
    EXPECT_EQ(g.TextMatrix(1, 1),
              U("TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (CALOR)\r\nDATOS DE ENTRADA\r\n\r\n"));
    EXPECT_EQ(Fila(g, 2), (QStringList{U("Producto"), U("Kestran")}));
    // campo is the expected RowData of the row. It is nonzero only on the two name rows.
    const struct {
        int fila;
        const char *etiqueta, *valor;
        int campo;
    } filas[] = {
        {3, "Temperatura Interior", "300.0 °C", 0},
        {4, "Temperatura Superficie Aislamiento", "50.0 °C", 0},
        {6, "Velocidad del Aire", "10.0 km/h", 0},
        {7, "Código Material Superficie Aislamiento", "17", 0},
        {8, "Nombre Material Superficie Aislamiento", "", 1},
        {9, "Emisividad Superficie Aislamiento", "0.03", 0},
        {10, "Código Material Superficie Desnuda", "1", 0},
        {11, "Nombre Material Superficie Desnuda", "", 2},
        {12, "Emisividad Superficie Desnuda", "0.8", 0},
    };
    for (const auto &f : filas) {
        SCOPED_TRACE(f.fila);
        EXPECT_EQ(Fila(g, f.fila), (QStringList{U(f.etiqueta), U(f.valor)}));
        EXPECT_EQ(g.RowData(f.fila), f.campo);
    }
    // ColData(1) is 2 here, the field index of row 11, the last name row.
    EXPECT_EQ(g.ColData(1), 2);
    // Row 5 is left out of the table above; only its unit is checked, because the window keeps the
    // ambient temperature in °F.
    EXPECT_TRUE(g.TextMatrix(5, 1).endsWith(U(" °F")));
    // An emptied box makes the window incomplete (kind "0"): its report has
    // the caption and nothing else; the window itself is untouched.
    v->txtValor(1)->setText(QString());
    // Emptying one box drops the window's kind to "0" at once, with no other call.
    ASSERT_EQ(v->Tag(), U("0"));
    // The first report is unloaded before the second is built, so the two never exist together.
    informe->DescargarSinPreguntar();
    informe = GenerarInformeDatos(v);
    ASSERT_TRUE(informe);
    EXPECT_EQ(informe->Caption(), v->Caption());
    const GridModel &vacia = *dynamic_cast<IVentanaGrid *>(informe.data())->MSFG();
    // Every cell of the incomplete report is empty, even though its caption matches the window.
    for (int f = 0; f < vacia.Rows(); ++f)
        for (int c = 0; c < vacia.Cols(); ++c)
            EXPECT_TRUE(vacia.TextMatrix(f, c).isEmpty());
    EXPECT_EQ(v->txtValor(1)->text(), QString());
    informe->DescargarSinPreguntar();
}

TEST_F(InformeDatosPrueba, FlatEconomicReport)
{
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> w = Economica();
    auto &d = w->Datos();
    d.Fecha = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    d.Vendedor = U("Aislar; Ltda");
    // An empty buyer removes its header line. With the seller and the job set, h = 2 and the grid
    // has 40 + 2 = 42 rows. The buyer's slot stays in TagFields as an empty string.
    d.Comprador = QString();
    d.Trabajo = U("Caldera 2");
    d.hayEncabezado = true;  // asks nothing
    QPointer<Formulario> informe = GenerarInformeDatos(w);
    ASSERT_TRUE(informe);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    const GridModel &g = *dynamic_cast<IVentanaGrid *>(informe.data())->MSFG();
    const int h = 2;
    ASSERT_EQ(g.Rows(), h + 40);
    ASSERT_EQ(g.Cols(), 3);
    // The fields are ".", the seller, the buyer, the job, the product, then the insulated and bare
    // surface materials. The header rows point at them through RowData: 1 for the seller and 3 for
    // the job.
    EXPECT_EQ(g.TagFields(), (QStringList{U("."), U("Aislar; Ltda"), QString(), U("Caldera 2"),
                                          U("Mantas Aislantes de 80 kg/m³"), U("ALUMINIO"), U("ACERO"), QString()}));
    // The title sits in column 2 of row 0, with the date formatted from d.Fecha as dd/MM/yyyy. The
    // product line keeps "kg/m³" in lower case.
    EXPECT_EQ(g.TextMatrix(0, 2), U("PELVANOR S.A.\r\n\r\nANALISIS ECONÓMICO PARA SUPERFICIES PLANAS (CALOR)\r\n"
                                    "MANTAS AISLANTES DE 80 kg/m³\r\nFECHA: 09/03/2026\r\n\r\n"));
    EXPECT_EQ(Fila(g, 1), (QStringList{U("Empresa que realiza el estudio:"), QString(), QString()}));
    EXPECT_EQ(g.RowData(1), 1);
    EXPECT_EQ(Fila(g, 2), (QStringList{U("Trabajo:"), QString(), QString()}));
    EXPECT_EQ(g.RowData(2), 3);
    EXPECT_EQ(Fila(g, h + 1), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(g.TextMatrix(h + 2, 1), U("DATOS DE ENTRADA"));
    EXPECT_EQ(Fila(g, h + 3), (QStringList{U("Producto"), U("Mantas Aislantes de 80 kg/m³"), QString()}));
    EXPECT_EQ(g.RowData(h + 3), 4);

    // Each row lists its label, then its unit or material name, then its value. The material rows
    // carry their name in the middle column.
    const QStringList esperadas[] = {
        {U("Temperatura Interior"), U("°F"), U("400.0")},
        {U("Temperatura Superficie Aislam. supuesta"), U("°F"), U("140.0")},
        {U("Temperatura Ambiente"), U("°F"), U("80.0")},
        {U("Velocidad del Aire"), U("mi/h"), U("0.0")},
        {U("Material Superficie Aislamiento"), U("ALUMINIO"), QString()},
        {U("Emisividad Superficie Aislamiento"), QString(), U("0.1")},
        {U("Material Superficie Desnuda"), U("ACERO"), QString()},
        {U("Emisividad Superficie Desnuda"), QString(), U("0.8")},
        {U("ESPESOR DEL AISLAMIENTO"), U("plg"), U("2.0")},
        {U("Horas de Trabajo al año"), U("h"), U("5256")},
        {U("Combustible utilizado"), QString(), U("Carbón")},
        {U("Poder Calorífico"), U("BTU/kg"), U("26455")},
        {U("Valor Combustible por kg"), U("$"), U("0.35")},
        {U("Eficiencia del Equipo"), U("%"), U("75")},
        // Vertical block.
        {U("SUPERFICIE PLANA VERTICAL\r\n"), QString(), QString()},
        {U("Pérdida de Calor Total Superficie Aislada"), U("BTU/pie² h"), U("21.77")},
        {U("Pérdida de Calor Superficie Desnuda"), U("BTU/pie² h"), U("431.09")},
        {U("Eficiencia del Aislamiento"), U("%"), U("94.95")},
        {U("Area"), U("m²"), U("40")},
        {U("VALOR DE LA ECONOMIA EN COMBUSTIBLE"), U("$"), U("16,339.83")},
        // Totals.
        {U("TOTAL ECONOMIA EN COMBUSTIBLE AÑO"), U("$"), U("23,499.99")},
        {U("TOTAL COSTO COMBUSTIBLE/AÑO (SUP. DESNUDA)"), U("$"), U("24,720.32")},
        {U("TOTAL COSTO COMBUSTIBLE/AÑO (SUP. AISLADA)"), U("$"), U("1,220.33")},
    };
    // The input block is h+4 to h+17, the vertical block h+24 to h+29 and the totals h+37 to h+39.
    // The rows in between are checked only at a few points below. The figures agree with each
    // other: (431.09 − 21.77) / 431.09 gives 94.95 %, and 24,720.32 − 1,220.33 gives 23,499.99.
    const int filas[] = {h + 4, h + 5, h + 6, h + 7, h + 8, h + 9, h + 10, h + 11, h + 12, h + 13, h + 14, h + 15,
                         h + 16, h + 17, h + 24, h + 25, h + 26, h + 27, h + 28, h + 29, h + 37, h + 38, h + 39};
    for (int k = 0; k < 23; ++k) {
        SCOPED_TRACE(filas[k]);
        EXPECT_EQ(Fila(g, filas[k]), esperadas[k]);
    }
    // The two material rows point at fields 5 and 6, which hold "ALUMINIO" and "ACERO".
    EXPECT_EQ(g.RowData(h + 8), 5);
    EXPECT_EQ(g.RowData(h + 10), 6);
    EXPECT_TRUE(g.MergeRow(h + 24));
    EXPECT_EQ(Fila(g, h + 36), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(g.TextMatrix(h + 18, 0), U("SUPERFICIE PLANA HORIZONTAL CARA HACIA ARRIBA\r\n"));
    // Money in the other blocks uses the same comma grouping as the totals.
    EXPECT_EQ(g.TextMatrix(h + 35, 2), U("1,057.61"));
    informe->DescargarSinPreguntar();
}

TEST_F(InformeDatosPrueba, EconomicWindowSavedAsText)
{
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> w = Economica();
    auto &d = w->Datos();
    d.Fecha = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    d.Vendedor = U("Aislar; Ltda");
    d.Comprador = U("Cliente");
    d.Trabajo = U("Caldera 2");
    d.hayEncabezado = true;
    const QString ruta = dir_.filePath(QStringLiteral("economico.txt"));
    // The count is taken before the export, because GuardarDatos builds a report window of its own
    // and then deletes it.
    const int antes = Formulario::Formularios().size();
    ASSERT_TRUE(modTesmora::GuardarDatos(w, ruta)) << Guion::Textos().join(u'|').toStdString();
    // The deletion is deferred, so pending deletes are flushed before the windows are counted
    // again.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Formulario::Formularios().size(), antes);  // the report is gone again
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.contains(U("Aislar; Ltda"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(U("23,499.99")));
    EXPECT_TRUE(texto.contains(U("Valor Combustible por kg")));
    // Every exported line, the last one included, ends in CRLF.
    EXPECT_TRUE(texto.endsWith(U("\r\n")));
}
