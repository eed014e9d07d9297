// The main road of the program with its real windows: an input window opened
// from the product table, a finish chosen in the catalogue, a calculation and
// its economic analysis.
#include "catalogue/RegistroCatalogo.h"
#include "catalogue/frmConsultarMateriales.h"
#include "flat/EntornoVentanasPlanas.h"
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "shell/NuevaVentana.h"

#include <QLineEdit>
#include <QPushButton>

using prueba::EntornoVentanasPlanas;

namespace {
// Scans only the data rows below the fixed header rows, comparing the trimmed first column to the
// code. Returns -1 when no row matches.
int FilaDeCodigo(GridModel *grid, const QString &codigo)
{
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
        if (grid->TextMatrix(r, 0).trimmed() == codigo)
            return r;
    return -1;
}
}  // namespace

TEST_F(EntornoVentanasPlanas, FinishFromTheCatalogueThenCalculationAndEconomicAnalysis)
{
    // Registers the catalogue windows so that the consult button can open one.
    RegistrarVentanasCatalogo();
    // Product 1 opens the flat-surface input window, and the cast fails for any other kind.
    auto *datos = dynamic_cast<frmDatosEntradaSuperficiesPlanas *>(modTesmora::NuevaVentanaDatos(1));
    ASSERT_TRUE(datos);
    datos->cmdConsultarMaterial(1)->click();
    QApplication::processEvents();
    auto catalogos = Ventanas<frmConsultarMateriales>();
    ASSERT_EQ(catalogos.size(), 1);
    frmConsultarMateriales *catalogo = catalogos[0];
    // The catalogue keeps the input window as the target that the chosen code is written back to.
    EXPECT_EQ(catalogo->frmDestino(), datos);
    GridModel *grid = catalogo->MSFG();
    // The outer finish's default list: codes 5 and above.
    EXPECT_EQ(FilaDeCodigo(grid, QStringLiteral("4")), -1);
    const int fila = FilaDeCodigo(grid, QStringLiteral("17"));
    ASSERT_GT(fila, 0);
    grid->setRow(fila);
    catalogo->cmdAceptar()->click();
    QApplication::processEvents();
    // Accepting code 17 fills value 5 with the code, value 6 with 0.03 and the finish's material
    // name.
    EXPECT_EQ(datos->TextoValor(5), QStringLiteral("17"));
    EXPECT_EQ(datos->txtValor(6)->text(), QStringLiteral("0.03"));
    EXPECT_EQ(datos->MaterialSA(), QStringLiteral("LÁMINA DE ALUMINIO"));

    // Fills the remaining inputs. Index 2 carries 140, which reappears as TS in the results.
    for (auto [indice, texto] : {std::pair{1, "400"}, std::pair{2, "140"}, std::pair{3, "80"}, std::pair{4, "0"},
                                 std::pair{7, "1"}})
        datos->setTextoValor(indice, QString::fromLatin1(texto));
    QApplication::processEvents();
    EXPECT_EQ(datos->Tag(), QStringLiteral("1"));
    datos->cmdAceptar()->click();
    QApplication::processEvents();
    // No message may appear during the calculation. On failure their texts are printed joined with
    // " | ".
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(QStringLiteral(" | ")).toStdString();
    auto resultados = Ventanas<frmResultadosSuperficiesPlanas>();
    ASSERT_EQ(resultados.size(), 1);
    EXPECT_EQ(resultados[0]->Tag(), QStringLiteral("2"));
    EXPECT_EQ(resultados[0]->MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_DOUBLE_EQ(resultados[0]->TS, 140.0);

    resultados[0]->findChild<QPushButton *>(QStringLiteral("cmdAnalisisEconomico"))->click();
    QApplication::processEvents();
    auto economicos = Ventanas<frmAnalisisEconomicoSuperficiesPlanas>();
    ASSERT_EQ(economicos.size(), 1);
    // The analysis caption ends with the product name and the window number in brackets.
    EXPECT_TRUE(economicos[0]->Caption().endsWith(QStringLiteral(" - Mantas Aislantes de 80 kg/m³ [1]")));
    EXPECT_EQ(economicos[0]->Datos().MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
}
