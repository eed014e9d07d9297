// The hot flat results window: its calculation entry in normal and chart
// mode, the grid tooltip, the values handed to the economic analysis, the
// numbered economic windows, the keys and the layout.
#include "EntornoVentanasPlanas.h"
#include "common/FranjaEmpresa.h"

#include "flat/GrillaResultadosPlana.h"
#include "flat/ResultadosPlanaCaliente.h"
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "runtime/TextoNumero.h"
#include "shell/modHook.h"

#include <QPushButton>

#include <cmath>

using prueba::EntornoVentanasPlanas;

namespace {

// A record whose item i of block b holds 100·b + i + 0.5.
RegistroResultadosPlana RegistroMarcado()
{
    // Every value is distinct, so each expected number in the tests names its source; for example
    // 215.5 is 100·2 + 15 + 0.5, item 15 of block 2.
    RegistroResultadosPlana r;
    for (int b = 1; b <= 6; ++b)
        for (int i = 1; i <= 16; ++i)
            r.Bloque[b - 1].Item(i) = 100 * b + i + 0.5;
    return r;
}

// One unit per input temperature, all °F, used both as the grid units and as the output units of
// the calculation.
const std::array<QString, 3> kGradosF = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};

}  // namespace

TEST(ResultadosPlana, EconomicValuesAreTheGridsPracticalRowsAsShown)
{
    modTesmora::LlenarColores();
    GridModel g;
    LlenarGrillaResultadosPlana(g, RegistroMarcado(), kGradosF, 1);
    // Only the second argument and the three strings pass straight through: 60 returns as V11,
    // "°C" as V20, "SA" as V14 and "SD" as V16. Every other numeric value is read from the grid.
    const ResultadosPlana::ValoresEconomicos v =
        ResultadosPlana::ValoresAnalisisEconomico(g, 60, QStringLiteral("°C"), QStringLiteral("SA"), QStringLiteral("SD"));
    // Practical blocks 2, 4, 6: items 14 (total), 15 (bare), 16 (efficiency).
    EXPECT_DOUBLE_EQ(v.V1, 215.5);
    // V1 and V2 are items 15 and 14 of block 2. Blocks 4 and 6 repeat the pattern in V3 to V6, and
    // V7 to V9 hold item 16 of each.
    EXPECT_DOUBLE_EQ(v.V2, 214.5);
    EXPECT_DOUBLE_EQ(v.V3, 415.5);
    EXPECT_DOUBLE_EQ(v.V4, 414.5);
    EXPECT_DOUBLE_EQ(v.V5, 615.5);
    EXPECT_DOUBLE_EQ(v.V6, 614.5);
    EXPECT_DOUBLE_EQ(v.V7, 216.5);
    EXPECT_DOUBLE_EQ(v.V8, 416.5);
    EXPECT_DOUBLE_EQ(v.V9, 616.5);
    // Inputs from the first block; the thickness from the first practical one.
    EXPECT_DOUBLE_EQ(v.V10, 101.5);
    EXPECT_DOUBLE_EQ(v.V11, 60);
    EXPECT_DOUBLE_EQ(v.V12, 103.5);
    EXPECT_DOUBLE_EQ(v.V13, 104.5);
    EXPECT_EQ(v.V14, QStringLiteral("SA"));
    EXPECT_DOUBLE_EQ(v.V15, 106.5);
    EXPECT_EQ(v.V16, QStringLiteral("SD"));
    EXPECT_DOUBLE_EQ(v.V17, 107.5);
    // V18 = 211.5 is item 11 of block 2, while V10, V12, V13, V15 and V17 are items 1, 3, 4, 6 and
    // 7 of block 1.
    EXPECT_DOUBLE_EQ(v.V18, 211.5);
    // V19 and V21 come from the kGradosF units given to the grid fill, not from the "°C" argument.
    EXPECT_EQ(v.V19, QStringLiteral("°F"));
    EXPECT_EQ(v.V20, QStringLiteral("°C"));
    EXPECT_EQ(v.V21, QStringLiteral("°F"));

    // The values arrive with the grid's decimals.
    g.setTextMatrix(35, 2, QStringLiteral("93.46"));
    // Row 35, column 2 holds V7. Overwriting its text changes the result, so the value is parsed
    // from the displayed text rather than taken from the record.
    EXPECT_DOUBLE_EQ(ResultadosPlana::ValoresAnalisisEconomico(g, 0, {}, {}, {}).V7, 93.46);
}

TEST(ResultadosPlana, TooltipShowsCutTextsAndTheFinishName)
{
    modTesmora::LlenarColores();
    GridModel g;
    g.setFont(QFont(QStringLiteral("Courier New"), 9));
    LlenarGrillaResultadosPlana(g, RegistroMarcado(), kGradosF, 1);
    const QString etiqueta = QStringLiteral("Coeficiente de Conductividad Térmica (k)");
    // The threshold for a cut cell is the label's text width plus four spaces. One twip narrower
    // and the label comes back as the tooltip; at exactly that width the tooltip is empty.
    const int ancho = g.TextWidth(etiqueta + QStringLiteral("    "));
    g.setColWidth(0, ancho - 1);
    // Columns 1 and 2 are made wide so their texts fit, and any tooltip there comes from the row,
    // not from cutting.
    g.setColWidth(1, 3000);
    g.setColWidth(2, 3000);
    const QString material = QStringLiteral("LÁMINA DE ALUMINIO");
    EXPECT_EQ(ResultadosPlana::TooltipCelda(g, 11, 0, material), etiqueta);  // row of item 9
    g.setColWidth(0, ancho);
    EXPECT_EQ(ResultadosPlana::TooltipCelda(g, 11, 0, material), QString());
    // Finish rows, any cell that fits.
    for (int fila : {7, 24, 41, 58, 75, 92})
        EXPECT_EQ(ResultadosPlana::TooltipCelda(g, fila, 2, material),
                  QStringLiteral("Material Superficie Aislamiento: LÁMINA DE ALUMINIO"))
            << fila;
    // A thickness row carries row data too, but no finish label.
    EXPECT_EQ(ResultadosPlana::TooltipCelda(g, 13, 2, material), QString());
    // A merged title row never shows its text.
    g.setColWidth(1, 100);
    // Column 1 is now too narrow for its text, yet row 1 still gives nothing, so title rows are
    // exempt from the cut-text rule. Row -1, off the grid, also gives nothing.
    EXPECT_EQ(ResultadosPlana::TooltipCelda(g, 1, 1, material), QString());
    EXPECT_EQ(ResultadosPlana::TooltipCelda(g, -1, 0, material), QString());
}

TEST(ResultadosPlana, LayoutSpacesFourButtonsEvenly)
{
    ResultadosPlana::Medidas m;
    m.LogoTop = 120;
    m.LogoWidth = 1080;
    m.LogoHeight = 1080;
    m.InfoHeight = 555;  // the strip of the results windows
    m.BotonWidth = 1800;
    m.BotonHeight = 375;
    const ResultadosPlana::Disposicion d = ResultadosPlana::Disponer(9600, 8400, m);
    EXPECT_EQ(d.fraTabla.Left, 120);
    // 1320 is LogoTop + LogoHeight + 120, so the frame starts below the logo. Its width 9360 is
    // 9600 less a 120 margin on each side.
    EXPECT_EQ(d.fraTabla.Top, 1320);
    EXPECT_EQ(d.fraTabla.Width, 9360);
    // 1200 is LogoTop + LogoHeight and 555 is the strip height.
    EXPECT_EQ(d.fraTabla.Height, 8400 - 360 - 375 - (1200 + 555));
    // The grid is inset 120 on each side of the frame (9360 − 240) and is 360 shorter. The three
    // columns share 8760 = 9120 − 360, the first taking half.
    EXPECT_EQ(d.MSFG.Width, 9120);
    EXPECT_EQ(d.MSFG.Height, d.fraTabla.Height - 360);
    const std::array<int, 3> columnas = {4380, 2190, 2190};
    EXPECT_EQ(d.AnchoColumna, columnas);
    const std::vector<int> botones = {480, 2760, 5040, 7320};
    // Four 1800-wide buttons with 480 gaps span 8640. The remaining 960 is split as 480 on each
    // side, so consecutive lefts differ by 2280.
    EXPECT_EQ(d.LeftBoton, botones);
    EXPECT_EQ(d.TopBotones, 1320 + d.fraTabla.Height + 120);
    // 4260 is (9600 − 1080) / 2, which centres the logo. TopInfo 7845 is 8400 − 555, the line sits
    // 10 above it, and WidthInfo is 200 more than the form width.
    EXPECT_EQ(d.LeftLogo, 4260);
    EXPECT_EQ(d.LineaY, 7835);
    EXPECT_EQ(d.TopInfo, 7845);
    EXPECT_EQ(d.WidthInfo, 9800);
}

namespace {

class VentanaResultadosPlana : public EntornoVentanasPlanas {
protected:
    frmResultadosSuperficiesPlanas *Nueva(int tipo = 1)
    {
        // The window is not deleted here; tests end it through Descargar or a closing key,
        // followed by processing deferred deletes.
        auto *r = new frmResultadosSuperficiesPlanas;
        r->setTipoAnalisis(tipo);
        r->Mostrar();
        return r;
    }
    // 400 °F inside, 212 °F design surface, 80 °F ambient, still air.
    bool Calcular(frmResultadosSuperficiesPlanas *r, const std::array<QString, 3> &unidades)
    {
        const double TI = 400, TS = 212, TA = 80, V = 0, EM = 0.03, EM1 = 0.8;
        const std::int16_t IdSA = 17, IdSD = 1;
        // The three temperatures are always in °F. unidades chooses the unit each one is converted
        // to for display: index 0 for TI, 1 for TS and 2 for TA.
        return r->RealizarCalculosSP(TI, TS, TA, unidades, V, EM, EM1, IdSA, IdSD, QStringLiteral("LÁMINA DE ALUMINIO"),
                                     QStringLiteral("ACERO AL CARBONO OXIDADO"));
    }
};

}  // namespace

TEST_F(VentanaResultadosPlana, NormalRunKeepsItsValuesAndFillsTheGrid)
{
    // Showing the window adds one hook, and unloading it removes that hook again, which the end of
    // the test checks.
    const int enganches = modHook::NumEnganches();
    frmResultadosSuperficiesPlanas *r = Nueva();
    EXPECT_EQ(modHook::NumEnganches(), enganches + 1);
    EXPECT_EQ(r->Name(), QStringLiteral("frmResultadosSuperficiesPlanas"));
    EXPECT_EQ(r->Caption(), QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Calor)"));
    EXPECT_EQ(r->Tag(), QStringLiteral("2"));
    EXPECT_EQ(r->FileState(), 0);
    EXPECT_TRUE(r->FileName().isEmpty());
    EXPECT_EQ(r->cmdCancelar()->text(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(r->cmdAnalisisEconomico()->toolTip(), QStringLiteral("Análisis Económico"));

    ASSERT_TRUE(Calcular(r, {QStringLiteral("°F"), QStringLiteral("°C"), QStringLiteral("K")}));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    // TS is stored converted to its chosen unit: 212 °F becomes 100 °C.
    EXPECT_NEAR(r->TS, 100, 1e-9);
    EXPECT_EQ(r->unitTS, QStringLiteral("°C"));
    EXPECT_EQ(r->MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_EQ(r->MaterialSD, QStringLiteral("ACERO AL CARBONO OXIDADO"));
    GridModel *g = r->MSFG();
    // 104 rows is the complete results grid; a run that stores nothing leaves it with fewer.
    ASSERT_EQ(g->Rows(), 104);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("PELVANOR S.A."));
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("400.0"));
    EXPECT_EQ(g->TextMatrix(5, 1), QStringLiteral("K"));
    // (80 − 32) · 5/9 + 273.15 = 299.8167, shown with two decimals.
    EXPECT_EQ(g->TextMatrix(5, 2), QStringLiteral("299.82"));  // 80 °F
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("°C"));
    EXPECT_EQ(g->TextMatrix(10, 1), QStringLiteral("°F"));

    // The tooltip follows the mouse.
    emit r->VistaMSFG()->mouseMovedOver(24, 2);
    EXPECT_EQ(r->VistaMSFG()->viewport()->toolTip(), QStringLiteral("Material Superficie Aislamiento: LÁMINA DE ALUMINIO"));
    // Row 24 is a finish row and row 25 is not, so moving down clears the tooltip.
    emit r->VistaMSFG()->mouseMovedOver(25, 2);
    EXPECT_EQ(r->VistaMSFG()->viewport()->toolTip(), QString());

    // "Conceptos &Técnicos" has no visible effect.
    r->cmdConceptosTecnicos()->click();
    EXPECT_TRUE(r->isVisible());
    EXPECT_TRUE(r->Descargar());
    // Unloading schedules deletion; the hook count only drops once deferred deletes are processed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(modHook::NumEnganches(), enganches);
}

TEST_F(VentanaResultadosPlana, MakersStripIs555TwipsHighWithTheNameInBold)
{
    frmResultadosSuperficiesPlanas *caliente = Nueva();
    prueba::ComprobarFranjaEmpresa(caliente, 555);
    auto *fria = new frmResultadosSuperficiesPlanasFrio;
    fria->Mostrar();
    prueba::ComprobarFranjaEmpresa(fria, 555);
    // The layout follows a resize too.
    fria->Subventana()->resize(900, 700);
    // The strip is checked again after resizing the subwindow, since its placement is recomputed
    // on resize.
    prueba::ComprobarFranjaEmpresa(fria, 555);
}

TEST_F(VentanaResultadosPlana, ChartModeChangesNothingAndShowsNothing)
{
    frmResultadosSuperficiesPlanas *r = Nueva();
    const double TI = 400, TS = 212, TA = 80, V = 5, EM = 0.03, EM1 = 0.8;
    const std::int16_t IdSA = 17, IdSD = 1;
    const std::array<QString, 3> u = {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C")};
    const QString sa = QStringLiteral("SA");
    double x = -1, y = -1;
    // The trailing arguments select chart mode, the kind of point and the two outputs. Kind 1
    // gives y as TS, unconverted despite the °C units, and x as a positive thickness that is a
    // multiple of 0.5.
    EXPECT_TRUE(r->RealizarCalculosSP(TI, TS, TA, u, V, EM, EM1, IdSA, IdSD, sa, sa, true, 1, x, y));
    EXPECT_DOUBLE_EQ(y, 212);
    EXPECT_GT(x, 0);
    EXPECT_EQ(std::fmod(x, 0.5), 0.0);
    const double espesor = x;
    // Kind 2 keeps the same thickness and returns a y strictly between 0 and 1000.
    EXPECT_TRUE(r->RealizarCalculosSP(TI, TS, TA, u, V, EM, EM1, IdSA, IdSD, sa, sa, true, 2, x, y));
    EXPECT_DOUBLE_EQ(x, espesor);
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 1000);
    // Another kind sets neither.
    x = y = -7;
    EXPECT_TRUE(r->RealizarCalculosSP(TI, TS, TA, u, V, EM, EM1, IdSA, IdSD, sa, sa, true, 3, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, -7);
    // A case that fails in normal mode still gives its point.
    const double TIbajo = 150, TSbajo = 140;
    // With TI 150 and TS 140 the normal run fails with division by zero, but chart mode returns
    // true with x = 0 and y = TS.
    EXPECT_TRUE(r->RealizarCalculosSP(TIbajo, TSbajo, TA, u, V, EM, EM1, IdSA, IdSD, sa, sa, true, 1, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_DOUBLE_EQ(y, 140);

    // Chart mode shows no message and leaves TS at 0, unitTS and MaterialSA empty, and the grid at
    // two rows.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_EQ(r->TS, 0);
    EXPECT_TRUE(r->unitTS.isEmpty());
    EXPECT_TRUE(r->MaterialSA.isEmpty());
    EXPECT_EQ(r->MSFG()->Rows(), 2);
}

TEST_F(VentanaResultadosPlana, ErrorsAreShownAndTheEntryFails)
{
    frmResultadosSuperficiesPlanas *r = Nueva();
    // A unit that is no temperature.
    EXPECT_FALSE(Calcular(r, {QStringLiteral("°F"), QStringLiteral("mi/h"), QStringLiteral("°F")}));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    // The message quotes the TS value 212 °F because index 1 of the units is the one for TS.
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Error inesperado: No se puede convertir 212 °F a mi/h"));
    EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation);

    // Faults of the arithmetic and a search that cannot meet its target flux:
    // the error, never a grid of zeros.
    struct Caso {
        double TI, TS, TA;
        const char16_t *mensaje;
    } casos[] = {
        {150, 140, 80, u"Error inesperado: División por cero"},
        {400, -400, 80, u"Error inesperado: Llamada a procedimiento o argumento no válido"},
        {100, -10, -20, u"Error inesperado: No se encontró una temperatura de superficie"},
    };
    for (const Caso &c : casos) {
        // The shown messages are cleared for each case, so each case must produce exactly one
        // message.
        Guion::Limpiar();
        const double V = 0, EM = 0.03, EM1 = 0.8;
        const std::int16_t codigo = 0;
        EXPECT_FALSE(r->RealizarCalculosSP(c.TI, c.TS, c.TA, kGradosF, V, EM, EM1, codigo, codigo, {}, {}));
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        // Only the prefix is compared, since the message may carry more text after it.
        EXPECT_TRUE(Guion::Textos()[0].startsWith(QString::fromUtf16(c.mensaje))) << Guion::Textos()[0].toStdString();
        // A failed run leaves the grid short of its full 104 rows and unitTS empty.
        EXPECT_NE(r->MSFG()->Rows(), 104);
        EXPECT_TRUE(r->unitTS.isEmpty());
    }
}

TEST_F(VentanaResultadosPlana, EconomicAnalysisWindowsAreNumberedAndFilled)
{
    frmResultadosSuperficiesPlanas *r = Nueva();
    ASSERT_TRUE(Calcular(r, {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C")}));
    frmAnalisisEconomicoSuperficiesPlanas *e1 = r->cmdAnalisisEconomico_Click();
    ASSERT_TRUE(e1);
    // Each click opens a new window numbered in its caption, [1] then [2], carrying the results
    // window's analysis kind.
    EXPECT_EQ(e1->Caption(), QStringLiteral("Análisis Económico en Superficies Planas - Mantas Aislantes de 80 kg/m³ [1]"));
    EXPECT_EQ(e1->TipoAnalisis(), 1);
    EXPECT_TRUE(e1->isVisible());
    const auto &d = e1->Datos();
    GridModel *g = r->MSFG();
    // QD1D, E3D and LD are read back from rows 34, 103 and 30 of column 2, so they match the grid
    // text.
    EXPECT_DOUBLE_EQ(d.QD1D, rt::Val(g->TextMatrix(34, 2)));
    EXPECT_DOUBLE_EQ(d.E3D, rt::Val(g->TextMatrix(103, 2)));
    EXPECT_DOUBLE_EQ(d.LD, rt::Val(g->TextMatrix(30, 2)));
    EXPECT_FLOAT_EQ(d.TS, 100);
    // TI arrives converted: (400 − 32) · 5/9 = 204.44 °C. The float fields need EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ(d.TI, 204.44f);
    EXPECT_EQ(d.unitTI, QStringLiteral("°C"));
    EXPECT_EQ(d.unitTS, QStringLiteral("°C"));
    EXPECT_EQ(d.MaterialSD, QStringLiteral("ACERO AL CARBONO OXIDADO"));

    frmAnalisisEconomicoSuperficiesPlanas *e2 = r->cmdAnalisisEconomico_Click();
    ASSERT_TRUE(e2);
    EXPECT_EQ(e2->Caption(), QStringLiteral("Análisis Económico en Superficies Planas - Mantas Aislantes de 80 kg/m³ [2]"));
}

TEST_F(VentanaResultadosPlana, EnterAndEscClose)
{
    for (int tecla : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QPointer<frmResultadosSuperficiesPlanas> r = Nueva();
        ASSERT_TRUE(Calcular(r, kGradosF));
        r->VistaMSFG()->setFocus();
        // Each of the three keys on the grid closes the window and, once deferred deletes run,
        // destroys it, which turns the QPointer null.
        QTest::keyClick(r->VistaMSFG(), static_cast<Qt::Key>(tecla));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(r.isNull()) << tecla;
    }
    // Enter on another button presses that one.
    QPointer<frmResultadosSuperficiesPlanas> r = Nueva();
    ASSERT_TRUE(Calcular(r, kGradosF));
    r->cmdAnalisisEconomico()->setFocus();
    // With the economic button focused, Return clicks it instead of closing, so the window
    // survives and one economic window opens.
    QTest::keyClick(r->cmdAnalisisEconomico(), Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(r.isNull());
    EXPECT_EQ(Ventanas<frmAnalisisEconomicoSuperficiesPlanas>().size(), 1);
}
