// The hot pipe results window offscreen: its grid from a calculation
// (titles, labels, units, formats, row data, look), its public values, chart
// mode, failures, the economic analysis it opens, tooltips and layout.
#include "EntornoVentanasTuberias.h"
#include "common/FranjaEmpresa.h"

#include "pipes/ResultadosTuberia.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Ventanas.h"

#include <QPushButton>

using prueba::EntornoVentanasTuberias;

namespace {

// One unit per converted item, as the first test shows with °C, °F and K. With all three in °F,
// items 1 to 3 stay in the units the temperatures are passed in.
const std::array<QString, 3> kGradosF = {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F")};

class VentanaResultadosTuberia : public EntornoVentanasTuberias {
protected:
    // Numbers the window from its caption before setting the analysis type and showing it, so the
    // first window of a test carries " [1]" in its caption, as GridOfAHotPipe checks.
    frmResultadosSuperficiesCilindricas *Nueva(std::int32_t tipo)
    {
        auto *r = new frmResultadosSuperficiesCilindricas;
        modTesmora::NumerarVentana(r, r->Caption());
        r->setTipoAnalisis(tipo);
        r->Mostrar();
        return r;
    }
};

// A stand-in for the economic window of a hot pipe, registered by its name.
class EconomicoPrueba : public Formulario, public IVentanaProducto {
public:
    // Takes the caption and object name of the economic window, and numbering appends " [1]" to
    // that caption when the results window opens it.
    EconomicoPrueba() : Formulario(nullptr, true)
    {
        setObjectName(ResultadosTuberia::ClaseEconomico);
        setCaption(ResultadosTuberia::TituloAnalisisEconomico);
    }
    // Reads back whatever the results window passed to setTipoAnalisis, so the test can compare it
    // with the type of the results window.
    std::int32_t TipoAnalisis() const override { return tipo; }
    void setTipoAnalisis(std::int32_t t) override { tipo = t; }
    // Starts at 0, so an economic window that never received a type would read 0, not 8.
    std::int32_t tipo = 0;
};

// Tipo 12 yields the tag "6", so the tag is not the analysis type echoed back.
TEST_F(VentanaResultadosTuberia, GridOfAHotPipe)
{
    frmResultadosSuperficiesCilindricas *r = Nueva(12);
    EXPECT_EQ(r->Caption(), QStringLiteral("Resultados - Transferencia de Calor para Superficies Cilíndricas (Calor) [1]"));
    EXPECT_EQ(r->Tag(), QStringLiteral("6"));
    EXPECT_EQ(r->FileState(), 0);
    // 212 °F interior shown in °C; the reference is
    // tuberia_caliente_referencia.py 212 120 80 0 2 0.4 12 12.
    double D = 2;
    // Clears recorded messages so the emptiness check after the call sees only what this
    // calculation produced; on failure, the streamed text joins those messages with '|' to show
    // why.
    Guion::Limpiar();
    // D goes in by reference and can be rewritten (ChartModeChangesNothingOfTheWindow sees 16.7
    // become 16); 2 plg is in the table, so it stays 2.
    ASSERT_TRUE(r->RealizarCalculosSC(212, 120, 80, {QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("K")}, 0,
                                      D, 12, 0.4, QStringLiteral("PINTURA DE ALUMINIO")))
        << Guion::Textos().join(u'|').toStdString();
    EXPECT_TRUE(Guion::Textos().isEmpty());
    GridModel *g = r->MSFG();
    // Two header rows plus four blocks of 17 rows: 2 + 4 × 17 = 70, and the blocks start at rows
    // 2, 19, 36 and 53.
    ASSERT_EQ(g->Rows(), 70);
    ASSERT_EQ(g->Cols(), 3);
    EXPECT_EQ(g->TextMatrix(0, 1), QStringLiteral("PELVANOR S.A."));
    EXPECT_EQ(g->TextMatrix(1, 2),
              QStringLiteral("TRANSFERENCIA DE CALOR PARA SUPERFICIES CILÍNDRICAS (CALOR)\r\nCAÑUELAS"));
    EXPECT_EQ(g->TextMatrix(2, 0), QStringLiteral("TUBERIA VERTICAL\r\nCALCULOS PARA ESPESOR IDEAL"));
    EXPECT_EQ(g->TextMatrix(19, 0), QStringLiteral("TUBERIA VERTICAL\r\nCALCULOS PARA ESPESOR PRACTICO"));
    EXPECT_EQ(g->TextMatrix(36, 1), QStringLiteral("TUBERIA HORIZONTAL\r\nCALCULOS PARA ESPESOR IDEAL"));
    EXPECT_EQ(g->TextMatrix(53, 2), QStringLiteral("TUBERIA HORIZONTAL\r\nCALCULOS PARA ESPESOR PRACTICO"));
    // The merged rows coloured with entry 5 are the two title rows and the title row of each
    // block.
    for (int fila : {0, 1, 2, 19, 36, 53}) {
        EXPECT_TRUE(g->MergeRow(fila)) << fila;
        EXPECT_EQ(g->CellBackColor(fila, 0), modTesmora::Colores[5]) << fila;
    }
    // Every block repeats the labels; the values of items 1 to 3 in the
    // user's units, the others as stored.
    for (int b = 0; b < 4; ++b) {
        // r0 is a block's title row and item n sits on row r0 + n; for the third block, r0 = 36
        // and the recommended thickness (item 11) is row 47.
        const int r0 = 2 + 17 * b;
        // 212 °F in °C: (212 − 32) × 5/9 = 100.0.
        EXPECT_EQ(g->TextMatrix(r0 + 1, 2), QStringLiteral("100.0"));
        EXPECT_EQ(g->TextMatrix(r0 + 1, 1), QStringLiteral("°C"));
        EXPECT_EQ(g->TextMatrix(r0 + 3, 1), QStringLiteral("K"));
        // 80 °F in K: (80 − 32) × 5/9 + 273.15 = 299.82.
        EXPECT_EQ(g->TextMatrix(r0 + 3, 2), QStringLiteral("299.82"));
        // Items 4 to 7 echo the arguments that follow the units (0, D, 12, 0.4), each with its own
        // format: "0.0", "2.0", "12", "0.4".
        EXPECT_EQ(g->TextMatrix(r0 + 4, 2), QStringLiteral("0.0"));
        EXPECT_EQ(g->TextMatrix(r0 + 5, 0), QStringLiteral("Diámetro de la tubería a aislar (D)"));
        EXPECT_EQ(g->TextMatrix(r0 + 5, 2), QStringLiteral("2.0"));
        EXPECT_EQ(g->TextMatrix(r0 + 6, 2), QStringLiteral("12"));
        // RowData marks rows three ways: item 6 holds its own row number, item 11 the negated row
        // number and item 2 zero.
        EXPECT_EQ(g->RowData(r0 + 6), r0 + 6);
        EXPECT_EQ(g->TextMatrix(r0 + 7, 2), QStringLiteral("0.4"));
        EXPECT_EQ(g->TextMatrix(r0 + 8, 1), QStringLiteral("°F"));
        EXPECT_EQ(g->TextMatrix(r0 + 11, 0), QStringLiteral("Espesor del Aislamiento recomendado (E)"));
        EXPECT_EQ(g->RowData(r0 + 11), -(r0 + 11));
        EXPECT_EQ(g->TextMatrix(r0 + 14, 1), QStringLiteral("BTU/pie h"));
        EXPECT_EQ(g->TextMatrix(r0 + 16, 1), QStringLiteral("%"));
        EXPECT_EQ(g->RowData(r0 + 2), 0);
    }
    // Row 12 is item 10 of the first block (2 + 10).
    EXPECT_EQ(g->TextMatrix(12, 0), QStringLiteral("Conductancia de la película de aire (f)"));
    EXPECT_EQ(g->TextMatrix(12, 1), QStringLiteral("BTU/pie² h °F"));
    // The sections: a 1 plg section on a 2 plg pipe for the small thickness.
    EXPECT_EQ(g->TextMatrix(30, 2), QStringLiteral("1.0"));
    EXPECT_EQ(g->TextMatrix(64, 2), QStringLiteral("1.0"));
    // Public values.
    EXPECT_EQ(r->MaterialSA, QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_EQ(r->unitTS, QStringLiteral("°F"));
    EXPECT_DOUBLE_EQ(r->TS, 120);
    // DM is not D: a D of 2 gives a DM of 2.375, while D itself stays 2.
    EXPECT_DOUBLE_EQ(r->DM, 2.375);
    EXPECT_EQ(r->QDRL1, r->QDRL2);
    EXPECT_EQ(r->QDRL1, r->QDRDL1);
    EXPECT_EQ(r->QDCL2, r->QDCDL2);
    EXPECT_EQ(D, 2);

    // The finish row's tooltip names the finish.
    EXPECT_EQ(GrillaResultados::TooltipCelda(*g, 25, 2, r->MaterialSA),
              QStringLiteral("Material Superficie Aislamiento: PINTURA DE ALUMINIO"));
}

TEST_F(VentanaResultadosTuberia, ChartModeChangesNothingOfTheWindow)
{
    frmResultadosSuperficiesCilindricas *r = Nueva(10);
    const int filas = r->MSFG()->Rows();
    double D = 16.7;
    double x = -1;
    double y = -1;
    Guion::Limpiar();
    // With the chart flag set, the trailing selector picks what goes into x and y. Selector 2 also
    // rounds D down to the table's 16 plg.
    ASSERT_TRUE(r->RealizarCalculosSC(750, 130, 85, kGradosF, 8, D, 12, 0.1, QStringLiteral("X"), true, 2, x, y));
    // tuberia_caliente_referencia.py: the 16.7 plg case of the calculation tests.
    EXPECT_EQ(D, 16);
    EXPECT_EQ(x, 8.5);
    EXPECT_NEAR(y, 279.26627792301116, 1e-9);
    ASSERT_TRUE(r->RealizarCalculosSC(750, 130, 85, kGradosF, 8, D, 12, 0.1, QStringLiteral("X"), true, 1, x, y));
    // Selector 1 returns in y the second temperature argument, 130.
    EXPECT_EQ(y, 130);
    // Resetting both to -1 makes visible that selector 3 writes neither.
    x = y = -1;
    ASSERT_TRUE(r->RealizarCalculosSC(750, 130, 85, kGradosF, 8, D, 12, 0.1, QStringLiteral("X"), true, 3, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    EXPECT_TRUE(Guion::Textos().isEmpty());
    // The chart calls leave the grid size, MaterialSA and DM as a new window has them.
    EXPECT_EQ(r->MSFG()->Rows(), filas);
    EXPECT_EQ(r->MaterialSA, QString());
    EXPECT_EQ(r->DM, 0);
}

TEST_F(VentanaResultadosTuberia, AMissingDiameterGivesOneMessageInBothModes)
{
    frmResultadosSuperficiesCilindricas *r = Nueva(8);
    for (bool grafica : {false, true}) {
        // D is reset on each pass because the call may rewrite it.
        double D = 2.25;
        double x = 0;
        double y = 0;
        Guion::Limpiar();
        // A diameter missing from the table makes the call return false in both modes. It shows
        // exactly one exclamation box with the application title, and the box quotes D as "2.25".
        EXPECT_FALSE(r->RealizarCalculosSC(400, 120, 80, kGradosF, 0, D, 12, 0.4, QString(), grafica, 2, x, y));
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        EXPECT_EQ(Guion::Mostrados().first().texto,
                  QStringLiteral("Error inesperado: No se encontró un diámetro de 2.25 plg en la Base de Datos."));
        EXPECT_EQ(Guion::Mostrados().first().titulo, modTesmora::TituloAplicacion);
        EXPECT_EQ(Guion::Mostrados().first().estilo, vb::vbExclamation);
    }
}

TEST_F(VentanaResultadosTuberia, EconomicAnalysisOpensNumberedWindowsByName)
{
    frmResultadosSuperficiesCilindricas *r = Nueva(8);
    double D = 2;
    ASSERT_TRUE(r->RealizarCalculosSC(400, 120, 80, kGradosF, 0, D, 12, 0.4, QStringLiteral("PINTURA DE ALUMINIO")));
    // Registers the factory only when no window class of that name is known yet, so a factory
    // already registered under the name is kept.
    if (!modTesmora::VentanaRegistrada(ResultadosTuberia::ClaseEconomico))
        modTesmora::RegistrarVentana(ResultadosTuberia::ClaseEconomico, [] { return new EconomicoPrueba; });
    // The handler returns the window it opened, captioned with the economic title plus " [1]", and
    // passes on the results window's type, 8.
    Formulario *e1 = r->cmdAnalisisEconomico_Click();
    ASSERT_TRUE(e1);
    EXPECT_EQ(e1->Caption(), QStringLiteral("Análisis Económico en Superficies Cilíndricas - Mantas para Tubería [1]"));
    EXPECT_EQ(dynamic_cast<IVentanaProducto *>(e1)->TipoAnalisis(), 8);
    EXPECT_TRUE(e1->isVisible());
    // A second click opens another window rather than reusing the first, numbered [2] and last in
    // the window list.
    r->cmdAnalisisEconomico()->click();
    EXPECT_TRUE(Ventanas<Formulario>().last()->Caption().endsWith(QStringLiteral("Mantas para Tubería [2]")));

    // The values handed over: as the grid shows them.
    const ResultadosTuberia::ValoresEconomicos v =
        ResultadosTuberia::ValoresAnalisisEconomico(*r->MSFG(), r->TS, r->DM, r->MaterialSA, r->unitTS);
    // The handed-over values mix grid cells with call arguments: V9 and V10 are the temperatures
    // 400 and 120, V13 is D, V14 is DM, V16 is 0.4, and V17 and V19 are the units.
    EXPECT_DOUBLE_EQ(v.V1, 791.91);
    EXPECT_DOUBLE_EQ(v.V2, 62.89);
    EXPECT_DOUBLE_EQ(v.V5, 1.5);
    EXPECT_DOUBLE_EQ(v.V9, 400);
    EXPECT_DOUBLE_EQ(v.V10, 120);
    EXPECT_DOUBLE_EQ(v.V13, 2);
    EXPECT_DOUBLE_EQ(v.V14, 2.375);
    EXPECT_EQ(v.V15, QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_DOUBLE_EQ(v.V16, 0.4);
    EXPECT_EQ(v.V17, QStringLiteral("°F"));
    EXPECT_EQ(v.V19, QStringLiteral("°F"));
}

TEST_F(VentanaResultadosTuberia, ButtonsAndLayout)
{
    frmResultadosSuperficiesCilindricas *r = Nueva(8);
    // The '&' marks each button's keyboard accelerator.
    EXPECT_EQ(r->cmdCancelar()->text(), QStringLiteral("&Cerrar"));
    EXPECT_EQ(r->cmdInformeTecnico()->text(), QStringLiteral("Informe &Técnico"));
    ASSERT_TRUE(r->cmdAnalisisEconomico());
    EXPECT_EQ(r->cmdAnalisisEconomico()->text(), QStringLiteral("&Análisis Económico"));
    EXPECT_EQ(r->cmdConceptosTecnicos()->text(), QStringLiteral("Conceptos &Técnicos"));
    // Left to right with equal gaps.
    EXPECT_LT(r->cmdCancelar()->x(), r->cmdInformeTecnico()->x());
    EXPECT_LT(r->cmdInformeTecnico()->x(), r->cmdAnalisisEconomico()->x());
    EXPECT_LT(r->cmdAnalisisEconomico()->x(), r->cmdConceptosTecnicos()->x());
    // The hot and the cold results windows pass the same company strip check with the same value.
    prueba::ComprobarFranjaEmpresa(r, 555);
    auto *fria = new frmResultadosSuperficiesCilindricasFrio;
    fria->Mostrar();
    prueba::ComprobarFranjaEmpresa(fria, 555);
    // Shrinking to nothing and back raises nothing.
    r->Subventana()->resize(10, 10);
    r->Subventana()->resize(800, 600);
    // After the round trip the grid view still has a positive width.
    EXPECT_GT(r->VistaMSFG()->width(), 0);
    // Esc closes it, asking nothing.
    Guion::Limpiar();
    // Pending deferred deletions are flushed so a window closed by Escape is gone before the
    // window list is checked; the empty message list shows that no confirmation was asked.
    QTest::keyClick(r, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesCilindricas>().isEmpty());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

}  // namespace
