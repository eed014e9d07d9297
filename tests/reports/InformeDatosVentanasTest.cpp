// The data reports of the real windows filled with known cases: the input
// reports of the hot pipe, cold flat and cold pipe windows (one table of
// cases), the value rules of hot and cold reports, the economic report of a
// hot pipe with its header asked and under a decimal-comma locale, a flat
// economic report whose header is cancelled, and the chart-table report.
// Expected rows are written from the report's layout by hand.
#include "AyudaPruebasInformes.h"
#include "EntornoInformesDatos.h"

#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/frmImprimirAux.h"
#include "runtime/ErrorEjecucion.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabBar>

namespace {

QString U(const char *texto) { return QString::fromUtf8(texto); }

QStringList Fila(const GridModel &g, int f)
{
    QStringList r;
    for (int c = 0; c < g.Cols(); ++c)
        r << g.TextMatrix(f, c);
    return r;
}

// Returns the grid of a report window by going through its IVentanaGrid side.
const GridModel &Grid(Formulario *informe) { return *dynamic_cast<IVentanaGrid *>(informe)->MSFG(); }

class InformesDeVentanas : public prueba::EntornoInformesDatos {};

// One expected report row from row 3 on: the label in column 0 and the value in column 1.
struct FilaEsperada {
    const char *etiqueta;
    const char *valor;
    int campo;  // row data: 1 or 2 on the finish name rows
};

// accion is the menu action that opens the window. unidades pairs a numbered box with the unit
// chosen for it. valores are the box texts in order. tipo is the kind the window must reach, filas
// the report's row count, and campos the expected TagFields.
struct CasoInforme {
    const char *accion;
    std::vector<std::pair<int, const char *>> unidades;
    std::vector<const char *> valores;
    const char *tipo;
    int filas;
    const char *titulo;
    const char *producto;
    QStringList campos;
    int colData;
    std::vector<FilaEsperada> esperadas;  // rows 3 on
};

}  // namespace

TEST_F(InformesDeVentanas, InputReportsOfEveryKind)
{
    // There are three cases: hot pipe (kind 5), cold flat (kind 9) and cold pipe (kind 12). Hot
    // values appear as typed, like "0.90". Cold values are rewritten: "0.160" becomes "0.16",
    // "0.90" becomes "0.9", and an empty box becomes "0".
    const CasoInforme casos[] = {
        {"mnuATCAOPCTMantas",
         {{1, "°C"}, {2, "°F"}, {3, "°F"}, {4, "mi/h"}, {5, "plg"}},
         {"260", "120.5", "80", "2.5", "4", "17", "0.90"},
         "5",
         11,
         "TRANSFERENCIA DE CALOR PARA SUPERFICIES CILÍNDRICAS (CALOR)",
         "Mantas para Tubería",
         {U("."), U("LÁMINA DE ALUMINIO"), QString()},
         1,
         {{"Temperatura Interior", "260 °C", 0},
          {"Temperatura Superficie Aislamiento", "120.5 °F", 0},
          {"Temperatura Ambiente", "80 °F", 0},
          {"Velocidad del Aire", "2.5 mi/h", 0},
          {"Diámetro de la Tubería a aislar", "4 plg", 0},
          {"Código Material Superficie Aislamiento", "17", 0},
          {"Nombre Material Superficie Aislamiento", "", 1},
          {"Emisividad Superficie Aislamiento", "0.90", 0}}},
        {"mnuATCAOGCEPoliUretano",
         {{1, "°F"}, {2, "°F"}, {3, "°F"}, {4, "°F"}, {7, "mi/h"}},
         {"-20", "86", "", "50", "", "0.160", "5", "17", "0.90", "1", "0.80"},
         "9",
         16,
         "TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (FRÍO)",
         "Láminas de Poliuretano",
         {U("."), U("LÁMINA DE ALUMINIO"), U("ACERO AL CARBONO OXIDADO"), QString()},
         2,
         {{"Temperatura Interior", "-20 °F", 0},
          {"Temperatura Ambiente", "86 °F", 0},
          {"Temperatura Bulbo Húmedo", "0 °F", 0},
          {"Temperatura Punto de Rocío", "50 °F", 0},
          {"Humedad Relativa", "0 %", 0},
          {"Coeficiente Transmisión de Calor", "0.16 BTU plg/pie² h °F", 0},
          {"Velocidad del Aire", "5 mi/h", 0},
          {"Codigo Material Superficie Aislamiento", "17", 0},
          {"Nombre Material Superficie Aislamiento", "", 1},
          {"Emisividad Superficie Aislamiento", "0.9", 0},
          {"Codigo Material Superficie Desnuda", "1", 0},
          {"Nombre Material Superficie Desnuda", "", 2},
          {"Emisividad Superficie Desnuda", "0.8", 0}}},
        {"mnuATCAOGCTCañuelasPreformadas",
         {{1, "°C"}, {2, "°C"}, {3, "°C"}, {4, "°C"}, {7, "km/h"}, {8, "plg"}},
         {"-5", "30", "25.50", "20", "65", "0.16", "0", "2", "12", "0.40"},
         "12",
         18,
         "TRANSFERENCIA DE CALOR PARA SUPERFICIES CILÍNDRICAS (FRÍO)",
         "Cañuelas de Poliuretano",
         {U("."), U("PINTURA DE ALUMINIO"), QString()},
         1,
         {{"Temperatura Interior", "-5 °C", 0},
          {"Temperatura Ambiente", "30 °C", 0},
          {"Temperatura Bulbo Húmedo", "25.5 °C", 0},
          {"Temperatura Punto de Rocío", "20 °C", 0},
          {"Humedad Relativa", "65 %", 0},
          {"Coeficiente Transmisión de Calor", "0.16 BTU plg/pie² h °F", 0},
          {"Velocidad del Aire", "0 km/h", 0},
          {"Diámetro de la Tubería a aislar", "2 plg", 0},
          {"Codigo Material Superficie Aislamiento", "12", 0},
          {"Nombre Material Superficie Aislamiento", "", 1},
          {"Emisividad Superficie Aislamiento", "0.4", 0},
          // The grid has four rows more than it fills.
          {"", "", 0},
          {"", "", 0},
          {"", "", 0},
          {"", "", 0}}},
    };
    for (const CasoInforme &caso : casos) {
        SCOPED_TRACE(caso.tipo);
        frmDatosEntradaBase *v = Abrir(caso.accion);
        ASSERT_TRUE(v);
        Llenar(v, caso.unidades, caso.valores);
        ASSERT_EQ(v->Tag(), U(caso.tipo));
        // Takes a snapshot of every box text. The loop stops at the first index for which txtValor
        // returns null.
        const QStringList antes = [&] {
            QStringList t;
            for (int i = 1; v->txtValor(i); ++i)
                t << v->txtValor(i)->text();
            return t;
        }();

        QPointer<Formulario> informe = GenerarInformeDatos(v);
        ASSERT_TRUE(informe);
        EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
        EXPECT_FALSE(informe->isVisible());
        EXPECT_EQ(informe->Caption(), v->Caption());
        // The report reaches this point with kind 0 on its own.
        EXPECT_EQ(dynamic_cast<IVentanaProducto *>(informe.data())->TipoAnalisis(), 0);  // the dispatch sets it
        const GridModel &g = Grid(informe);
        ASSERT_EQ(g.Rows(), caso.filas);
        ASSERT_EQ(g.Cols(), 2);
        // MergeFree lets the merged rows join their identical cells across both columns.
        EXPECT_EQ(g.MergeCells(), GridModel::MergeFree);
        EXPECT_EQ(g.TagFields(), caso.campos);
        // Both cells of a merged row hold the same text, so the merge shows it once across the
        // row.
        EXPECT_EQ(Fila(g, 0), (QStringList{U("PELVANOR S.A.\r\n"), U("PELVANOR S.A.\r\n")}));
        EXPECT_TRUE(g.MergeRow(0));
        const QString titulo = U(caso.titulo) + U("\r\nDATOS DE ENTRADA\r\n\r\n");
        EXPECT_EQ(Fila(g, 1), (QStringList{titulo, titulo}));
        EXPECT_TRUE(g.MergeRow(1));
        EXPECT_EQ(Fila(g, 2), (QStringList{U("Producto"), U(caso.producto)}));
        // Guards the table itself. A case whose expected rows don't match filas − 3 would
        // otherwise index past the grid or leave rows unchecked.
        ASSERT_EQ(static_cast<int>(caso.esperadas.size()), caso.filas - 3);
        for (int k = 0; k < static_cast<int>(caso.esperadas.size()); ++k) {
            const FilaEsperada &e = caso.esperadas[static_cast<size_t>(k)];
            SCOPED_TRACE(3 + k);
            EXPECT_EQ(Fila(g, 3 + k), (QStringList{U(e.etiqueta), U(e.valor)}));
            EXPECT_EQ(g.RowData(3 + k), e.campo);
            EXPECT_FALSE(g.MergeRow(3 + k));
        }
        EXPECT_EQ(g.ColData(1), caso.colData);

        // The source window is left as it was.
        QStringList despues;
        for (int i = 1; v->txtValor(i); ++i)
            despues << v->txtValor(i)->text();
        // Building the report only reads the boxes: their texts and the window's kind are the same
        // afterwards.
        EXPECT_EQ(despues, antes);
        EXPECT_EQ(v->Tag(), U(caso.tipo));
        informe->DescargarSinPreguntar();
    }
}

TEST_F(InformesDeVentanas, HotValuesAsTypedColdValuesAsTheirLeadingNumber)
{
    // Hot: an empty temperature box gives the blank and the unit; the rest as
    // typed. An empty box leaves the window incomplete, so the rows are built
    // directly.
    frmDatosEntradaBase *caliente = Abrir("mnuATCAOPCTMantas");
    ASSERT_TRUE(caliente);
    Llenar(caliente, {{1, "°F"}, {2, "°F"}, {3, "°F"}, {4, "mi/h"}, {5, "plg"}},
           {"400", "120", "", "0", "2", "17", "0.90"});
    // LlenarEntrada fills a bare GridModel for a kind given by hand. This skips
    // GenerarInformeDatos, which leaves an incomplete window's report empty.
    GridModel g;
    InformeDatos::LlenarEntrada(g, *caliente, U("5"));
    // Row r shows box r − 2 up to the name row, so row 5 is the emptied ambient box: a blank
    // value, then its unit. Row 10 is the emissivity, kept as typed.
    EXPECT_EQ(g.TextMatrix(5, 1), U(" °F"));
    EXPECT_EQ(g.TextMatrix(10, 1), U("0.90"));

    // Cold, under a decimal-comma locale: a number followed by letters gives
    // the number, decimals keep ".", an empty box gives 0.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    frmDatosEntradaBase *frio = Abrir("mnuATCAOGCEPoliUretano");
    ASSERT_TRUE(frio);
    Llenar(frio, {{1, "°F"}, {2, "°F"}, {3, "°F"}, {4, "°F"}, {7, "mi/h"}},
           {"-20.5", "86", "", "50", "", "12abc", "5", "17", "0.90", "1", ".5"});
    GridModel f;
    InformeDatos::LlenarEntrada(f, *frio, U("9"));
    const std::pair<int, const char *> esperadas[] = {
        {3, "-20.5 °F"}, {5, "0 °F"}, {7, "0 %"}, {8, "12 BTU plg/pie² h °F"}, {12, "0.9"}, {15, "0.5"}};
    for (const auto &[fila, texto] : esperadas)
        EXPECT_EQ(f.TextMatrix(fila, 1), U(texto)) << fila;

    // A kind that is no input report is refused.
    EXPECT_THROW(InformeDatos::LlenarEntrada(f, *frio, U("3")), ErrorEjecucion);
}

TEST_F(InformesDeVentanas, PipeEconomicReportAsksTheHeader)
{
    // Decimal comma: numbers keep ".", money takes the locale's separators.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QPointer<frmAnalisisEconomicoSuperficiesCilindricas> w = EconomicaTuberia("Dolares");
    ASSERT_EQ(w->Tag(), U("7"));
    // Under this locale the money box groups with "." and uses "," for decimals.
    ASSERT_EQ(w->txtValor(10)->text(), U("US$4.161,0"));
    prueba::AlMostrarEncabezado([](frmEncabezadoInformes *d) {
        // The hook answers the header dialog with a date, seller, buyer and job, so all three
        // header lines appear.
        prueba::Aceptar(d, U("09/03/2026"), U("Aislar; Ltda"), U("Planta Norte"), U("Línea de vapor"));
    });
    QPointer<Formulario> informe = GenerarInformeDatos(w);
    ASSERT_TRUE(informe);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_FALSE(informe->isVisible());
    EXPECT_EQ(informe->Caption(), w->Caption());
    // What the header dialog wrote is the only change to the window.
    EXPECT_TRUE(w->Datos().hayEncabezado);
    EXPECT_EQ(w->Datos().Comprador, U("Planta Norte"));
    EXPECT_EQ(w->Tag(), U("7"));

    const GridModel &g = Grid(informe);
    // With all three header texts set, h = 3 and the grid has 40 rows.
    const int h = 3;
    ASSERT_EQ(g.Rows(), h + 37);
    ASSERT_EQ(g.Cols(), 3);
    EXPECT_EQ(g.TagFields(), (QStringList{U("."), U("Aislar; Ltda"), U("Planta Norte"), U("Línea de vapor"),
                                          U("Mantas para Tubería"), U("ALUMINIO"), QString()}));
    // The title fills all three cells of row 0, which lets the merge show it once.
    const QString titulo = U("PELVANOR S.A.\r\n\r\nANALISIS ECONÓMICO PARA SUPERFICIES CILÍNDRICAS (CALOR)\r\n"
                             "MANTAS PARA TUBERÍA\r\nFECHA: 09/03/2026\r\n\r\n");
    EXPECT_EQ(Fila(g, 0), (QStringList{titulo, titulo, titulo}));
    EXPECT_TRUE(g.MergeRow(0));

    // Each entry gives a row's cells, its RowData and whether it is merged. Plain numbers keep "."
    // while money takes the locale's form. For example, 2.628,0 + 1.533,0 = 4.161,0 and 5.256,0 −
    // 1.095,0 = 4.161,0.
    const struct {
        QStringList celdas;
        int campo;
        bool combinada;
    } filas[] = {
        {{U("Empresa que realiza el estudio:"), QString(), QString()}, 1, false},
        {{U("Cálculos hechos para:"), QString(), QString()}, 2, false},
        {{U("Trabajo:"), QString(), QString()}, 3, false},
        {{QString(), QString(), QString()}, 0, false},
        {{U("DATOS DE ENTRADA"), U("DATOS DE ENTRADA"), U("DATOS DE ENTRADA")}, 0, true},
        {{U("Producto"), U("Mantas para Tubería"), QString()}, 4, false},
        {{U("Temperatura Interior"), U("°F"), U("600.0")}, 0, false},
        {{U("Temperatura Superficie Aislam. supuesta"), U("°F"), U("130.0")}, 0, false},
        {{U("Temperatura Ambiente"), U("°C"), U("77.0")}, 0, false},
        {{U("Velocidad del Aire"), U("mi/h"), U("0.0")}, 0, false},
        {{U("Diámetro Nominal de la Tubería"), U("plg"), U("4.0")}, 0, false},
        {{U("Diámetro Real de la Tubería"), U("plg"), U("4.5")}, 0, false},
        {{U("Material Superficie Aislamiento"), U("ALUMINIO"), QString()}, 5, false},
        {{U("Emisividad Superficie Aislamiento"), QString(), U("0.1")}, 0, false},
        {{U("Horas de Trabajo al año"), U("h"), U("8760")}, 0, false},
        {{U("Combustible utilizado"), QString(), U("Gas natural")}, 0, false},
        {{U("Poder Calorífico"), U("BTU/pie³"), U("1000")}, 0, false},
        {{U("Valor Combustible por pie³"), U("US$"), U("0.02")}, 0, false},
        {{U("Eficiencia del Equipo"), U("%"), U("80")}, 0, false},
        {{U("TUBERIA VERTICAL\r\n"), QString(), QString()}, 0, true},
        {{U("Pérdida de Calor Total Tubería Aislada"), U("BTU/pie h"), U("30.0")}, 0, false},
        {{U("Pérdida de Calor Tubería Desnuda"), U("BTU/pie h"), U("150.0")}, 0, false},
        {{U("Eficiencia del Aislamiento"), U("%"), U("80.0")}, 0, false},
        {{U("Longitud"), U("pie"), U("100")}, 0, false},
        {{U("ESPESOR DEL AISLAMIENTO"), U("plg"), U("2.0")}, 0, false},
        {{U("VALOR DE LA ECONOMIA EN COMBUSTIBLE"), U("US$"), U("2.628,0")}, 0, false},
        {{U("TUBERIA HORIZONTAL\r\n"), QString(), QString()}, 0, true},
        {{U("Pérdida de Calor Total Tubería Aislada"), U("BTU/pie h"), U("40.0")}, 0, false},
        {{U("Pérdida de Calor Tubería Desnuda"), U("BTU/pie h"), U("180.0")}, 0, false},
        {{U("Eficiencia del Aislamiento"), U("%"), U("78.0")}, 0, false},
        {{U("Longitud"), U("pie"), U("50")}, 0, false},
        {{U("ESPESOR DEL AISLAMIENTO"), U("plg"), U("2.5")}, 0, false},
        {{U("VALOR DE LA ECONOMIA EN COMBUSTIBLE"), U("US$"), U("1.533,0")}, 0, false},
        {{QString(), QString(), QString()}, 0, false},
        {{U("TOTAL ECONOMIA EN COMBUSTIBLE AÑO"), U("US$"), U("4.161,0")}, 0, false},
        {{U("TOTAL COSTO COMBUSTIBLE/AÑO (SUP. DESNUDA)"), U("US$"), U("5.256,0")}, 0, false},
        {{U("TOTAL COSTO COMBUSTIBLE/AÑO (SUP. AISLADA)"), U("US$"), U("1.095,0")}, 0, false},
        // The pipe report's last two rows stay empty.
        {{QString(), QString(), QString()}, 0, false},
        {{QString(), QString(), QString()}, 0, false},
    };
    // The table covers every row after the title, so its size must be Rows() − 1, which is 39.
    ASSERT_EQ(static_cast<int>(std::size(filas)), g.Rows() - 1);
    for (int k = 0; k < static_cast<int>(std::size(filas)); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(Fila(g, k + 1), filas[k].celdas);
        EXPECT_EQ(g.RowData(k + 1), filas[k].campo);
        EXPECT_EQ(g.MergeRow(k + 1), filas[k].combinada);
    }
    EXPECT_EQ(g.ColData(1), 5);  // the last row that pointed at a field
    informe->DescargarSinPreguntar();

    // With the header complete nothing is asked the next time.
    informe = GenerarInformeDatos(w);
    ASSERT_TRUE(informe);
    EXPECT_EQ(Grid(informe).Rows(), h + 37);
    informe->DescargarSinPreguntar();
}

TEST_F(InformesDeVentanas, CancelledHeaderStillGivesTheReport)
{
    // The euro case gives the flat economic window kind "3", with its money boxes starting with
    // "€".
    QPointer<frmAnalisisEconomicoSuperficiesPlanas> w = EconomicaPlana("Euros");
    ASSERT_EQ(w->Tag(), U("3"));
    ASSERT_TRUE(w->txtValor(12)->text().startsWith(U("€")));
    bool preguntado = false;
    prueba::AlMostrarEncabezado([&](frmEncabezadoInformes *d) {
        preguntado = true;
        // Text typed before the cancel is not kept: the seller stays empty and the header flag
        // stays false.
        d->txtTexto(2)->setPlainText(U("No se guarda"));
        d->cmdCancelar()->click();
    });
    QPointer<Formulario> informe = GenerarInformeDatos(w);
    EXPECT_TRUE(preguntado);
    ASSERT_TRUE(informe);
    EXPECT_TRUE(w->Datos().Vendedor.isEmpty());
    EXPECT_FALSE(w->Datos().hayEncabezado);
    const GridModel &g = Grid(informe);
    // No header line: 40 rows, row 1 empty, "DATOS DE ENTRADA" in row 2.
    ASSERT_EQ(g.Rows(), 40);
    EXPECT_EQ(Fila(g, 1), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(g.RowData(1), 0);
    EXPECT_EQ(g.TextMatrix(2, 0), U("DATOS DE ENTRADA"));
    // Fields 1 to 3 hold the seller, buyer and job, and all three stay empty after the cancel.
    EXPECT_EQ(g.TagFields().mid(1, 3), (QStringList{QString(), QString(), QString()}));
    // The euro symbol of the savings is dropped; the symbol column keeps it.
    EXPECT_EQ(Fila(g, 37).mid(1), (QStringList{U("€"), w->txtValor(12)->text().mid(1)}));
    informe->DescargarSinPreguntar();
}

TEST_F(InformesDeVentanas, ChartTableReport)
{
    frmDatosEntradaBase *v = Abrir("mnuATCAOPCEMantas80");
    ASSERT_TRUE(v);
    Llenar(v, {{1, "°F"}, {2, "°F"}, {3, "°F"}, {4, "mi/h"}}, {"400", "140", "80", "0", "17", nullptr, "1"});
    // Tab 1 of the chart window shows its table, which gives the window kind "16".
    frmGraficas *grafica = Graficar(2);
    ASSERT_TRUE(grafica);
    grafica->tbs()->setCurrentIndex(1);
    ASSERT_EQ(grafica->Tag(), U("16"));
    const GridModel &tabla = *grafica->MSFG();
    ASSERT_GT(tabla.Rows(), 2);

    QPointer<Formulario> informe = GenerarInformeDatos(grafica);
    ASSERT_TRUE(informe);
    EXPECT_FALSE(informe->isVisible());
    EXPECT_EQ(informe->Caption(), grafica->Caption());
    const GridModel &g = Grid(informe);
    // Three rows come before the table: the company row, the title row and a spacer row holding "
    // ". The table is then copied from row 3 with its rows unchanged.
    ASSERT_EQ(g.Rows(), tabla.Rows() + 3);
    ASSERT_EQ(g.Cols(), 2);
    EXPECT_TRUE(g.TagFields().isEmpty() || g.Tag().isEmpty());
    // The title is the caption in upper case, split into two lines.
    const QString titulo = U("GRÁFICA PÉRDIDA DE CALOR (BTU/PIE² H) VS ESPESOR (PLG)\r\nMANTAS AISLANTES DE 80 KG/M³");
    EXPECT_EQ(Fila(g, 1), (QStringList{titulo, titulo}));
    EXPECT_EQ(Fila(g, 2), (QStringList{U(" "), U(" ")}));
    for (int f : {0, 1, 2})
        EXPECT_TRUE(g.MergeRow(f)) << f;
    EXPECT_FALSE(g.TextMatrix(3, 0).isEmpty());
    for (int k = 0; k < tabla.Rows(); ++k) {
        EXPECT_EQ(Fila(g, 3 + k), Fila(tabla, k)) << k;
        EXPECT_FALSE(g.MergeRow(3 + k));
        EXPECT_EQ(g.RowData(3 + k), 0);
    }
    informe->DescargarSinPreguntar();
}

namespace {

// A window showing a chart table, with the caption a test gives it.
class VentanaTabla : public Formulario, public IVentanaGrid {
public:
    // Sets the caption first, because the chart report takes its title from the caption alone.
    explicit VentanaTabla(const QString &caption) : Formulario(nullptr, true)
    {
        setCaption(caption);
        // Kind "16" marks a window showing a chart table, so the report takes its chart-table
        // path.
        setTag(QStringLiteral("16"));
        grid.setRows(2);
        grid.setCols(2);
        grid.setTextMatrix(0, 0, QStringLiteral("T"));
        // Table row 1 becomes report row 4 after the three leading rows, and the test reads "1.5"
        // back there.
        grid.setTextMatrix(1, 1, QStringLiteral("1.5"));
    }
    // Hands the window's own grid to the report, which copies its rows.
    GridModel *MSFG() override { return &grid; }
    GridModel grid;
};

}  // namespace

TEST_F(InformesDeVentanas, ChartTableTitleFromTheCaption)
{
    const struct {
        const char *caption;
        const char *titulo;  // nullptr: the report fails
    } casos[] = {
        {"Gráfica Temperatura vs Espesor - Placa Térmica [2]", "GRÁFICA TEMPERATURA VS ESPESOR\r\nPLACA TÉRMICA"},
        {"Gráfica A - B - c [12]", "GRÁFICA A\r\nB\r\nC"},
        {"x[1]", ""},
        {"Sin número", nullptr},
        {"[1]", nullptr},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caption);
        // Clears the recorded messages so each case counts only its own.
        Guion::Limpiar();
        VentanaTabla v(U(caso.caption));
        // Flushes pending deletes before counting, so a report left from the previous case can't
        // skew the count.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int antes = Formulario::Formularios().size();
        QPointer<Formulario> informe = GenerarInformeDatos(&v);
        // On failure no report is returned, one exclamation message is shown, and the partly built
        // window is deleted.
        if (!caso.titulo) {
            EXPECT_FALSE(informe);
            ASSERT_EQ(Guion::Mostrados().size(), 1);
            EXPECT_EQ(Guion::Mostrados()[0].texto, U("Error inesperado: Llamada a procedimiento o argumento no válido"));
            EXPECT_EQ(Guion::Mostrados()[0].estilo & vb::vbExclamation, vb::vbExclamation);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Formulario::Formularios().size(), antes);  // nothing left behind
            continue;
        }
        ASSERT_TRUE(informe);
        EXPECT_EQ(Grid(informe).TextMatrix(1, 1), U(caso.titulo));
        // The two table rows plus the three leading rows give 5.
        EXPECT_EQ(Grid(informe).Rows(), 5);
        EXPECT_EQ(Grid(informe).TextMatrix(4, 1), U("1.5"));
        informe->DescargarSinPreguntar();
    }
}

TEST_F(InformesDeVentanas, EconomicReportFailsOnACaptionWithoutItsUnit)
{
    QPointer<frmAnalisisEconomicoSuperficiesCilindricas> w = EconomicaTuberia();
    ASSERT_EQ(w->Tag(), U("7"));
    // Setting the header flag skips the dialog, so the only message recorded is the report's
    // error.
    w->Datos().hayEncabezado = true;  // asks nothing
    // The report reads the fuel unit from this label. Without the closing ")" it fails with the
    // generic error.
    w->lblEtiqueta(7)->setText(U("&Poder Calorífico:"));  // no ")"
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const int antes = Formulario::Formularios().size();
    EXPECT_EQ(GenerarInformeDatos(w), nullptr);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, U("Error inesperado: Llamada a procedimiento o argumento no válido"));
    // The message carries the application's title.
    EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
    EXPECT_EQ(Guion::Mostrados()[0].estilo & vb::vbExclamation, vb::vbExclamation);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Formulario::Formularios().size(), antes);  // the partly built report is gone
}
