// The cold pipe input window offscreen with its results window: opening with
// F8, the defaults, the optional boxes, completeness, the validation messages
// with their focus, the launch and the numbered results windows.
#include "EntornoVentanasTuberias.h"

#include "common/Teclado.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricasFrio.h"
#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"
#include "platform/GridModel.h"
#include "shell/ComandosArchivo.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <utility>

using prueba::EntornoVentanasTuberias;

namespace {

// The window is driven through the main window's menu actions, reached through
// EntornoVentanasTuberias's mdi.
class VentanaDatosTuberiaFria : public EntornoVentanasTuberias {
protected:
    // Triggers the menu item (the one bound to F8) and returns the newest cold input window, or
    // null when the item opened none.
    frmDatosEntradaSuperficiesCilindricasFrio *Nueva()
    {
        mdi->Accion(QStringLiteral("mnuATCAOGCTCañuelasPreformadas"))->trigger();
        auto lista = Ventanas<frmDatosEntradaSuperficiesCilindricasFrio>();
        return lista.isEmpty() ? nullptr : lista.last();
    }
    // Focuses box i, selects its text and types, so the keys pass through the window's key filter,
    // unlike the setText used in Caso.
    static void Teclear(frmDatosEntradaSuperficiesCilindricasFrio *v, int i, const QString &texto)
    {
        v->txtValor(i)->setFocus();
        v->txtValor(i)->selectAll();
        prueba::Escribir(v->txtValor(i), texto);
    }
    // 20 °F inside, 80 °F dry bulb, no wet bulb, 60 °F dew point, no
    // humidity, k 0.16, still air, a 2 plg pipe, finish 12.
    static void Caso(frmDatosEntradaSuperficiesCilindricasFrio *v)
    {
        // Units are set before any number, and to the same ones on every call. Caso therefore also
        // resets what an earlier case changed, such as a °C ambient, a K wet bulb or a diameter
        // list left with no selection.
        for (int i : {1, 2, 3, 4, 7})
            v->cboUnidad(i)->setCurrentText(i == 7 ? QStringLiteral("mi/h") : QStringLiteral("°F"));
        v->cboUnidad(8)->setCurrentText(QStringLiteral("plg"));
        // Empty strings leave the optional wet bulb (box 3) and humidity (box 5) blank; box 9
        // holds finish code 12.
        const char *valores[] = {"20", "80", "", "60", "", "0.16", "0", "2", "12"};
        for (int i = 1; i <= 9; ++i)
            v->txtValor(i)->setText(QString::fromLatin1(valores[i - 1]));
    }
    static QWidget *Foco() { return QApplication::focusWidget(); }
};

TEST_F(VentanaDatosTuberiaFria, F8OpensAnEmptyWindowOfProduct14)
{
    frmDatosEntradaSuperficiesCilindricasFrio *v = Nueva();
    ASSERT_TRUE(v);
    EXPECT_EQ(mdi->Accion(QStringLiteral("mnuATCAOGCTCañuelasPreformadas"))->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(v->Caption(), QStringLiteral("Cálculo de Espesor Óptimo - Ganancia de Calor - Tuberías [1]"));
    EXPECT_EQ(v->TipoAnalisis(), 14);
    EXPECT_EQ(v->lblProducto()->text(), QStringLiteral("Cañuelas de Poliuretano"));
    for (int i : {1, 2, 3, 4})
        EXPECT_EQ(v->cboUnidad(i)->currentText(), QStringLiteral("°F")) << i;
    EXPECT_EQ(v->cboUnidad(7)->currentText(), QStringLiteral("mi/h"));
    EXPECT_EQ(v->cboUnidad(8)->currentText(), QStringLiteral("plg"));
    EXPECT_EQ(v->cboUnidad(5), nullptr);
    EXPECT_EQ(v->cboUnidad(6), nullptr);
    // Box 10 starts empty as well; it is filled from the finish code once box 9 has one.
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(v->txtValor(i)->text().isEmpty()) << i;
    EXPECT_FALSE(v->cmdAceptar()->isEnabled());
    EXPECT_FALSE(v->cmdGraficar()->isEnabled());
    EXPECT_EQ(v->Tag(), QStringLiteral("0"));

    // The eight required boxes make it complete; the wet bulb and humidity may stay empty.
    Caso(v);
    EXPECT_FALSE(v->txtValor(10)->text().isEmpty());
    EXPECT_EQ(v->Tag(), QStringLiteral("12"));
    EXPECT_TRUE(v->cmdAceptar()->isEnabled());
    // "-" goes only into the temperature boxes; a lone "-" in the wet bulb
    // leaves the window complete (the validation refuses it).
    Teclear(v, 6, QStringLiteral("-"));
    EXPECT_EQ(v->txtValor(6)->text(), QStringLiteral("0.16"));
    Teclear(v, 3, QStringLiteral("-"));
    EXPECT_EQ(v->txtValor(3)->text(), QStringLiteral("-"));
    EXPECT_EQ(v->Tag(), QStringLiteral("12"));
}

TEST_F(VentanaDatosTuberiaFria, LabelsAreNumberedOneToEightThenTenToFourteen)
{
    frmDatosEntradaSuperficiesCilindricasFrio *v = Nueva();
    ASSERT_TRUE(v);
    const std::pair<int, const char *> etiquetas[] = {
        {1, "Temperatura &Interior:"},
        {8, "&Diámetro de la tubería a aislar:"},
        {10, "Superficie &Exterior Aislamiento:"},
        {11, "Código Material :"},
        {12, "Emisividad:"},
        {13, "%"},
        {14, "BTU pulg/pie² h °F"},
    };
    for (const auto &[indice, texto] : etiquetas) {
        ASSERT_TRUE(v->lblEtiqueta(indice)) << indice;
        EXPECT_EQ(v->lblEtiqueta(indice)->text(), QString::fromUtf8(texto)) << indice;
    }
    // The labels jump from 8 to 10: there is no label 9, and none past 14.
    EXPECT_EQ(v->lblEtiqueta(9), nullptr);
    EXPECT_EQ(v->lblEtiqueta(15), nullptr);
    // The finish row's access key leads to its code box.
    EXPECT_EQ(v->lblEtiqueta(10)->buddy(), v->txtValor(9));
}

TEST_F(VentanaDatosTuberiaFria, EveryValidationMessageWithItsFocus)
{
    using V = frmDatosEntradaSuperficiesCilindricasFrio;
    frmDatosEntradaSuperficiesCilindricasFrio *v = Nueva();
    ASSERT_TRUE(v);
    // caja(i) builds the getter of box i for the focus column. i is captured by value, so each row
    // keeps its own index.
    auto caja = [](int i) { return [i](V *w) -> QWidget * { return w->txtValor(i); }; };
    // texto(i, t) builds a step that writes t into box i. t points at a string literal, which
    // lasts for the whole run.
    auto texto = [](int i, const char *t) { return [i, t](V *w) { w->txtValor(i)->setText(QString::fromUtf8(t)); }; };
    struct Falla {
        const char *descripcion;
        std::function<void(V *)> preparar;
        const char *mensaje;
        std::function<QWidget *(V *)> foco;
    } fallas[] = {
        {"lone minus in the wet bulb", texto(3, "-"), "Por favor ingrese la Temperatura Bulbo Húmedo.", caja(3)},
        {"wet bulb 0 in K",
         [](V *w) {
             // A reading of 0 in kelvin, like 0 °R below, is refused as not valid.
             w->cboUnidad(3)->setCurrentText(QStringLiteral("K"));
             w->txtValor(3)->setText(QStringLiteral("0"));
         },
         "La Temperatura Bulbo Húmedo no es válida.", caja(3)},
        {"wet bulb 0 in °R",
         [](V *w) {
             w->cboUnidad(3)->setCurrentText(QStringLiteral("°R"));
             w->txtValor(3)->setText(QStringLiteral("0"));
         },
         "La Temperatura Bulbo Húmedo no es válida.", caja(3)},
        {"no conductivity", texto(6, ""), "Por favor ingrese el Coeficiente de Transmisión de Calor.", caja(6)},
        {"no unit for the diameter", [](V *w) { w->cboUnidad(8)->setCurrentIndex(-1); },
         "Por favor seleccione la unidad para el Diámetro de la tubería a aislar.",
         [](V *w) -> QWidget * { return w->cboUnidad(8); }},
        {"interior above ambient", texto(1, "81"),
         "La Temperatura Ambiente (Temperatura del Bulbo Seco) debe ser mayor que la Temperatura Interior.", caja(2)},
        {"dew point 80 °F over 25 °C",
         [](V *w) {
             // 25 °C is 77 °F, so a dew point of 80 °F lies above the ambient.
             w->cboUnidad(2)->setCurrentText(QStringLiteral("°C"));
             w->txtValor(2)->setText(QStringLiteral("25"));
             w->txtValor(4)->setText(QStringLiteral("80"));
         },
         "La Temperatura del Punto de Rocío debe ser menor que la Temperatura Ambiente.", caja(4)},
        {"dew point within 1 °F of the ambient", texto(4, "79.5"),
         "La Temperatura del Punto de Rocío debe ser por lo menos 1 °F menor que la Temperatura Ambiente.", caja(4)},
        {"dew point + 1 °F at the interior", texto(4, "19"),
         "La Temperatura del Punto de Rocío más 1 °F debe ser mayor que la Temperatura Interior.", caja(4)},
        {"negative humidity", texto(5, "-1"), "La Humedad Relativa debe ser mayor que cero.", caja(5)},
        {"conductivity 0", texto(6, "0"), "El Coeficiente de Transmisión de Calor debe ser mayor que cero.", caja(6)},
        {"a code beyond 16 bits", texto(9, "40000"),
         "El Código Material de la Superficie Exterior del Aislamiento no es válido.", caja(9)},
    };
    // Every row starts from Caso and then applies its one change. In the other rows, an interior
    // of 81 above the 80 °F ambient puts the focus on the ambient box, 79.5 is within 1 °F of 80,
    // and 19 + 1 = 20 does not exceed the 20 °F interior.
    for (const Falla &c : fallas) {
        SCOPED_TRACE(c.descripcion);
        Caso(v);
        c.preparar(v);
        // The focus goes to Cancel first, so the check proves that ValidarDatos moved it to the
        // offending widget.
        v->cmdCancelar()->setFocus();
        // Cleared, so that exactly the one message of this row is compared.
        Guion::Limpiar();
        EXPECT_FALSE(v->ValidarDatos());
        EXPECT_EQ(Guion::Textos(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(Foco(), c.foco(v));
    }
    // An empty wet bulb holds no temperature, whatever its list shows.
    for (const char *unidad : {"K", "°R", "°C"}) {
        SCOPED_TRACE(unidad);
        Caso(v);
        v->txtValor(3)->clear();
        v->cboUnidad(3)->setCurrentText(QString::fromUtf8(unidad));
        Guion::Limpiar();
        EXPECT_TRUE(v->ValidarDatos());
        EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    }
    // Equal interior and ambient pass that check; 77 °F under 25 °C passes.
    Caso(v);
    // 25 °C is 77 °F, so a 70 °F dew point is more than 1 °F below it, and 70 + 1 is above the 20
    // °F interior.
    v->cboUnidad(2)->setCurrentText(QStringLiteral("°C"));
    v->txtValor(2)->setText(QStringLiteral("25"));
    v->txtValor(4)->setText(QStringLiteral("70"));
    Guion::Limpiar();
    EXPECT_TRUE(v->ValidarDatos());
    EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
}

TEST_F(VentanaDatosTuberiaFria, CalcularOpensNumberedColdResultsWindows)
{
    frmDatosEntradaSuperficiesCilindricasFrio *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    // A dew point of 15 °C is 59 °F.
    v->cboUnidad(4)->setCurrentText(QStringLiteral("°C"));
    v->txtValor(4)->setText(QStringLiteral("15"));  // 59 °F: the surface is kept at 60 °F
    Guion::Limpiar();
    // cmdAceptar_Click returns the results window it opened, or null when none stays open.
    frmResultadosSuperficiesCilindricasFrio *r1 = v->cmdAceptar_Click();
    ASSERT_TRUE(r1);
    EXPECT_TRUE(Guion::Textos().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    EXPECT_EQ(r1->Caption(),
              QStringLiteral("Resultados - Transferencia de Calor para Superficies Cilíndricas (Frío) [1]"));
    EXPECT_EQ(r1->Tag(), QStringLiteral("13"));
    EXPECT_EQ(r1->TipoAnalisis(), 14);
    // Cold results windows have no economic analysis button.
    EXPECT_EQ(r1->cmdAnalisisEconomico(), nullptr);
    EXPECT_EQ(r1->MSFG()->Rows(), 70);
    EXPECT_TRUE(r1->MSFG()->TextMatrix(1, 0).contains(QStringLiteral("(FRÍO)")));
    EXPECT_EQ(r1->MSFG()->TextMatrix(13, 0), QStringLiteral("Espesor Exacto del Aislamiento (E)"));
    EXPECT_EQ(r1->MSFG()->TextMatrix(4, 1), QStringLiteral("°C"));
    // Worked: TS is the dew point plus 1 °F, kept in the dew point's unit: 15 + 1 ÷ 1.8 ≈ 15.556
    // °C, which is 60 °F.
    EXPECT_NEAR(r1->TS, 15 + 1 / 1.8, 1e-9);
    EXPECT_EQ(r1->unitTS, QStringLiteral("°C"));
    EXPECT_NEAR(r1->TPR, 15, 1e-9);
    EXPECT_FALSE(r1->hayTBH);
    EXPECT_FALSE(r1->hayHR);
    // The 2 plg pipe reaches the calculation with DM 2.375.
    EXPECT_EQ(r1->DM, 2.375);
    EXPECT_EQ(r1->QDRL1, r1->QDRDL1);
    EXPECT_EQ(r1->MaterialSD, QString());
    // A second click opens window 2.
    frmResultadosSuperficiesCilindricasFrio *r2 = v->cmdAceptar_Click();
    ASSERT_TRUE(r2);
    EXPECT_TRUE(r2->Caption().endsWith(QStringLiteral("[2]")));

    // A case no section covers: its own message, no window stays.
    const qsizetype antes = Ventanas<frmResultadosSuperficiesCilindricasFrio>().size();
    // An interior of −40 °F with a 78.9 °F dew point needs a section that has no entry in this
    // program.
    v->txtValor(1)->setText(QStringLiteral("-40"));
    v->cboUnidad(4)->setCurrentText(QStringLiteral("°F"));
    v->txtValor(4)->setText(QStringLiteral("78.9"));
    Guion::Limpiar();
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Cañuelas de mas de 4 plg de espesor, no prevista en este programa")});
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Ventanas<frmResultadosSuperficiesCilindricasFrio>().size(), antes);
    // A diameter the table lacks: the unexpected-error message.
    v->txtValor(1)->setText(QStringLiteral("20"));
    v->txtValor(4)->setText(QStringLiteral("60"));
    v->txtValor(8)->setText(QStringLiteral("2.25"));
    Guion::Limpiar();
    EXPECT_EQ(v->cmdAceptar_Click(), nullptr);
    EXPECT_EQ(Guion::Textos(),
              QStringList{QStringLiteral("Error inesperado: No se encontró un diámetro de 2.25 plg en la Base de Datos.")});
}

TEST_F(VentanaDatosTuberiaFria, ProjectFileRoundTripKeepsTheOptionalBoxesEmpty)
{
    frmDatosEntradaSuperficiesCilindricasFrio *v = Nueva();
    ASSERT_TRUE(v);
    Caso(v);
    v->cboUnidad(8)->setCurrentText(QStringLiteral("mm"));
    // 50.8 mm is exactly 2 plg (50.8 ÷ 25.4).
    v->txtValor(8)->setText(QStringLiteral("50.8"));
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("fria.tsd"));
    // GuardarDatos writes the window's data to ruta, and AbrirArchivo then opens them in a new
    // window.
    ASSERT_TRUE(modTesmora::GuardarDatos(v, ruta));
    Guion::Limpiar();
    ASSERT_TRUE(modTesmora::AbrirArchivo(ruta)) << Guion::Textos().join(u'|').toStdString();
    frmDatosEntradaSuperficiesCilindricasFrio *w = Ventanas<frmDatosEntradaSuperficiesCilindricasFrio>().last();
    ASSERT_NE(w, v);
    EXPECT_EQ(w->TipoAnalisis(), 14);
    // FileState is 1 for a window just read from its file.
    EXPECT_EQ(w->FileState(), 1);
    // Temperatures and the speed come back with one decimal and the code as typed. The optional
    // boxes stay empty rather than becoming "0.0".
    const char *textos[] = {"20.0", "80.0", "", "60.0", "", "0.16", "0.0", "50.8", "12"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(w->txtValor(i)->text(), QString::fromLatin1(textos[i - 1])) << i;
    EXPECT_EQ(w->cboUnidad(8)->currentText(), QStringLiteral("mm"));
    EXPECT_EQ(w->Tag(), QStringLiteral("12"));
    // Computed from the file: 50.8 mm reaches the calculation as 2 plg.
    frmResultadosSuperficiesCilindricasFrio *r = w->cmdAceptar_Click();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->DM, 2.375);
}

}  // namespace
