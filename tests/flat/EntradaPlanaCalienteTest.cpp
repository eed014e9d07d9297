// The rules of the hot flat input window without its widgets: key filter,
// completeness, unit-bound variables, validation, conversion to calculation
// units, the finish lookup decision and the emissivity typed by hand.
#include "flat/EntradaPlanaCaliente.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "units/classUnidades.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace EntradaPlana;

// Lets gtest print QString values as quoted text in assertion messages.
inline void PrintTo(const QString &texto, std::ostream *os) { *os << '"' << texto.toStdString() << '"'; }

namespace {

// One typed character and what the box holds afterwards ("=" discarded).
struct CasoTecla {
    // Box 1 to 8 of the window. In these cases boxes 1–3 take temperatures, 4 the air speed, 5 and
    // 7 codes, and 6 and 8 emissivities.
    int caja;
    const char16_t *texto;
    // Start and length of the selection, which the typed character replaces; a length of 0 inserts
    // at inicio.
    int inicio;
    int largo;
    const char16_t *unidad;
    char16_t tecla;
    const char16_t *despues;  // nullptr: the key is discarded
    // Where the cursor must sit after the replacement.
    int cursor;
};

}  // namespace

// An accepted key returns the box's whole new text with Reemplazar. A full box (ten characters for
// a temperature, five for a code) takes a key only over a selection. A minus must land at position
// 0 with no minus left after the selection, a comma is taken as a point, and only one point is
// allowed per box.
TEST(FiltroTeclaPlana, DigitsMinusAndPoint)
{
    const CasoTecla casos[] = {
        {1, u"", 0, 0, u"°F", u'7', u"7", 1},
        {1, u"12", 1, 0, u"°F", u'5', u"152", 2},
        {1, u"212", 0, 3, u"°F", u'9', u"9", 1},            // typing replaces the selection
        {1, u"1234567890", 10, 0, u"°F", u'1', nullptr, 0}, // a full box refuses more
        {5, u"12345", 5, 0, u"", u'6', nullptr, 0},         // code boxes hold five characters
        {5, u"12345", 0, 5, u"", u'6', u"6", 1},
        // The minus: temperatures only, at the start, once, never in kelvin.
        {1, u"", 0, 0, u"°F", u'-', u"-", 1},
        {3, u"40", 0, 0, u"°C", u'-', u"-40", 1},
        {4, u"", 0, 0, u"mi/h", u'-', nullptr, 0},
        {5, u"", 0, 0, u"", u'-', nullptr, 0},
        {7, u"", 0, 0, u"", u'-', nullptr, 0},
        {1, u"40", 1, 0, u"°F", u'-', nullptr, 0},
        {1, u"-4", 0, 0, u"°F", u'-', nullptr, 0},
        // Typed over a selection, the minus replaces it: a box entered with
        // its "-5" selected takes a new sign.
        {1, u"-5", 0, 2, u"°F", u'-', u"-", 1},
        {2, u"-40", 0, 1, u"°C", u'-', u"-40", 1},
        {2, u"-40", 1, 2, u"°C", u'-', nullptr, 0},
        {3, u"-40", 0, 3, u"K", u'-', nullptr, 0},
        {2, u"", 0, 0, u"K", u'-', nullptr, 0},
        {2, u"", 0, 0, u"k", u'-', nullptr, 0},
        // The point: a zero first in an empty box or after a lone minus.
        {1, u"", 0, 0, u"°F", u'.', u"0.", 2},
        {1, u"", 0, 0, u"°F", u',', u"0.", 2},
        {1, u"-", 1, 0, u"°F", u'.', u"-0.", 3},
        {4, u"12", 2, 0, u"mi/h", u',', u"12.", 3},
        {1, u"1.5", 3, 0, u"°F", u'.', nullptr, 0},
        {6, u"", 0, 0, u"", u'.', u"0.", 2},
        {5, u"12", 2, 0, u"", u'.', nullptr, 0},
        {7, u"12", 2, 0, u"", u',', nullptr, 0},
        // Anything else is refused.
        {1, u"12", 2, 0, u"°F", u'a', nullptr, 0},
        {1, u"12", 2, 0, u"°F", u'+', nullptr, 0},
        {1, u"12", 2, 0, u"°F", u' ', nullptr, 0},
        {1, u"12", 2, 0, u"°F", u'E', nullptr, 0},
    };
    for (const CasoTecla &c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        const Tecla t = FiltrarTecla(c.caja, texto, c.inicio, c.largo, QString::fromUtf16(c.unidad), QChar(c.tecla));
        SCOPED_TRACE(QStringLiteral("caja %1 '%2' + '%3'").arg(c.caja).arg(texto).arg(QChar(c.tecla)).toStdString());
        // Only Enter asks to move focus, so Tabs is 0 for every other key.
        EXPECT_EQ(t.Tabs, 0);
        if (!c.despues) {
            EXPECT_EQ(t.accion, Tecla::Descartar);
            continue;
        }
        ASSERT_EQ(t.accion, Tecla::Reemplazar);
        EXPECT_EQ(t.Texto, QString::fromUtf16(c.despues));
        EXPECT_EQ(t.Cursor, c.cursor);
    }
}

// Enter never reaches the box. Tabs is how far to move on: 1 from boxes 1, 2 and 4, 2 from code
// boxes 5 and 7, and 0 when the text is empty or a lone minus. "0." counts as a number.
TEST(FiltroTeclaPlana, EnterMovesOnOnlyFromANumberAndBackspaceIsTheBoxs)
{
    struct Caso {
        int caja;
        const char *texto;
        int tabs;
    } casos[] = {{1, "12", 1}, {4, "0", 1}, {5, "7", 2}, {7, "12", 2}, {1, "", 0}, {1, "-", 0}, {2, "0.", 1}, {5, "", 0}};
    for (const Caso &c : casos) {
        const QString texto = QString::fromLatin1(c.texto);
        const Tecla t = FiltrarTecla(c.caja, texto, static_cast<int>(texto.size()), 0, QStringLiteral("°F"), QChar(u'\r'));
        EXPECT_EQ(t.accion, Tecla::Descartar) << c.caja << " " << c.texto;
        EXPECT_EQ(t.Tabs, c.tabs) << c.caja << " " << c.texto;
    }
    // Backspace is left to the box itself.
    EXPECT_EQ(FiltrarTecla(1, QStringLiteral("12"), 2, 0, QStringLiteral("°F"), QChar(u'\b')).accion, Tecla::Aceptar);
}

// Spaces around a number are allowed; a lone minus, a second point, a comma or a letter make the
// data incomplete.
TEST(EstadoPlana, CompleteOnlyWhenEveryBoxIsANumber)
{
    Valores v = {"400", "140", "80", "0", "17", "0.03", "1", "0.8"};
    EXPECT_TRUE(DatosCompletos(v));
    v[3] = QStringLiteral(" 0 ");
    EXPECT_TRUE(DatosCompletos(v));
    for (const char *malo : {"", "-", "0.0.", "1,5", "12a"}) {
        Valores w = v;
        w[7] = QString::fromLatin1(malo);
        EXPECT_FALSE(DatosCompletos(w)) << malo;
    }
}

// ActualizarVariables stores one variable per box and gives units only to the first four; the code
// and emissivity variables get an empty unit.
TEST(EstadoPlana, VariablesFollowTheBoxesAndComeBackAsTheWindowShowsThem)
{
    classUnidades unit;
    const Valores v = {"212.345", "60", "-5", "3.5", "12", "0.4", "1", "0.8"};
    ActualizarVariables(unit, v, {QStringLiteral("°F"), QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("km/h")});
    EXPECT_EQ(unit.Count(), 8);
    EXPECT_DOUBLE_EQ(unit.getValueVariable(QStringLiteral("TemperaturaInterior")), 212.345);
    EXPECT_EQ(unit.getUnitVariable(QStringLiteral("TemperaturaSuperficieAislamiento")), QStringLiteral("°C"));
    EXPECT_EQ(unit.getUnitVariable(QStringLiteral("VelocidadAire")), QStringLiteral("km/h"));
    EXPECT_DOUBLE_EQ(unit.getValueVariable(QStringLiteral("CodigoMaterialSuperficieAislamiento")), 12);
    EXPECT_EQ(unit.getUnitVariable(QStringLiteral("EmisividadSuperficieDesnuda")), QString());

    const Vista vista = VistaDesdeVariables(unit);
    // A number "0.0#" would change shows in full.
    const Valores mostrados = {"212.345", "60.0", "-5.0", "3.5", "12", "0.4", "1", "0.8"};
    EXPECT_EQ(vista.Valor, mostrados);
    // Positions in the lists: °R °F °C K and mi/h km/h yd/h m/s.
    const std::array<int, 4> posiciones = {1, 2, 2, 1};
    EXPECT_EQ(vista.PosicionUnidad, posiciones);

    classUnidades vacia;
    // With no variables stored, the unit position reads −1.
    EXPECT_EQ(VistaDesdeVariables(vacia).PosicionUnidad[0], -1);
}

TEST(EstadoPlana, AReopenedProjectShowsEveryNumberItWasSavedWith)
{
    // Short where nothing is lost; otherwise the number in full, so the
    // calculation of a reopened project reads what was typed.
    const std::pair<double, const char *> casos[] = {
        {450.5, "450.5"}, {120, "120.0"}, {-5, "-5.0"}, {0.25, "0.25"},   {2.675, "2.675"},
        {0.1016, "0.1016"}, {1.905, "1.905"}, {1e-05, "1E-05"}, {-0.004, "-0.004"},
    };
    // Each case reformats one stored speed. 120 gains ".0", 1e-05 keeps the exponent form "1E-05",
    // and the shown text must read back as the same double.
    for (const auto &[valor, texto] : casos) {
        classUnidades unit;
        ActualizarVariables(unit, {"1", "1", "1", "1", "0", "0.5", "0", "0.5"},
                            {QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("°F"), QStringLiteral("mi/h")});
        unit.setValueVariable(QStringLiteral("VelocidadAire"), valor);
        const Vista vista = VistaDesdeVariables(unit);
        EXPECT_EQ(vista.Valor[3], QString::fromLatin1(texto)) << valor;
        EXPECT_DOUBLE_EQ(vista.Valor[3].toDouble(), valor);
    }
}

namespace {

// Clears the scripted answers and recorded messages around each test, so nothing from one test
// reaches the next.
class ValidacionPlana : public ::testing::Test {
protected:
    void SetUp() override { Guion::Limpiar(); }
    void TearDown() override { Guion::Limpiar(); }

    // Boxes 5 to 8 and the speed unit are fixed at values that pass; only the temperatures, the
    // speed, their units and the product change.
    static Entrada Caso(const char *ti, const char *ts, const char *ta, const char *v, const char *uti = "°F",
                        const char *uts = "°F", const char *uta = "°F", int tipo = 1)
    {
        Entrada e;
        e.Valor = {QString::fromUtf8(ti), QString::fromUtf8(ts), QString::fromUtf8(ta), QString::fromUtf8(v),
                   QStringLiteral("17"), QStringLiteral("0.03"), QStringLiteral("1"), QStringLiteral("0.8")};
        e.Unidad = {QString::fromUtf8(uti), QString::fromUtf8(uts), QString::fromUtf8(uta), QStringLiteral("mi/h")};
        e.TipoAnalisis = tipo;
        return e;
    }
    // Validates and returns the one message shown (empty when none).
    QString Validar(const Entrada &e, bool esperado, Foco focoEsperado = {})
    {
        Guion::Limpiar();
        Foco foco;
        EXPECT_EQ(ValidarDatos(e, unit, foco), esperado);
        EXPECT_EQ(foco, focoEsperado);
        const auto mostrados = Guion::Mostrados();
        // At most one message may appear, and it must carry the application title.
        EXPECT_LE(mostrados.size(), 1);
        if (mostrados.isEmpty())
            return QString();
        EXPECT_EQ(mostrados[0].titulo, modTesmora::TituloAplicacion);
        // The style is masked with 0x70 before the comparison, so other style bits do not matter.
        EXPECT_EQ(mostrados[0].estilo & 0x70, vb::vbExclamation);
        return mostrados[0].texto;
    }
    classUnidades unit;
};

}  // namespace

// Checks go box by box and stop at the first failure, which sets the focus and shows one message;
// " - " counts as empty.
TEST_F(ValidacionPlana, MissingAndInvalidFieldsInOrder)
{
    const Foco caja1{Foco::Caja, 1};
    EXPECT_EQ(Validar(Caso("", "140", "80", "0"), false, caja1), QStringLiteral("Por favor ingrese la Temperatura Interior."));
    EXPECT_EQ(Validar(Caso(" - ", "140", "80", "0"), false, caja1),
              QStringLiteral("Por favor ingrese la Temperatura Interior."));
    // Box 4 is reached only once boxes 2 and 3 passed their checks.
    EXPECT_EQ(Validar(Caso("400", "140", "80", ""), false, {Foco::Caja, 4}),
              QStringLiteral("Por favor ingrese la Velocidad del Aire."));
    EXPECT_EQ(Validar(Caso("400", "", "", ""), false, {Foco::Caja, 2}),
              QStringLiteral("Por favor ingrese la Temperatura de la Superficie del Aislamiento."));
    // Zero or less in kelvin is no temperature; in °C it is.
    EXPECT_EQ(Validar(Caso("0", "140", "80", "0", "K"), false, caja1), QStringLiteral("La Temperatura Interior no es válida."));
    EXPECT_EQ(Validar(Caso("-5", "-10", "-20", "0", "°C", "°C", "°C"), true), QString());
    EXPECT_EQ(Validar(Caso("600", "300", "0", "0", "K", "K", "K"), false, {Foco::Caja, 3}),
              QStringLiteral("La Temperatura Ambiente no es válida."));
    // Nor is one at or below absolute zero in any other unit (-459.67 °F,
    // -273.15 °C, 0 °R); just above it is.
    EXPECT_EQ(Validar(Caso("400", "140", "-500", "0"), false, {Foco::Caja, 3}),
              QStringLiteral("La Temperatura Ambiente no es válida."));
    EXPECT_EQ(Validar(Caso("400", "140", "-273.15", "0", "°F", "°F", "°C"), false, {Foco::Caja, 3}),
              QStringLiteral("La Temperatura Ambiente no es válida."));
    EXPECT_EQ(Validar(Caso("400", "140", "0", "0", "°F", "°F", "°R"), false, {Foco::Caja, 3}),
              QStringLiteral("La Temperatura Ambiente no es válida."));
    // −459 °F lies just above absolute zero and passes.
    EXPECT_EQ(Validar(Caso("400", "140", "-459", "0"), true), QString());

    Entrada sinUnidad = Caso("400", "140", "80", "0");
    // A box whose unit was not chosen sends focus to that unit list, not to the box.
    sinUnidad.UnidadElegida[1] = false;
    EXPECT_EQ(Validar(sinUnidad, false, {Foco::Lista, 2}),
              QStringLiteral("Por favor seleccione la unidad para la Temperatura de la Superficie del Aislamiento."));
}

// Each temperature is converted into the unit of the one before it. 390 °F is under 200 °C and
// passes; 400 °F is over it and fails on box 2.
TEST_F(ValidacionPlana, TemperaturesMustDecreaseComparedInTheEarlierUnit)
{
    const QString superficie =
        QStringLiteral("La Temperatura de la Superficie del Aislamiento debe ser menor que la Temperatura Interior.");
    const QString ambiente = QStringLiteral("La Temperatura Ambiente debe ser menor que la Temperatura Superficial.");
    // 390 °F is 198.9 °C, 400 °F is 204.4 °C.
    EXPECT_EQ(Validar(Caso("200", "390", "80", "0", "°C", "°F", "°F"), true), QString());
    EXPECT_EQ(Validar(Caso("200", "400", "80", "0", "°C", "°F", "°F"), false, {Foco::Caja, 2}), superficie);
    EXPECT_EQ(Validar(Caso("400", "140", "150", "0"), false, {Foco::Caja, 3}), ambiente);
    // 60 °C is 140 °F: equal passes.
    EXPECT_EQ(Validar(Caso("400", "140", "60", "0", "°F", "°F", "°C"), true), QString());
    // Equal temperatures pass both comparisons.
    EXPECT_EQ(Validar(Caso("300", "300", "300", "0"), true), QString());
}

TEST_F(ValidacionPlana, ProductLimitAsksAndCancelStops)
{
    // Kestran (4) is good up to 650 °F.
    EXPECT_EQ(Validar(Caso("650", "140", "80", "0", "°F", "°F", "°F", 4), true), QString());

    const QString pregunta = QStringLiteral("El Producto 'Kestran' de PELVANOR sólo puede utilizarse hasta 650 °F.");
    Guion::Limpiar();
    // Responder queues the answer the next message box returns; Cancel ends validation with focus
    // on box 1.
    Guion::Responder(vb::vbCancel);
    Foco foco;
    EXPECT_FALSE(ValidarDatos(Caso("651", "140", "80", "0", "°F", "°F", "°F", 4), unit, foco));
    EXPECT_EQ(foco, (Foco{Foco::Caja, 1}));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, pregunta);
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbOKCancel | vb::vbExclamation);

    // 350 °C is 662 °F: asked again; OK goes on to the other checks.
    Guion::Limpiar();
    Guion::Responder(vb::vbOK);
    EXPECT_TRUE(ValidarDatos(Caso("350", "60", "25", "0", "°C", "°C", "°C", 4), unit, foco));
    EXPECT_EQ(Guion::Textos(), QStringList{pregunta});

    // OK, then a later check still fails.
    Guion::Limpiar();
    Guion::Responder(vb::vbOK);
    // Product 1 over its limit at 1500 °F is accepted with OK. TS above TI then fails, giving two
    // messages and focus on box 2.
    EXPECT_FALSE(ValidarDatos(Caso("1500", "1600", "80", "0", "°F", "°F", "°F", 1), unit, foco));
    EXPECT_EQ(Guion::Textos().size(), 2);
    EXPECT_EQ(Guion::Textos()[0],
              QStringLiteral("El Producto 'Mantas Aislantes de 80 kg/m³' de PELVANOR sólo puede utilizarse hasta 1400 °F."));
    EXPECT_EQ(foco, (Foco{Foco::Caja, 2}));
}

// −40 is the same in °C and °F, so TA keeps its number; 1.609344 km/h becomes 1 mi/h within the
// catalogue's rounding.
TEST(ConversionPlana, InputsGoToCalculationUnits)
{
    classUnidades unit;
    Entrada e;
    e.Valor = {"100", "60", "-40", "1.609344", "12.5", "0.4", "13.5", "0.8"};
    e.Unidad = {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("km/h")};
    e.TipoAnalisis = 3;
    e.MaterialSA = QStringLiteral("PINTURA DE ALUMINIO");
    e.MaterialSD = QStringLiteral("METAL PINTADO");
    const DatosPlanaCaliente d = DatosCalculo(e, unit);
    EXPECT_NEAR(d.TI, 212, 1e-9);
    EXPECT_NEAR(d.TS, 140, 1e-9);
    EXPECT_NEAR(d.TA, -40, 1e-9);
    EXPECT_NEAR(d.V, 1, 1e-5);  // the catalogue's factor for km/h is rounded
    EXPECT_DOUBLE_EQ(d.EM, 0.4);
    EXPECT_DOUBLE_EQ(d.EM1, 0.8);
    // Codes to the nearest whole number, halves to the even one.
    EXPECT_EQ(d.IdSA, 12);
    EXPECT_EQ(d.IdSD, 14);
    const std::array<QString, 3> unidades = {QStringLiteral("°C"), QStringLiteral("°C"), QStringLiteral("°C")};
    // unitTemp keeps the units chosen in the window, while TI, TS and TA have already been
    // converted to °F.
    EXPECT_EQ(d.unitTemp, unidades);
    EXPECT_EQ(d.TipoAnalisis, 3);
    EXPECT_EQ(d.MaterialSA, e.MaterialSA);
    EXPECT_EQ(d.MaterialSD, e.MaterialSD);
    // DatosCalculo gives normal mode, with no chart kind.
    EXPECT_FALSE(d.Graficar);
    EXPECT_EQ(d.TipoG, 0);
}

// An empty or blank code clears the emissivity, and "0" clears it only when leer is set. Any other
// code is looked up whenever base is true, whatever leer is, and nothing happens without base.
// "12.5" and "13.5" round to the even codes 12 and 14.
TEST(AcabadoPlana, WhenACodeIsLookedUp)
{
    struct Caso {
        const char *codigo;
        bool leer, base;
        bool vaciar, consultar;
        int numero;
    } casos[] = {
        {"", true, true, true, false, 0},    {"  ", false, true, true, false, 0}, {"0", true, true, true, false, 0},
        {"0", false, true, false, false, 0}, {"12", true, true, false, true, 12}, {"12", false, true, false, true, 12},
        {"12", true, false, false, false, 0}, {"12.5", true, true, false, true, 12}, {"13.5", true, true, false, true, 14},
    };
    for (const Caso &c : casos) {
        const Consulta r = DecidirConsulta(QString::fromLatin1(c.codigo), c.leer, c.base);
        EXPECT_EQ(r.VaciarEmisividad, c.vaciar) << c.codigo << c.leer << c.base;
        EXPECT_EQ(r.Consultar, c.consultar) << c.codigo << c.leer << c.base;
        if (c.consultar)
            EXPECT_EQ(r.Codigo, c.numero) << c.codigo;
    }
}

// Three answers are queued: 1.5 is out of range, "abc" is not a number, and " 0.9 " is trimmed and
// accepted. Each rejected answer adds a warning and a new prompt, making five messages: prompt,
// range warning, prompt, number warning, prompt.
TEST(AcabadoPlana, EmissivityByHandIsAskedUntilValidOrEmpty)
{
    Guion::Limpiar();
    Guion::ResponderTexto(QStringLiteral("1.5"));
    Guion::ResponderTexto(QStringLiteral("abc"));
    Guion::ResponderTexto(QStringLiteral(" 0.9 "));
    EXPECT_EQ(PedirEmisividad(2), std::optional<QString>(QStringLiteral("0.9")));
    const auto m = Guion::Mostrados();
    ASSERT_EQ(m.size(), 5);
    EXPECT_TRUE(m[0].entrada);
    EXPECT_EQ(m[0].texto, QStringLiteral("Ingrese el valor de la Emisividad de la  Superficie Desnuda:"));
    EXPECT_EQ(m[0].titulo, QStringLiteral("Emisividad"));
    EXPECT_EQ(m[1].texto, QStringLiteral("El valor de la Emisividad debe estar entre 0 y 1."));
    EXPECT_EQ(m[1].titulo, QStringLiteral("Emisividad"));
    EXPECT_EQ(m[1].estilo, vb::vbExclamation);
    EXPECT_EQ(m[3].texto, QStringLiteral("Por favor ingrese un valor numérico."));

    Guion::Limpiar();
    Guion::ResponderTexto(QStringLiteral("1"));
    // "1" comes back as "1.0", and kind 1 asks for the insulation's outer surface instead of the
    // bare one.
    EXPECT_EQ(PedirEmisividad(1), std::optional<QString>(QStringLiteral("1.0")));
    EXPECT_EQ(Guion::Mostrados()[0].texto,
              QStringLiteral("Ingrese el valor de la Emisividad de la Superficie Exterior de Aislamiento:"));

    for (bool cancelar : {false, true}) {
        Guion::Limpiar();
        // The second argument marks the answer as cancelled. A blank answer and a cancelled one
        // both give nullopt after the single prompt, with no warning.
        Guion::ResponderTexto(cancelar ? QStringLiteral("0.5") : QStringLiteral("   "), cancelar);
        EXPECT_EQ(PedirEmisividad(1), std::nullopt);
        EXPECT_EQ(Guion::Mostrados().size(), 1);
    }
    Guion::Limpiar();
}
