// The hot pipe road with the real windows: a product from the main window's
// menu, a finish chosen in the catalogue, a case computed, its technical
// report, and the case saved and opened again.
#include "catalogue/RegistroCatalogo.h"
#include "catalogue/frmConsultarMateriales.h"
#include "flat/EntornoVentanasPlanas.h"
#include "pipes/RegistroTuberias.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "reports/RegistroInformeTecnico.h"
#include "reports/frmEncabezadoInformes.h"
#include "reports/frmImprimirAux.h"
#include "shell/ComandosArchivo.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using prueba::EntornoVentanasPlanas;

namespace {

// Besides the base environment, registers the catalogue, pipe and technical report windows that
// the menu and buttons in this test open.
class FlujoTuberia : public EntornoVentanasPlanas {
protected:
    void SetUp() override
    {
        EntornoVentanasPlanas::SetUp();
        RegistrarVentanasCatalogo();
        RegistrarVentanasTuberias();
        RegistrarInformeTecnico();
    }
};

// Accepts the report header dialog as soon as it shows.
void AceptarEncabezado()
{
    // The function is held by a shared pointer so that the lambda can capture it and schedule
    // itself again.
    auto intento = std::make_shared<std::function<void(int)>>();
    *intento = [intento](int restantes) {
        // Looks for the first visible header dialog. It fills the date and texts 2 to 4, then
        // accepts once and stops polling.
        for (Formulario *f : Formulario::Formularios()) {
            if (auto *d = qobject_cast<frmEncabezadoInformes *>(f); d && d->isVisible()) {
                d->txtFecha()->setText(QStringLiteral("13/12/2026"));
                d->txtTexto(2)->setPlainText(QStringLiteral("Ingeniería Térmica"));
                d->txtTexto(3)->setPlainText(QStringLiteral("Refinería"));
                d->txtTexto(4)->setPlainText(QStringLiteral("Línea de vapor"));
                d->cmdAceptar()->click();
                return;
            }
        }
        // Retries every 10 ms up to 200 more times, about two seconds. If no dialog appears, it
        // gives up without failing.
        if (restantes > 0)
            QTimer::singleShot(10, [intento, restantes] { (*intento)(restantes - 1); });
    };
    QTimer::singleShot(0, [intento] { (*intento)(200); });
}

TEST_F(FlujoTuberia, MenuCatalogueCalculationReportAndProjectFile)
{
    // The menu action opens the pipe input window, with analysis type 12.
    mdi->Accion(QStringLiteral("mnuATCAOPCTCañuelas"))->trigger();
    auto entradas = Ventanas<frmDatosEntradaSuperficiesCilindricas>();
    ASSERT_EQ(entradas.size(), 1);
    frmDatosEntradaSuperficiesCilindricas *datos = entradas[0];
    EXPECT_EQ(datos->TipoAnalisis(), 12);

    // The catalogue lists the outer finishes and writes the chosen code back.
    datos->cmdConsultarMaterial(1)->click();
    QApplication::processEvents();
    auto catalogos = Ventanas<frmConsultarMateriales>();
    ASSERT_EQ(catalogos.size(), 1);
    EXPECT_EQ(catalogos[0]->Indice(), 6);
    GridModel *lista = catalogos[0]->MSFG();
    int fila = -1;
    // Keeps the last row whose code is 12, and -1 if none matches.
    for (int r = lista->FixedRows(); r < lista->Rows(); ++r)
        if (lista->TextMatrix(r, 0).trimmed() == QStringLiteral("12"))
            fila = r;
    ASSERT_GT(fila, 0);
    lista->setRow(fila);
    catalogos[0]->cmdAceptar()->click();
    QApplication::processEvents();
    // Code 12 is written to value 6 and its value 0.4 to value 7.
    EXPECT_EQ(datos->TextoValor(6), QStringLiteral("12"));
    EXPECT_EQ(datos->TextoValor(7), QStringLiteral("0.4"));

    for (auto [indice, texto] : {std::pair{1, "500"}, std::pair{2, "130"}, std::pair{3, "80"}, std::pair{4, "2"},
                                 std::pair{5, "3"}})
        datos->setTextoValor(indice, QString::fromLatin1(texto));
    EXPECT_EQ(datos->Tag(), QStringLiteral("5"));
    datos->cmdAceptar()->click();
    QApplication::processEvents();
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(QStringLiteral(" | ")).toStdString();
    auto resultados = Ventanas<frmResultadosSuperficiesCilindricas>();
    ASSERT_EQ(resultados.size(), 1);
    frmResultadosSuperficiesCilindricas *r = resultados[0];
    EXPECT_EQ(r->Tag(), QStringLiteral("6"));
    // tests/pipes/fixtures/tuberia_caliente_referencia.py 500 130 80 2 3 0.4 12 12
    EXPECT_EQ(r->MSFG()->TextMatrix(30, 2), QStringLiteral("1.5"));
    // DM follows from the entered 3 and the 0.4 chosen from the catalogue, which add up to 3.5.
    EXPECT_DOUBLE_EQ(r->DM, 3.5);

    // The technical report of a hot pipe.
    AceptarEncabezado();
    r->cmdInformeTecnico()->click();
    QApplication::processEvents();
    auto informes = Ventanas<frmImprimirAux>();
    ASSERT_EQ(informes.size(), 1);
    // The report window has tag 8 and keeps the analysis type of the case.
    EXPECT_EQ(informes[0]->Tag(), QStringLiteral("8"));
    EXPECT_EQ(informes[0]->TipoAnalisis(), 12);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(QStringLiteral(" | ")).toStdString();

    // The case saved and opened again computes the same.
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("vapor.tsd"));
    // Saved into a temporary folder that is removed with dir at the end of the test.
    ASSERT_TRUE(modTesmora::GuardarDatos(datos, ruta));
    ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << Guion::Textos().join(QStringLiteral(" | ")).toStdString();
    entradas = Ventanas<frmDatosEntradaSuperficiesCilindricas>();
    // Opening the file adds a second input window after the first.
    ASSERT_EQ(entradas.size(), 2);
    // Called directly, so the new results window is returned; its caption carries window number 2.
    frmResultadosSuperficiesCilindricas *otra = entradas[1]->cmdAceptar_Click();
    ASSERT_TRUE(otra);
    EXPECT_TRUE(otra->Caption().endsWith(QStringLiteral(" [2]")));
    // Rows 0 to 69 of the value column must match the first results exactly.
    for (int f = 0; f < 70; ++f)
        EXPECT_EQ(otra->MSFG()->TextMatrix(f, 2), r->MSFG()->TextMatrix(f, 2)) << f;
}

}  // namespace
