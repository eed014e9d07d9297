// The hot flat input window offscreen: opening from the main window's menu,
// typing and the key filters, unit changes, the finish lookup by code and by
// hand, validation with its focus, the product limit question, the
// calculation launch and the kind code / FileState rules.
#include "EntornoVentanasPlanas.h"

#include "common/Teclado.h"
#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "flat/frmResultadosSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "shell/ComandosArchivo.h"
#include "shell/Productos.h"
#include "shell/Ventanas.h"
#include "units/classUnidades.h"
#include "units/frmConvertidorUnidades.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using prueba::EntornoVentanasPlanas;

namespace {

// A stand-in catalogue window with the members an input window sets.
class CatalogoPrueba : public Formulario, public IVentanaCatalogo {
public:
    // The object name is the one BuscarVentana looks up. The public members record what the input
    // window hands over: row index, destination window and show-all flag.
    CatalogoPrueba() : Formulario(nullptr, false) { setObjectName(QStringLiteral("frmConsultarMateriales")); }
    std::int16_t Indice() const override { return indice; }
    void setIndice(std::int16_t i) override { indice = i; }
    Formulario *frmDestino() const override { return destino; }
    void setFrmDestino(Formulario *d) override { destino = d; }
    bool ShowAll() const override { return todo; }
    void setShowAll(bool t) override { todo = t; }
    // Counts the activations and does nothing else.
    void Activar() override { ++activaciones; }
    std::int16_t indice = 0;
    // A QPointer, so destino turns null when the input window is deleted; the catalogue test
    // checks that.
    QPointer<Formulario> destino;
    bool todo = false;
    int activaciones = 0;
};

class VentanaDatosPlana : public EntornoVentanasPlanas {
protected:
    frmDatosEntradaSuperficiesPlanas *Nueva()
    {
        // The Mantas 80 action opens product 1.
        mdi->Accion(QStringLiteral("mnuATCAOPCEMantas80"))->trigger();
        auto lista = Ventanas<frmDatosEntradaSuperficiesPlanas>();
        return lista.isEmpty() ? nullptr : lista.last();
    }
    // Types a text into box i after giving it the focus (its text selected).
    static void Teclear(frmDatosEntradaSuperficiesPlanas *v, int i, const QString &texto)
    {
        v->txtValor(i)->setFocus();
        prueba::Escribir(v->txtValor(i), texto);
    }
    // A complete case: 400 °F inside, 140 °F design surface, 80 °F ambient,
    // still air, aluminium sheet (17) outside, oxidised carbon steel (1) bare.
    static void Caso(frmDatosEntradaSuperficiesPlanas *v)
    {
        // Boxes 1–4 are interior, design surface, ambient and speed (0 means still air). Codes go
        // in boxes 5 and 7, and the lookups fill emissivity boxes 6 and 8.
        const char *valores[] = {"400", "140", "80", "0"};
        for (int i = 1; i <= 4; ++i)
            Teclear(v, i, QString::fromLatin1(valores[i - 1]));
        Teclear(v, 5, QStringLiteral("17"));
        Teclear(v, 7, QStringLiteral("1"));
    }
    // The application-wide focus widget, which validation and Enter move.
    static QWidget *Foco() { return QApplication::focusWidget(); }
};

}  // namespace

TEST_F(VentanaDatosPlana, MenuItemOpensANumberedEmptyWindow)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Name(), QStringLiteral("frmDatosEntradaSuperficiesPlanas"));
    EXPECT_EQ(v->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos [1]"));
    EXPECT_EQ(v->TipoAnalisis(), 1);
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Mantas Aislantes de 80 kg/m³"));
    // Each temperature list has four units, with °R first. Index 3 is kelvin, as later tests use
    // it.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(v->cboUnidad(i)->currentText(), QStringLiteral("°F"));
        EXPECT_EQ(v->cboUnidad(i)->count(), 4);
    }
    EXPECT_EQ(v->cboUnidad(1)->itemText(0), QStringLiteral("°R"));
    EXPECT_EQ(v->cboUnidad(4)->currentText(), QStringLiteral("mi/h"));
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(v->txtValor(i)->text().isEmpty()) << i;
    // Calcular and Graficar stay disabled until the data are complete.
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    EXPECT_FALSE(v->cmdGraficar()->isEnabled());
    // Activated once: incomplete.
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_EQ(v->FileState(), 0);
    EXPECT_EQ(v->cmdConsultarMaterial(1)->text(), QStringLiteral("C&onsultar"));
    EXPECT_EQ(v->cmdConsultarMaterial(2)->toolTip(), QStringLiteral("Consultar Emisividad"));
    EXPECT_EQ(v->txtValor(2)->toolTip(), QStringLiteral("Temperatura de la Superficie del Aislamiento"));
    EXPECT_EQ(v->cmdAceptar()->text(), QStringLiteral("C&alcular"));
    EXPECT_EQ(v->cmdAceptar()->toolTip(), QStringLiteral("Aceptar"));
    // Box 6 is read-only with click focus only, so Tab and Enter pass over it.
    EXPECT_TRUE(v->txtValor(6)->isReadOnly());
    EXPECT_EQ(v->txtValor(6)->focusPolicy(), Qt::ClickFocus);

    frmDatosEntradaSuperficiesPlanas *otra = Nueva();
    ASSERT_NE(otra, v);
    EXPECT_EQ(otra->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos [2]"));

    // Each hot flat product item opens a window of its own product.
    const char *items[] = {"mnuATCAOPCEMantas80", "mnuATCAOPCEMantas100", "mnuATCAOPCEMantas140", "mnuATCAOPCEKestran",
                           "mnuATCAOPCEVelquor", "mnuATCAOPCEAmbrisk", "mnuATCAOPCEDorvane"};
    // Items 1–7 give TipoAnalisis 1–7 in order. Each new window becomes the active one and shows
    // the product name for its type.
    for (int tipo = 1; tipo <= 7; ++tipo) {
        mdi->Accion(QString::fromLatin1(items[tipo - 1]))->trigger();
        frmDatosEntradaSuperficiesPlanas *w = Ventanas<frmDatosEntradaSuperficiesPlanas>().last();
        EXPECT_EQ(w->TipoAnalisis(), tipo);
        EXPECT_EQ(w->lblProducto()->text(), modTesmora::NombreProducto(static_cast<std::int16_t>(tipo), false));
        EXPECT_EQ(mdi->VentanaActiva(), w);
    }
}

TEST_F(VentanaDatosPlana, OpensFromAProjectDataFile)
{
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("caso.tsd"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // CRLF lines of "key = value"; after Tipo, an apostrophe starts a remark. "\xc2\xb0" is the
    // UTF-8 degree sign. It is split from "C" because a hex escape would otherwise take the C as
    // another digit.
    f.write("Tipo = 4  'Kestran (Superficies Planas - Calor)\r\n"
            "TemperaturaInterior = 300\r\nUnidadTemperaturaInterior = \xc2\xb0" "C\r\n"
            "TemperaturaSuperficieAislamiento = 50\r\nUnidadTemperaturaSuperficieAislamiento = \xc2\xb0" "C\r\n"
            "TemperaturaAmbiente = 77\r\nUnidadTemperaturaAmbiente = \xc2\xb0" "F\r\n"
            "VelocidadAire = 10\r\nUnidadVelocidadAire = km/h\r\n"
            "CodigoMaterialSuperficieAislamiento = 17\r\nEmisividadSuperficieAislamiento = 0.03\r\n"
            "CodigoMaterialSuperficieDesnuda = 1\r\nEmisividadSuperficieDesnuda = 0.8\r\n");
    f.close();
    Guion::Limpiar();
    ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << Guion::Textos().join(u'|').toStdString();
    frmDatosEntradaSuperficiesPlanas *v = Ventanas<frmDatosEntradaSuperficiesPlanas>().last();
    EXPECT_EQ(v->TipoAnalisis(), 4);
    EXPECT_EQ(v->FileState(), 1);
    EXPECT_EQ(v->FileName(), ruta);
    // Read complete from the file: Tag "1" and FileState 1.
    EXPECT_EQ(v->Tag(), QStringLiteral("1"));
    // Numbers read from the file are shown with one decimal: 300 becomes "300.0".
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("300.0"));
    EXPECT_EQ(v->cboUnidad(1)->currentText(), QStringLiteral("°C"));
    EXPECT_EQ(v->cboUnidad(3)->currentText(), QStringLiteral("°F"));
    EXPECT_EQ(v->cboUnidad(4)->currentText(), QStringLiteral("km/h"));
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("10.0"));
    EXPECT_EQ(v->MaterialSA(), QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_TRUE(v->cmdAceptar()->isEnabled());
    // Closing asks nothing: the data are as read.
    EXPECT_TRUE(v->Descargar());
    // Closing a window that has not changed since it was read shows no message box.
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaDatosPlana, TypingFollowsTheKeyFilters)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    // The letter is dropped, the comma becomes a point and the second point is refused, leaving
    // "-12.5".
    Teclear(v, 1, QStringLiteral("-12a,5."));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("-12.5"));
    // Entering a box selects its text and shows the field's hint.
    v->txtValor(4)->setFocus();
    EXPECT_EQ(v->lblEstado()->text(),
              QStringLiteral("Ingrese la velocidad del aire del sitio en donde opera el equipo que se desea aislar. "
                             "Si la instalación se encuentra en un recinto cerrado escriba 0."));
    // The speed refuses the minus, and the leading point gets a zero.
    prueba::Escribir(v->txtValor(4), QStringLiteral("-.5"));
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("0.5"));
    v->txtValor(1)->setFocus();
    // Re-entering a box selects all its text, so the "7" typed next replaces it.
    EXPECT_EQ(v->txtValor(1)->selectedText(), QStringLiteral("-12.5"));
    prueba::Escribir(v->txtValor(1), QStringLiteral("7"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("7"));
    // Code boxes take digits only: "1.2,3-456" keeps "12345".
    Teclear(v, 5, QStringLiteral("1.2,3-456"));
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("12345"));
    // No minus in kelvin.
    v->cboUnidad(2)->setCurrentIndex(3);
    Teclear(v, 2, QStringLiteral("-3"));
    EXPECT_EQ(v->txtValor(2)->text(), QStringLiteral("3"));
}

TEST_F(VentanaDatosPlana, PastedAndDroppedTextFollowsTheKeyFilterAndTheLimits)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    // The context menu's "Paste" and Ctrl+V over the selected text.
    auto pegar = [v](int i, const QString &texto) {
        v->txtValor(i)->setFocus();
        v->txtValor(i)->selectAll();
        QApplication::clipboard()->setText(texto);
        v->txtValor(i)->paste();
    };
    // Unlike typing, a pasted text is refused whole, not cleaned. "98.6 F" leaves the box empty,
    // and 10 characters ("-1234567.5") fit while 11 do not.
    struct Caso {
        int caja;
        const char *pegado;
        const char *queda;
    } casos[] = {
        {1, "12345678901", ""},   // 11 characters
        {1, "-1234567.5", "-1234567.5"},
        {1, "1,5", "1.5"},
        {1, "98.6 F", ""},
        {4, "-5", ""},            // no minus for the speed
        {4, ".5", "0.5"},
        {5, "123456", ""},        // 6 characters in a code box
        {5, "12.5", ""},
        {5, "12345", "12345"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.pegado);
        // Emptied first, so a refused paste shows as an empty box.
        v->txtValor(c.caja)->clear();
        pegar(c.caja, QString::fromUtf8(c.pegado));
        EXPECT_EQ(v->txtValor(c.caja)->text(), QString::fromUtf8(c.queda));
    }
    // No minus in kelvin.
    v->cboUnidad(2)->setCurrentIndex(3);
    v->txtValor(2)->clear();
    pegar(2, QStringLiteral("-3"));
    EXPECT_EQ(v->txtValor(2)->text(), QString());

    v->txtValor(3)->setFocus();
    v->txtValor(3)->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("77"));
    // Ctrl+V goes through the same check: "7x" is refused and "77" stays.
    QTest::keyClick(v->txtValor(3), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->txtValor(3)->text(), QStringLiteral("77"));
    QApplication::clipboard()->setText(QStringLiteral("7x"));
    QTest::keyClick(v->txtValor(3), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->txtValor(3)->text(), QStringLiteral("77"));

    // A drop.
    QLineEdit *codigo = v->txtValor(7);
    // A drop follows the same limits: seven digits are refused in a code box, two are accepted.
    prueba::Soltar(codigo, QStringLiteral("1234567"));
    EXPECT_EQ(codigo->text(), QString());
    prueba::Soltar(codigo, QStringLiteral("12"));
    EXPECT_EQ(codigo->text(), QStringLiteral("12"));

    // What the program writes stays whole (a number read from a file).
    v->setTextoValor(1, QStringLiteral("123456789012.5"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("123456789012.5"));
}

TEST_F(VentanaDatosPlana, AClickIntoABoxSelectsItsWholeText)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Teclear(v, 1, QStringLiteral("212"));
    v->cboUnidad(1)->setFocus();
    QLineEdit *t = v->txtValor(1);
    // The click lands near the right edge, where a click would normally place the cursor. The
    // window still selects the whole text.
    QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(t->width() - 4, t->height() / 2));
    // Runs the queued events before the selection is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(t->hasFocus());
    EXPECT_EQ(t->selectedText(), QStringLiteral("212"));
}

TEST_F(VentanaDatosPlana, EnterMovesOnFromNumbersAndListsOnly)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    v->txtValor(1)->setFocus();
    // Enter leaves the focus where it is while the box is empty or holds only "-".
    QTest::keyClick(v->txtValor(1), Qt::Key_Return);
    EXPECT_EQ(Foco(), v->txtValor(1));  // empty
    prueba::Escribir(v->txtValor(1), QStringLiteral("-"));
    QTest::keyClick(v->txtValor(1), Qt::Key_Return);
    EXPECT_EQ(Foco(), v->txtValor(1));
    prueba::Escribir(v->txtValor(1), QStringLiteral("12"));
    // A valid number moves the focus on to its unit list; Enter in the list moves to the next box.
    QTest::keyClick(v->txtValor(1), Qt::Key_Return);
    EXPECT_EQ(Foco(), v->cboUnidad(1));
    QTest::keyClick(v->cboUnidad(1), Qt::Key_Enter);
    EXPECT_EQ(Foco(), v->txtValor(2));
    // After a code box the focus passes over the catalogue button.
    Teclear(v, 5, QStringLiteral("7"));
    QTest::keyClick(v->txtValor(5), Qt::Key_Return);
    // After code box 5, Enter skips the catalogue button and read-only box 6, landing on box 7.
    EXPECT_EQ(Foco(), v->txtValor(7));
    // Entering a unit list or a button empties the status line.
    EXPECT_FALSE(v->lblEstado()->text().isEmpty());
    v->cboUnidad(3)->setFocus();
    EXPECT_TRUE(v->lblEstado()->text().isEmpty());
}

TEST_F(VentanaDatosPlana, FinishCodesAreLookedUpAndCompleteTheData)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // Codes 17 and 1 fill emissivities 0.03 and 0.8.
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.03"));
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0.8"));
    EXPECT_EQ(v->MaterialSA(), QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_EQ(v->MaterialSD(), QStringLiteral("ACERO AL CARBONO OXIDADO"));
    // The status line shows the material from the last lookup, code 1 in box 7.
    EXPECT_EQ(v->lblEstado()->text(), QStringLiteral("Material Superficie Desnuda: ACERO AL CARBONO OXIDADO"));
    EXPECT_EQ(v->txtValor(5)->toolTip(),
              QStringLiteral("Nombre Material de la Superficie Exterior del Aislamiento: LÁMINA DE ALUMINIO"));
    // Complete hot data: Tag "1", FileState 2, and both buttons enabled. The lookups also reach
    // the unit store.
    EXPECT_EQ(v->Tag(), QStringLiteral("1"));
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_TRUE(v->cmdAceptar()->isEnabled());
    EXPECT_TRUE(v->cmdGraficar()->isEnabled());
    EXPECT_DOUBLE_EQ(v->Unit().getValueVariable(QStringLiteral("EmisividadSuperficieAislamiento")), 0.03);
    EXPECT_DOUBLE_EQ(v->Unit().getValueVariable(QStringLiteral("CodigoMaterialSuperficieDesnuda")), 1);

    // A code that does not exist empties the emissivity: incomplete again.
    Teclear(v, 5, QStringLiteral("99"));
    // An unknown code empties its emissivity, and MaterialSA takes the "no material" text.
    EXPECT_EQ(v->txtValor(6)->text(), QString());
    EXPECT_EQ(v->lblEstado()->text(), QStringLiteral("Material Superficie Aislamiento: No existe un material con código 99"));
    EXPECT_EQ(v->MaterialSA(), QStringLiteral("No existe un material con código 99"));
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_EQ(v->FileState(), 0);

    // Deleting the code restores the hint and the design tooltip.
    v->txtValor(5)->clear();
    EXPECT_EQ(v->lblEstado()->text(),
              QStringLiteral("Ingrese el código del material que se utilizará para cubrir exteriormente el aislamiento."));
    EXPECT_EQ(v->txtValor(5)->toolTip(), QStringLiteral("Código Material de la Superficie Exterior del Aislamiento"));
    EXPECT_EQ(v->MaterialSA(), QString());

    // The catalogue writes a chosen code into the box by its index.
    v->setTextoValor(5, QStringLiteral("12"));
    EXPECT_EQ(v->TextoValor(6), QStringLiteral("0.4"));
    EXPECT_EQ(v->MaterialSA(), QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_EQ(v->Tag(), QStringLiteral("1"));
}

TEST_F(VentanaDatosPlana, EmissivityByHandWithoutTheDatabaseOrTheOption)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    // With the option off, Activar relabels both buttons to "&Leer".
    modTesmora::LeerEmisividadBD = false;
    v->Activar();
    EXPECT_EQ(v->cmdConsultarMaterial(2)->text(), QStringLiteral("&Leer"));
    EXPECT_EQ(v->cmdConsultarMaterial(2)->toolTip(), QStringLiteral("Leer Emisividad"));
    // With the database there, typed codes are still looked up.
    Teclear(v, 5, QStringLiteral("12"));
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.4"));

    Guion::Limpiar();
    // Two scripted answers: 1.5 is refused (outside 0 to 1) and the prompt repeats, then 0.9 is
    // accepted.
    Guion::ResponderTexto(QStringLiteral("1.5"));
    Guion::ResponderTexto(QStringLiteral("0.9"));
    v->cmdConsultarMaterial(2)->click();
    EXPECT_EQ(Guion::Textos(), (QStringList{QStringLiteral("Ingrese el valor de la Emisividad de la  Superficie Desnuda:"),
                                            QStringLiteral("El valor de la Emisividad debe estar entre 0 y 1."),
                                            QStringLiteral("Ingrese el valor de la Emisividad de la  Superficie Desnuda:")}));
    // A hand-entered emissivity sets the code box to "0" and clears the material name.
    EXPECT_EQ(v->txtValor(7)->text(), QStringLiteral("0"));
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0.9"));
    EXPECT_EQ(v->MaterialSD(), QString());
    // Cancel changes nothing.
    Guion::ResponderTexto(QString(), true);
    v->cmdConsultarMaterial(2)->click();
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0.9"));

    // Without the database file: "&Leer", and codes are not looked up.
    modTesmora::LeerEmisividadBD = true;
    // The file name now points to a missing file; Activar checks again and sets
    // BaseDatosDisponible false.
    modTesmora::ArchivoBaseDatos += QStringLiteral(".falta");
    v->Activar();
    EXPECT_FALSE(modTesmora::BaseDatosDisponible);
    EXPECT_EQ(v->cmdConsultarMaterial(1)->text(), QStringLiteral("&Leer"));
    Teclear(v, 5, QStringLiteral("17"));
    // Box 6 keeps its earlier 0.4 and no name is set, because code 17 is not looked up.
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.4"));
    EXPECT_EQ(v->MaterialSA(), QString());
    Guion::ResponderTexto(QStringLiteral("1"));
    v->cmdConsultarMaterial(1)->click();
    // The answer "1" is shown as "1.0", with code 0.
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("0"));
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("1.0"));
}

TEST_F(VentanaDatosPlana, CatalogueButtonHandsTheRowOver)
{
    // Registers a factory so that opening the catalogue builds a CatalogoPrueba. The factory is
    // reset at the end so later tests do not get it.
    modTesmora::RegistrarVentana(QStringLiteral("frmConsultarMateriales"), [] { return new CatalogoPrueba; });
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    // Button 2 sends row index 7 (the bare-surface code box) with show-all set. Button 1 sends
    // index 5.
    v->cmdConsultarMaterial(2)->click();
    auto *c = dynamic_cast<CatalogoPrueba *>(modTesmora::BuscarVentana(QStringLiteral("frmConsultarMateriales")));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->destino, v);
    EXPECT_EQ(c->indice, 7);
    EXPECT_TRUE(c->todo);
    EXPECT_TRUE(c->isVisible());
    v->cmdConsultarMaterial(1)->click();
    EXPECT_EQ(c->indice, 5);
    // Closing the input window leaves the catalogue open without destination.
    EXPECT_TRUE(v->Descargar());
    // Processes the deferred deletion so the input window is gone before destino is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(c->destino, nullptr);
    EXPECT_TRUE(modTesmora::BuscarVentana(QStringLiteral("frmConsultarMateriales")));
    // Registers a factory that returns nullptr, undoing the one registered at the start.
    modTesmora::RegistrarVentana(QStringLiteral("frmConsultarMateriales"), [] { return static_cast<Formulario *>(nullptr); });
}

TEST_F(VentanaDatosPlana, UnitChangesWithAndWithoutConversion)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    Teclear(v, 1, QStringLiteral("212"));

    modTesmora::ConversionAutomatica = true;
    // With conversion on, 212 °F becomes 100 °C. The box and the unit store both change.
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("100.0"));
    EXPECT_DOUBLE_EQ(v->Unit().getValueVariable(QStringLiteral("TemperaturaInterior")), 100);
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
    v->cboUnidad(4)->setCurrentText(QStringLiteral("m/s"));
    // 0 mi/h converts to "0.0" m/s.
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("0.0"));
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("VelocidadAire")), QStringLiteral("m/s"));

    // Without conversion the number stays and is read in the new unit; the
    // unit-bound variables (what a save writes) pair it with that unit at once.
    modTesmora::ConversionAutomatica = false;
    // FileState 3 stands for saved. A unit change without conversion drops it to 2, because the
    // data now mean something else.
    v->setFileState(3);
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°F"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("100.0"));
    EXPECT_DOUBLE_EQ(v->Unit().getValueVariable(QStringLiteral("TemperaturaInterior")), 100);
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°F"));
    EXPECT_EQ(v->FileState(), 2);
    // The conversion after that starts from the unit now shown.
    modTesmora::ConversionAutomatica = true;
    v->cboUnidad(1)->setCurrentText(QStringLiteral("K"));
    // 100 °F is (100 - 32) / 1.8 + 273.15 = 310.928 K, shown as "310.93".
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("310.93"));
}

TEST_F(VentanaDatosPlana, AFileSavedRightAfterAUnitChangeHoldsWhatTheWindowShows)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    Teclear(v, 1, QStringLiteral("212"));
    // The false pass runs first, so the true pass converts from °C: 212 °C + 273.15 = 485.15 K.
    for (bool conversion : {false, true}) {
        modTesmora::ConversionAutomatica = conversion;
        v->cboUnidad(1)->setCurrentText(conversion ? QStringLiteral("K") : QStringLiteral("°C"));
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("plana.tsd"));
        ASSERT_TRUE(modTesmora::GuardarDatos(v, ruta));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The saved file has CRLF lines in UTF-8.
        const QStringList lineas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
        // Without conversion 212 is now read in °C; with it, 212 °C is 485.15 K.
        EXPECT_TRUE(lineas.contains(conversion ? QStringLiteral("TemperaturaInterior = 485.15")
                                               : QStringLiteral("TemperaturaInterior = 212")))
            << lineas.join(u'|').toStdString();
        EXPECT_TRUE(lineas.contains(conversion ? QStringLiteral("UnidadTemperaturaInterior = K")
                                               : QStringLiteral("UnidadTemperaturaInterior = °C")))
            << lineas.join(u'|').toStdString();
    }
}

TEST_F(VentanaDatosPlana, ValidationMovesTheFocusToTheOffendingControl)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // Ambient 150 is above the 140 design surface. The message names it, the focus goes to box 3
    // and no results window opens.
    Teclear(v, 3, QStringLiteral("150"));
    Guion::Limpiar();
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("La Temperatura Ambiente debe ser menor que la Temperatura Superficial.")});
    EXPECT_EQ(Foco(), v->txtValor(3));
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesPlanas>().isEmpty());

    Teclear(v, 3, QStringLiteral("80"));
    // Index -1 leaves no unit chosen, which validation reports on the list itself.
    v->cboUnidad(2)->setCurrentIndex(-1);
    Guion::Limpiar();
    EXPECT_FALSE(v->ValidarDatos());
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("Por favor seleccione la unidad para la Temperatura de la Superficie del Aislamiento.")});
    EXPECT_EQ(Foco(), v->cboUnidad(2));

    v->cboUnidad(2)->setCurrentText(QStringLiteral("°F"));
    // An empty speed box is reported with the focus on box 4.
    v->txtValor(4)->clear();
    Guion::Limpiar();
    EXPECT_FALSE(v->ValidarDatos());
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Por favor ingrese la Velocidad del Aire.")});
    EXPECT_EQ(Foco(), v->txtValor(4));
}

TEST_F(VentanaDatosPlana, ProductLimitQuestion)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    // The "4SPC" action switches to product 4, whose limit is 650 °F.
    v->MenuProducto()->findChild<QAction *>(QStringLiteral("4SPC"))->trigger();
    ASSERT_EQ(v->TipoAnalisis(), 4);
    Caso(v);
    // 651 °F is 1 over the limit.
    Teclear(v, 1, QStringLiteral("651"));
    Guion::Limpiar();
    Guion::Responder(vb::vbCancel);
    // After Cancel no window opens and the focus goes back to box 1.
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("El Producto 'Kestran' de PELVANOR sólo puede utilizarse hasta 650 °F.")});
    EXPECT_EQ(Foco(), v->txtValor(1));
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesPlanas>().isEmpty());

    Guion::Limpiar();
    // After OK the calculation goes on; the question is the only message shown.
    Guion::Responder(vb::vbOK);
    frmResultadosSuperficiesPlanas *r = v->cmdAceptar_Click();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TipoAnalisis(), 4);
    EXPECT_EQ(Guion::Textos().size(), 1);
}

TEST_F(VentanaDatosPlana, CalcularOpensNumberedResultsWindows)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // The design surface temperature in °C: 60 °C is 140 °F.
    v->cboUnidad(2)->setCurrentText(QStringLiteral("°C"));
    Teclear(v, 2, QStringLiteral("60"));
    // Kept to check that Calcular leaves the input window's Tag and FileState alone.
    const QString tag = v->Tag();
    const std::int32_t estado = v->FileState();
    Guion::Limpiar();

    frmResultadosSuperficiesPlanas *r1 = v->cmdAceptar_Click();
    ASSERT_TRUE(r1);
    EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(r1->Caption(), QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Calor) [1]"));
    EXPECT_TRUE(r1->isVisible());
    // The results window shows Tag "2" and TS in the unit of box 2.
    EXPECT_EQ(r1->Tag(), QStringLiteral("2"));
    EXPECT_EQ(r1->TipoAnalisis(), 1);
    EXPECT_NEAR(r1->TS, 60, 1e-9);
    EXPECT_EQ(r1->unitTS, QStringLiteral("°C"));
    EXPECT_EQ(r1->MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_EQ(r1->MaterialSD, QStringLiteral("ACERO AL CARBONO OXIDADO"));
    GridModel *g = r1->MSFG();
    ASSERT_EQ(g->Rows(), 104);
    // Row 3 holds the interior value and unit (400.0 °F), row 4 the surface unit, and rows 7 and 8
    // the outer code and emissivity.
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("400.0"));
    EXPECT_EQ(g->TextMatrix(3, 1), QStringLiteral("°F"));
    EXPECT_EQ(g->TextMatrix(4, 1), QStringLiteral("°C"));
    EXPECT_EQ(g->TextMatrix(7, 2), QStringLiteral("17"));
    EXPECT_EQ(g->TextMatrix(8, 2), QStringLiteral("0.03"));
    EXPECT_EQ(g->TextMatrix(30, 2), QStringLiteral("1.5"));

    frmResultadosSuperficiesPlanas *r2 = v->cmdAceptar_Click();
    ASSERT_TRUE(r2);
    EXPECT_EQ(r2->Caption(), QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Calor) [2]"));
    // The input window stays as it was.
    EXPECT_EQ(v->Tag(), tag);
    EXPECT_EQ(v->FileState(), estado);
    EXPECT_EQ(v->txtValor(2)->text(), QStringLiteral("60"));
}

TEST_F(VentanaDatosPlana, AFailedCalculationClosesItsResultsWindow)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // So little insulation is needed that the practical thickness is 0.
    Teclear(v, 1, QStringLiteral("150"));
    Guion::Limpiar();
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Error inesperado: División por cero")});
    // Processes the deferred deletion before the windows are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesPlanas>().isEmpty());
    // The next number is 1 again.
    Teclear(v, 1, QStringLiteral("400"));
    frmResultadosSuperficiesPlanas *r = v->cmdAceptar_Click();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Caption().endsWith(QStringLiteral(" [1]")));
}

TEST_F(VentanaDatosPlana, FileStateFollowsFillingTypingAndSaving)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    classUnidades &u = v->Unit();
    // Fills the unit store directly, as a file read does; ShowVariables then puts the values into
    // the boxes.
    u.ModifyVariable(QStringLiteral("TemperaturaInterior"), 204.444, QStringLiteral("°C"));
    u.ModifyVariable(QStringLiteral("TemperaturaSuperficieAislamiento"), 140, QStringLiteral("°F"));
    u.ModifyVariable(QStringLiteral("TemperaturaAmbiente"), 25, QStringLiteral("°C"));
    u.ModifyVariable(QStringLiteral("VelocidadAire"), 5, QStringLiteral("km/h"));
    u.ModifyVariable(QStringLiteral("CodigoMaterialSuperficieAislamiento"), 12, QString());
    u.ModifyVariable(QStringLiteral("EmisividadSuperficieAislamiento"), 0.5, QString());
    u.ModifyVariable(QStringLiteral("CodigoMaterialSuperficieDesnuda"), 0, QString());
    u.ModifyVariable(QStringLiteral("EmisividadSuperficieDesnuda"), 0.75, QString());
    modTesmora::ConversionAutomatica = true;  // meets only empty boxes
    modTesmora::LeerEmisividadBD = false;     // code 0 keeps the emissivity read
    v->ShowVariables();
    // Shown from the store: FileState 1 and Tag "1". Values keep their digits (204.444), and
    // speeds get one decimal (5 becomes "5.0").
    EXPECT_EQ(v->FileState(), 1);
    EXPECT_EQ(v->Tag(), QStringLiteral("1"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("204.444"));
    EXPECT_EQ(v->cboUnidad(1)->currentText(), QStringLiteral("°C"));
    EXPECT_EQ(v->cboUnidad(2)->currentText(), QStringLiteral("°F"));
    EXPECT_EQ(v->cboUnidad(4)->currentText(), QStringLiteral("km/h"));
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("5.0"));
    // The code found in the catalogue has the last word over the file's
    // emissivity (also with the option off, the database being there); code 0
    // keeps the one typed by hand.
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.4"));
    EXPECT_EQ(v->txtValor(7)->text(), QStringLiteral("0"));
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0.75"));
    EXPECT_TRUE(v->lblEstado()->text().isEmpty());

    // (Activation leaves 1 and 3 alone: ActivacionVentanasDatosTest, for
    // every input window.)
    modTesmora::PreguntarAntesDeCerrarVentana = true;
    Guion::Limpiar();
    // Typing a digit makes it 2, and closing then asks.
    Teclear(v, 4, QStringLiteral("6"));
    EXPECT_EQ(v->FileState(), 2);
    // Cancel at the "Advertencia" question keeps the window open, so Descargar returns false.
    Guion::Responder(vb::vbCancel);
    EXPECT_FALSE(v->Descargar());
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].titulo, QStringLiteral("Advertencia"));

    // Saved: closing asks nothing.
    v->setFileState(3);
    Guion::Limpiar();
    EXPECT_TRUE(v->Descargar());
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(VentanaDatosPlana, CodeZeroFromAFileAsksForAMaterialWhenEmissivitiesAreRead)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    const char *nombres[] = {"TemperaturaInterior", "TemperaturaSuperficieAislamiento", "TemperaturaAmbiente",
                             "VelocidadAire", "CodigoMaterialSuperficieAislamiento", "EmisividadSuperficieAislamiento",
                             "CodigoMaterialSuperficieDesnuda", "EmisividadSuperficieDesnuda"};
    // Code 0 for the insulation surface with emissivity 0.5; code 1 for the bare surface with
    // 0.75.
    const double valores[] = {400, 140, 80, 0, 0, 0.5, 1, 0.75};
    for (int i = 0; i < 8; ++i)
        v->Unit().ModifyVariable(QString::fromLatin1(nombres[i]), valores[i], i < 4 ? QStringLiteral("°F") : QString());
    v->Unit().setUnitVariable(QStringLiteral("VelocidadAire"), QStringLiteral("mi/h"));
    v->ShowVariables();
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("0"));
    // Code 0 empties box 6. Code 1's lookup replaces the 0.75 with 0.8, so the data are incomplete
    // while FileState stays 1.
    EXPECT_EQ(v->txtValor(6)->text(), QString());
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0.8"));
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_EQ(v->FileState(), 1);
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
}

TEST_F(VentanaDatosPlana, ProductMenuAndChartMenu)
{
    frmDatosEntradaSuperficiesPlanas *v = Nueva();
    ASSERT_TRUE(v);
    QMenu *productos = v->MenuProducto();
    // Seven product actions, named like "1SPC". Choosing one sets the label text and TipoAnalisis.
    ASSERT_EQ(productos->actions().size(), 7);
    EXPECT_EQ(productos->actions()[0]->objectName(), QStringLiteral("1SPC"));
    EXPECT_EQ(productos->actions()[6]->text(), QStringLiteral("Placas Térmicas"));
    productos->actions()[6]->trigger();
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Placas Térmicas"));
    EXPECT_EQ(v->TipoAnalisis(), 7);
    // The label is centred in the window.
    const int centro = v->lblProducto()->mapTo(v, QPoint(v->lblProducto()->width() / 2, 0)).x();
    EXPECT_NEAR(centro, v->width() / 2, 2);
    // Changing the product does not mark the data as changed.
    EXPECT_EQ(v->FileState(), 0);

    // A click on the label opens the product menu.
    QTest::mouseClick(v->lblProducto(), Qt::LeftButton);
    EXPECT_TRUE(productos->isVisible());
    productos->close();

    // The chart menu belongs to the main window; cmdGraficar_Click pops it up.
    QMenu *graficar = mdi->findChild<QMenu *>(QStringLiteral("mnuATGraficar"));
    ASSERT_TRUE(graficar);
    v->cmdGraficar_Click();
    EXPECT_TRUE(graficar->isVisible());
    graficar->close();
}

TEST_F(VentanaDatosPlana, CloseAllAsksAboutEachChangedWindowAndClosesTheToolWindows)
{
    modTesmora::PreguntarAntesDeCerrarVentana = true;
    QPointer<frmDatosEntradaSuperficiesPlanas> a = Nueva();
    QPointer<frmDatosEntradaSuperficiesPlanas> b = Nueva();
    ASSERT_TRUE(a && b);
    Caso(a);
    Caso(b);
    ASSERT_EQ(a->FileState(), 2);
    ASSERT_EQ(b->FileState(), 2);
    const QString tituloA = a->Caption(), tituloB = b->Caption();
    ASSERT_NE(tituloA, tituloB);
    // A unit converter tool window is opened so Close All can be seen closing it.
    QPointer<Formulario> convertidor = new frmConvertidorUnidades;
    convertidor->Mostrar();
    Guion::Limpiar();
    // Answers are used in question order: window a gets No and closes without saving, window b
    // gets Cancel.
    Guion::Responder(vb::vbNo);      // the first: closed without saving
    Guion::Responder(vb::vbCancel);  // the second stays open
    mdi->Accion(QStringLiteral("mnuArchivoCerrarTodo"))->trigger();
    // Processes the deferred deletions so the QPointers show which windows are gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList preguntas = Guion::Textos();
    // One question per changed window, each naming that window's caption.
    ASSERT_EQ(preguntas.size(), 2);
    EXPECT_TRUE(preguntas[0].contains(tituloA));
    EXPECT_TRUE(preguntas[1].contains(tituloB));
    EXPECT_TRUE(a.isNull());
    EXPECT_FALSE(b.isNull());
    EXPECT_TRUE(convertidor.isNull());
}
