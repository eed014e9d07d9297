/*
 * Tests the window identity helpers: numbering a new window by its title, checking which window
 * kinds can be saved, printed or plotted, and asking whether to save changes before closing. The
 * asking is driven through Guion, which records each message shown and gives back answers queued
 * beforehand. Guion is cleared before each case so the count of shown messages starts at zero.
 */
#include "Ventanillas.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace modTesmora;

namespace {
const QString kPlana = QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos");
const QString kTubo = QStringLiteral("Cálculo de Espesor Óptimo - Pérdida de Calor - Tuberías");

// The returned windows stay open while a case runs and are destroyed at the end of each loop pass,
// so every case sees only its own captions.
std::vector<std::unique_ptr<VentanaDocumentoPrueba>> Abiertas(const QStringList &captions)
{
    std::vector<std::unique_ptr<VentanaDocumentoPrueba>> v;
    for (const QString &c : captions)
        v.push_back(std::make_unique<VentanaDocumentoPrueba>(c));
    return v;
}
}  // namespace

TEST(NumeroVentana, SmallestFreeNumberPerTitle)
{
    // For example, with [1], [2] and [4] open the first gap is 3, and with [2] and [3] open it is
    // 1. Captions with another title, or with no number, are not counted.
    struct Caso { QStringList abiertas; int esperado; } casos[] = {
        {{}, 1},
        {{kPlana + " [1]", kPlana + " [2]", kPlana + " [4]"}, 3},
        {{kPlana + " [2]", kPlana + " [3]"}, 1},
        {{kPlana.toUpper() + " [1]", kPlana.toLower() + " [2]"}, 3},  // case ignored
        {{kPlana + " [1]", QStringLiteral("Convertidor de Unidades"), kPlana + " [2]"}, 3},
        {{kTubo + " [1]", kTubo + " [2]"}, 1},  // another title is not counted
    };
    for (const auto &c : casos) {
        auto abiertas = Abiertas(c.abiertas);
        VentanaDocumentoPrueba nueva;
        NumerarVentana(&nueva, kPlana);
        EXPECT_EQ(nueva.Caption(), kPlana + QStringLiteral(" [%1]").arg(c.esperado)) << c.abiertas.join(" | ").toStdString();
    }
}

TEST(NumeroVentana, SortsAscending)
{
    QVector<std::int16_t> v{4, 0, 3, 1, -2};
    // Sorting is in place, and negative values and zero sort with the rest.
    OrdenarEnteros(v);
    EXPECT_EQ(v, (QVector<std::int16_t>{-2, 0, 1, 3, 4}));
}

TEST(KindTests, OnlyCodesOneToSixteen)
{
    // " 1" and "01" are rejected, so the tag must be exactly the digits. Printable matches savable
    // in every case.
    struct Caso { const char *tag; bool guardable; bool graficable; } casos[] = {
        {"1", true, true}, {"5", true, true}, {"2", true, false}, {"9", true, false}, {"16", true, false},
        {"0", false, false}, {"17", false, false}, {"", false, false}, {" 1", false, false}, {"01", false, false},
    };
    for (const auto &c : casos) {
        VentanaDocumentoPrueba v(QString(), QString::fromLatin1(c.tag));
        EXPECT_EQ(EsVentanaGuardable(&v), c.guardable) << c.tag;
        EXPECT_EQ(EsVentanaImprimible(&v), c.guardable) << c.tag;
        EXPECT_EQ(EsVentanaGraficable(&v), c.graficable) << c.tag;
    }
    EXPECT_FALSE(EsVentanaGuardable(nullptr));
    EXPECT_FALSE(EsVentanaGraficable(nullptr));
}

TEST(PreguntarGuardarCambios, AsksOnlyForChangedWindowsThatMatter)
{
    // A question is shown only for state 2 when the option is set or the window has a file name.
    // States 0, 1 and 3 never ask.
    struct Caso { int estado; const char *archivo; bool opcion; bool pregunta; } casos[] = {
        {0, "", true, false}, {1, "a.tsd", true, false}, {3, "a.tsd", true, false},
        {2, "", false, false}, {2, "", true, true}, {2, "a.tsd", false, true},
    };
    for (const auto &c : casos) {
        Guion::Limpiar();
        PreguntarAntesDeCerrarVentana = c.opcion;
        VentanaDocumentoPrueba v(QStringLiteral("Ventana [1]"), QStringLiteral("1"));
        v.fileState = c.estado;
        v.fileName = QString::fromLatin1(c.archivo);
        // The answer is queued before the call. No lets the close go ahead, so true is returned
        // whether or not a question was shown.
        Guion::Responder(vb::vbNo);
        EXPECT_TRUE(PreguntarGuardarCambios(&v));
        EXPECT_EQ(Guion::Mostrados().size(), c.pregunta ? 1 : 0) << c.estado << c.archivo << c.opcion;
    }
}

TEST(PreguntarGuardarCambios, MessageTextAndAnswers)
{
    Guion::Limpiar();
    PreguntarAntesDeCerrarVentana = true;
    VentanaDocumentoPrueba v(QStringLiteral("Ventana [1]"), QStringLiteral("1"));
    v.fileState = 2;
    Guion::Responder(vb::vbCancel);
    // Cancel stops the close and gives false.
    EXPECT_FALSE(PreguntarGuardarCambios(&v));
    const auto m = Guion::Mostrados().last();
    EXPECT_EQ(m.texto, QStringLiteral("Los datos en 'Ventana [1]' han cambiado.\r\n\r\n¿Desea guardar los cambios?"));
    EXPECT_EQ(m.titulo, QStringLiteral("Advertencia"));
    EXPECT_EQ(m.estilo, vb::vbYesNoCancel | vb::vbQuestion);
    // Once the window has a file name, the message names the file instead of the caption.
    v.fileName = QStringLiteral("/tmp/x.tsd");
    Guion::Responder(vb::vbNo);
    EXPECT_TRUE(PreguntarGuardarCambios(&v));
    EXPECT_EQ(Guion::Mostrados().last().texto,
              QStringLiteral("Los datos en el archivo '/tmp/x.tsd' han cambiado.\r\n\r\n¿Desea guardar los cambios?"));
}
