// The hot pipe input window offscreen: opening from the main window's menu
// and from a project data file, the key filters, unit changes, the finish
// lookup, completeness, every validation message with its focus, the product
// limit question and the calculation launch.
#include "EntornoVentanasTuberias.h"

#include "common/Teclado.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "pipes/frmResultadosSuperficiesCilindricas.h"
#include "platform/GridModel.h"
#include "shell/ComandosArchivo.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using prueba::EntornoVentanasTuberias;

namespace {

// Windows are opened through the menu actions of EntornoVentanasTuberias's main window, and
// results windows are found through Ventanas<T>().
class VentanaDatosTuberia : public EntornoVentanasTuberias {
protected:
    // item names the menu action, and the default opens product 8. Returns the newest hot input
    // window, or null if none opened.
    frmDatosEntradaSuperficiesCilindricas *Nueva(const char *item = "mnuATCAOPCTMantas")
    {
        mdi->Accion(QString::fromUtf8(item))->trigger();
        auto lista = Ventanas<frmDatosEntradaSuperficiesCilindricas>();
        return lista.isEmpty() ? nullptr : lista.last();
    }
    // Types a text over the whole text of box i.
    static void Teclear(frmDatosEntradaSuperficiesCilindricas *v, int i, const QString &texto)
    {
        v->txtValor(i)->setFocus();
        v->txtValor(i)->selectAll();
        prueba::Escribir(v->txtValor(i), texto);
    }
    // The units a new window shows.
    static void UnidadesIniciales(frmDatosEntradaSuperficiesCilindricas *v)
    {
        for (int i = 1; i <= 5; ++i)
            v->cboUnidad(i)->setCurrentIndex(i == 4 ? 0 : i == 5 ? 5 : 1);
    }
    // A complete case: 400 °F inside, 120 °F design surface, 80 °F ambient,
    // still air, a 2 plg pipe, aluminium paint (12, emissivity 0.4) outside.
    static void Caso(frmDatosEntradaSuperficiesCilindricas *v)
    {
        const char *valores[] = {"400", "120", "80", "0", "2", "12"};
        for (int i = 1; i <= 6; ++i)
            Teclear(v, i, QString::fromLatin1(valores[i - 1]));
    }
    static QWidget *Foco() { return QApplication::focusWidget(); }
    // The lines of the project file the window saves to `ruta`; none when
    // the save fails.
    static QStringList LineasGuardadas(frmDatosEntradaSuperficiesCilindricas *v, const QString &ruta)
    {
        QFile f(ruta);
        if (!modTesmora::GuardarDatos(v, ruta) || !f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
};

TEST_F(VentanaDatosTuberia, MenuItemsOpenNumberedEmptyWindows)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Name(), QStringLiteral("frmDatosEntradaSuperficiesCilindricas"));
    EXPECT_EQ(v->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Tuberías [1]"));
    EXPECT_EQ(v->TipoAnalisis(), 8);
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Mantas para Tubería"));
    const char *unidades[] = {"°F", "°F", "°F", "mi/h", "plg"};
    // The three temperature lists and the speed list have four units each, and the diameter list
    // has eight.
    const int cuantas[] = {4, 4, 4, 4, 8};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(v->cboUnidad(i)->currentText(), QString::fromUtf8(unidades[i - 1])) << i;
        EXPECT_EQ(v->cboUnidad(i)->count(), cuantas[i - 1]) << i;
    }
    EXPECT_EQ(v->cboUnidad(5)->itemText(0), QStringLiteral("mm"));
    // The accessors return null past their last member: there is no unit list 6, no box 8 and no
    // second consult button.
    EXPECT_EQ(v->cboUnidad(6), nullptr);
    for (int i = 1; i <= 7; ++i)
        EXPECT_TRUE(v->txtValor(i)->text().isEmpty()) << i;
    EXPECT_EQ(v->txtValor(8), nullptr);
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    EXPECT_FALSE(v->cmdGraficar()->isEnabled());
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_EQ(v->FileState(), 0);
    EXPECT_EQ(v->lblEtiqueta(5)->text(), QStringLiteral("&Diámetro de la tubería a aislar:"));
    EXPECT_EQ(v->txtValor(5)->toolTip(), QStringLiteral("Diametro de la tubería a aislar"));
    EXPECT_EQ(v->txtValor(6)->toolTip(), QStringLiteral("Código Material de la Superficie Exterior del Aislamiento"));
    EXPECT_TRUE(v->txtValor(7)->isReadOnly());
    EXPECT_EQ(v->cmdConsultarMaterial(1)->text(), QStringLiteral("C&onsultar"));
    EXPECT_EQ(v->cmdConsultarMaterial(2), nullptr);

    // The product menu: five items with their keys.
    QStringList claves;
    for (QAction *a : v->MenuProducto()->actions())
        claves << a->objectName() + u'=' + a->text();
    EXPECT_EQ(claves, (QStringList{QStringLiteral("8SCC=Mantas para Tuberías"), QStringLiteral("9SCC=Kestran"),
                                   QStringLiteral("10SCC=Velquor"), QStringLiteral("11SCC=Ambrisk"),
                                   QStringLiteral("12SCC=Cañuelas")}));
    // Triggering an item switches the open window to that product; it opens no new window.
    v->MenuProducto()->findChild<QAction *>(QStringLiteral("10SCC"))->trigger();
    EXPECT_EQ(v->TipoAnalisis(), 10);
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Velquor"));

    // Each hot pipe product item opens a window of its own product.
    const char *items[] = {"mnuATCAOPCTMantas", "mnuATCAOPCTKestran", "mnuATCAOPCTVelquor", "mnuATCAOPCTAmbrisk",
                           "mnuATCAOPCTCañuelas"};
    // The items are in product order, so items[tipo − 8] opens product tipo. Each new window
    // becomes the active one.
    for (int tipo = 8; tipo <= 12; ++tipo) {
        frmDatosEntradaSuperficiesCilindricas *w = Nueva(items[tipo - 8]);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->TipoAnalisis(), tipo);
        EXPECT_EQ(w->lblProducto()->text(), modTesmora::NombreProducto(static_cast<std::int16_t>(tipo), false));
        EXPECT_EQ(mdi->VentanaActiva(), w);
    }
    // The first window and five more make six, and the caption's number counts them.
    EXPECT_EQ(Ventanas<frmDatosEntradaSuperficiesCilindricas>().last()->Caption(),
              QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Tuberías [6]"));
}

TEST_F(VentanaDatosTuberia, KeyFilters)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    // Each row gives the box, what is typed and what is left once the filter has acted.
    struct Tecleo {
        int caja;
        const char *tecleado;
        const char *queda;
    } tecleos[] = {
        {1, "-12a,5.", "-12.5"},
        {3, "-.5", "-0.5"},
        {4, "-3", "3"},          // no minus for the speed
        {5, "-2.5", "2.5"},      // nor for the diameter
        {5, ".75", "0.75"},
        {6, "-1.2,3", "123"},    // nor for the code, and no point
        {6, "123456", "12345"},  // five characters
        {1, "12345678901", "1234567890"},
    };
    // Letters and commas are dropped, and a leading point gets a "0". Box 1 stops at ten
    // characters, and the code box at five, with no minus or point allowed.
    for (const Tecleo &c : tecleos) {
        SCOPED_TRACE(c.tecleado);
        // Cleared first, so each row types into an empty box, which is where a leading point gets
        // its "0".
        v->txtValor(c.caja)->clear();
        Teclear(v, c.caja, QString::fromLatin1(c.tecleado));
        EXPECT_EQ(v->txtValor(c.caja)->text(), QString::fromLatin1(c.queda));
    }
    // A point in the empty code box leaves the program's "0" there.
    v->txtValor(6)->clear();
    Teclear(v, 6, QStringLiteral("."));
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0"));
    // No minus in kelvin.
    v->cboUnidad(2)->setCurrentText(QStringLiteral("K"));
    v->txtValor(2)->clear();
    Teclear(v, 2, QStringLiteral("-3"));
    EXPECT_EQ(v->txtValor(2)->text(), QStringLiteral("3"));
    // Enter on a number in the code box moves two stops on, past the button.
    Caso(v);
    v->txtValor(6)->setFocus();
    QTest::keyClick(v->txtValor(6), Qt::Key_Return);
    EXPECT_EQ(Foco(), v->cmdAceptar());
    // The hint of the diameter box.
    v->txtValor(5)->setFocus();
    EXPECT_EQ(v->lblEstado()->text(), QStringLiteral("Ingrese el diámetro nominal de la tubería que desee asilar."));
}

TEST_F(VentanaDatosTuberia, FinishLookupCompletesTheData)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // Code 12 is found: box 7 gets the emissivity 0.4, and the name shows in MaterialSA, in the
    // status line and in the code box's tooltip.
    EXPECT_EQ(v->txtValor(7)->text(), QStringLiteral("0.4"));
    EXPECT_EQ(v->MaterialSA(), QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_EQ(v->lblEstado()->text(), QStringLiteral("Material Superficie Aislamiento: PINTURA DE ALUMINIO"));
    EXPECT_EQ(v->txtValor(6)->toolTip(),
              QStringLiteral("Nombre Material de la Superficie Exterior del Aislamiento: PINTURA DE ALUMINIO"));
    // Tag "5" marks the data complete, and FileState 2 marks a changed window.
    EXPECT_EQ(v->Tag(), QStringLiteral("5"));
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_TRUE(v->cmdAceptar()->isEnabled());
    EXPECT_TRUE(v->cmdGraficar()->isEnabled());
    // Unit() records the diameter as typed: 2 in plg.
    EXPECT_DOUBLE_EQ(v->Unit().getValueVariable(QStringLiteral("DiametroTuberia")), 2);
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("DiametroTuberia")), QStringLiteral("plg"));

    // An unknown code empties the emissivity, names the code in the status line and takes
    // completeness away.
    Teclear(v, 6, QStringLiteral("99"));
    EXPECT_EQ(v->txtValor(7)->text(), QString());
    EXPECT_EQ(v->lblEstado()->text(), QStringLiteral("Material Superficie Aislamiento: No existe un material con código 99"));
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    // Code 0 with the emissivity read from the database empties it.
    Teclear(v, 6, QStringLiteral("0"));
    EXPECT_EQ(v->txtValor(7)->text(), QString());
    // By hand: code "0" and the emissivity typed.
    modTesmora::LeerEmisividadBD = false;
    v->Activar();
    EXPECT_EQ(v->cmdConsultarMaterial(1)->text(), QStringLiteral("&Leer"));
    Guion::Limpiar();
    // Answers are queued in the order the questions come: 1.5 is refused with its message and
    // asked again, then 1 is accepted.
    Guion::ResponderTexto(QStringLiteral("1.5"));
    Guion::ResponderTexto(QStringLiteral("1"));
    v->cmdConsultarMaterial(1)->click();
    EXPECT_EQ(Guion::Textos(),
              (QStringList{QStringLiteral("Ingrese el valor de la Emisividad de la Superficie Exterior de Aislamiento:"),
                           QStringLiteral("El valor de la Emisividad debe estar entre 0 y 1."),
                           QStringLiteral("Ingrese el valor de la Emisividad de la Superficie Exterior de Aislamiento:")}));
    // The by-hand path puts code "0" and the emissivity with one decimal, and the data are
    // complete again.
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0"));
    EXPECT_EQ(v->txtValor(7)->text(), QStringLiteral("1.0"));
    EXPECT_EQ(v->Tag(), QStringLiteral("5"));
}

TEST_F(VentanaDatosTuberia, UnitChangesWithAndWithoutConversion)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    Teclear(v, 1, QStringLiteral("212"));
    modTesmora::ConversionAutomatica = true;
    // With conversion on, 212 °F becomes 100.0 °C and 2 plg becomes 50.8 mm, and Unit() follows
    // the new unit.
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("100.0"));
    v->cboUnidad(5)->setCurrentText(QStringLiteral("mm"));
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("50.8"));
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("DiametroTuberia")), QStringLiteral("mm"));
    modTesmora::ConversionAutomatica = false;
    // With conversion off, the number stays 100.0 and only the recorded unit changes, so the box
    // now means 100 °F.
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°F"));
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("100.0"));
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°F"));
}

TEST_F(VentanaDatosTuberia, AConvertedValueIsCalculatedSavedAndConvertedBackInFull)
{
    // 0.75 plg is 1.905 cm: the box shows 1.91 cm, but computing with 1.91
    // would ask for a 0.752 plg pipe the table lacks.
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    Teclear(v, 5, QStringLiteral("0.75"));
    // Turns conversion on for just one unit change and returns the box's shown text.
    auto convertir = [v](int i, const char *unidad) {
        modTesmora::ConversionAutomatica = true;
        v->cboUnidad(i)->setCurrentText(QString::fromUtf8(unidad));
        modTesmora::ConversionAutomatica = false;
        return v->txtValor(i)->text();
    };
    // A calculation that finds its pipe: its nominal size (grid row 7) and
    // its real outer diameter.
    auto calcular = [v](const char *nominal, double real) {
        Guion::Limpiar();
        frmResultadosSuperficiesCilindricas *r = v->cmdAceptar_Click();
        ASSERT_TRUE(r) << Guion::Textos().join(u'|').toStdString();
        EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
        EXPECT_EQ(r->MSFG()->TextMatrix(7, 2), QString::fromLatin1(nominal));
        EXPECT_DOUBLE_EQ(r->DM, real);
    };
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("convertido.tsd"));

    EXPECT_EQ(convertir(5, "cm"), QStringLiteral("1.91"));
    // Worked: (400 − 32) × 5 ÷ 9 = 204.444…, shown as 204.44.
    EXPECT_EQ(convertir(1, "°C"), QStringLiteral("204.44"));  // 368 × 5 ÷ 9
    // The calculation uses 1.905 cm, the full value behind "1.91", and so finds the 0.75 plg pipe
    // with DM 1.05.
    calcular("0.75", 1.05);
    QStringList lineas = LineasGuardadas(v, ruta);
    // The file keeps the full 1.905 and 204.444444444444, not the rounded texts.
    EXPECT_TRUE(lineas.contains(QStringLiteral("DiametroTuberia = 1.905"))) << lineas.join(u'|').toStdString();
    EXPECT_TRUE(lineas.contains(QStringLiteral("UnidadDiametroTuberia = cm")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("TemperaturaInterior = 204.444444444444")));
    // Converting back also starts from the full values, which gives exactly 0.75 plg and 400.0 °F.
    EXPECT_EQ(convertir(5, "plg"), QStringLiteral("0.75"));
    EXPECT_EQ(convertir(1, "°F"), QStringLiteral("400.0"));

    // 0.75 plg is 0.0208 yd, shown as 0.02 (0.72 plg): the chain converts
    // from the number behind the text each time.
    EXPECT_EQ(convertir(5, "yd"), QStringLiteral("0.02"));
    calcular("0.75", 1.05);
    EXPECT_EQ(convertir(5, "plg"), QStringLiteral("0.75"));
    calcular("0.75", 1.05);

    // An edit after a conversion: what is typed counts, also when it is the
    // text the conversion showed.
    EXPECT_EQ(convertir(5, "cm"), QStringLiteral("1.91"));
    // A typed 5.08 cm is 2 plg: the calculation finds the 2 plg row with DM 2.375, and the file
    // keeps 5.08.
    Teclear(v, 5, QStringLiteral("5.08"));
    calcular("2.0", 2.375);
    lineas = LineasGuardadas(v, ruta);
    EXPECT_TRUE(lineas.contains(QStringLiteral("DiametroTuberia = 5.08"))) << lineas.join(u'|').toStdString();
    // A typed "1.91" is read as 1.91 cm, and 1.91 ÷ 2.54 = 0.751968… plg is not in the table, even
    // though the conversion showed the same text.
    Teclear(v, 5, QStringLiteral("1.91"));
    Guion::Limpiar();
    EXPECT_FALSE(v->cmdAceptar_Click());
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral(
                                   "Error inesperado: No se encontró un diámetro de 0.751968503937008 plg en la Base de Datos.")});
}

TEST_F(VentanaDatosTuberia, EveryValidationMessageWithItsFocus)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    struct Falla {
        const char *descripcion;
        std::function<void(frmDatosEntradaSuperficiesCilindricas *)> preparar;
        const char *mensaje;
        std::function<QWidget *(frmDatosEntradaSuperficiesCilindricas *)> foco;
    } fallas[] = {
        {"box 1 empty", [](auto *w) { w->txtValor(1)->clear(); }, "Por favor ingrese la Temperatura Interior.",
         [](auto *w) { return w->txtValor(1); }},
        {"box 5 empty", [](auto *w) { w->txtValor(5)->clear(); }, "Por favor ingrese el Diametro de la tubería a aislar.",
         [](auto *w) { return w->txtValor(5); }},
        {"box 5 zero", [](auto *w) { w->txtValor(5)->setText(QStringLiteral("0")); },
         "El Diametro de la tubería a aislar no es válido.", [](auto *w) { return w->txtValor(5); }},
        {"ambient -10 in K",
         [](auto *w) {
             // An ambient of −10 in kelvin is refused as not valid.
             w->txtValor(3)->setText(QStringLiteral("-10"));
             w->cboUnidad(3)->setCurrentText(QStringLiteral("K"));
         },
         "La Temperatura Ambiente no es válida.", [](auto *w) { return w->txtValor(3); }},
        {"no unit for the diameter", [](auto *w) { w->cboUnidad(5)->setCurrentIndex(-1); },
         "Por favor seleccione la unidad para el Diametro de la tubería a aislar.",
         [](auto *w) { return w->cboUnidad(5); }},
        {"a code beyond 16 bits", [](auto *w) { w->txtValor(6)->setText(QStringLiteral("40000")); },
         "El Código Material de la Superficie Exterior del Aislamiento no es válido.",
         [](auto *w) { return w->txtValor(6); }},
        {"surface 101 °F above 100 °F",
         [](auto *w) {
             // A 101 °F surface over a 100 °F interior fails, with the focus on the surface box.
             w->txtValor(1)->setText(QStringLiteral("100"));
             w->txtValor(2)->setText(QStringLiteral("101"));
         },
         "La Temperatura de la Superficie del Aislamiento debe ser menor que la Temperatura Interior.",
         [](auto *w) { return w->txtValor(2); }},
        {"surface 213 °F above 100 °C, compared in °C",
         [](auto *w) {
             // 100 °C is 212 °F, so a 213 °F surface is above it: the comparison is made across
             // the two units.
             w->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
             w->txtValor(1)->setText(QStringLiteral("100"));
             w->txtValor(2)->setText(QStringLiteral("213"));
         },
         "La Temperatura de la Superficie del Aislamiento debe ser menor que la Temperatura Interior.",
         [](auto *w) { return w->txtValor(2); }},
        {"ambient 123 °F above 50 °C",
         [](auto *w) {
             // 50 °C is 122 °F, so a 123 °F ambient lies above the surface.
             w->cboUnidad(2)->setCurrentText(QStringLiteral("°C"));
             w->txtValor(2)->setText(QStringLiteral("50"));
             w->txtValor(3)->setText(QStringLiteral("123"));
         },
         "La Temperatura Ambiente debe ser menor que la Temperatura Superficial.", [](auto *w) { return w->txtValor(3); }},
    };
    // Each row starts from the initial units and the complete case, then applies its one change.
    // The focus goes to Cancel first, so the check proves that ValidarDatos moved it.
    for (const Falla &c : fallas) {
        SCOPED_TRACE(c.descripcion);
        UnidadesIniciales(v);
        Caso(v);
        c.preparar(v);
        v->cmdCancelar()->setFocus();
        Guion::Limpiar();
        EXPECT_FALSE(v->ValidarDatos());
        EXPECT_EQ(Guion::Textos(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(Foco(), c.foco(v));
    }
    // Equal temperatures pass, and so do 100 °C with 211 °F and 50 °C with 121 °F.
    UnidadesIniciales(v);
    Caso(v);
    v->txtValor(2)->setText(QStringLiteral("400"));
    v->txtValor(3)->setText(QStringLiteral("400"));
    Guion::Limpiar();
    EXPECT_TRUE(v->ValidarDatos());
    // 211 °F is just under 100 °C (212 °F), and the 80 °F ambient is under the surface.
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
    v->cboUnidad(2)->setCurrentText(QStringLiteral("°F"));
    v->txtValor(1)->setText(QStringLiteral("100"));
    v->txtValor(2)->setText(QStringLiteral("211"));
    v->txtValor(3)->setText(QStringLiteral("80"));
    EXPECT_TRUE(v->ValidarDatos());
    EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
}

TEST_F(VentanaDatosTuberia, ProductLimitQuestion)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva("mnuATCAOPCTKestran");
    ASSERT_TRUE(v);
    // Product 9's window, opened from its own menu item.
    Caso(v);
    // 650 °F is at the product's limit, and ValidarDatos passes it without a question.
    v->txtValor(1)->setText(QStringLiteral("650"));
    Guion::Limpiar();
    EXPECT_TRUE(v->ValidarDatos());
    EXPECT_TRUE(Guion::Textos().isEmpty());
    // 350 °C is 662 °F.
    v->cboUnidad(1)->setCurrentText(QStringLiteral("°C"));
    v->txtValor(1)->setText(QStringLiteral("350"));
    Guion::Responder(vb::vbCancel);
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("El Producto 'Kestran' de PELVANOR sólo puede utilizarse hasta 650 °F.")});
    EXPECT_EQ(Foco(), v->txtValor(1));
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesCilindricas>().isEmpty());
    Guion::Limpiar();
    // With OK the calculation goes on, and the results window keeps product 9.
    Guion::Responder(vb::vbOK);
    frmResultadosSuperficiesCilindricas *r = v->cmdAceptar_Click();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TipoAnalisis(), 9);
}

TEST_F(VentanaDatosTuberia, CalcularOpensNumberedResultsWindows)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // Kept to show that calculating changes neither the input window's Tag nor its FileState.
    const QString tag = v->Tag();
    const std::int32_t estado = v->FileState();
    Guion::Limpiar();
    frmResultadosSuperficiesCilindricas *r1 = v->cmdAceptar_Click();
    ASSERT_TRUE(r1);
    EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(r1->Caption(),
              QStringLiteral("Resultados - Transferencia de Calor para Superficies Cilíndricas (Calor) [1]"));
    EXPECT_TRUE(r1->isVisible());
    EXPECT_EQ(r1->Tag(), QStringLiteral("6"));
    EXPECT_EQ(r1->TipoAnalisis(), 8);
    EXPECT_EQ(r1->MaterialSA, QStringLiteral("PINTURA DE ALUMINIO"));
    EXPECT_EQ(r1->unitTS, QStringLiteral("°F"));
    EXPECT_DOUBLE_EQ(r1->TS, 120);
    // DM is the real outer diameter of the 2 plg pipe, 2.375, not its nominal size.
    EXPECT_DOUBLE_EQ(r1->DM, 2.375);
    // tests/pipes/fixtures/tuberia_caliente_referencia.py 400 120 80 0 2 0.4 8 12
    GridModel *g = r1->MSFG();
    ASSERT_EQ(g->Rows(), 70);
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("400.0"));
    EXPECT_EQ(g->TextMatrix(3, 1), QStringLiteral("°F"));
    EXPECT_EQ(g->TextMatrix(8, 2), QStringLiteral("12"));
    EXPECT_EQ(g->TextMatrix(30, 2), QStringLiteral("1.5"));
    EXPECT_EQ(g->TextMatrix(33, 2), QStringLiteral("62.89"));
    EXPECT_NEAR(r1->QDRL1, 498.97909798780512, 1e-9);

    // A second click opens a second window, numbered [2].
    frmResultadosSuperficiesCilindricas *r2 = v->cmdAceptar_Click();
    ASSERT_TRUE(r2);
    EXPECT_TRUE(r2->Caption().endsWith(QStringLiteral(" [2]")));
    EXPECT_EQ(v->Tag(), tag);
    EXPECT_EQ(v->FileState(), estado);
}

TEST_F(VentanaDatosTuberia, AFailedCalculationLeavesNoResultsWindow)
{
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // No 2.25 plg pipe in the table; 57.15 mm is 2.25 plg.
    v->cboUnidad(5)->setCurrentText(QStringLiteral("mm"));
    Teclear(v, 5, QStringLiteral("57.15"));
    Guion::Limpiar();
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("Error inesperado: No se encontró un diámetro de 2.25 plg en la Base de Datos.")});
    // Deferred deletions are processed before counting, so a results window made by the failed
    // attempt cannot be counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Ventanas<frmResultadosSuperficiesCilindricas>().isEmpty());
    // 19.05 mm finds the 0.75 plg row.
    Teclear(v, 5, QStringLiteral("19.05"));
    frmResultadosSuperficiesCilindricas *r = v->cmdAceptar_Click();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->Caption().endsWith(QStringLiteral(" [1]")));
    EXPECT_DOUBLE_EQ(r->DM, 1.05);
    EXPECT_EQ(r->MSFG()->TextMatrix(7, 2), QStringLiteral("0.75"));
    // The window's own diameter is not touched by the calculation.
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("19.05"));
}

TEST_F(VentanaDatosTuberia, ProjectFileRoundTrip)
{
    // Product 12, with the diameter in mm and the speed in km/h, to check that these units travel
    // with the file.
    frmDatosEntradaSuperficiesCilindricas *v = Nueva("mnuATCAOPCTCañuelas");
    ASSERT_TRUE(v);
    Caso(v);
    v->cboUnidad(5)->setCurrentText(QStringLiteral("mm"));
    Teclear(v, 5, QStringLiteral("50.8"));
    v->cboUnidad(4)->setCurrentText(QStringLiteral("km/h"));
    Teclear(v, 4, QStringLiteral("7.5"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("tuberia.tsd"));
    const QStringList lineas = LineasGuardadas(v, ruta);
    ASSERT_FALSE(lineas.isEmpty());
    EXPECT_EQ(lineas.first(), QStringLiteral("Tipo = 12  'Cañuelas (Superficies Cilíndricas - Calor)"));
    EXPECT_TRUE(lineas.contains(QStringLiteral("DiametroTuberia = 50.8")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("UnidadDiametroTuberia = mm")));
    EXPECT_TRUE(lineas.contains(QStringLiteral("CodigoMaterialSuperficieAislamiento = 12")));

    Guion::Limpiar();
    // Opening the file makes a new window from it rather than reusing v.
    ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << Guion::Textos().join(u'|').toStdString();
    frmDatosEntradaSuperficiesCilindricas *w = Ventanas<frmDatosEntradaSuperficiesCilindricas>().last();
    ASSERT_NE(w, v);
    EXPECT_EQ(w->TipoAnalisis(), 12);
    EXPECT_EQ(w->lblProducto()->text(), QStringLiteral("Cañuelas"));
    EXPECT_EQ(w->FileState(), 1);
    EXPECT_EQ(w->FileName(), ruta);
    // The window reads back complete: code 12 is looked up again for the emissivity 0.4 and the
    // name.
    EXPECT_EQ(w->Tag(), QStringLiteral("5"));
    // Temperatures come back with one decimal, the speed and diameter as saved, and the code as
    // typed.
    const char *textos[] = {"400.0", "120.0", "80.0", "7.5", "50.8", "12", "0.4"};
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(w->txtValor(i)->text(), QString::fromLatin1(textos[i - 1])) << i;
    EXPECT_EQ(w->cboUnidad(4)->currentText(), QStringLiteral("km/h"));
    EXPECT_EQ(w->cboUnidad(5)->currentText(), QStringLiteral("mm"));
    EXPECT_EQ(w->MaterialSA(), QStringLiteral("PINTURA DE ALUMINIO"));
    // Opened as read, activation leaves it so; a change marks it.
    w->Activar();
    EXPECT_EQ(w->FileState(), 1);
    Teclear(w, 3, QStringLiteral("70"));
    EXPECT_EQ(w->FileState(), 2);
}

TEST_F(VentanaDatosTuberia, ClosingAChangedWindowAsks)
{
    // With the close question on, unloading a changed window asks first.
    modTesmora::PreguntarAntesDeCerrarVentana = true;
    frmDatosEntradaSuperficiesCilindricas *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    Guion::Limpiar();
    // Cancel keeps the window open with its data. The queued No below lets it close, and Descargar
    // then returns true.
    Guion::Responder(vb::vbCancel);
    EXPECT_FALSE(v->Descargar(Formulario::CierreUsuario));
    EXPECT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(v->txtValor(1)->text(), QStringLiteral("400"));
    Guion::Responder(vb::vbNo);
    EXPECT_TRUE(v->Descargar(Formulario::CierreUsuario));
}

}  // namespace
