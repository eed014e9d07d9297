// The technical report of a hot pipe, built from a real results window of a
// known case through the window's own button.
#include "AyudaPruebasInformes.h"
#include "EntornoInformes.h"

#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "reports/frmImprimirAux.h"
#include "runtime/TextoNumero.h"

#include <QPushButton>

using prueba::AlMostrarEncabezado;
using prueba::EntornoInformes;

namespace {
class InformeTuberia : public EntornoInformes {};
}  // namespace

TEST_F(InformeTuberia, HotPipeReportFromItsResultsWindow)
{
    // Spanish is the default locale, so any number that went through locale formatting would show
    // a decimal comma; the loop at the end of each block checks that none did.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // The window is created with new and never deleted here.
    auto *r = new frmResultadosSuperficiesCilindricas;
    r->setTipoAnalisis(12);
    r->Mostrar();
    // 212 °F inside shown in °C, a design surface of 120 °F, 80 °F ambient
    // shown in K, still air, a 2 plg pipe under aluminium paint.
    double D = 2;
    // The three unit strings pair with 212, 120 and 80 in that order, so 212 °F is shown as 100.0
    // °C and 80 °F as (80 − 32) × 5/9 + 273.15 = 299.817 K, which prints as 299.82. The fourth
    // argument is 0 and the emissivity is 0.4.
    ASSERT_TRUE(r->RealizarCalculosSC(212, 120, 80, {QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("K")}, 0,
                                      D, 12, 0.4, QStringLiteral("PINTURA DE ALUMINIO")));
    // The results grid is read, not copied, and supplies the expected text for cells the report
    // takes from it.
    const GridModel &R = *r->MSFG();

    // The header dialog is cancelled as soon as it appears, and the button must still open exactly
    // one report window.
    AlMostrarEncabezado([](frmEncabezadoInformes *d) { d->cmdCancelar()->click(); });
    // Counting report windows before and after the click isolates the window that the click
    // created, even if earlier tests left others open.
    const auto antes = Ventanas<frmImprimirAux>().size();
    r->cmdInformeTecnico()->click();
    const auto informes = Ventanas<frmImprimirAux>();
    ASSERT_EQ(informes.size(), antes + 1);
    // The newest report window is taken to be the last one in the list.
    frmImprimirAux *w = informes.last();
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_EQ(w->Tag(), QStringLiteral("8"));
    EXPECT_EQ(w->Caption(),
              QStringLiteral("Informe Técnico - Transferencia de Calor para Superficies Cilíndricas (Calor) - Cañuelas [1]"));

    const GridModel &g = *w->MSFG();
    ASSERT_EQ(g.Rows(), 41);
    // The date cell follows today's date in the program's date format and ends with CR LF.
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("PRODUCTO: CAÑUELAS    FECHA: ") + rt::FormatoFecha(QDate::currentDate()) +
                                      QStringLiteral("\r\n"));
    EXPECT_EQ(g.Tag(), QStringLiteral(".;;;;PINTURA DE ALUMINIO;Cañuelas;"));
    EXPECT_EQ(g.TextMatrix(3, 0), QStringLiteral("DATOS DE ENTRADA"));
    EXPECT_EQ(w->AyudaDelProducto, 4);
    EXPECT_EQ(g.RowData(4), 5);

    // These are the eight input rows, 5 to 12. Air speed and nominal diameter are copied from
    // results rows 6 and 7, so the test does not fix their text.
    const QStringList entrada[] = {
        {"Temperatura Interior", "°C", "100.0", ""},
        {"Temperatura Superficie Aislam. supuesta", "°F", "120.0", ""},
        {"Temperatura Ambiente", "K", "299.82", ""},  // 80 °F
        {"Velocidad del Aire", "mi/h", R.TextMatrix(6, 2), ""},
        {"Diámetro Nominal de la Tubería", "plg", R.TextMatrix(7, 2), ""},
        {"Diámetro Real de la Tubería", "plg", "2.38", ""},  // 2.375 plg, the outside of a 2 plg pipe
        {"Material Superficie Aislamiento", "PINTURA DE ALUMINIO", "", ""},
        {"Emisividad Superficie Aislamiento", "", "0.4", ""},
    };
    for (int k = 0; k < 8; ++k) {
        const int f = 5 + k;
        EXPECT_EQ((QStringList{g.TextMatrix(f, 0), g.TextMatrix(f, 1), g.TextMatrix(f, 2), g.TextMatrix(f, 3)}),
                  entrada[k])
            << f;
    }
    EXPECT_EQ(g.RowData(11), 4);

    // Vertical block from row 13, horizontal from row 27.
    for (int n = 0; n < 2; ++n) {
        // The report blocks start 14 rows apart, at 13 and 27, while the matching results blocks
        // start 34 rows apart, at 2 and 36.
        const int t = 13 + 14 * n;
        const int base = 2 + 34 * n;
        EXPECT_EQ(g.TextMatrix(t, 0), n == 0 ? QStringLiteral("TUBERIA VERTICAL") : QStringLiteral("TUBERIA HORIZONTAL"));
        EXPECT_EQ(g.TextMatrix(t + 1, 2), QStringLiteral("EXACTO"));
        EXPECT_EQ(g.TextMatrix(t + 2, 1), QStringLiteral("°F"));  // surface temperature as the results show it
        EXPECT_EQ(g.TextMatrix(t + 2, 2), R.TextMatrix(base + 2, 2));
        EXPECT_EQ(g.TextMatrix(t + 3, 1), QStringLiteral("°F"));
        EXPECT_EQ(g.TextMatrix(t + 6, 0), QStringLiteral("ESPESOR DEL AISLAMIENTO"));
        EXPECT_EQ(g.TextMatrix(t + 6, 2), R.TextMatrix(base + 11, 2));
        EXPECT_EQ(g.TextMatrix(t + 6, 3), R.TextMatrix(base + 28, 2));
        // Each thickness row holds the negative of its own index as row data, for example −19 in
        // the vertical block.
        EXPECT_EQ(g.RowData(t + 6), -(t + 6));
        const double qr = n == 0 ? r->QDRL1 : r->QDRL2, qrd = n == 0 ? r->QDRDL1 : r->QDRDL2;
        const double qc = n == 0 ? r->QDCL1 : r->QDCL2, qcd = n == 0 ? r->QDCDL1 : r->QDCDL2;
        EXPECT_GT(qr, 0);
        // Heat values come straight from the window's fields with the pattern "0.0#", giving one
        // or two decimals.
        EXPECT_EQ(g.TextMatrix(t + 10, 2), rt::Formato(qr, QStringLiteral("0.0#")));
        EXPECT_EQ(g.TextMatrix(t + 10, 3), rt::Formato(qrd, QStringLiteral("0.0#")));
        EXPECT_EQ(g.TextMatrix(t + 11, 2), rt::Formato(qc, QStringLiteral("0.0#")));
        EXPECT_EQ(g.TextMatrix(t + 11, 3), rt::Formato(qcd, QStringLiteral("0.0#")));
        EXPECT_EQ(g.TextMatrix(t + 12, 2), R.TextMatrix(base + 15, 2));
        EXPECT_EQ(g.TextMatrix(t + 13, 3), R.TextMatrix(base + 17 + 16, 2));
        // Every cell in columns 1 to 3 of rows t+2 to t+13 is checked, not only the ones compared
        // above.
        for (int f = t + 2; f <= t + 13; ++f)
            for (int c = 1; c < 4; ++c)
                EXPECT_FALSE(g.TextMatrix(f, c).contains(u',')) << f << "," << c;
    }
}
