// The economic analysis window of a hot pipe, offscreen: what a new window
// shows, "Otro", a calculation typed in, the range checks of the hours and
// the efficiency, the currency switch, the heating value 0, the lengths and
// their units and the kind code. Opened from a real results window:
// AnalisisEconomicoDesdeResultadosTest.cpp.
//
// Amounts: case A of fixtures/economico_tuberia_referencia.py, worked by hand
// in CalculoEconomicoTuberiaTest.cpp.
#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"

#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "shell/Ventanas.h"
#include "units/classUnidades.h"

#include "../common/Teclado.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using Ventana = frmAnalisisEconomicoSuperficiesCilindricas;

namespace {

// Turns a UTF-8 literal into a QString, so accented texts such as "Carbón" or "°F" compare equal
// to the window's own strings.
QString U(const char *texto) { return QString::fromUtf8(texto); }

// Each test gets a fresh economic window that is already shown and active. The default locale is
// English (United States), automatic unit conversion is off and Guion's record is cleared.
// TearDown puts the locale and these settings back.
class VentanaEconomicaTuberia : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        // The machine's default locale is kept before it is replaced, so TearDown can restore it.
        // With English (United States), the typed "0.02" and the expected "$2,628.0" use a point
        // for decimals and a comma for thousands, whatever the machine's settings.
        locale_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // With conversion off, a change of unit leaves the number in its box. The length test
        // turns conversion on only where it needs it.
        modTesmora::ConversionAutomatica = false;
        w = Nueva();
    }

    // Every economic window still open is unloaded without the close question. This includes the
    // one SetUp made when a test later points w at windows of its own.
    void TearDown() override
    {
        for (Formulario *f : Formulario::Formularios())
            if (qobject_cast<Ventana *>(f))
                f->DescargarSinPreguntar();
        // Processing deferred deletions here destroys the windows whose deletion was posted, so
        // none outlive the test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(locale_);
        modTesmora::ConversionAutomatica = false;
        Guion::Limpiar();
    }

    // Creates, shows and activates a window, then waits until it is active, because the hints and
    // the Tab order checked below need keyboard focus. EXPECT_TRUE is used because gtest's ASSERT
    // macros cannot appear in a function that returns a value.
    static Ventana *Nueva()
    {
        auto *v = new Ventana;
        v->Mostrar();
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        return v;
    }

    // Enters a box as the user does with Tab and types over its text.
    void Teclear(QWidget *control, const QString &texto)
    {
        // Tab as the focus reason makes the window react as when the user tabs in. That is what
        // shows the status hints and fills a blank efficiency.
        control->setFocus(Qt::TabFocusReason);
        // The line edit that took the focus is fully selected, and so is an editable combo's own
        // line edit. The typed text then replaces the old one instead of joining it.
        if (auto *t = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
            t->selectAll();
        if (auto *lista = qobject_cast<QComboBox *>(control))
            lista->lineEdit()->selectAll();
        // Keys go to the focus widget, which for a combo can be its inner line edit rather than
        // the combo itself.
        prueba::Escribir(QApplication::focusWidget(), texto);
    }

    QString Caja(int i) const { return w->txtValor(i)->text(); }
    // The three savings boxes: 8 for the vertical pipe, 9 for the horizontal one and 10 for the
    // total.
    QStringList Ahorros() const { return {Caja(8), Caja(9), Caja(10)}; }

    // Case A: 150/30 and 180/40 BTU/pie h, 100 and 50 pie, 8760 h, 0.02 per
    // unit of a fuel of 1000 BTU, 80 %.
    void LlenarCasoA()
    {
        // Seeds the data a results window would hand over. Its first argument comes back as
        // Datos().QDDL1 and the 4.5 as Datos().DM, as the calculation test checks.
        w->setVariables(150, 30, 180, 40, 2, 2.5, 80, 78, 600, 130, 77, 0, 4, 4.5, U("ALUMINIO"), 0.1, U("°F"),
                        U("°F"), U("°F"));
        Teclear(w->txtValor(1), U("100"));
        Teclear(w->txtValor(2), U("50"));
        Teclear(w->cboHorasTrabajadas(), U("8760"));
        // Picking the fuel by index also fills the locked name box 5 and the heating value box 7
        // for that fuel.
        w->cboCombustibleUtilizado()->setCurrentIndex(4);  // Gas natural, 1000 BTU/pie³
        Teclear(w->txtValor(6), U("0.02"));
        Teclear(w->txtValor(0), U("80"));
    }
    void CalcularCasoA()
    {
        LlenarCasoA();
        ASSERT_TRUE(w->cmdAceptar()->isEnabled());
        QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
        // Worked: the vertical saving is (150 − 30) × 100 × 8760 ÷ 1000 ÷ 0.8 × 0.02 = 2628. The
        // horizontal one is (180 − 40) × 50 × 8760 ÷ 1000 ÷ 0.8 × 0.02 = 1533, and the total is
        // 4161.
        ASSERT_EQ(Ahorros(), (QStringList{U("$2,628.0"), U("$1,533.0"), U("$4,161.0")}));
    }

    // A QPointer turns null when its window is deleted, so w never dangles after a window goes.
    QPointer<Ventana> w;
    QLocale locale_;
};

}  // namespace

TEST_F(VentanaEconomicaTuberia, NewWindowShowsItsDefaults)
{
    EXPECT_EQ(w->Name(), U("frmAnalisisEconomicoSuperficiesCilindricas"));
    EXPECT_EQ(w->Caption(), U("Análisis Económico en Superficies Cilíndricas"));
    EXPECT_EQ(w->Tag(), U("0"));
    EXPECT_EQ(w->FileState(), 0);

    // Boxes 5 and 7 are left out because they start filled for the first fuel.
    for (int i : {0, 1, 2, 6, 8, 9, 10})
        EXPECT_TRUE(Caja(i).isEmpty()) << "box " << i;
    const QStringList largos{U("mm"), U("cm"), U("m"), U("km"), U("pie"), U("plg"), U("mi"), U("yd")};
    for (int i : {1, 2}) {
        QStringList unidades;
        for (int k = 0; k < w->cboUnidad(i)->count(); ++k)
            unidades << w->cboUnidad(i)->itemText(k);
        EXPECT_EQ(unidades, largos);
        EXPECT_EQ(w->cboUnidad(i)->currentText(), U("pie"));
    }
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("5256"));
    EXPECT_EQ(w->cboCombustibleUtilizado()->currentText(), U("Carbón"));
    EXPECT_EQ(Caja(5), U("Carbón"));
    // The first fuel's name and heating value are filled, and they stay locked with their labels
    // until "Otro" is chosen.
    EXPECT_EQ(Caja(7), U("26455"));
    for (int i : {5, 7}) {
        EXPECT_FALSE(w->txtValor(i)->isEnabled()) << i;
        EXPECT_FALSE(w->lblEtiqueta(i)->isEnabled()) << i;
    }
    // The price and heating value labels follow the chosen fuel's unit, here the kilogram.
    EXPECT_EQ(w->lblEtiqueta(6)->text(), U("Valor del co&mbustible por kg:"));
    EXPECT_EQ(w->lblEtiqueta(7)->text(), U("&Poder Calorífico (BTU/kg):"));
    EXPECT_EQ(w->cboUnidad(6)->currentText(), U("Pesos"));
    // Calculation stays off until every input is in, and the results frame stays off until a
    // calculation is done.
    EXPECT_FALSE(w->cmdAceptar()->isEnabled());
    EXPECT_FALSE(w->fraResultados()->isEnabled());

    // The fields as the Part names them.
    EXPECT_EQ(w->lblEtiqueta(1)->text(), U("Longitud de la tubería &vertical:"));
    EXPECT_EQ(w->lblEtiqueta(3)->text(), U("Horas trabajadas por el &equipo en el año:"));
    EXPECT_EQ(w->lblEtiqueta(4)->text(), U("Combustible &utilizado:"));
    EXPECT_EQ(w->lblEtiqueta(10)->text(), U("Total dinero ahorrado en un año:"));
    EXPECT_EQ(w->txtValor(2)->toolTip(), U("Longitud de la tubería horizontal"));
    EXPECT_EQ(w->txtValor(8)->toolTip(), U("Ahorro tubería vertical"));
    EXPECT_TRUE(w->txtValor(8)->isReadOnly());
    EXPECT_EQ(w->cboUnidad(6)->toolTip(), U("Unidades de Longitud"));
    // The status label must fit inside the input frame.
    EXPECT_LE(w->lblEstado()->width(), w->fraDatosEntrada()->width());
    // The indexed accessors return null past their last member: there is no unit list 3 and no box
    // 11.
    EXPECT_FALSE(w->cboUnidad(3));
    EXPECT_FALSE(w->txtValor(11));

    // Entering the hours shows the operating cycle; the blank efficiency takes 100.
    w->cboHorasTrabajadas()->setFocus(Qt::TabFocusReason);
    // Worked: the default 5256 hours are 5256 ÷ 8760 = 60 % of a year.
    EXPECT_EQ(w->lblEstado()->text(), U("Ciclo de Operación = 60%"));
    w->txtValor(0)->setFocus(Qt::TabFocusReason);
    // Entering the blank efficiency box fills in 100.
    EXPECT_EQ(Caja(0), U("100"));
    EXPECT_EQ(w->lblEstado()->text(), U("Ingrese la eficiencia del equipo"));

    // Tab order: the lengths and their units, hours, fuel, price, currency, efficiency.
    w->txtValor(1)->setFocus(Qt::TabFocusReason);
    QWidget *esperados[] = {w->cboUnidad(1), w->txtValor(2), w->cboUnidad(2), w->cboHorasTrabajadas(),
                            w->cboCombustibleUtilizado(), w->txtValor(6), w->cboUnidad(6), w->txtValor(0)};
    for (QWidget *siguiente : esperados) {
        // Each Tab is pressed on the widget that has the focus now, so each step starts where the
        // last one left off.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << siguiente->objectName().toStdString();
    }
    // None of these steps may show a message box.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaEconomicaTuberia, OtroUnlocksNameAndHeatingValue)
{
    // A complete case comes first, so the check below proves that choosing "Otro" takes
    // completeness away.
    LlenarCasoA();
    ASSERT_TRUE(w->cmdAceptar()->isEnabled());
    // Index 7 is "Otro". It clears and unlocks the name and heating value, moves the focus to the
    // name and turns the labels generic.
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    EXPECT_TRUE(Caja(5).isEmpty());
    EXPECT_TRUE(Caja(7).isEmpty());
    EXPECT_TRUE(w->txtValor(5)->isEnabled());
    EXPECT_TRUE(w->txtValor(7)->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->txtValor(5));
    EXPECT_EQ(w->lblEtiqueta(6)->text(), U("Valor del co&mbustible por unid. de volumen ó peso:"));
    EXPECT_EQ(w->lblEtiqueta(7)->text(), U("&Poder Calorífico (unid. de volumen ó peso):"));
    EXPECT_FALSE(w->cmdAceptar()->isEnabled());

    // Return on a blank name keeps the focus there; once a name is in, Return moves to the price
    // box.
    QTest::keyClick(w->txtValor(5), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtValor(5)) << "a blank name keeps the focus";
    // Escribir types without selecting first, which is enough because the box is empty.
    prueba::Escribir(w->txtValor(5), U("leña seca"));
    EXPECT_FALSE(w->cmdAceptar()->isEnabled());
    QTest::keyClick(w->txtValor(5), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtValor(6));
    // The window is complete again only once the heating value is in as well.
    Teclear(w->txtValor(7), U("5000"));
    EXPECT_TRUE(w->cmdAceptar()->isEnabled());
    w->cboCombustibleUtilizado()->setFocus(Qt::TabFocusReason);
    // The status line shows the typed name with each word capitalised: "leña seca" becomes "Leña
    // Seca".
    EXPECT_EQ(w->lblEstado()->text(), U("Combustible utilizado: Leña Seca"));

    // Choosing a listed fuel again refills both boxes from its data and locks them.
    w->cboCombustibleUtilizado()->setCurrentIndex(4);
    EXPECT_EQ(Caja(5), U("Gas natural"));
    EXPECT_EQ(Caja(7), U("1000"));
    EXPECT_FALSE(w->txtValor(5)->isEnabled());
    EXPECT_FALSE(w->txtValor(7)->isEnabled());
}

TEST_F(VentanaEconomicaTuberia, CalculationShowsTheSavingsAndKeepsTheMembers)
{
    // Taken before calculating, so the stored date can be checked against it with a second of
    // slack.
    const QDateTime antes = QDateTime::currentDateTime();
    CalcularCasoA();
    // Tag is "7" while results are shown and "0" otherwise.
    EXPECT_EQ(w->Tag(), U("7"));
    EXPECT_TRUE(w->fraResultados()->isEnabled());
    // A reference, so the last check still reads the window's current members after the inputs
    // change.
    const auto &m = w->Datos();
    // Worked: CostoTotalSD is (150 × 100 + 180 × 50) × 8760 ÷ 1000 ÷ 0.8 × 0.02 = 24000 × 0.219 =
    // 5256. CostoTotalSA is (30 × 100 + 40 × 50) × 0.219 = 1095, and their difference is the total
    // saving of 4161.
    EXPECT_EQ(m.CostoTotalSD, 5256);
    EXPECT_EQ(m.CostoTotalSA, 1095);
    EXPECT_EQ(m.Moneda, U("Pesos"));
    EXPECT_EQ(m.Eficiencia, 80.0f);
    EXPECT_GE(m.Fecha, antes.addSecs(-1));
    EXPECT_EQ(m.QDDL1, 150);
    EXPECT_EQ(m.DM, 4.5f);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());

    // Any change of an input discards the results.
    Teclear(w->txtValor(2), U("60"));
    EXPECT_TRUE(Caja(8).isEmpty());
    EXPECT_FALSE(w->fraResultados()->isEnabled());
    EXPECT_EQ(w->Tag(), U("0"));
    EXPECT_EQ(m.CostoTotalSD, 5256) << "members keep the last calculation";
}

TEST_F(VentanaEconomicaTuberia, CurrencyChangeRecalculatesOnlyWhileResultsShow)
{
    LlenarCasoA();
    // Before any result exists, a currency change touches neither the boxes nor Datos().Moneda.
    w->cboUnidad(6)->setCurrentIndex(2);  // Euros, no results yet
    EXPECT_TRUE(Caja(8).isEmpty());
    EXPECT_TRUE(w->Datos().Moneda.isEmpty());
    // Back to index 0, Pesos, so the calculation below shows its amounts with "$".
    w->cboUnidad(6)->setCurrentIndex(0);

    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
    ASSERT_EQ(Caja(10), U("$4,161.0"));
    // While results are shown, a currency change redoes them. The same amounts get the new sign,
    // Moneda follows the list and Tag stays "7".
    w->cboUnidad(6)->setCurrentIndex(2);
    EXPECT_EQ(Ahorros(), (QStringList{U("€2,628.0"), U("€1,533.0"), U("€4,161.0")}));
    EXPECT_EQ(w->Datos().Moneda, U("Euros"));
    EXPECT_EQ(w->Tag(), U("7"));
    // Index 1 gives the "US$" sign.
    w->cboUnidad(6)->setCurrentIndex(1);
    EXPECT_EQ(Caja(8), U("US$2,628.0"));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaEconomicaTuberia, RangeChecksOfHoursEfficiencyAndLength)
{
    // One row per check: the field, the text typed into it and the one message expected, or none
    // when the value is accepted.
    struct Caso {
        const char *que;
        int caja;           // -1: the hours
        const char *texto;
        const char *mensaje;  // empty: computed
    } casos[] = {
        {"8760 hours", -1, "8760", ""},
        {"8761 hours", -1, "8761", "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760]."},
        {"0 hours", -1, "0", "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760]."},
        {"efficiency 1", 0, "1", ""},
        {"efficiency 100", 0, "100", ""},
        {"efficiency 0", 0, "0", "La Eficiencia del Equipo debe estar en el rango [1, 100]."},
        {"efficiency 0.5", 0, "0.5", "La Eficiencia del Equipo debe estar en el rango [1, 100]."},
        {"efficiency 100.5", 0, "100.5", "La Eficiencia del Equipo debe estar en el rango [1, 100]."},
        {"vertical length 0", 1, "0", "La Longitud de la tubería vertical debe ser mayor que cero."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // A new window per case, so no case sees another's inputs. Each one is unloaded at the end
        // of its pass, while SetUp's first window is left to TearDown.
        w = Nueva();
        LlenarCasoA();
        // The cast gives both branches of the conditional the same pointer type, because the hours
        // list and the boxes are different widget classes.
        QWidget *campo = c.caja < 0 ? static_cast<QWidget *>(w->cboHorasTrabajadas()) : w->txtValor(c.caja);
        Teclear(campo, U(c.texto));
        // Cleared after typing, so that only what the click shows is checked.
        Guion::Limpiar();
        QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
        // A refused value shows exactly one exclamation box with OK, puts the focus back in its
        // field, leaves no savings and keeps Tag "0". The bounds 8760, 1 and 100 pass, while 0.5
        // and 100.5 fail, so the efficiency is not rounded before its check.
        if (*c.mensaje) {
            ASSERT_EQ(Guion::Textos(), QStringList{U(c.mensaje)});
            EXPECT_EQ(Guion::Mostrados().first().estilo, vb::vbExclamation | vb::vbOKOnly);
            EXPECT_EQ(QApplication::focusWidget(), campo);
            EXPECT_TRUE(Caja(8).isEmpty());
            EXPECT_EQ(w->Tag(), U("0"));
        } else {
            EXPECT_TRUE(Guion::Mostrados().isEmpty());
            EXPECT_FALSE(Caja(10).isEmpty());
            EXPECT_EQ(w->Tag(), U("7"));
        }
        // Unloaded now and its deletion processed, so windows do not pile up across the passes.
        w->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VentanaEconomicaTuberia, HeatingValueZeroShowsTheErrorAndNoResults)
{
    // The calculation succeeds first, so the checks show that a failing one also clears results
    // already on screen.
    CalcularCasoA();
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    prueba::Escribir(w->txtValor(5), U("Bagazo"));
    // A heating value of 0 for the "Otro" fuel makes the calculation divide by zero.
    Teclear(w->txtValor(7), U("0"));
    // auto drops the reference, so antes is a copy of the members as they were before the click.
    const auto antes = w->Datos();
    Guion::Limpiar();
    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
    ASSERT_EQ(Guion::Textos(), QStringList{U("Error inesperado: División por cero")});
    // The three savings boxes are emptied, yet the members keep the previous calculation, apart
    // from the date, which may move on.
    EXPECT_EQ(Ahorros(), (QStringList{QString(), QString(), QString()}));
    EXPECT_FALSE(w->fraResultados()->isEnabled());
    EXPECT_EQ(w->Tag(), U("0"));
    EXPECT_EQ(w->Datos().CostoTotalSD, antes.CostoTotalSD);
    EXPECT_EQ(w->Datos().Eficiencia, antes.Eficiencia);
    EXPECT_GE(w->Datos().Fecha, antes.Fecha);
}

TEST_F(VentanaEconomicaTuberia, LengthsAreComputedInFeetAndConvertedOnlyWithTheOption)
{
    // 30.48 m is 100 pie: the same savings as case A.
    LlenarCasoA();
    // Without conversion, switching to m leaves "100" in the box. The 30.48 m typed is 100 pie and
    // the vertical saving stays 2628, so lengths reach the calculation in feet.
    w->cboUnidad(1)->setCurrentIndex(2);  // m, no conversion: 100 m
    Teclear(w->txtValor(1), U("30.48"));
    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
    EXPECT_EQ(Caja(8), U("$2,628.0"));

    // Without automatic conversion the number stays, and so do the results.
    w->cboUnidad(2)->setCurrentIndex(2);
    EXPECT_EQ(Caja(2), U("50"));
    EXPECT_EQ(Caja(8), U("$2,628.0"));

    // With it, 10 pie become metres and the results go.
    modTesmora::ConversionAutomatica = true;
    // With conversion on, the 50 m of the horizontal box become about 164.04 pie (50 ÷ 0.3048)
    // before 10 is typed over them.
    w->cboUnidad(2)->setCurrentIndex(4);  // back to pie: 50 m → 164.04... pie
    Teclear(w->txtValor(2), U("10"));
    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
    const QString ahorroDiezPies = Caja(8);
    ASSERT_FALSE(ahorroDiezPies.isEmpty());
    // 10 pie is 3.048 m, shown rounded as "3.05". A converting unit change discards the results
    // and resets Tag to "0".
    w->cboUnidad(2)->setCurrentIndex(2);
    EXPECT_EQ(Caja(2), U("3.05"));  // 3.048 m in the shell's converted text
    EXPECT_TRUE(Caja(8).isEmpty());
    EXPECT_EQ(w->Tag(), U("0"));

    // The box computes and converts with the number behind its rounded text:
    // 3.048 m is 3.333... yd, and back 10 pie (3.33 yd would be 9.99 pie).
    w->cboUnidad(2)->setCurrentIndex(7);
    EXPECT_EQ(Caja(2), U("3.33"));
    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
    EXPECT_EQ(Caja(8), ahorroDiezPies);
    w->cboUnidad(2)->setCurrentIndex(4);
    EXPECT_EQ(Caja(2), U("10.0"));
}

TEST_F(VentanaEconomicaTuberia, TwelveDigitHoursShowMoreThanAYear)
{
    // Twelve digits exceed both 8760 and the range of a 32-bit int, yet the hint still reads above
    // 100 %.
    Teclear(w->cboHorasTrabajadas(), U("123456789012"));
    EXPECT_EQ(w->lblEstado()->text(), U("Ciclo de Operación > 100%"));
    // Worked: 4000 ÷ 8760 is about 45.7 %, inside the 40–60 % band.
    Teclear(w->cboHorasTrabajadas(), U("4000"));
    EXPECT_EQ(w->lblEstado()->text(), U("Ciclo de Operación entre 40% y 60%"));
}
