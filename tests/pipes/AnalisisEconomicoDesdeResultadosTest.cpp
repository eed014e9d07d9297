// The economic analysis opened from a real hot pipe results window: the
// button opens numbered windows of the real class, each handed the 19 values
// read from the results grid and the window's members, and a calculation
// typed in uses them.
#include "EntornoVentanasTuberias.h"

#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "runtime/TextoNumero.h"
#include "shell/Identidad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using prueba::EntornoVentanasTuberias;

TEST_F(EntornoVentanasTuberias, EconomicAnalysisOfAHotPipeResult)
{
    auto *r = new frmResultadosSuperficiesCilindricas;
    modTesmora::NumerarVentana(r, r->Caption());
    r->setTipoAnalisis(8);
    r->Mostrar();
    // 400 °F inside shown in °C, 120 °F surface, ambient in K, 2 plg pipe.
    double D = 2;
    ASSERT_TRUE(r->RealizarCalculosSC(400, 120, 80, {QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("K")},
                                      0, D, 12, 0.4, QStringLiteral("PINTURA DE ALUMINIO")));

    r->cmdAnalisisEconomico()->click();
    r->cmdAnalisisEconomico()->click();
    const auto economicos = Ventanas<frmAnalisisEconomicoSuperficiesCilindricas>();
    ASSERT_EQ(economicos.size(), 2);
    QPointer<frmAnalisisEconomicoSuperficiesCilindricas> w = economicos.last();
    const QString titulo = QStringLiteral("Análisis Económico en Superficies Cilíndricas - Mantas para Tubería [%1]");
    EXPECT_EQ(economicos.first()->Caption(), titulo.arg(1));
    EXPECT_EQ(w->Caption(), titulo.arg(2));
    EXPECT_EQ(w->TipoAnalisis(), 8);
    EXPECT_EQ(w->Tag(), QStringLiteral("0"));

    // Each value as the grid shows it (row 2 + 17 × (block − 1) + item).
    const GridModel &g = *r->MSFG();
    auto celda = [&](int fila) { return rt::Val(g.TextMatrix(fila, 2)); };
    const auto &m = w->Datos();
    EXPECT_EQ(m.QDDL1, celda(34));
    EXPECT_EQ(m.QTDL1, celda(33));
    EXPECT_EQ(m.QDDL2, celda(68));
    EXPECT_EQ(m.QTDL2, celda(67));
    EXPECT_EQ(m.ESPD1, celda(30));
    EXPECT_EQ(m.ESPD2, celda(64));
    EXPECT_EQ(m.ED1, celda(35));
    EXPECT_EQ(m.ED2, celda(69));
    EXPECT_EQ(m.TI, static_cast<float>(celda(3)));
    EXPECT_NEAR(m.TI, 204.44, 0.006);  // 400 °F in °C, as shown
    EXPECT_EQ(m.TS, static_cast<float>(r->TS));
    EXPECT_EQ(m.TA, static_cast<float>(celda(5)));
    EXPECT_EQ(m.V, static_cast<float>(celda(6)));
    EXPECT_EQ(m.D, 2);
    EXPECT_EQ(m.DM, static_cast<float>(r->DM));
    EXPECT_EQ(m.DM, 2.375f);
    EXPECT_EQ(m.MaterialSA, QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_EQ(m.EM, 0.4f);
    EXPECT_EQ(m.unitTI, QStringLiteral("°C"));
    EXPECT_EQ(m.unitTS, r->unitTS);
    EXPECT_EQ(m.unitTA, QStringLiteral("K"));
    EXPECT_GT(m.QDDL1, m.QTDL1);
    EXPECT_GT(m.QDDL2, m.QTDL2);

    // 100 pie of each run, all year, 1 per unit of a fuel of 100000 BTU, 100 %.
    w->txtValor(1)->setText(QStringLiteral("100"));
    w->txtValor(2)->setText(QStringLiteral("100"));
    w->cboHorasTrabajadas()->setEditText(QStringLiteral("8760"));
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    w->txtValor(5)->setText(QStringLiteral("Vapor"));
    w->txtValor(6)->setText(QStringLiteral("1"));
    w->txtValor(7)->setText(QStringLiteral("100000"));
    w->txtValor(0)->setText(QStringLiteral("100"));
    ASSERT_TRUE(w->cmdAceptar()->isEnabled());
    w->cmdAceptar_Click();
    EXPECT_EQ(w->Tag(), QStringLiteral("7"));
    const double av = (m.QDDL1 - m.QTDL1) * 100 * 8760 / 100000;
    const double ah = (m.QDDL2 - m.QTDL2) * 100 * 8760 / 100000;
    EXPECT_NEAR(m.CostoTotalSD - m.CostoTotalSA, av + ah, 1e-9 * (av + ah));
    EXPECT_FALSE(w->txtValor(10)->text().isEmpty());
}
