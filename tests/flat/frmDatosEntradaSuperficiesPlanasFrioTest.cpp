// The cold flat input window and its results window offscreen: F7 opens a
// numbered empty window, the key filter, the optional wet bulb and humidity,
// every validation message with its focus, the product limit, the launch of
// numbered results windows and the project-file round trip.
#include "EntornoVentanasPlanas.h"
#include "common/Teclado.h"
#include "flat/EntradaPlanaFria.h"
#include "flat/frmDatosEntradaSuperficiesPlanasFrio.h"
#include "flat/frmResultadosSuperficiesPlanasFrio.h"
#include "platform/GridModel.h"
#include "shell/ComandosArchivo.h"
#include "units/classUnidades.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using prueba::EntornoVentanasPlanas;
using TablaEntrada::Foco;

namespace {

class VentanaDatosPlanaFria : public EntornoVentanasPlanas {
protected:
    // Fires the polyurethane menu action and returns the newest cold flat input window. If the
    // action opened none, it returns nullptr, which each test stops on with ASSERT_TRUE.
    frmDatosEntradaSuperficiesPlanasFrio *Nueva()
    {
        mdi->Accion(QStringLiteral("mnuATCAOGCEPoliUretano"))->trigger();
        auto lista = Ventanas<frmDatosEntradaSuperficiesPlanasFrio>();
        return lista.isEmpty() ? nullptr : lista.last();
    }
    // Gives box i the focus before typing, so the text goes through the box's key filter. The
    // checks on filtered text below depend on that.
    static void Teclear(frmDatosEntradaSuperficiesPlanasFrio *v, int i, const QString &texto)
    {
        v->txtValor(i)->setFocus();
        prueba::Escribir(v->txtValor(i), texto);
    }
    // -20 °F inside, 86 °F dry bulb, wet bulb and humidity empty, dew point
    // 50 °F, k 0.16, 5 mi/h; aluminium sheet (17) outside, oxidised carbon
    // steel (1) bare.
    static void Caso(frmDatosEntradaSuperficiesPlanasFrio *v)
    {
        // Pairs are (box number, text). Boxes 3 (wet bulb) and 5 (humidity) are left empty on
        // purpose. Boxes 9 and 11 are not typed, so whatever they show comes from the window
        // itself.
        const std::pair<int, const char *> valores[] = {{1, "-20"}, {2, "86"}, {4, "50"}, {6, "0.16"}, {7, "5"},
                                                        {8, "17"},  {10, "1"}};
        for (const auto &[i, texto] : valores)
            Teclear(v, i, QString::fromLatin1(texto));
    }
};

// Validation without widgets: the one message shown and the focus.
struct CasoValidacion {
    // Eleven texts; the text at index k goes into box k+1, in the same order as txtValor.
    std::array<const char *, 11> valores;
    // One unit per box 1–7. Boxes 5 and 6 have no unit list, so their entries stay empty strings.
    std::array<const char *, 7> unidades;
    const char16_t *mensaje;  // nullptr: passes
    // Expected focus after validation; a passing case expects the default-constructed Foco.
    Foco foco;
};

}  // namespace

// Each F7 window gets the next number in its caption, [1] then [2]. It opens empty, with Tag "0"
// and Calcular disabled.
TEST_F(VentanaDatosPlanaFria, F7OpensANumberedEmptyWindow)
{
    frmDatosEntradaSuperficiesPlanasFrio *v = Nueva();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Equipos [1]"));
    EXPECT_EQ(v->TipoAnalisis(), 13);
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Láminas de Poliuretano"));
    // The four temperature boxes default to °F; box 7, the speed, defaults to mi/h.
    for (int i : {1, 2, 3, 4})
        EXPECT_EQ(v->cboUnidad(i)->currentText(), QStringLiteral("°F")) << i;
    EXPECT_EQ(v->cboUnidad(7)->currentText(), QStringLiteral("mi/h"));
    // Humidity (5) and the transmission coefficient (6) have no unit list. Their fixed units are
    // shown in labels 12 and 13 instead.
    EXPECT_EQ(v->cboUnidad(5), nullptr);
    EXPECT_EQ(v->cboUnidad(6), nullptr);
    EXPECT_EQ(v->lblEtiqueta(12)->text(), QStringLiteral("%"));
    EXPECT_EQ(v->lblEtiqueta(13)->text(), QStringLiteral("BTU pulg/pie² h °F"));
    EXPECT_EQ(v->lblEtiqueta(10)->text(), QStringLiteral("Código Material :"));
    EXPECT_EQ(v->txtValor(6)->toolTip(), QStringLiteral("Coeficiente de Transmisión de Calor"));
    EXPECT_TRUE(v->txtValor(11)->isReadOnly());
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    EXPECT_EQ(Nueva()->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Equipos [2]"));
}

TEST_F(VentanaDatosPlanaFria, KeyFilterAndOptionalBoxes)
{
    frmDatosEntradaSuperficiesPlanasFrio *v = Nueva();
    ASSERT_TRUE(v);
    // The minus: the four temperatures only, never in kelvin.
    Teclear(v, 4, QStringLiteral("-5"));
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("-5"));
    // Humidity takes no minus sign, so "-5" becomes "5".
    Teclear(v, 5, QStringLiteral("-5"));
    EXPECT_EQ(v->txtValor(5)->text(), QStringLiteral("5"));
    // The coefficient takes no minus sign, and a leading point gets its zero, so "-.2" becomes
    // "0.2".
    Teclear(v, 6, QStringLiteral("-.2"));
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.2"));
    // With box 3 in kelvin, the minus sign is refused there too.
    v->cboUnidad(3)->setCurrentText(QStringLiteral("K"));
    Teclear(v, 3, QStringLiteral("-1"));
    EXPECT_EQ(v->txtValor(3)->text(), QStringLiteral("1"));
    // A point in an empty code box leaves its zero there.
    Teclear(v, 8, QStringLiteral("."));
    EXPECT_EQ(v->txtValor(8)->text(), QStringLiteral("0"));
    // Back to °F, so the values Caso types are read in °F.
    v->cboUnidad(3)->setCurrentText(QStringLiteral("°F"));

    // Complete without wet bulb and humidity: both stored as 0.
    v->txtValor(3)->clear();
    v->txtValor(5)->clear();
    Caso(v);
    // A complete cold window shows Tag "9", and typing has set FileState to 2.
    EXPECT_EQ(v->Tag(), QStringLiteral("9"));
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_TRUE(v->cmdAceptar()->isEnabled());
    // The empty optional boxes reach the unit store as 0.0, not as missing values.
    EXPECT_EQ(v->Unit().getValueVariable(QStringLiteral("TemperaturaBulboHumedo")), 0.0);
    EXPECT_EQ(v->Unit().getValueVariable(QStringLiteral("HumedadRelativa")), 0.0);
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("HumedadRelativa")), QStringLiteral("%"));
    EXPECT_EQ(v->Unit().getUnitVariable(QStringLiteral("CoeficienteTransmisionCalor")), QStringLiteral("BTU plg/pie² h °F"));
    // Read-only box 11 has been filled from the material code typed in box 10.
    EXPECT_FALSE(v->txtValor(11)->text().isEmpty());
    // An empty required box makes the window incomplete again.
    v->txtValor(6)->clear();
    // Emptying one required box drops Tag back to "0".
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));
}

// Calls EntradaPlanaFria::ValidarDatos directly on an Entrada, with no window involved.
TEST(ValidacionPlanaFria, MessagesInFieldOrderWithTheirFocus)
{
    const std::array<const char *, 7> f = {"°F", "°F", "°F", "°F", "", "", "mi/h"};
    // The first case passes, and each later case breaks one rule. Worked examples: ambient 35 is
    // not above interior 40; dew point 85.5 + 1 = 86.5 is not below ambient 86; dew point -21 + 1
    // = -20 is not above interior -20.
    const CasoValidacion casos[] = {
        {{"-20", "86", "", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f, nullptr, {}},
        {{"", "86", "", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"Por favor ingrese la Temperatura Interior.", {Foco::Caja, 1}},
        {{"-20", "86", "-", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"Por favor ingrese la Temperatura Bulbo Húmedo.", {Foco::Caja, 3}},
        {{"-20", "86", "", "50", "", "", "5", "17", "0.03", "1", "0.8"}, f,
         u"Por favor ingrese el Coeficiente de Transmisión de Calor.", {Foco::Caja, 6}},
        // The wet bulb's unit judges a number typed, never an empty box:
        // 0 K and 0 °R are absolute zero.
        {{"-20", "86", "", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, {"°F", "°F", "K", "°F", "", "", "mi/h"},
         nullptr, {}},
        {{"-20", "86", " ", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, {"°F", "°F", "°R", "°F", "", "", "mi/h"},
         nullptr, {}},
        {{"-20", "86", "0", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, {"°F", "°F", "K", "°F", "", "", "mi/h"},
         u"La Temperatura Bulbo Húmedo no es válida.", {Foco::Caja, 3}},
        {{"-20", "86", "0", "50", "", "0.16", "5", "17", "0.03", "1", "0.8"}, {"°F", "°F", "°R", "°F", "", "", "mi/h"},
         u"La Temperatura Bulbo Húmedo no es válida.", {Foco::Caja, 3}},
        {{"40", "35", "", "30", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la Temperatura Interior.",
         {Foco::Caja, 2}},
        // 31 °C is 87.8 °F: below 88 °F.
        {{"88", "31", "", "20", "", "0.16", "5", "17", "0.03", "1", "0.8"}, {"°F", "°C", "°F", "°F", "", "", "mi/h"},
         u"La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la Temperatura Interior.",
         {Foco::Caja, 2}},
        {{"-20", "86", "", "90", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"La Temperatura del Punto de Rocío debe ser menor que la Temperatura Ambiente.", {Foco::Caja, 4}},
        // The surface 1 °F above the dew point must lie strictly between.
        {{"-20", "86", "", "85.5", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"La Temperatura del Punto de Rocío debe ser por lo menos 1 °F menor que la Temperatura Ambiente.",
         {Foco::Caja, 4}},
        {{"-20", "86", "", "-21", "", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"La Temperatura del Punto de Rocío más 1 °F debe ser mayor que la Temperatura Interior.", {Foco::Caja, 4}},
        {{"-20", "86", "", "50", "-3", "0.16", "5", "17", "0.03", "1", "0.8"}, f,
         u"La Humedad Relativa debe ser mayor que cero.", {Foco::Caja, 5}},
        {{"-20", "86", "", "50", "0", "0", "5", "17", "0.03", "1", "0.8"}, f,
         u"El Coeficiente de Transmisión de Calor debe ser mayor que cero.", {Foco::Caja, 6}},
        {{"-20", "86", "", "50", "", "0.16", "5", "40000", "0.03", "1", "0.8"}, f,
         u"El Código Material de la Superficie Exterior del Aislamiento no es válido.", {Foco::Caja, 8}},
        {{"-20", "86", "", "50", "", "0.16", "5", "17", "0.03", "32768", "0.8"}, f,
         u"El Código Material de la Superficie Desnuda no es válido.", {Foco::Caja, 10}},
    };
    // One classUnidades serves all the cases for the conversions, such as 31 °C to 87.8 °F.
    classUnidades unit;
    for (const CasoValidacion &c : casos) {
        EntradaPlanaFria::Entrada e;
        for (const char *t : c.valores)
            e.Valor.append(QString::fromUtf8(t));
        for (const char *u : c.unidades)
            e.Unidad.append(QString::fromUtf8(u));
        // All seven units count as chosen, so only the values decide whether a case passes.
        e.UnidadElegida.assign(7, true);
        e.TipoAnalisis = 13;
        // Guion::Limpiar clears what Guion recorded, so Textos holds only this case's messages.
        Guion::Limpiar();
        Foco foco;
        const bool ok = EntradaPlanaFria::ValidarDatos(e, unit, foco);
        // Labels any failure with the expected message, or with "passes".
        SCOPED_TRACE(c.mensaje ? QString::fromUtf16(c.mensaje).toStdString() : std::string("passes"));
        EXPECT_EQ(ok, c.mensaje == nullptr);
        EXPECT_EQ(foco, c.foco);
        if (c.mensaje) {
            // Exactly one message: validation stops at the first rule broken.
            ASSERT_EQ(Guion::Textos().size(), 1);
            EXPECT_EQ(Guion::Textos()[0], QString::fromUtf16(c.mensaje));
        } else {
            EXPECT_TRUE(Guion::Textos().isEmpty());
        }
    }
    // The product limit: 850 °F passes, above it asks; Cancel stops in box 1.
    EntradaPlanaFria::Entrada e;
    // Interior 851 °F is 1 over the limit. Ambient 900 and dew point 860 keep 861 between them, so
    // only the product question can stop validation.
    for (const char *t : {"851", "900", "", "860", "", "0.16", "5", "17", "0.03", "1", "0.8"})
        e.Valor.append(QString::fromUtf8(t));
    for (const char *u : f)
        e.Unidad.append(QString::fromUtf8(u));
    e.UnidadElegida.assign(7, true);
    e.TipoAnalisis = 13;
    Guion::Limpiar();
    // Answers Cancel to the product-limit question.
    Guion::Responder(vb::vbCancel);
    Foco foco;
    EXPECT_FALSE(EntradaPlanaFria::ValidarDatos(e, unit, foco));
    EXPECT_EQ(foco, (Foco{Foco::Caja, 1}));
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("El Producto 'Láminas de Poliuretano' de PELVANOR sólo puede utilizarse hasta 850 °F.")});
    // The limit is inclusive: 850 °F asks nothing and passes.
    e.Valor[0] = QStringLiteral("850");
    Guion::Limpiar();
    EXPECT_TRUE(EntradaPlanaFria::ValidarDatos(e, unit, foco));
    EXPECT_TRUE(Guion::Textos().isEmpty());
    // Clears Guion again so nothing from here reaches later tests.
    Guion::Limpiar();
}

TEST(ConversionPlanaFria, SurfaceIsOneDegreeAboveTheDewPoint)
{
    classUnidades unit;
    EntradaPlanaFria::Entrada e;
    // The conversions traced: -20 °C is -4 °F, 30 °C is 86 °F, 10 °C is 50 °F, so the surface is
    // 50 + 1 = 51 °F; 8.04672 km/h is 5 mi/h.
    for (const char *t : {"-20", "30", "", "10", "55", "0.16", "8.04672", "12.5", "0.03", "13.5", "0.8"})
        e.Valor.append(QString::fromUtf8(t));
    for (const char *u : {"°C", "°C", "°F", "°C", "", "", "km/h"})
        e.Unidad.append(QString::fromUtf8(u));
    // DatosCalculo returns values in °F and mi/h, whatever units were typed.
    const EntradaPlanaFria::DatosCalculoFrio d = EntradaPlanaFria::DatosCalculo(e, unit);
    EXPECT_NEAR(d.TI, -4, 1e-9);
    EXPECT_NEAR(d.TA, 86, 1e-9);
    EXPECT_NEAR(d.TPR, 50, 1e-9);
    EXPECT_NEAR(d.TS, 51, 1e-9);
    EXPECT_NEAR(d.V, 5, 1e-4);
    // An empty wet bulb gives TBH 0 with hayTBH false. Humidity 55 was typed, so hayHR is true.
    EXPECT_EQ(d.TBH, 0.0);
    EXPECT_FALSE(d.hayTBH);
    EXPECT_TRUE(d.hayHR);
    EXPECT_EQ(d.HR, 55.0);
    // The codes are rounded half to even: 12.5 gives 12 and 13.5 gives 14.
    EXPECT_EQ(d.IdSA, 12);
    EXPECT_EQ(d.IdSD, 14);
    const std::array<QString, 5> u = {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C"),
                                      QStringLiteral("°F"), QStringLiteral("°C")};
    // unitTemp keeps the display units of the typed lists. The single °F matches the wet bulb's
    // list.
    EXPECT_EQ(d.unitTemp, u);
}

TEST_F(VentanaDatosPlanaFria, CalcularOpensNumberedResultsWindows)
{
    frmDatosEntradaSuperficiesPlanasFrio *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // A dew point of 10 °C is 50 °F, so the case is the same as Caso's.
    v->cboUnidad(4)->setCurrentText(QStringLiteral("°C"));
    v->txtValor(4)->setText(QStringLiteral("10"));
    Guion::Limpiar();
    // Returns the results window, or nullptr if nothing opened; on failure the messages are
    // printed.
    frmResultadosSuperficiesPlanasFrio *r = v->cmdAceptar_Click();
    ASSERT_TRUE(r) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(r->Caption(), QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Frío) [1]"));
    // Results windows show Tag "10" and keep the input's TipoAnalisis 13.
    EXPECT_EQ(r->Tag(), QStringLiteral("10"));
    EXPECT_EQ(r->TipoAnalisis(), 13);
    EXPECT_EQ(r->MSFG()->Rows(), 104);
    EXPECT_EQ(r->MSFG()->Cols(), 3);
    // Cold results have no economic analysis button.
    EXPECT_EQ(r->cmdAnalisisEconomico(), nullptr);
    // The surface 1 °F above a dew point of 10 °C (50 °F), shown in °C.
    EXPECT_EQ(r->unitTS, QStringLiteral("°C"));
    // TS is shown in the dew point's unit: 51 °F is (51 - 32) / 1.8 = 10.555… °C. Grid row 4
    // rounds it to "10.56".
    EXPECT_NEAR(r->TS, (51 - 32) / 1.8, 1e-9);
    EXPECT_NEAR(r->TPR, 10, 1e-9);
    EXPECT_FALSE(r->hayTBH);
    EXPECT_EQ(r->MaterialSA, QStringLiteral("LÁMINA DE ALUMINIO"));
    EXPECT_EQ(r->MSFG()->TextMatrix(4, 1), QStringLiteral("°C"));
    EXPECT_EQ(r->MSFG()->TextMatrix(4, 2), QStringLiteral("10.56"));
    EXPECT_EQ(r->MSFG()->TextMatrix(5, 0), QStringLiteral("Temperatura Ambiente (Bulbo Seco) (TA)"));
    EXPECT_TRUE(r->MSFG()->TextMatrix(1, 0).startsWith(QStringLiteral("TRANSFERENCIA DE CALOR PARA SUPERFICIES PLANAS (FRÍO)")));

    // A second Calcular opens another window numbered [2].
    frmResultadosSuperficiesPlanasFrio *r2 = v->cmdAceptar_Click();
    ASSERT_TRUE(r2);
    EXPECT_TRUE(r2->Caption().endsWith(QStringLiteral("[2]")));
    // The input window stays as it was.
    EXPECT_EQ(v->txtValor(4)->text(), QStringLiteral("10"));
}

TEST_F(VentanaDatosPlanaFria, ProjectFileRoundTrip)
{
    frmDatosEntradaSuperficiesPlanasFrio *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // Humidity 60 is typed and the speed unit is set to km/h, so both make the round trip.
    Teclear(v, 5, QStringLiteral("60"));
    v->cboUnidad(7)->setCurrentText(QStringLiteral("km/h"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("frio.tsd"));
    Guion::Limpiar();
    // GuardarDatos writes the file. DescargarSinPreguntar then closes the window without a
    // question, so AbrirArchivo must build a new one.
    ASSERT_TRUE(modTesmora::GuardarDatos(v, ruta)) << Guion::Textos().join(u'|').toStdString();
    v->DescargarSinPreguntar();

    ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << Guion::Textos().join(u'|').toStdString();
    // The last cold window is the one built from the file.
    frmDatosEntradaSuperficiesPlanasFrio *w = Ventanas<frmDatosEntradaSuperficiesPlanasFrio>().last();
    EXPECT_EQ(w->TipoAnalisis(), 13);
    // A window read from a file reports FileState 1.
    EXPECT_EQ(w->FileState(), 1);
    // Read-back temperatures are shown with one decimal, so "-20" comes back as "-20.0".
    EXPECT_EQ(w->txtValor(1)->text(), QStringLiteral("-20.0"));
    EXPECT_EQ(w->txtValor(3)->text(), QString());  // wet bulb stored as 0: empty again
    EXPECT_EQ(w->txtValor(5)->text(), QStringLiteral("60.0"));
    EXPECT_EQ(w->txtValor(6)->text(), QStringLiteral("0.16"));
    EXPECT_EQ(w->cboUnidad(7)->currentText(), QStringLiteral("km/h"));
    EXPECT_EQ(w->txtValor(8)->text(), QStringLiteral("17"));
    // The bare-surface name is looked up again from code 1 while loading.
    EXPECT_EQ(w->MaterialSD(), QStringLiteral("ACERO AL CARBONO OXIDADO"));
    // The reloaded data are complete, so Tag is "9" again.
    EXPECT_EQ(w->Tag(), QStringLiteral("9"));
}
