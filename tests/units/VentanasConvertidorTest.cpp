/*
 * Drives the real converter windows with simulated keys and clicks. The Convertidores fixture
 * clears the messages Guion records and sends the status panel text through ServiciosUnidades into
 * `panel`. On teardown it unloads every Formulario, destroys them and resets the services. Simple,
 * Compuesto and Agregar each open one window and look up its controls by object name. Modal
 * dialogs are worked from a zero timer queued before the click that opens them, and the messages
 * the windows show are read back from Guion::Mostrados, with answers set by Guion::Responder.
 */
#include "common/Teclado.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "units/ServiciosUnidades.h"
#include "units/frmAgregarUnidad.h"
#include "units/frmConvertidorUnidades.h"
#include "units/frmConvertidorUnidadesPersonalizado.h"
#include "units/frmEliminarUnidad.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

// Object names and texts with accents, ° or ² are given as UTF-8.
QString Q(const char *utf8) { return QString::fromUtf8(utf8); }

template <typename W>
W *Control(QWidget *ventana, const char *nombre)
{
    // A missing control is recorded as a non-fatal failure, and null is returned.
    W *w = ventana->findChild<W *>(Q(nombre));
    EXPECT_TRUE(w) << nombre;
    return w;
}

// Gathers the entries of a list box in order, for comparison with a QStringList.
QStringList Entradas(const QComboBox *c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

// Chooses an entry of a list as the user does.
void Elegir(QComboBox *c, const QString &texto)
{
    // An ASSERT in a void helper leaves only the helper, so a missing entry leaves the selection
    // as it was.
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
}

// Empties the box with a keystroke over the selection, as a user does, rather than with setText.
void Vaciar(QLineEdit *caja)
{
    caja->selectAll();
    QTest::keyClick(caja, Qt::Key_Backspace);
}

class Convertidores : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts with no recorded messages.
        Guion::Limpiar();
        ServiciosUnidades().TextoPanelEstado = [this](const QString &t) { panel = t; };
        // The marker lets a test tell a panel the window emptied from one it never wrote.
        panel = QStringLiteral("(sin tocar)");
    }
    void TearDown() override
    {
        // Unloads every open form without asking and deletes them at once, so none outlives the
        // fixture. The services are reset afterwards because the panel handler captures this
        // fixture.
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ServiciosUnidades() = {};
        Guion::Limpiar();
    }
    static bool Activar(QWidget *w)
    {
        // Focus and activation tests need the window to be truly active; the wait fails if it
        // never becomes active.
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    static Formulario *Buscar(const char *nombre)
    {
        // Forms are found by Name(), so a test can check whether one is still loaded.
        for (Formulario *f : Formulario::Formularios())
            if (f->Name() == QLatin1String(nombre))
                return f;
        return nullptr;
    }
    static void Cerrar(Formulario *f)
    {
        f->Descargar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString panel;
};

// ---------------------------------------------------------------------------
// The simple converter

class Simple : public Convertidores {
protected:
    void SetUp() override
    {
        Convertidores::SetUp();
        // The QPointer turns null once the window is deleted, which the Esc test relies on.
        w = new frmConvertidorUnidades;
        w->Mostrar();
        tipo = Control<QComboBox>(w, "cboTipoUnidad");
        origen = Control<QComboBox>(w, "cboUnidadOrigen");
        destino = Control<QComboBox>(w, "cboUnidadDestino");
        valor = Control<QLineEdit>(w, "txtValor");
        resultado = Control<QLineEdit>(w, "txtResultado");
    }
    // Longitud, from pie to plg.
    void PieAPlg()
    {
        Elegir(tipo, "Longitud");
        Elegir(origen, "pie");
        Elegir(destino, "plg");
    }
    QPointer<frmConvertidorUnidades> w;
    QComboBox *tipo = nullptr, *origen = nullptr, *destino = nullptr;
    QLineEdit *valor = nullptr, *resultado = nullptr;
};

TEST_F(Simple, OpensOnTheFirstTypeWithEmptyBoxes)
{
    EXPECT_EQ(w->Caption(), "Convertidor de Unidades");
    // There are thirteen types, with Personalizar... last. Area is first and is chosen on opening,
    // with its first unit as origin and the first remaining unit as destination.
    EXPECT_EQ(tipo->count(), 13);
    EXPECT_EQ(tipo->itemText(12), "Personalizar...");
    EXPECT_EQ(tipo->currentText(), "Area");
    EXPECT_EQ(origen->currentText(), Q("cm²"));
    EXPECT_EQ(Entradas(destino), (QStringList{Q("m²"), Q("pulg²"), Q("pie²"), "ha", "acre"}));
    EXPECT_EQ(destino->currentText(), Q("m²"));
    EXPECT_EQ(origen->toolTip(), Q("cm² ==> Centímetros cuadrados"));
    EXPECT_EQ(destino->toolTip(), Q("m² ==> Metros cuadrados"));
    EXPECT_TRUE(valor->text().isEmpty());
    EXPECT_TRUE(resultado->text().isEmpty());
    // The value box holds at most 15 characters, and the result box is read-only.
    EXPECT_EQ(valor->maxLength(), 15);
    EXPECT_TRUE(resultado->isReadOnly());
}

TEST_F(Simple, NewOriginResetsTheDestinationToTheFirstUnitLeft)
{
    // Choosing a type selects its first unit as origin and the first other unit as destination.
    Elegir(tipo, "Longitud");
    EXPECT_EQ(origen->currentText(), "mm");
    EXPECT_EQ(destino->currentText(), "cm");
    Elegir(destino, "plg");
    // A new origin rebuilds the destination list without it and selects that list's first entry.
    Elegir(origen, "pie");
    // "mm" is back, "pie" is out, and "plg" is not kept although still valid.
    EXPECT_EQ(Entradas(destino), (QStringList{"mm", "cm", "m", "km", "plg", "mi", "yd"}));
    EXPECT_EQ(destino->currentText(), "mm");
    EXPECT_EQ(origen->toolTip(), "pie ==> Pies");
    // A new destination keeps the other two lists.
    Elegir(destino, "yd");
    EXPECT_EQ(origen->currentText(), "pie");
    EXPECT_EQ(destino->toolTip(), "yd ==> Yardas");
}

TEST_F(Simple, TypedValueIsConvertedIntoTheResultItsTooltipAndTheStatusBar)
{
    PieAPlg();
    // 3 pie is 36 plg, and the result, its tooltip and the status panel all show it.
    QTest::keyClicks(valor, "3");
    EXPECT_EQ(resultado->text(), "36.0");
    EXPECT_EQ(resultado->toolTip(), "3 pie ==> 36.0 plg");
    EXPECT_EQ(panel, "3 pie ==> 36.0 plg");
    // A new destination converts again.
    Elegir(destino, "m");
    EXPECT_EQ(resultado->text(), "0.91");
    EXPECT_EQ(panel, "3 pie ==> 0.91 m");
    // Emptying the value clears the result, its tooltip and the panel, and no message is shown.
    Vaciar(valor);
    EXPECT_EQ(resultado->text(), "");
    EXPECT_EQ(resultado->toolTip(), "");
    EXPECT_EQ(panel, "");
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Simple, ValueBoxTakesOnlyANumber)
{
    PieAPlg();
    // Each case types its keys into an empty box. A leading comma becomes "0." and "-0." shows
    // 0.0. A second point or comma, a minus after a digit, letters and blanks are all dropped.
    // "1.52" pie is 18.24 plg.
    struct Caso { const char *teclas; const char *texto; const char *resultado; } casos[] = {
        {",", "0.", "0.0"},
        {"-,", "-0.", "0.0"},
        {"1.5.,2", "1.52", "18.24"},
        {"3-", "3", "36.0"},
        {"-3a e", "-3", "-36.0"},
    };
    for (const auto &c : casos) {
        Vaciar(valor);
        QTest::keyClicks(valor, c.teclas);
        EXPECT_EQ(valor->text(), Q(c.texto)) << c.teclas;
        EXPECT_EQ(resultado->text(), Q(c.resultado)) << c.teclas;
    }
    // Over the selected text (the box selects it on entry) a minus goes in.
    for (const char *antes : {"3", "-3"}) {
        valor->setText(antes);
        valor->selectAll();
        // The minus replaces the selection, so any old sign is gone: -2 pie is -24 plg.
        QTest::keyClicks(valor, "-2");
        EXPECT_EQ(valor->text(), "-2") << antes;
        EXPECT_EQ(resultado->text(), "-24.0") << antes;
    }
    // A digit typed before an existing minus goes in, and the value is no number.
    Vaciar(valor);
    QTest::keyClicks(valor, "-3");
    QTest::keyClick(valor, Qt::Key_Home);
    QTest::keyClicks(valor, "5");
    EXPECT_EQ(valor->text(), "5-3");
    // An empty result marks "5-3" as no number.
    EXPECT_EQ(resultado->text(), "");
}

TEST_F(Simple, EnterMovesOnFromListsAndFromANumber)
{
    // Opening puts the focus on the type list.
    ASSERT_TRUE(Activar(w));
    EXPECT_TRUE(tipo->hasFocus());
    // Enter in a list moves the focus on as Tab does; both Return and the keypad Enter work.
    QTest::keyClick(tipo, Qt::Key_Return);
    EXPECT_TRUE(origen->hasFocus());
    QTest::keyClick(origen, Qt::Key_Return);
    EXPECT_TRUE(destino->hasFocus());
    QTest::keyClick(destino, Qt::Key_Enter);
    EXPECT_TRUE(valor->hasFocus());
    QTest::keyClicks(valor, "-");
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_TRUE(valor->hasFocus());  // a lone minus is no number
    Vaciar(valor);
    QTest::keyClicks(valor, "3.5");
    // 3.5 is a number, so Enter moves to the result, and Enter from the result wraps back to the
    // type list.
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_TRUE(resultado->hasFocus());
    QTest::keyClick(resultado, Qt::Key_Return);
    EXPECT_TRUE(tipo->hasFocus());
}

TEST_F(Simple, FocusHintsCarryTheLastResult)
{
    ASSERT_TRUE(Activar(w));
    // Each control puts its own hint in the panel when it takes the focus.
    EXPECT_EQ(panel, "Seleccione el Tipo de Unidad a Convertir");
    PieAPlg();
    valor->setFocus();
    EXPECT_EQ(panel, "Escriba el Valor a Convertir");
    QTest::keyClicks(valor, "3");
    // Alt with the underlined letter moves the focus. Once a result exists, each hint ends with it
    // in parentheses.
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(origen->hasFocus());
    EXPECT_EQ(panel, Q("Seleccione la Unidad Origen de Conversión (3 pie ==> 36.0 plg)"));
    QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(panel, Q("Seleccione la Unidad Destino de Conversión (3 pie ==> 36.0 plg)"));
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    // Entering the result selects its text, and the panel shows the result alone.
    EXPECT_TRUE(resultado->hasFocus());
    EXPECT_EQ(resultado->selectedText(), "36.0");
    EXPECT_EQ(panel, "3 pie ==> 36.0 plg");
    QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(valor->hasFocus());
    EXPECT_EQ(valor->selectedText(), "3");
    // Alt+U goes to the type list.
    QTest::keyClick(w, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(panel, "Seleccione el Tipo de Unidad a Convertir (3 pie ==> 36.0 plg)");
}

TEST_F(Simple, BackFromAnotherWindowTheFocusIsOnTheTypeList)
{
    ASSERT_TRUE(Activar(w));
    valor->setFocus();
    // Activating another window deactivates the converter.
    QWidget otra;
    otra.show();
    ASSERT_TRUE(Activar(&otra));
    EXPECT_EQ(panel, "");  // deactivation empties the panel
    ASSERT_TRUE(Activar(w));
    // On reactivation the focus returns to the type list, not to the value box that had it last.
    EXPECT_TRUE(tipo->hasFocus());
    EXPECT_EQ(panel, "Seleccione el Tipo de Unidad a Convertir");
}

TEST_F(Simple, PersonalizarOpensTheCompoundConverter)
{
    Elegir(tipo, "Longitud");
    QTest::keyClicks(valor, "3");
    // Personalizar... empties both unit lists and keeps the simple window open with that entry
    // chosen. It also opens the compound converter.
    Elegir(tipo, "Personalizar...");
    EXPECT_EQ(origen->count(), 0);
    EXPECT_EQ(destino->count(), 0);
    EXPECT_TRUE(w && w->isVisible());
    EXPECT_EQ(tipo->currentText(), "Personalizar...");
    auto *compuesto = Buscar("frmConvertidorUnidadesPersonalizado");
    ASSERT_TRUE(compuesto);
    EXPECT_TRUE(compuesto->isVisible());
    EXPECT_EQ(resultado->text(), "0.3");  // 3 mm in cm, kept until the value changes
    // The value becomes 35 and, with both lists empty, is shown as itself.
    QTest::keyClicks(valor, "5");
    EXPECT_EQ(resultado->text(), "35.0");  // between two empty units: the value itself
    // Chosen again, the one compound converter is shown again.
    Elegir(tipo, "Area");
    Elegir(tipo, "Personalizar...");
    // Counts the loaded compound converters; choosing it a second time reuses the first one.
    int compuestos = 0;
    for (Formulario *f : Formulario::Formularios())
        compuestos += f->Name() == QLatin1String("frmConvertidorUnidadesPersonalizado");
    EXPECT_EQ(compuestos, 1);
}

TEST_F(Simple, FailedConversionShowsItsMessageAndError)
{
    Elegir(tipo, "Longitud");
    Elegir(origen, "km");
    EXPECT_EQ(destino->currentText(), "mm");
    valor->setText("1E308");  // only pasted text holds an exponent
    EXPECT_EQ(resultado->text(), "Error");
    // Exactly one message is shown, with the application title and the critical style with OK
    // only.
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, Q("Error de Conversión de Unidades: Desbordamiento"));
    EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical | vb::vbOKOnly);
}

TEST_F(Simple, EscClosesAndTheNextOpeningStartsAfresh)
{
    PieAPlg();
    QTest::keyClicks(valor, "3");
    // Esc closes the window from any control. The deferred deletion is flushed so the QPointer
    // turns null.
    QTest::keyClick(destino, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    // Closing empties the panel and unloads the form.
    EXPECT_EQ(panel, "");
    EXPECT_EQ(Buscar("frmConvertidorUnidades"), nullptr);
    // A new instance starts on Area with an empty value, so nothing carries over from the closed
    // one.
    auto *otra = new frmConvertidorUnidades;
    EXPECT_EQ(Control<QComboBox>(otra, "cboTipoUnidad")->currentText(), "Area");
    EXPECT_TRUE(Control<QLineEdit>(otra, "txtValor")->text().isEmpty());
}

TEST_F(Simple, CentredOnTheScreenWhenFirstShownOnly)
{
    ASSERT_TRUE(w->screen());
    // The first showing centres the frame on the screen's available area.
    EXPECT_EQ(w->frameGeometry().center(), w->screen()->availableGeometry().center());
    // A later show keeps the position the window was moved to.
    w->move(10, 20);
    w->hide();
    w->show();
    EXPECT_EQ(w->pos(), QPoint(10, 20));
}

// ---------------------------------------------------------------------------
// The compound converter and its dialogs

class Compuesto : public Convertidores {
protected:
    void SetUp() override
    {
        Convertidores::SetUp();
        w = new frmConvertidorUnidadesPersonalizado;
        w->Mostrar();
        valor = Control<QLineEdit>(w, "txtValor");
        resultado = Control<QLineEdit>(w, "txtResultado");
        // The accented object name is passed as UTF-8 bytes.
        expresion = Control<QPlainTextEdit>(w, Q("txtExpresión").toUtf8().constData());
        agregar = Control<QPushButton>(w, "cmdAgregarUnidad");
        eliminar = Control<QPushButton>(w, "cmdEliminarUnidad");
    }
    // Clicks "Agregar..." and lets `accion` work the dialog while it is shown.
    void ConDialogoAgregar(std::function<void(frmAgregarUnidad *)> accion)
    {
        // Clicking Agregar opens the dialog modally and returns only after it closes. So `accion`
        // is queued on a zero timer that fires inside the dialog's event loop. `visto` proves it
        // ran, and the ASSERT inside leaves only the lambda.
        bool visto = false;
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<frmAgregarUnidad *>(Buscar("frmAgregarUnidad"));
            ASSERT_TRUE(d && d->isVisible());
            visto = true;
            accion(d);
        });
        QTest::mouseClick(agregar, Qt::LeftButton);
        EXPECT_TRUE(visto);
        // Destroys the closed dialog, so later lookups by name find nothing.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Agregar(const char *tipoUnidad, const char *origen, const char *destino, const char *exponente,
                 const char *ubicacion)
    {
        // Fills the dialog as a user would: type, origin and destination, a retyped exponent, the
        // place, then Aceptar.
        ConDialogoAgregar([&](frmAgregarUnidad *d) {
            Elegir(Control<QComboBox>(d, "cboTipoUnidad"), Q(tipoUnidad));
            Elegir(Control<QComboBox>(d, "cboUnidadOrigen"), Q(origen));
            Elegir(Control<QComboBox>(d, "cboUnidadDestino"), Q(destino));
            auto *e = Control<QLineEdit>(d, "txtExponente");
            Vaciar(e);
            QTest::keyClicks(e, exponente);
            Elegir(Control<QComboBox>(d, "cboUbicacion"), Q(ubicacion));
            QTest::mouseClick(Control<QPushButton>(d, "cmdAceptar"), Qt::LeftButton);
        });
    }
    // Clicks "Eliminar..." and lets `accion` work the dialog while it is shown.
    void ConDialogoEliminar(std::function<void(frmEliminarUnidad *)> accion)
    {
        bool visto = false;
        // Works the same way as ConDialogoAgregar, for the remove dialog opened by Eliminar.
        QTimer::singleShot(0, [&] {
            auto *d = qobject_cast<frmEliminarUnidad *>(Buscar("frmEliminarUnidad"));
            ASSERT_TRUE(d && d->isVisible());
            visto = true;
            accion(d);
        });
        QTest::mouseClick(eliminar, Qt::LeftButton);
        EXPECT_TRUE(visto);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString Expresion() const { return expresion->toPlainText(); }
    QPointer<frmConvertidorUnidadesPersonalizado> w;
    QLineEdit *valor = nullptr, *resultado = nullptr;
    QPlainTextEdit *expresion = nullptr;
    QPushButton *agregar = nullptr, *eliminar = nullptr;
};

TEST_F(Compuesto, OpensEmptyAndShowsTheValueItself)
{
    EXPECT_EQ(w->Caption(), "Convertidor de Unidades Personalizado");
    EXPECT_EQ(Expresion(), "");
    // Eliminar stays disabled while there is no term.
    EXPECT_FALSE(eliminar->isEnabled());
    QTest::keyClicks(valor, "3");
    // With no term the value is shown as itself. Later, the letter is refused and the comma
    // becomes a point.
    EXPECT_EQ(resultado->text(), "3.0");
    QTest::keyClicks(valor, "a,");
    EXPECT_EQ(valor->text(), "3.");
}

TEST_F(Compuesto, HeatFluxExample)
{
    Agregar("Potencia", "BTU/h", "kW", "1", "Numerador");
    // An expression with only numerator terms fits on one line.
    EXPECT_EQ(Expresion(), "BTU/h  ==> kW ");
    Agregar("Longitud", "pie", "m", "2", "Denominador");
    // Read back from the box, the three lines are separated by "\n".
    EXPECT_EQ(Expresion(), QStringLiteral(" BTU/h        kW  \n-------- ==> ------\n(pie)^2      (m)^2 "));
    EXPECT_TRUE(eliminar->isEnabled());
    QTest::keyClicks(valor, "1");
    // 1 BTU/h per pie² is 3.15E-03 kW per m²; typing 000 makes the value 1000, which gives 3.15.
    EXPECT_EQ(resultado->text(), "3.15E-03");
    QTest::keyClicks(valor, "000");
    EXPECT_EQ(resultado->text(), "3.15");
    // Terminos keeps each term exactly as it was entered in the dialog.
    ASSERT_EQ(w->Terminos().size(), 2);
    const TerminoExpresion &t = w->Terminos()[1];
    EXPECT_EQ(t.TipoUnidad, "Longitud");
    EXPECT_EQ(t.UnidadOrigen, "pie");
    EXPECT_EQ(t.UnidadDestino, "m");
    EXPECT_EQ(t.Exponente, 2.0f);
    EXPECT_EQ(t.Ubicacion, "Denominador");
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Compuesto, TemperatureTermIsADifferenceOfDegrees)
{
    QTest::keyClicks(valor, "9");
    // The ° units are passed as UTF-8 bytes because the helper takes const char*.
    Agregar("Temperatura", Q("°F").toUtf8().constData(), Q("°C").toUtf8().constData(), "1", "Numerador");
    EXPECT_EQ(resultado->text(), "5.0");  // 9 °F of difference are 5 °C, not -12.78
}

TEST_F(Compuesto, NewExpressionConvertsAgainAndEnterConverts)
{
    QTest::keyClicks(valor, "1");
    // Adding a term converts the value already typed once more.
    Agregar("Longitud", "m", "pie", "1", "Numerador");
    EXPECT_EQ(Expresion(), "m  ==> pie ");
    EXPECT_EQ(resultado->text(), "3.28");
    ASSERT_TRUE(Activar(w));
    valor->setFocus();
    // The result is overwritten so the test can see that Enter converts afresh; the focus stays in
    // the value box.
    resultado->setText("x");
    QTest::keyClick(valor, Qt::Key_Return);
    EXPECT_EQ(resultado->text(), "3.28");
    EXPECT_TRUE(valor->hasFocus());
}

TEST_F(Compuesto, TabOrderAndAccessKeys)
{
    ASSERT_TRUE(Activar(w));
    // Tab visits these in order and wraps back to the value box; Eliminar, being disabled, is
    // skipped.
    QWidget *orden[] = {valor, resultado, expresion, Control<QPushButton>(w, "cmdConvertir"), agregar,
                        Control<QPushButton>(w, "cmdCerrar"), valor};
    valor->setFocus();
    for (QWidget *siguiente : orden) {
        EXPECT_EQ(QApplication::focusWidget(), siguiente) << siguiente->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    Agregar("Longitud", "m", "pie", "1", "Numerador");
    ASSERT_TRUE(Activar(w));
    Control<QPushButton>(w, "cmdCerrar")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), eliminar);  // last, once enabled
    // Alt+R goes to the result. Alt+E triggers Cerrar, and the window is deleted shortly after, so
    // the test waits for the QPointer to turn null.
    QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), resultado);
    QTest::keyClick(w, Qt::Key_E, Qt::AltModifier);  // "C&errar"
    EXPECT_TRUE(QTest::qWaitFor([this] { return w.isNull(); }));
}

TEST_F(Compuesto, RemovingTheOnlyTermShowsTheValueAgain)
{
    QTest::keyClicks(valor, "2");
    Agregar("Longitud", "m", "pie", "1", "Numerador");
    EXPECT_EQ(resultado->text(), "6.56");
    ConDialogoEliminar([](frmEliminarUnidad *d) {
        // The only entry is chosen on opening, and Enter confirms it.
        EXPECT_EQ(Entradas(d->cboUnidad()), QStringList{"1. m a pie"});
        QTest::keyClick(d->cboUnidad(), Qt::Key_Return);
    });
    // Removing it empties the terms and the expression, disables Eliminar and shows the value
    // itself, 2.0.
    EXPECT_TRUE(w->Terminos().isEmpty());
    EXPECT_EQ(Expresion(), "");
    EXPECT_FALSE(eliminar->isEnabled());
    EXPECT_EQ(resultado->text(), "2.0");
}

TEST_F(Compuesto, RemoveDialogListsTheTermsAndReturnsTheOneChosen)
{
    Agregar("Potencia", "BTU/h", "kW", "1", "Numerador");
    Agregar("Longitud", "pie", "m", "2", "Denominador");
    Agregar("Tiempo", "h", "seg", "-1", "Numerador");
    ConDialogoEliminar([](frmEliminarUnidad *d) {
        EXPECT_EQ(d->Caption(), "Eliminar Unidad");
        EXPECT_EQ(Entradas(d->cboUnidad()), (QStringList{"1. BTU/h a kW", "2. pie a m", "3. h a seg"}));
        // The first entry is selected on opening. Down then Enter picks the second, and Indice
        // counts from 1.
        EXPECT_EQ(d->cboUnidad()->currentIndex(), 0);
        QTest::keyClick(d->cboUnidad(), Qt::Key_Down);
        QTest::keyClick(d->cboUnidad(), Qt::Key_Return);
        EXPECT_FALSE(d->Cancelar);
        EXPECT_EQ(d->Indice, 2);
    });
    // Terms 1 and 3 remain, both in the numerator, so the expression is back on one line.
    ASSERT_EQ(w->Terminos().size(), 2);
    EXPECT_EQ(w->Terminos()[0].UnidadOrigen, "BTU/h");
    EXPECT_EQ(w->Terminos()[1].UnidadOrigen, "h");
    EXPECT_EQ(Expresion(), "BTU/h (h)^-1  ==> kW (seg)^-1 ");

    // Cancelled by Esc, by its button or by its close box: nothing changes.
    ConDialogoEliminar([](frmEliminarUnidad *d) { QTest::keyClick(d->cboUnidad(), Qt::Key_Escape); });
    ConDialogoEliminar([](frmEliminarUnidad *d) { QTest::mouseClick(Control<QPushButton>(d, "cmdCancelar"), Qt::LeftButton); });
    ConDialogoEliminar([](frmEliminarUnidad *d) { d->close(); });
    EXPECT_EQ(w->Terminos().size(), 2);
    EXPECT_EQ(Buscar("frmEliminarUnidad"), nullptr);  // unloaded after each use
}

TEST_F(Compuesto, CancelledAddChangesNoTerm)
{
    Agregar("Longitud", "m", "pie", "1", "Numerador");
    QTest::keyClicks(valor, "1");
    // The result is overwritten to show that even a cancelled add converts again.
    resultado->setText("x");
    ConDialogoAgregar([](frmAgregarUnidad *d) { QTest::keyClick(Control<QLineEdit>(d, "txtExponente"), Qt::Key_Escape); });
    EXPECT_EQ(resultado->text(), "3.28");  // converted again all the same
    ConDialogoAgregar([](frmAgregarUnidad *d) { QTest::mouseClick(Control<QPushButton>(d, "cmdCancelar"), Qt::LeftButton); });
    ConDialogoAgregar([](frmAgregarUnidad *d) { d->close(); });
    // Esc after a refused exponent.
    ConDialogoAgregar([](frmAgregarUnidad *d) {
        Vaciar(Control<QLineEdit>(d, "txtExponente"));
        // Enter with an empty exponent is refused and the dialog stays open; Esc still cancels
        // after that.
        QTest::keyClick(Control<QLineEdit>(d, "txtExponente"), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(Control<QLineEdit>(d, "txtExponente"), Qt::Key_Escape);
    });
    EXPECT_EQ(w->Terminos().size(), 1);
    EXPECT_EQ(Expresion(), "m  ==> pie ");
    EXPECT_EQ(Buscar("frmAgregarUnidad"), nullptr);
}

TEST_F(Compuesto, DeleteInTheExpressionAsksFirst)
{
    Agregar("Longitud", "m", "pie", "2", "Numerador");
    QTest::keyClicks(valor, "1");
    // Drops the earlier messages, so only the confirmation question is counted.
    Guion::Limpiar();
    // The next question is answered No, so the term stays.
    Guion::Responder(vb::vbNo);
    QTest::keyClick(expresion, Qt::Key_Delete);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, Q("¿Realmente desea Eliminar la Expresión a Convertir?"));
    EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbYesNo | vb::vbQuestion);
    EXPECT_EQ(w->Terminos().size(), 1);
    EXPECT_EQ(Expresion(), "(m)^2  ==> (pie)^2 ");

    Guion::Responder(vb::vbYes);
    // Shift+Delete also asks. Answered Yes, it clears the expression, and the value is shown as
    // itself.
    QTest::keyClick(expresion, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(w->Terminos().isEmpty());
    EXPECT_EQ(Expresion(), "");
    EXPECT_FALSE(eliminar->isEnabled());
    EXPECT_EQ(resultado->text(), "1.0");
    // Asked even with no expression.
    Guion::Responder(vb::vbYes);
    QTest::keyClick(expresion, Qt::Key_Delete);
    // Three questions in all: the No, the Yes, and this one on an empty expression.
    EXPECT_EQ(Guion::Mostrados().size(), 3);
}

TEST_F(Compuesto, RefusedTermGivesOneMessagePerConversion)
{
    // 1 km in mm raised to 200 goes beyond a double.
    Agregar("Longitud", "km", "mm", "200", "Numerador");
    Agregar("Longitud", "km", "mm", "300", "Denominador");
    EXPECT_TRUE(Guion::Mostrados().isEmpty());  // no value yet, nothing converted
    QTest::keyClicks(valor, "12");
    EXPECT_EQ(resultado->text(), "Error");
    ASSERT_EQ(Guion::Mostrados().size(), 2);  // one per keystroke, not one per term
    for (const auto &m : Guion::Mostrados()) {
        EXPECT_EQ(m.texto, Q("Error de Conversión de Unidades: Desbordamiento"));
        EXPECT_EQ(m.titulo, modTesmora::TituloAplicacion);
        EXPECT_EQ(m.estilo, vb::vbCritical | vb::vbOKOnly);
    }
}

TEST_F(Convertidores, TheMakersStripShowsTheSmallLogoAt16x16)
{
    std::vector<int> lados;
    // Replaces the logo source with one that records each size asked for and returns a plain red
    // pixmap.
    ServiciosUnidades().Logo = [&lados](int lado) {
        lados.push_back(lado);
        QPixmap px(lado, lado);
        px.fill(Qt::red);
        return px;
    };
    auto *v = new frmConvertidorUnidadesPersonalizado;
    v->Mostrar();
    auto *franja = Control<QWidget>(v, "picInfoComercial");
    ASSERT_TRUE(franja);
    auto *logo = Control<QLabel>(franja, "imgIcono");
    ASSERT_TRUE(logo);
    // The logo is asked for once, at 16 pixels, and the label is sized to match it.
    EXPECT_EQ(lados, std::vector<int>{16});
    EXPECT_EQ(logo->pixmap().width(), 16);
    EXPECT_EQ(logo->width(), 16);
    EXPECT_EQ(logo->height(), 16);
    // The logo lies inside the strip, and the first text label starts to its right.
    EXPECT_TRUE(franja->rect().contains(logo->geometry()));
    EXPECT_GT(Control<QLabel>(franja, "lblInfoComercial1")->x(), logo->geometry().right());
}

TEST_F(Compuesto, EscClosesAndReopeningStartsWithNoTerm)
{
    Agregar("Longitud", "m", "pie", "1", "Numerador");
    // Esc in the value box closes the window.
    QTest::keyClick(valor, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    auto *otra = new frmConvertidorUnidadesPersonalizado;
    // A new compound converter opens with no term and an empty expression.
    EXPECT_TRUE(otra->Terminos().isEmpty());
    EXPECT_EQ(Control<QPlainTextEdit>(otra, Q("txtExpresión").toUtf8().constData())->toPlainText(), "");
}

// ---------------------------------------------------------------------------
// The add dialog on its own

class Agregar : public Convertidores {
protected:
    void SetUp() override
    {
        Convertidores::SetUp();
        d = new frmAgregarUnidad;
        // Shown with show(), so the test drives the dialog directly, with no timer.
        d->show();
        tipo = Control<QComboBox>(d, "cboTipoUnidad");
        origen = Control<QComboBox>(d, "cboUnidadOrigen");
        destino = Control<QComboBox>(d, "cboUnidadDestino");
        exponente = Control<QLineEdit>(d, "txtExponente");
    }
    QPointer<frmAgregarUnidad> d;
    QComboBox *tipo = nullptr, *origen = nullptr, *destino = nullptr;
    QLineEdit *exponente = nullptr;
};

TEST_F(Agregar, StartsOnTheFirstTypeWithExponentOneInTheNumerator)
{
    EXPECT_EQ(d->Caption(), "Agregar Unidad");
    // Cancelar stays true until a term is accepted.
    EXPECT_TRUE(d->Cancelar);
    // Twelve types: the simple converter's list without Personalizar.... The exponent starts at 1
    // and the place at Numerador.
    EXPECT_EQ(tipo->count(), 12);
    EXPECT_EQ(tipo->findText("Personalizar..."), -1);
    EXPECT_EQ(tipo->currentText(), "Area");
    EXPECT_EQ(origen->currentText(), Q("cm²"));
    EXPECT_EQ(destino->currentText(), Q("m²"));
    EXPECT_EQ(exponente->text(), "1");
    EXPECT_EQ(Entradas(Control<QComboBox>(d, "cboUbicacion")), (QStringList{"Numerador", "Denominador"}));
    EXPECT_EQ(Control<QComboBox>(d, "cboUbicacion")->currentText(), "Numerador");
    EXPECT_EQ(origen->toolTip(), Q("cm² ==> Centímetros cuadrados"));
    EXPECT_EQ(destino->toolTip(), Q("m² ==> Metros cuadrados"));
}

TEST_F(Agregar, OriginAndDestinationNeverHoldTheSameUnit)
{
    // For every type and every origin, the destination list lacks the origin, is one entry shorter
    // and starts on its first entry.
    for (int t = 0; t < tipo->count(); ++t) {
        tipo->setCurrentIndex(t);
        for (int o = 0; o < origen->count(); ++o) {
            origen->setCurrentIndex(o);
            EXPECT_EQ(destino->findText(origen->currentText()), -1) << tipo->currentText().toStdString();
            EXPECT_EQ(destino->count(), origen->count() - 1);
            EXPECT_EQ(destino->currentIndex(), 0);
        }
    }
}

TEST_F(Agregar, ExponentZeroIsRefused)
{
    ASSERT_TRUE(Activar(d));
    // Each of these texts reads as zero.
    for (const char *texto : {"", "-", "0.", "-0.00"}) {
        Guion::Limpiar();
        Vaciar(exponente);
        QTest::keyClicks(exponente, texto);
        tipo->setFocus();
        QTest::keyClick(tipo, Qt::Key_Return);  // Enter accepts from any field
        ASSERT_EQ(Guion::Mostrados().size(), 1) << texto;
        EXPECT_EQ(Guion::Mostrados()[0].texto, Q("El Exponente de la Unidad a Convertir debe ser distinto de cero."));
        EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation | vb::vbOKOnly);
        EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
        // The dialog stays open and still cancelled, with the focus back on the exponent and its
        // text selected for retyping.
        EXPECT_TRUE(d->isVisible());
        EXPECT_TRUE(d->Cancelar);
        EXPECT_TRUE(exponente->hasFocus());
        EXPECT_EQ(exponente->selectedText(), exponente->text());
    }
}

TEST_F(Agregar, AcceptReturnsTheTerm)
{
    ASSERT_TRUE(Activar(d));
    Elegir(tipo, "Longitud");
    Elegir(origen, "m");
    Elegir(destino, "pie");
    Vaciar(exponente);
    QTest::keyClicks(exponente, "-2");
    Elegir(Control<QComboBox>(d, "cboUbicacion"), "Denominador");
    QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);  // the button's click follows a moment later
    // The dialog hides once accepted and leaves the chosen term in its fields.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !d->isVisible(); }));
    EXPECT_FALSE(d->Cancelar);
    EXPECT_EQ(d->TipoUnidad, "Longitud");
    EXPECT_EQ(d->UnidadOrigen, "m");
    EXPECT_EQ(d->UnidadDestino, "pie");
    EXPECT_EQ(d->Exponente, -2.0f);
    EXPECT_EQ(d->Ubicacion, "Denominador");
}

TEST_F(Agregar, AMinusTypedOverTheSelectedExponentGoesIn)
{
    // The exponent box selects its text on entry: "-2" typed over the "1"
    // (or over a "-5") makes the exponent -2, never +2.
    ASSERT_TRUE(Activar(d));
    for (const char *antes : {"1", "-5"}) {
        exponente->setText(antes);
        tipo->setFocus();
        // Tabbing from the type list through the two unit lists reaches the exponent box, which
        // selects its text on entry.
        QTest::keyClick(tipo, Qt::Key_Tab);
        QTest::keyClick(origen, Qt::Key_Tab);
        QTest::keyClick(destino, Qt::Key_Tab);
        ASSERT_TRUE(exponente->hasFocus());
        ASSERT_EQ(exponente->selectedText(), Q(antes));
        QTest::keyClicks(exponente, "-2");
        EXPECT_EQ(exponente->text(), "-2") << antes;
    }
}

TEST_F(Agregar, PastedExponentBeyondASingleIsReported)
{
    // setText bypasses the key filter, so an exponent containing E reaches the check.
    exponente->setText("1E300");
    QTest::mouseClick(Control<QPushButton>(d, "cmdAceptar"), Qt::LeftButton);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    // The overflow of a single is reported as an unexpected error, and the dialog stays open and
    // cancelled.
    EXPECT_EQ(Guion::Mostrados()[0].texto, Q("Error inesperado: Desbordamiento"));
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Cancelar);
}

}  // namespace
