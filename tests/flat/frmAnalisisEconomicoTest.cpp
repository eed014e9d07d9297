// The economic analysis window of a hot flat surface, offscreen: what a new
// window shows, the values handed over from a results grid, typing and the
// key filters, the status line, the validation messages and the focus they
// move, golden calculations typed in as a user would, the currency switch,
// the heating value 0, and the kind code.
//
// Reference values of the golden cases: fixtures/economico_ventana_referencia.py
// (exact rational arithmetic, no code shared with the program).
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"

#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "flat/RegistroPlanas.h"
#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"
#include "shell/Ventanas.h"
#include "units/classUnidades.h"

#include "../common/Teclado.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Ventana = frmAnalisisEconomicoSuperficiesPlanas;

namespace {

// Builds a QString from a UTF-8 literal, so expected texts with accents, "²", "°" or "€" compare
// equal with what the window shows.
QString U(const char *texto) { return QString::fromUtf8(texto); }

// Fixture: every test starts with one fresh, active window, an empty message log, a US English
// locale and automatic area conversion off. Tests that open more windows reassign w, and TearDown
// unloads all windows of this type.
class VentanaEconomica : public ::testing::Test {
public:
    void SetUp() override
    {
        // Empties the log of shown messages, so checks such as Guion::Mostrados().isEmpty() see
        // only what this test's own steps produced.
        Guion::Limpiar();
        // Keeps the process default locale so TearDown can restore it; the currency test switches
        // it to German midway.
        localeAnterior_ = QLocale();
        // US English gives "," as the thousands separator and "." as the decimal point, which
        // every expected result text such as "$3,066.0" assumes.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // With this option off, a unit choice leaves the typed area number as it is; the kind-code
        // and unit tests turn it on themselves.
        modTesmora::ConversionAutomatica = false;
        w = Abrir();
    }

    void TearDown() override
    {
        // Walks every open form and unloads, without the closing question, only those of this
        // window type. This also catches windows opened inside the looping tests and the fixture's
        // first window.
        for (Formulario *f : Formulario::Formularios())
            if (qobject_cast<Ventana *>(f))
                f->DescargarSinPreguntar();
        // Processes pending deferred deletions so the unloaded windows are destroyed before the
        // locale and option are reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLocale::setDefault(localeAnterior_);
        // Cleared again because a case that turned the option on may stop at a failed ASSERT
        // before it resets it.
        modTesmora::ConversionAutomatica = false;
        Guion::Limpiar();
    }

    // Creates, shows and activates a window, then waits for activation, since typing, Enter and
    // focus checks need an active window. A timeout only records a failure, and the window is
    // still returned.
    static Ventana *Abrir()
    {
        // Left without a parent; it is removed either by an explicit DescargarSinPreguntar in a
        // test or by TearDown's loop.
        auto *v = new Ventana;
        v->Mostrar();
        v->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(v));
        return v;
    }

    // Gives a control the focus as the user would and types into the
    // control that then has it (text boxes: their text is selected on entry).
    void Escribir(QWidget *control, const QString &texto)
    {
        // TabFocusReason makes the window's focus handlers run as on a user's Tab, so the status
        // line and selection behave as they would for a user.
        control->setFocus(Qt::TabFocusReason);
        // Reads back the widget that really got focus: for the editable hours list this is its
        // inner line edit, which is where the keys must go.
        QWidget *foco = QApplication::focusWidget();
        ASSERT_TRUE(foco);
        // Selecting all makes the typed text replace the old value instead of being added to it.
        // For example, the "100" that the efficiency box gets on entry becomes "80".
        if (auto *t = qobject_cast<QLineEdit *>(foco))
            t->selectAll();
        prueba::Escribir(foco, texto);
    }

    // Chooses a list entry by its visible text. A missing entry, such as a misspelt unit or
    // currency, fails with that text.
    void Elegir(QComboBox *lista, const QString &texto)
    {
        const int i = lista->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        lista->setCurrentIndex(i);
    }

    // Box numbers as the tests use them: 0 efficiency, 1–3 the face-up, vertical and face-down
    // areas, 6 fuel name, 7 price, 8 heating value, 9–12 results.
    QString Texto(int caja) const { return w->txtValor(caja)->text(); }
    // Results in box order: face up, vertical, face down, then the total of the three, as 3066 +
    // 5146.5 + 1040.25 = 9252.75 shows.
    QStringList Resultados() const { return {Texto(9), Texto(10), Texto(11), Texto(12)}; }
    QWidget *Foco() const { return QApplication::focusWidget(); }

    // Inputs of one calculation, typed in the window.
    struct Entrada {
        // One number per face, typed into boxes 1–3 in order; all three use the single unit below.
        const char *areas[3];
        const char *unidad;
        const char *horas;
        // Index into the fuel list: 0 is Carbón, 5 Energia eléctrica, 7 "Otro", as the tests below
        // show.
        int combustible;
        const char *nombre;  // "Otro" only
        const char *poder;   // "Otro" only
        const char *precio;
        const char *moneda;
        const char *eficiencia;
    };
    // Each area unit is chosen before its number is typed, so with automatic conversion on, the
    // typed value is never converted. The fuel is set before the name and heating value because
    // choosing "Otro" clears and unlocks boxes 6 and 8.
    void Llenar(const Entrada &e)
    {
        for (int i = 1; i <= 3; ++i) {
            Elegir(w->cboUnidad(i), U(e.unidad));
            Escribir(w->txtValor(i), U(e.areas[i - 1]));
        }
        Escribir(w->cboHorasTrabajadas(), U(e.horas));
        // Set by index rather than by keys. Choosing "Otro" moves the focus to the name box, and
        // the following Escribir calls set their own focus.
        w->cboCombustibleUtilizado()->setCurrentIndex(e.combustible);
        if (e.nombre)
            Escribir(w->txtValor(6), U(e.nombre));
        if (e.poder)
            Escribir(w->txtValor(8), U(e.poder));
        // The price is typed before its currency is chosen. The currency list itself does not
        // compute unless results are already shown.
        Escribir(w->txtValor(7), U(e.precio));
        Elegir(w->cboUnidad(7), U(e.moneda));
        Escribir(w->txtValor(0), U(e.eficiencia));
    }

    // A valid calculation with round numbers (worked by
    // hand: 2800 × 10 × 8760 ÷ 1000 ÷ 0.8 × 0.01 = 3066 for face up).
    void CalculoSencillo()
    {
        // Argument order, as the grid test shows: bare and insulated flux for each face (3000/200,
        // 2500/150, 2000/100), three efficiencies, TI, TS, TA, V, the bare material, EM, the
        // insulated material, EM1, LD and the three temperature units.
        w->setVariables(3000, 200, 2500, 150, 2000, 100, 93.3, 94, 95, 400, 140, 80, 0, U("ALUMINIO"), 0.1,
                        U("ACERO"), 0.8, 2.5, U("°F"), U("°F"), U("°F"));
        // Fuel 4, areas 10/20/5 pie², 8760 hours, price 0.01 Pesos, efficiency 80.
        Llenar({{"10", "20", "5"}, "pie²", "8760", 4, nullptr, nullptr, "0.01", "Pesos", "80"});
        ASSERT_TRUE(w->cmdAceptar()->isEnabled());
        QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
        // Vertical: (2500−150) × 20 × 8760 ÷ 1000 ÷ 0.8 × 0.01 = 5146.5. Face down: (2000−100) × 5
        // × 8.76 ÷ 0.8 × 0.01 = 1040.25. The texts show at least one and at most two decimals.
        ASSERT_EQ(Resultados(), (QStringList{U("$3,066.0"), U("$5,146.5"), U("$1,040.25"), U("$9,252.75")}));
    }

    // A QPointer becomes null when the window is deleted; the Esc test relies on this to check
    // that the window is gone.
    QPointer<Ventana> w;
    QLocale localeAnterior_;
};

}  // namespace

TEST_F(VentanaEconomica, NewWindowShowsItsDefaults)
{
    EXPECT_EQ(w->Name(), U("frmAnalisisEconomicoSuperficiesPlanas"));
    EXPECT_EQ(w->Caption(), U("Análisis Económico en Superficies Planas"));
    EXPECT_TRUE(w->EsHijaMdi());
    EXPECT_EQ(w->Tag(), U("0"));
    EXPECT_EQ(w->FileState(), 0);
    EXPECT_TRUE(w->FileName().isEmpty());

    // Box 0 is empty too until it gets the focus, when it becomes "100". Boxes 6 and 8 are left
    // out because the default fuel fills them.
    for (int i : {0, 1, 2, 3, 7, 9, 10, 11, 12})
        EXPECT_TRUE(Texto(i).isEmpty()) << "box " << i;
    // The area lists hold the unit catalogue's "Area" units in catalogue order, with pie² chosen
    // in each.
    const QStringList areas = Unidades().getUnits(U("Area"));
    EXPECT_EQ(areas, (QStringList{U("cm²"), U("m²"), U("pulg²"), U("pie²"), U("ha"), U("acre")}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(w->cboUnidad(i)->count(), areas.size());
        EXPECT_EQ(w->cboUnidad(i)->currentText(), U("pie²"));
    }
    // Hours default to 3480, with nine preset entries; the price has three currencies, Pesos
    // first.
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("3480"));
    EXPECT_EQ(w->cboHorasTrabajadas()->count(), 9);
    EXPECT_EQ(w->cboCombustibleUtilizado()->count(), 8);
    EXPECT_EQ(w->cboCombustibleUtilizado()->currentText(), U("Carbón"));
    EXPECT_EQ(w->cboUnidad(7)->currentText(), U("Pesos"));
    EXPECT_EQ(w->cboUnidad(7)->count(), 3);

    // Carbón: name and heating value filled in and locked.
    EXPECT_EQ(Texto(6), U("Carbón"));
    EXPECT_EQ(Texto(8), U("26455"));
    EXPECT_FALSE(w->txtValor(6)->isEnabled());
    EXPECT_FALSE(w->txtValor(8)->isEnabled());
    EXPECT_FALSE(w->lblEtiqueta(8)->isEnabled());
    EXPECT_EQ(w->lblEtiqueta(7)->text(), U("Valor del co&mbustible por kg:"));
    EXPECT_EQ(w->lblEtiqueta(8)->text(), U("&Poder Calorífico (BTU/kg):"));

    // Calcular stays disabled until every input is filled, and the results frame stays disabled
    // until a calculation succeeds.
    EXPECT_FALSE(w->cmdAceptar()->isEnabled());
    EXPECT_FALSE(w->fraResultados()->isEnabled());
    EXPECT_EQ(w->cmdAceptar()->text(), U("C&alcular"));
    EXPECT_EQ(w->cmdCancelar()->text(), U("&Cancelar"));
    EXPECT_EQ(w->txtValor(1)->toolTip(), U("Area superficie plana horizontal cara hacia arriba"));
    EXPECT_EQ(w->fraDatosEntrada()->title(), U("Datos de Entrada"));
    // The status label must fit inside the input frame; the status test checks this again with a
    // long name.
    EXPECT_LE(w->lblEstado()->width(), w->fraDatosEntrada()->width());
    // Opening a window shows no message.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());

    // The shell creates it by its class name.
    RegistrarVentanasPlanas();
    QPointer<Formulario> otra = modTesmora::CrearVentana(U("frmAnalisisEconomicoSuperficiesPlanas"));
    ASSERT_TRUE(otra);
    EXPECT_TRUE(qobject_cast<Ventana *>(otra.data()));
    otra->DescargarSinPreguntar();
}

TEST_F(VentanaEconomica, MembersFilledFromAResultsGrid)
{
    // A hot flat case in °C, computed and shown as the results window shows it.
    DatosPlanaCaliente d;
    d.TI = 662;  // 350 °C
    d.TS = 122;  // 50 °C
    d.TA = 77;   // 25 °C
    // The results grid shows temperatures in °C, although the inputs are held in °F.
    d.unitTemp = {U("°C"), U("°C"), U("°C")};
    d.V = 5;
    d.EM = 0.1;
    d.EM1 = 0.8;
    d.IdSA = 5;
    d.IdSD = 1;
    d.TipoAnalisis = 2;
    const ResultadoPlanaCaliente r = CalcularPlanaCaliente(d);
    GridModel MSFG;
    LlenarGrillaResultadosPlana(MSFG, r.Registro, d.unitTemp, d.TipoAnalisis);
    // Reads column 2 of grid row n as a number through rt::Val. Each member thus holds the shown,
    // rounded text rather than the unrounded record value, as the exact check on QD1D below
    // requires.
    auto fila = [&](int n) { return rt::Val(MSFG.TextMatrix(n, 2)); };

    const double TS = 50.0;
    w->setTipoAnalisis(2);
    // Rows 34/33, 68/67 and 102/101 are the bare and insulated flux of each practical face, and
    // 35/69/103 their efficiencies. Rows 3, 5, 6, 8, 9 and 30 give TI, TA, V, EM, EM1 and LD. The
    // TI and TA units come from column 1 of rows 3 and 5, and TS is passed apart in °C.
    w->setVariables(fila(34), fila(33), fila(68), fila(67), fila(102), fila(101), fila(35), fila(69), fila(103),
                    fila(3), TS, fila(5), fila(6), U("ALUMINIO"), fila(8), U("ACERO GALVANIZADO"), fila(9), fila(30),
                    MSFG.TextMatrix(3, 1), U("°C"), MSFG.TextMatrix(5, 1));

    // Each member holds the shown value of its row: the practical blocks'
    // bare and insulated fluxes and efficiencies, the inputs of the first.
    const auto &m = w->Datos();
    using R = RegistroResultadosPlana;
    const auto &b = r.Registro.Bloque;
    // A tolerance of 0.005 covers the difference between a value rounded for display and the
    // unrounded record.
    struct Caso { const char *que; double miembro; double registro; double tolerancia; } casos[] = {
        {"QD1D", m.QD1D, b[R::ArribaPractico].Qdt, 0.005},
        {"QT1D", m.QT1D, b[R::ArribaPractico].Qt, 0.005},
        {"QD2D", m.QD2D, b[R::VerticalPractico].Qdt, 0.005},
        {"QT2D", m.QT2D, b[R::VerticalPractico].Qt, 0.005},
        {"QD3D", m.QD3D, b[R::AbajoPractico].Qdt, 0.005},
        {"QT3D", m.QT3D, b[R::AbajoPractico].Qt, 0.005},
        {"E1D", m.E1D, b[R::ArribaPractico].Ef, 0.005},
        {"E2D", m.E2D, b[R::VerticalPractico].Ef, 0.005},
        {"E3D", m.E3D, b[R::AbajoPractico].Ef, 0.005},
        {"LD", m.LD, b[R::ArribaPractico].E, 0.005},
        {"TI (°C)", m.TI, 350, 0.005},
        {"TA (°C)", m.TA, 25, 0.005},
        {"V", m.V, 5, 0.005},
        {"EM", m.EM, 0.1, 0.005},
        {"EM1", m.EM1, 0.8, 0.005},
    };
    for (const auto &c : casos)
        EXPECT_NEAR(c.miembro, c.registro, c.tolerancia) << c.que;
    EXPECT_GT(m.QD1D, m.QT1D);
    EXPECT_EQ(m.QD1D, fila(34));  // exactly the number shown
    // TI and TS are stored as float, so TI is compared with the row's value cast to float.
    EXPECT_EQ(m.TI, static_cast<float>(fila(3)));
    EXPECT_EQ(m.TS, 50.0f);
    EXPECT_EQ(m.unitTI, U("°C"));
    EXPECT_EQ(m.unitTS, U("°C"));
    EXPECT_EQ(m.unitTA, U("°C"));
    EXPECT_EQ(m.MaterialSA, U("ALUMINIO"));
    EXPECT_EQ(m.MaterialSD, U("ACERO GALVANIZADO"));
    EXPECT_EQ(w->TipoAnalisis(), 2);
    // Storing does nothing else.
    EXPECT_EQ(w->Tag(), U("0"));
    EXPECT_TRUE(m.Moneda.isEmpty());
    EXPECT_FALSE(m.Fecha.isValid());
    EXPECT_TRUE(Texto(9).isEmpty());
}

TEST_F(VentanaEconomica, KeyFiltersOfTheBoxes)
{
    // "," into an empty box gives "0."; a second point is refused; a minus
    // and letters are refused.
    Escribir(w->txtValor(1), U(","));
    EXPECT_EQ(Texto(1), U("0."));
    // Of "5.,-a7", only 5 and 7 pass: "." and "," would make a second point, and "-" and "a" are
    // not allowed, giving "0.57".
    QTest::keyClicks(w->txtValor(1), U("5.,-a7"));
    EXPECT_EQ(Texto(1), U("0.57"));
    QTest::keyClick(w->txtValor(1), Qt::Key_Backspace);
    EXPECT_EQ(Texto(1), U("0.5"));
    Escribir(w->txtValor(2), U("12,5"));
    EXPECT_EQ(Texto(2), U("12.5"));
    // At most 10 characters in an area box, 20 in the price box.
    Escribir(w->txtValor(3), U("123456789012"));
    EXPECT_EQ(Texto(3), U("1234567890"));
    Escribir(w->txtValor(7), U("1234567890123456789012"));
    EXPECT_EQ(Texto(7).size(), 20);

    // The hours take digits only.
    Escribir(w->cboHorasTrabajadas(), U("12.5-x3"));
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("1253"));

    // The fuel name of "Otro" takes any key.
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    prueba::Escribir(Foco(), U("Leña-2 ,x"));
    // Every key is taken here, but the comma still becomes a point.
    EXPECT_EQ(Texto(6), U("Leña-2 .x"));
}

TEST_F(VentanaEconomica, PastedAndDroppedTextFollowsTheKeyRulesAndLimits)
{
    // The context menu's "Paste" (QLineEdit::paste), Ctrl+V and a drop are
    // judged as the same characters typed: a text the keys could not give is
    // refused whole, a comma is typed as a point, the limits hold.
    auto pegar = [](QLineEdit *caja, const char *texto) {
        QApplication::clipboard()->setText(U(texto));
        caja->paste();
    };
    QLineEdit *area = w->txtValor(1);
    area->setFocus();
    // A rejected character refuses the whole paste: the box keeps "" rather than "12".
    pegar(area, "12a");
    EXPECT_EQ(Texto(1), U(""));
    pegar(area, "-5");
    EXPECT_EQ(Texto(1), U(""));
    pegar(area, "2,5");
    EXPECT_EQ(Texto(1), U("2.5"));
    // The cursor is at the end of "2.5", so ".5" would add a second point and is refused.
    pegar(area, ".5");
    EXPECT_EQ(Texto(1), U("2.5")) << "a second point";
    area->selectAll();
    QApplication::clipboard()->setText(U("abc"));
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Texto(1), U("2.5"));
    area->selectAll();
    // Unlike typing, which drops the extra keys, a paste over the limit is refused whole, even
    // when it would replace the selection.
    pegar(area, "12345678901");
    EXPECT_EQ(Texto(1), U("2.5")) << "11 characters in an area box";
    area->selectAll();
    pegar(area, "1234567890");
    EXPECT_EQ(Texto(1), U("1234567890"));

    // A drop onto the price box.
    QLineEdit *precio = w->txtValor(7);
    // The "e" makes the drop rejected as a whole.
    prueba::Soltar(precio, U("1e5"));
    EXPECT_EQ(Texto(7), U(""));
    prueba::Soltar(precio, U("0,25"));
    EXPECT_EQ(Texto(7), U("0.25"));

    // The hours take digits only, pasted or typed.
    QLineEdit *horas = w->cboHorasTrabajadas()->lineEdit();
    horas->selectAll();
    // "87.6" holds a point and is refused, so the default 3480 stays.
    pegar(horas, "87.6");
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("3480"));
    horas->selectAll();
    pegar(horas, "8760");
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("8760"));

    // The fuel name takes any text up to 20 characters.
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    // "Cascarilla de arroz" has 19 characters. The name box already has the focus after "Otro",
    // and the cursor ends after the paste, so adding "xx" would make 21 and is refused.
    pegar(w->txtValor(6), "Cascarilla de arroz");
    EXPECT_EQ(Texto(6), U("Cascarilla de arroz"));
    pegar(w->txtValor(6), "xx");
    EXPECT_EQ(Texto(6), U("Cascarilla de arroz"));
}

TEST_F(VentanaEconomica, AClickIntoABoxSelectsItsWholeText)
{
    // Typing after the click replaces the text, as after entering with Tab.
    auto clic = [](QWidget *control) {
        // The click lands 4 pixels from the right edge, where a plain line edit would only place
        // the cursor; the window selects the whole text instead.
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(control->width() - 4, control->height() / 2));
        QCoreApplication::processEvents();
    };
    w->cboCombustibleUtilizado()->setFocus();
    clic(w->txtValor(0));
    ASSERT_TRUE(w->txtValor(0)->hasFocus());
    // The efficiency box was empty and becomes "100" on entry, selected.
    EXPECT_EQ(w->txtValor(0)->selectedText(), U("100"));
    QTest::keyClicks(w->txtValor(0), U("80"));
    EXPECT_EQ(Texto(0), U("80"));

    w->txtValor(7)->setText(U("0.5"));
    clic(w->txtValor(7));
    QTest::keyClicks(w->txtValor(7), U("2"));
    EXPECT_EQ(Texto(7), U("2"));

    // The focus is put elsewhere first, so that the click is a real entry into the hours list.
    w->txtValor(7)->setFocus();
    clic(w->cboHorasTrabajadas()->lineEdit());
    ASSERT_TRUE(w->cboHorasTrabajadas()->hasFocus());
    QTest::keyClicks(w->cboHorasTrabajadas()->lineEdit(), U("8760"));
    EXPECT_EQ(w->cboHorasTrabajadas()->currentText(), U("8760"));
}

TEST_F(VentanaEconomica, EnterMovesOnOnlyWhenTheFieldIsFilled)
{
    w->txtValor(1)->setFocus();
    QTest::keyClick(Foco(), Qt::Key_Return);
    EXPECT_EQ(Foco(), w->txtValor(1)) << "empty box keeps the focus";
    QTest::keyClicks(Foco(), U("7"));
    QTest::keyClick(Foco(), Qt::Key_Return);
    EXPECT_EQ(Foco(), w->cboUnidad(1));
    EXPECT_EQ(Texto(1), U("7"));
    QTest::keyClick(Foco(), Qt::Key_Return);  // a unit list moves on too
    EXPECT_EQ(Foco(), w->txtValor(2));

    w->cboHorasTrabajadas()->setFocus();
    // The hours hold the default "3480", so Enter moves on to the fuel list.
    QTest::keyClick(Foco(), Qt::Key_Return);
    EXPECT_EQ(Foco(), w->cboCombustibleUtilizado());
    // With Carbón chosen, the name and heating value boxes are both locked, so the focus skips
    // them.
    QTest::keyClick(Foco(), Qt::Key_Return);
    // The locked name box is skipped: the price box is next.
    EXPECT_EQ(Foco(), w->txtValor(7));
    QTest::keyClicks(Foco(), U("2"));
    QTest::keyClick(Foco(), Qt::Key_Return);
    EXPECT_EQ(Foco(), w->cboUnidad(7));

    // Esc closes the window without a question.
    QTest::keyClick(Foco(), Qt::Key_Escape);
    // Processes the deletion posted by Esc's unload, so that the QPointer becomes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaEconomica, StatusLineFollowsTheFocus)
{
    QLabel *estado = w->lblEstado();
    w->txtValor(0)->setFocus();
    // 3480 ÷ 8760 ≈ 39.7 %, shown below as "40%".
    EXPECT_EQ(Texto(0), U("100")) << "an empty efficiency becomes 100";
    EXPECT_EQ(w->txtValor(0)->selectedText(), U("100"));
    EXPECT_EQ(estado->text(), U("Ingrese la eficiencia del equipo"));

    w->txtValor(7)->setFocus();
    EXPECT_EQ(estado->text(), U("Ingrese el valor del combustible utilizado por kilogramo"));
    w->txtValor(2)->setFocus();
    EXPECT_EQ(estado->text(), U("Ingrese el área total de la superficie plana vertical"));
    w->cboUnidad(2)->setFocus();
    EXPECT_TRUE(estado->text().isEmpty());

    w->cboHorasTrabajadas()->setFocus();
    // 1752 ÷ 8760 = 20 % exactly; 2000 ÷ 8760 ≈ 22.8 %, which falls between 20 and 30; 500 ÷ 8760
    // ≈ 5.7 %, which is below 10; an empty box brings back the prompt.
    EXPECT_EQ(estado->text(), U("Ciclo de Operación = 40%"));
    struct Caso { const char *horas; const char *estado; } casos[] = {
        {"1752", "Ciclo de Operación = 20%"}, {"2000", "Ciclo de Operación entre 20% y 30%"},
        {"500", "Ciclo de Operación < 10%"}, {"", "Ingrese el número de horas trabajadas por el equipo en el año"},
    };
    for (const auto &c : casos) {
        // setEditText updates the status line while the list keeps the focus.
        w->cboHorasTrabajadas()->setEditText(U(c.horas));
        EXPECT_EQ(estado->text(), U(c.estado)) << c.horas;
    }

    w->cboCombustibleUtilizado()->setFocus();
    EXPECT_EQ(estado->text(), U("Combustible utilizado: Carbón"));
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    EXPECT_EQ(estado->text(), U("Ingrese el nombre del combustible utilizado"));
    // The name is shown trimmed and with each word capitalised: "  bagazo DE caña " becomes
    // "Bagazo De Caña".
    prueba::Escribir(Foco(), U("  bagazo DE caña "));
    w->cboCombustibleUtilizado()->setFocus();
    EXPECT_EQ(estado->text(), U("Combustible utilizado: Bagazo De Caña"));
    w->txtValor(6)->setFocus();
    EXPECT_EQ(estado->text(), U("Combustible utilizado: Bagazo De Caña"));
    w->cmdCancelar()->setFocus();
    EXPECT_TRUE(estado->text().isEmpty());

    // A long name never makes the status line wider than the input frame.
    w->txtValor(6)->setText(U("wwwwwwwwwwwwwwwwwwww"));
    w->txtValor(6)->setFocus();
    EXPECT_LE(estado->width(), w->fraDatosEntrada()->width());
    EXPECT_EQ(estado->x(), w->fraDatosEntrada()->x());
}

TEST_F(VentanaEconomica, OtroUnlocksNameAndHeatingValue)
{
    // Carbón fills its own name and heating value, so these inputs alone enable Calcular.
    Llenar({{"10", "20", "5"}, "pie²", "8760", 0, nullptr, nullptr, "0.01", "Pesos", "80"});
    EXPECT_TRUE(w->cmdAceptar()->isEnabled());

    // Choosing "Otro" clears and unlocks the name and heating value, moves the focus to the name,
    // changes the labels to "per unit of volume or weight" and disables Calcular.
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    EXPECT_TRUE(Texto(6).isEmpty());
    EXPECT_TRUE(Texto(8).isEmpty());
    EXPECT_TRUE(w->txtValor(6)->isEnabled());
    EXPECT_TRUE(w->txtValor(8)->isEnabled());
    EXPECT_TRUE(w->lblEtiqueta(6)->isEnabled());
    EXPECT_EQ(Foco(), w->txtValor(6));
    EXPECT_EQ(w->lblEtiqueta(7)->text(), U("Valor del co&mbustible por unid. de volumen ó peso:"));
    EXPECT_EQ(w->lblEtiqueta(8)->text(), U("&Poder Calorífico (unid. de volumen ó peso):"));
    EXPECT_FALSE(w->cmdAceptar()->isEnabled());

    prueba::Escribir(Foco(), U("Leña"));
    EXPECT_FALSE(w->cmdAceptar()->isEnabled()) << "no heating value yet";
    Escribir(w->txtValor(8), U("6500"));
    EXPECT_TRUE(w->cmdAceptar()->isEnabled());

    // Back to a listed fuel: locked again with its own values.
    w->cboCombustibleUtilizado()->setCurrentIndex(5);
    EXPECT_EQ(Texto(6), U("Energia eléctrica"));
    EXPECT_EQ(Texto(8), U("3412.14"));
    EXPECT_FALSE(w->txtValor(6)->isEnabled());
    EXPECT_EQ(w->lblEtiqueta(7)->text(), U("Valor del co&mbustible por kW h:"));
}

TEST_F(VentanaEconomica, GoldenCalculationsTypedIn)
{
    struct Caso {
        const char *nombre;
        double qd[3], qt[3];
        Entrada entrada;
        // Expected values from the reference fixture: the cost for each face, the total, and the
        // bare and insulated total costs; total = costoSD − costoSA, e.g. 24720.32 − 1220.33 =
        // 23499.99.
        double s[3], total, costoSD, costoSA;
        const char *textos[4];
    } casos[] = {
        {"Carbón, m²", {512.37, 431.09, 350.62}, {23.18, 21.77, 19.45},
         {{"12.5", "40", "3.2"}, "m²", "5256", 0, nullptr, nullptr, "0.35", "Pesos", "75"},
         {6102.5596047916097, 16339.825081842566, 1057.6096691788923}, 23499.994355813069,
         24720.321649362508, 1220.3272935494399,
         {"$6,102.56", "$16,339.83", "$1,057.61", "$23,499.99"}},
        {"Energia eléctrica, pulg²", {250, 210, 170}, {40, 35, 30},
         {{"1440", "2880", "720"}, "pulg²", "8760", 5, nullptr, nullptr, "0.12", "Euros", "100"},
         {646.96055847649859, 1078.267597460831, 215.6535194921662}, 1940.8816754294958,
         2325.9772459512214, 385.09557052172539,
         {"€0,646.96", "€1,078.27", "€0,215.65", "€1,940.88"}},
        {"Otro, cm²", {88.5, 120.25, 64}, {12.5, 15.75, 11},
         {{"250000", "1800000", "90000"}, "cm²", "2000", 7, "Bagazo", "21000", "4.5", "Dolares", "62.5"},
         {14023.837571484666, 138835.99195769819, 3520.7213271569399}, 156380.5508563398,
         180342.86068572136, 23962.309829381564,
         {"US$14,023.84", "US$138,835.99", "US$3,520.72", "US$156,380.55"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case opens its own window and points w at it; the fixture's first window stays open
        // until TearDown.
        QPointer<Ventana> v = Abrir();
        w = v;
        w->setVariables(c.qd[0], c.qt[0], c.qd[1], c.qt[1], c.qd[2], c.qt[2], 95, 95, 95, 400, 140, 80, 0,
                        U("ALUMINIO"), 0.1, U("ACERO"), 0.8, 2, U("°F"), U("°F"), U("°F"));
        Llenar(c.entrada);
        ASSERT_TRUE(w->cmdAceptar()->isEnabled());
        // Taken just before the click; the stored date is checked against it with one second of
        // slack.
        const QDateTime antes = QDateTime::currentDateTime();
        QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);
        // No message means every input passed validation; on failure the log's texts are printed.
        EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();

        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Texto(9 + k), U(c.textos[k])) << "box " << 9 + k;
            EXPECT_TRUE(w->txtValor(9 + k)->isEnabled());
        }
        EXPECT_TRUE(w->fraResultados()->isEnabled());
        // "3" marks shown results; inputs that change or fail set it back to "0", as the kind-code
        // test checks.
        EXPECT_EQ(w->Tag(), U("3"));
        const auto &m = w->Datos();
        // A relative tolerance of 1e-9 against the exact rational reference.
        EXPECT_NEAR(m.CostoTotalSD, c.costoSD, 1e-9 * c.costoSD);
        EXPECT_NEAR(m.CostoTotalSA, c.costoSA, 1e-9 * c.costoSA);
        EXPECT_NEAR(m.CostoTotalSD - m.CostoTotalSA, c.total, 1e-9 * c.total);
        EXPECT_EQ(m.Moneda, U(c.entrada.moneda));
        EXPECT_GE(m.Fecha, antes.addSecs(-1));
        // After a calculation the focus stays on the Calcular button.
        EXPECT_EQ(Foco(), w->cmdAceptar());
        w->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VentanaEconomica, CurrencySwitchRecalculatesTheShownResults)
{
    CalculoSencillo();
    // Choosing another currency redraws the shown results with its symbol; the amounts stay the
    // same, with no exchange.
    Elegir(w->cboUnidad(7), U("Dolares"));
    EXPECT_EQ(Resultados(), (QStringList{U("US$3,066.0"), U("US$5,146.5"), U("US$1,040.25"), U("US$9,252.75")}));
    EXPECT_EQ(w->Datos().Moneda, U("Dolares"));
    EXPECT_EQ(w->Tag(), U("3"));
    Elegir(w->cboUnidad(7), U("Euros"));
    EXPECT_EQ(Texto(12), U("€9,252.75"));
    // 3000×10 + 2500×20 + 2000×5 = 90000 pie², then × 8760 ÷ 1000 ÷ 0.8 × 0.01 = 9855. The
    // insulated total is 602.25, and 9855 − 602.25 = 9252.75.
    EXPECT_EQ(w->Datos().CostoTotalSD, 9855);

    // The user's own separators.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Elegir(w->cboUnidad(7), U("Pesos"));
    EXPECT_EQ(Texto(9), U("$3.066,0"));
    EXPECT_EQ(Texto(11), U("$1.040,25"));

    // Without results shown, a currency choice computes nothing.
    Escribir(w->txtValor(1), U("11"));
    EXPECT_TRUE(Texto(9).isEmpty());
    Elegir(w->cboUnidad(7), U("Dolares"));
    EXPECT_TRUE(Texto(9).isEmpty());
    EXPECT_EQ(w->Datos().Moneda, U("Pesos"));  // the last calculation's
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaEconomica, ValidationMessagesMoveTheFocus)
{
    struct Caso {
        const char *que;
        std::function<void(VentanaEconomica &)> cambiar;
        const char *mensaje;
        std::function<QWidget *(Ventana *)> foco;
    } casos[] = {
        {"area 2 zero", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(2), U("0")); },
         "El Area superficie plana vertical debe ser mayor que cero.", [](Ventana *v) { return v->txtValor(2); }},
        {"area 3 zero point zero", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(3), U(".0")); },
         "El Area superficie plana horizontal cara hacia abajo debe ser mayor que cero.",
         [](Ventana *v) { return v->txtValor(3); }},
        {"area 1 not a number", [](VentanaEconomica &t) { t.w->txtValor(1)->setText(U("1e")); },
         "Por favor ingrese el Area superficie plana horizontal cara hacia arriba.",
         [](Ventana *v) { return v->txtValor(1); }},
        {"area 2 without unit", [](VentanaEconomica &t) { t.w->cboUnidad(2)->setCurrentIndex(-1); },
         "Por favor seleccione la unidad para el Area superficie plana vertical.",
         [](Ventana *v) { return v->cboUnidad(2); }},
        {"9000 hours", [](VentanaEconomica &t) { t.Escribir(t.w->cboHorasTrabajadas(), U("9000")); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].",
         [](Ventana *v) { return v->cboHorasTrabajadas(); }},
        {"0 hours", [](VentanaEconomica &t) { t.Escribir(t.w->cboHorasTrabajadas(), U("0")); },
         "El Número de horas trabajadas por el equipo en el año debe estar en el rango [1, 8760].",
         [](Ventana *v) { return v->cboHorasTrabajadas(); }},
        {"no fuel", [](VentanaEconomica &t) { t.w->cboCombustibleUtilizado()->setCurrentIndex(-1); },
         "Por favor seleccione el combustible utilizado.", [](Ventana *v) { return v->cboCombustibleUtilizado(); }},
        {"Otro without a name",
         [](VentanaEconomica &t) {
             t.w->cboCombustibleUtilizado()->setCurrentIndex(7);
             // The heating value is filled so that only the name is missing; the blank name counts
             // as empty.
             t.Escribir(t.w->txtValor(8), U("5000"));
             t.w->txtValor(6)->setText(U("   "));
         },
         "Por favor ingrese el Nombre del combustible utilizado.", [](Ventana *v) { return v->txtValor(6); }},
        {"price 0", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(7), U("0.0")); },
         "El Valor del Combustible utilizado debe ser mayor que cero.", [](Ventana *v) { return v->txtValor(7); }},
        {"efficiency 0", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(0), U("0")); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", [](Ventana *v) { return v->txtValor(0); }},
        {"efficiency 0.5", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(0), U("0.5")); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", [](Ventana *v) { return v->txtValor(0); }},
        {"efficiency 101", [](VentanaEconomica &t) { t.Escribir(t.w->txtValor(0), U("101")); },
         "La Eficiencia del Equipo debe estar en el rango [1, 100].", [](Ventana *v) { return v->txtValor(0); }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        w = Abrir();
        // A complete, valid input is filled first, so each case's single change is the only fault.
        w->setVariables(3000, 200, 2500, 150, 2000, 100, 93, 94, 95, 400, 140, 80, 0, U("A"), 0.1, U("B"), 0.8, 2,
                        U("°F"), U("°F"), U("°F"));
        Llenar({{"10", "20", "5"}, "pie²", "8760", 4, nullptr, nullptr, "0.01", "Pesos", "80"});
        c.cambiar(*this);
        // Clears the messages from setup so that exactly one message is counted.
        Guion::Limpiar();
        w->cmdAceptar_Click();  // also where the button is disabled: the checks still hold
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        const Guion::Mostrado m = Guion::Mostrados().first();
        EXPECT_EQ(m.texto, U(c.mensaje));
        EXPECT_EQ(m.estilo, vb::vbExclamation | vb::vbOKOnly);
        EXPECT_EQ(m.titulo, modTesmora::TituloAplicacion);
        // Each message moves the focus to the field it names.
        EXPECT_EQ(Foco(), c.foco(w));
        EXPECT_TRUE(Texto(9).isEmpty()) << "nothing computed";
        EXPECT_FALSE(w->Datos().Fecha.isValid());
        w->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VentanaEconomica, HeatingValueZeroShowsTheErrorAndNoResults)
{
    CalculoSencillo();
    ASSERT_EQ(w->Tag(), U("3"));
    w->cboCombustibleUtilizado()->setCurrentIndex(7);
    prueba::Escribir(Foco(), U("Leña"));
    // A heating value of 0 passes the field checks: Calcular is enabled and the click computes.
    Escribir(w->txtValor(8), U("0"));
    ASSERT_TRUE(w->cmdAceptar()->isEnabled());
    // A copy of the data, to show which parts the failed calculation keeps.
    const auto antes = w->Datos();
    Guion::Limpiar();
    QTest::mouseClick(w->cmdAceptar(), Qt::LeftButton);

    // The division by the zero heating value is reported as the one and only message.
    ASSERT_EQ(Guion::Textos(), QStringList{U("Error inesperado: División por cero")});
    EXPECT_EQ(Guion::Mostrados().first().estilo, vb::vbExclamation | vb::vbOKOnly);
    for (int i = 9; i <= 12; ++i)
        EXPECT_TRUE(Texto(i).isEmpty()) << "box " << i;
    EXPECT_FALSE(w->fraResultados()->isEnabled());
    // The failed calculation clears the results and resets the kind code to "0".
    EXPECT_EQ(w->Tag(), U("0"));
    // The totals and the currency of the last calculation stay; the date is taken.
    EXPECT_EQ(w->Datos().CostoTotalSD, antes.CostoTotalSD);
    EXPECT_EQ(w->Datos().Moneda, U("Pesos"));
    EXPECT_GE(w->Datos().Fecha, antes.Fecha);
}

TEST_F(VentanaEconomica, KindCodeFollowsTheResults)
{
    struct Caso { const char *que; std::function<void(VentanaEconomica &)> cambiar; } casos[] = {
        {"typing in an area box", [](VentanaEconomica &t) { QTest::keyClicks(t.w->txtValor(2), U("1")); }},
        {"typing in the efficiency", [](VentanaEconomica &t) { QTest::keyClick(t.w->txtValor(0), Qt::Key_Backspace); }},
        {"another fuel", [](VentanaEconomica &t) { t.w->cboCombustibleUtilizado()->setCurrentIndex(2); }},
        {"entering the hours box", [](VentanaEconomica &t) { t.w->cboHorasTrabajadas()->setFocus(); }},
        {"an area converted on a unit change",
         [](VentanaEconomica &t) {
             // With conversion on, the unit change rewrites the area number, which clears the
             // results; with it off it does not, as the next test shows.
             modTesmora::ConversionAutomatica = true;
             t.Elegir(t.w->cboUnidad(3), U("m²"));
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        w = Abrir();
        // Builds shown results in this case's fresh window before the change.
        CalculoSencillo();
        ASSERT_EQ(w->Tag(), U("3"));
        // Activation keeps the results while "C&alcular" is enabled.
        w->Activar();
        ASSERT_EQ(w->Tag(), U("3"));
        c.cambiar(*this);
        EXPECT_EQ(w->Tag(), U("0"));
        EXPECT_EQ(Resultados(), (QStringList{QString(), QString(), QString(), QString()}));
        EXPECT_FALSE(w->fraResultados()->isEnabled());
        EXPECT_FALSE(w->txtValor(12)->isEnabled());
        EXPECT_FALSE(w->lblEtiqueta(12)->isEnabled());
        EXPECT_TRUE(w->cmdAceptar()->isEnabled());
        EXPECT_EQ(w->FileState(), 0);  // never changed by the window itself
        // Reset before the next case, which starts with conversion off.
        modTesmora::ConversionAutomatica = false;
        w->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VentanaEconomica, AreaUnitChoiceConvertsOnlyWithTheOption)
{
    CalculoSencillo();
    // Option off: neither the number nor the results change.
    Elegir(w->cboUnidad(1), U("m²"));
    EXPECT_EQ(Texto(1), U("10"));
    EXPECT_EQ(w->Tag(), U("3"));
    EXPECT_EQ(Texto(9), U("$3,066.0"));

    // Option on: from the unit shown before (m², kept although not
    // converted) to the new one. 10 m² = 100000 cm².
    modTesmora::ConversionAutomatica = true;
    // The conversion starts from m², the last unit shown: 10 m² = 100000 cm², shown with one
    // decimal.
    Elegir(w->cboUnidad(1), U("cm²"));
    EXPECT_EQ(Texto(1), U("100000.0"));
    Elegir(w->cboUnidad(1), U("pie²"));
    // 100000 cm² ÷ 929.0304 cm² per pie² = 107.639…, shown as "107.64".
    EXPECT_EQ(Texto(1), U("107.64"));  // 10 m² ÷ 0.3048² = 107.639...
    EXPECT_EQ(w->Tag(), U("0"));

    // A converted number longer than the box's 10 typed characters is kept
    // whole: 9999999999 pie² × 929.0304 = 9290303999070.9696 cm².
    w->txtValor(2)->setText(U("9999999999"));
    Elegir(w->cboUnidad(2), U("cm²"));
    EXPECT_EQ(Texto(2), U("9290303999070.97"));
    // The long converted value raises no message.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}
