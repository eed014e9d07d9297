// File commands: opening project data files into input windows, saving
// windows (project files, text exports, bitmaps), the dialogs, failures,
// files from outside and drops.
#include "Ventanillas.h"
#include "common/Privilegios.h"
#include "platform/Configuracion.h"
#include "platform/Mensajes.h"
#include "shell/ArchivoProyecto.h"
#include "shell/ArchivosRecientes.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Exportar.h"
#include "shell/Inicio.h"
#include "shell/RegistroShell.h"
#include "shell/Ventanas.h"
#include "shell/frmSplash.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using namespace modTesmora;

namespace {

// Full path of a data file in the fixtures folder.
QString Fixture(const char *nombre) { return QStringLiteral(TESMORA_FIXTURES "/") + QString::fromLatin1(nombre); }

// The whole file as bytes, or empty when it cannot be opened, so a missing file compares as empty.
QByteArray Contenido(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the file's content; a failed open returns from this helper only, through ASSERT_TRUE,
// and fails the test.
void Escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(datos);
}

// A complete flat hot-surface data file of type 1, with each value followed by its unit line and
// every line ending in CRLF, so the replacements below include the "\r\n".
const QByteArray kPlana =
    "Tipo = 1\r\nTemperaturaInterior = 400\r\nUnidadTemperaturaInterior = \xC2\xB0" "C\r\n"
    "TemperaturaSuperficieAislamiento = 120\r\nUnidadTemperaturaSuperficieAislamiento = \xC2\xB0" "F\r\n"
    "TemperaturaAmbiente = 80\r\nUnidadTemperaturaAmbiente = \xC2\xB0" "F\r\nVelocidadAire = 2\r\n"
    "UnidadVelocidadAire = km/h\r\nCodigoMaterialSuperficieAislamiento = 5\r\nEmisividadSuperficieAislamiento = 0.1\r\n"
    "CodigoMaterialSuperficieDesnuda = 3\r\nEmisividadSuperficieDesnuda = 0.8\r\n";

// Each test gets its own temporary folder for the program's paths, a shown main window, test
// windows for the four input forms and a scripted file dialog; TearDown removes the hooks so none
// of them reaches the next test.
class Archivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        Guion::Limpiar();
        Configuracion::DeleteSetting(QStringLiteral("ArchivosRecientes"));
        // Points the program's folders into the temporary one; the data and results folder has to
        // exist because the save dialog starts there.
        DerivarRutas(dir.path());
        QDir().mkpath(RutaDatosResultados);
        mdi = new mdiTesmora;
        mdi->show();
        RegistrarVentanasShell();
        // Each form paired with the tag its test window gets.
        const std::pair<const char *, const char *> clases[] = {
            {"frmDatosEntradaSuperficiesPlanas", "1"},
            {"frmDatosEntradaSuperficiesCilindricas", "5"},
            {"frmDatosEntradaSuperficiesPlanasFrio", "9"},
            {"frmDatosEntradaSuperficiesCilindricasFrio", "12"},
        };
        for (const auto &[clase, tag] : clases) {
            const QString t = QString::fromLatin1(tag);
            // The factory records every window it makes in abiertas and runs the alCrear hook, so
            // a test can act on the window before it is shown.
            RegistrarVentana(QString::fromLatin1(clase), [this, t] {
                auto *v = new VentanaDatosPrueba;
                v->setTag(t);
                abiertas.append(v);
                if (alCrear)
                    alCrear(v);
                return v;
            });
        }
        // Replaces the file dialog: every request is recorded and answered with the next queued
        // path, or with an empty string, read as Cancel, once the queue is empty.
        setDialogoArchivo([this](const PeticionDialogo &p) {
            peticiones.append(p);
            return respuestasDialogo.isEmpty() ? QString() : respuestasDialogo.takeFirst();
        });
    }
    void TearDown() override
    {
        setDialogoArchivo(nullptr);
        // The export, window and startup services some tests set are reset to empty.
        ServiciosDeExportacion() = {};
        mdiTesmora::ServiciosRegistrados() = {};
        ServiciosDeInicio() = {};
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        // Flushes deleteLater() so the unloaded windows are gone before the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Empties the shared registry that reading a file fills.
        Unidades().ResetVariables();
    }
    QString Ruta(const QString &nombre) const { return dir.filePath(nombre); }
    QString Archivo(const QString &nombre, const QByteArray &datos)
    {
        Escribir(Ruta(nombre), datos);
        return Ruta(nombre);
    }
    // A shown data window made directly, not through the factory, so it is not in abiertas.
    VentanaDatosPrueba *Datos(const QString &tag, int tipo)
    {
        auto *v = new VentanaDatosPrueba;
        v->setTag(tag);
        v->tipo = tipo;
        v->Mostrar();
        return v;
    }

    QTemporaryDir dir;
    mdiTesmora *mdi = nullptr;
    // QPointer, so a window deleted in the meantime reads as null instead of dangling.
    QList<QPointer<VentanaDatosPrueba>> abiertas;
    // Called on each window the factory makes, before the window is returned.
    std::function<void(VentanaDatosPrueba *)> alCrear;
    QList<PeticionDialogo> peticiones;
    // Answers for the dialog, used first to last.
    QStringList respuestasDialogo;
};

}  // namespace

TEST_F(Archivos, EachKindOpensItsInputWindowFilledFromTheFile)
{
    // Each fixture, the form that has to open it and the analysis type read from the file.
    const std::tuple<const char *, const char *, int> casos[] = {
        {"plana_caliente.tsd", "frmDatosEntradaSuperficiesPlanas", 1},
        {"cilindrica_caliente.tsd", "frmDatosEntradaSuperficiesCilindricas", 12},
        {"plana_fria.tsd", "frmDatosEntradaSuperficiesPlanasFrio", 13},
        {"cilindrica_fria.tsd", "frmDatosEntradaSuperficiesCilindricasFrio", 14},
    };
    for (const auto &[archivo, clase, tipo] : casos) {
        const QString ruta = Fixture(archivo);
        ASSERT_TRUE(AbrirArchivo(ruta)) << archivo;
        EXPECT_TRUE(Guion::Mostrados().isEmpty()) << archivo;
        ASSERT_FALSE(abiertas.isEmpty());
        VentanaDatosPrueba *v = abiertas.last();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Name(), QString::fromLatin1(clase));
        EXPECT_EQ(v->TipoAnalisis(), tipo);
        // Shown exactly once, with FileState 1 after opening.
        EXPECT_EQ(v->mostradas, 1);
        EXPECT_EQ(v->FileState(), 1);
        EXPECT_EQ(v->FileName(), ruta);
        EXPECT_EQ(mdi->VentanaActiva(), v);
        // The window holds what the file says; the scratch registry is empty.
        classUnidades leido;
        std::int16_t t = 0;
        // Reads the same file again into a local registry, apart from the window, to compare every
        // key's value and unit.
        LeerLineasProyecto(DecodificarTextoArchivo(Contenido(ruta)), leido, t, nullptr);
        EXPECT_EQ(v->Unit().Count(), leido.Count());
        for (const QString &clave : ClavesValor()) {
            EXPECT_EQ(v->Unit().getValueVariable(clave), leido.getValueVariable(clave)) << archivo;
            EXPECT_EQ(v->Unit().getUnitVariable(clave), leido.getUnitVariable(clave)) << archivo;
        }
        // The shared registry has to be empty once the window holds the values.
        EXPECT_EQ(Unidades().Count(), 0);
        EXPECT_EQ(LeerArchivosRecientes().value(0), ruta);
        // Written back, the window gives its golden file again.
        const QString copia = Ruta(QStringLiteral("copia.tsd"));
        // Saving has to reproduce the fixture byte for byte, line endings included.
        ASSERT_TRUE(GuardarDatos(v, copia));
        EXPECT_EQ(Contenido(copia), Contenido(ruta)) << archivo;
    }
    // One window per fixture, none made twice.
    EXPECT_EQ(abiertas.size(), 4);
}

TEST_F(Archivos, ARefusedFileLeavesNothingBehind)
{
    // Errors: the bare surface's code is missing; an extra key rides along.
    const QString refusado = Archivo(QStringLiteral("refusado.tsd"),
                                     QByteArray(kPlana).replace("CodigoMaterialSuperficieDesnuda = 3\r\n", "") +
                                         "DiametroTuberia = 9\r\n");
    EXPECT_FALSE(AbrirArchivo(refusado));
    // Both faults are listed in a single message instead of one box each.
    ASSERT_EQ(Guion::Textos().size(), 1);
    EXPECT_TRUE(Guion::Textos()[0].startsWith(QStringLiteral("Se han encontrado los siguientes errores:")));
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);
    // A refused file is not added to the recent list.
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());

    // A unit not of its type stops the reading: "Error: " and the description.
    Guion::Limpiar();
    // The interior temperature is given a speed unit.
    const QString unidad = Archivo(QStringLiteral("unidad.tsd"),
                                   QByteArray(kPlana).replace("= \xC2\xB0" "C", "= mi/h") + "DiametroTuberia = 9\r\n");
    EXPECT_FALSE(AbrirArchivo(unidad));
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Error: La Unidad 'mi/h' no existe para 'Temperatura'."));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical);
    // The message carries the application's title.
    EXPECT_EQ(Guion::Mostrados()[0].titulo, modTesmora::TituloAplicacion);
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);

    // Notes answered with Cancel refuse the file too.
    Guion::Limpiar();
    // Queues the answer for the next message box, here the note about values not found.
    Guion::Responder(vb::vbCancel);
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("notas.tsd"), "Tipo = 1\r\nDiametroTuberia = 9\r\n"
                                                                    "CodigoMaterialSuperficieAislamiento = 5\r\n"
                                                                    "CodigoMaterialSuperficieDesnuda = 2\r\n")));
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);

    // Nothing of the refused files reaches the next window.
    Guion::Limpiar();
    // A good file after the refusals: the window has to hold only what this file says.
    ASSERT_TRUE(AbrirArchivo(Archivo(QStringLiteral("bueno.tsd"), kPlana)));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_FALSE(abiertas[0]->Unit().ExistVariable(QStringLiteral("DiametroTuberia")));
    // The unit comes from bueno.tsd, not from the files refused before.
    EXPECT_EQ(abiertas[0]->Unit().getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
}

TEST_F(Archivos, CancelAtAnUnknownLineStillValidatesWhatWasRead)
{
    // The "basura" line comes before the interior temperature.
    const QString ruta = Archivo(QStringLiteral("corto.tsd"), "Tipo = 1\r\nCodigoMaterialSuperficieAislamiento = 5\r\n"
                                                              "CodigoMaterialSuperficieDesnuda = 3\r\n  basura  \r\n"
                                                              "TemperaturaInterior = 300\r\n");
    // Answers are used in order: Cancel for the unknown line, then OK for the note on missing
    // values.
    Guion::Responder(vb::vbCancel);
    Guion::Responder(vb::vbOK);
    // Cancel stops the reading but what was read is still validated, so the window opens.
    ASSERT_TRUE(AbrirArchivo(ruta));
    const auto m = Guion::Mostrados();
    ASSERT_EQ(m.size(), 2);
    EXPECT_EQ(m[0].texto, QStringLiteral("Expresión Desconocida: basura"));
    EXPECT_EQ(m[0].estilo, vb::vbOKCancel | vb::vbExclamation);
    // The interior temperature after the cut is never read, so it is reported missing and set to 0
    // although the file says 300.
    EXPECT_TRUE(m[1].texto.startsWith(QStringLiteral("Los siguientes valores no se encontraron:\r\n"
                                                     "* La Temperatura Interior. Se asumió 0.\r\n")));
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0]->Unit().getValueVariable(QStringLiteral("TemperaturaInterior")), 0.0);
    // The ambient temperature's unit, which this file never gives, is expected as °F.
    EXPECT_EQ(abiertas[0]->Unit().getUnitVariable(QStringLiteral("TemperaturaAmbiente")), QStringLiteral("°F"));
}

TEST_F(Archivos, AUnitWithoutItsValueIsReportedAsAMissingValue)
{
    // A pipe file without its diameter's value line is refused, though it
    // gives the diameter's unit.
    QByteArray pipa = Contenido(Fixture("cilindrica_caliente.tsd"));
    // Checks that the line exists so the replace below really removes it.
    ASSERT_TRUE(pipa.contains("DiametroTuberia = 4\r\n"));
    pipa.replace("DiametroTuberia = 4\r\n", "");
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("sin_diametro.tsd"), pipa)));
    // The unit line alone does not count: the diameter is listed as an error and nothing opens.
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Se han encontrado los siguientes errores:\r\n"
                                                          "- No se encontró el Diámetro de la tubería a aislar.\r\n")});
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);

    // A flat file without its interior temperature's value line: the note,
    // and OK opens the window with 0 in the file's unit.
    Guion::Limpiar();
    // OK answers the note about missing values.
    Guion::Responder(vb::vbOK);
    ASSERT_TRUE(AbrirArchivo(Archivo(QStringLiteral("sin_interior.tsd"),
                                     QByteArray(kPlana).replace("TemperaturaInterior = 400\r\n", ""))));
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Los siguientes valores no se encontraron:\r\n"
                                                          "* La Temperatura Interior. Se asumió 0.\r\n")});
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0]->Unit().getValueVariable(QStringLiteral("TemperaturaInterior")), 0.0);
    // The assumed 0 keeps the unit the file gave, °C.
    EXPECT_EQ(abiertas[0]->Unit().getUnitVariable(QStringLiteral("TemperaturaInterior")), QStringLiteral("°C"));
}

TEST_F(Archivos, LinesShownInMessagesAreCutToAReadableLength)
{
    // A megabyte line without "=", then a unit value as long.
    const QByteArray larga = QByteArray("<b>") + QByteArray(1024 * 1024, 'x');
    // larga is "<b>" plus 1 MiB of "x", with no "=". The expected head of the cut text is "<b>"
    // plus LargoTextoMensaje - 3 letters, LargoTextoMensaje characters in all.
    const QString prefijo = QStringLiteral("<b>") + QString(LargoTextoMensaje - 3, u'x');
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("larga.tsd"), "Tipo = 1\r\n" + larga + "\r\n")));
    ASSERT_FALSE(Guion::Textos().isEmpty());
    // The cut text ends with an ellipsis, U+2026.
    EXPECT_EQ(Guion::Textos()[0], QStringLiteral("Expresión Desconocida: ") + prefijo + QChar(0x2026));

    Guion::Limpiar();
    // Without a Tipo line only the unit error is shown, with its value cut the same way.
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("unidad.tsd"), "UnidadVelocidadAire = " + larga + "\r\n")));
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Error: La Unidad '") + prefijo + QChar(0x2026) +
                                           QStringLiteral("' no existe para 'Velocidad'.")});
    // A short line stays whole; a cut never splits a character in two.
    EXPECT_EQ(TextoParaMensaje(QStringLiteral("basura")), QStringLiteral("basura"));
    // The expected result drops the character after LargoTextoMensaje - 1 letters whole, so it
    // takes two UTF-16 units and cannot fit in the one unit left.
    const QString emojis = QString(LargoTextoMensaje - 1, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zz");
    EXPECT_EQ(TextoParaMensaje(emojis), QString(LargoTextoMensaje - 1, u'a') + QChar(0x2026));
}

TEST_F(Archivos, ANumberThatDoesNotFitRefusesTheFile)
{
    // 1e999 is beyond the range of a double, so the value is reported invalid and the file is
    // refused.
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("enorme.tsd"),
                                      QByteArray(kPlana).replace("TemperaturaInterior = 400", "TemperaturaInterior = 1e999"))));
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Se han encontrado los siguientes errores:\r\n"
                                                          "- El Valor de la Temperatura Interior es Inválido.\r\n")});
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);
}

TEST_F(Archivos, BadFilesAreReportedAndNothingIsOpened)
{
    // A 64 MiB file, made by resizing without writing data, exceeds the size accepted for data
    // files.
    QFile grande(Ruta(QStringLiteral("grande.tsd")));
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly));
    ASSERT_TRUE(grande.resize(64 * 1024 * 1024));
    grande.close();
    // Each path with the only message it has to produce.
    const std::pair<QString, const char16_t *> casos[] = {
        {Ruta(QStringLiteral("no.tsd")), u"Error: No se ha encontrado el archivo"},
        {Ruta(QStringLiteral("falta/no.tsd")), u"Error: No se ha encontrado la ruta de acceso"},
        {dir.path(), u"Error: Error de acceso a la ruta o el archivo"},
        {grande.fileName(), u"Error: El archivo es demasiado grande para ser un archivo de datos"},
        {Archivo(QStringLiteral("tipo.tsd"), "Tipo = 99999\r\n"), u"Error: Desbordamiento"},
    };
    // Tipo = 99999 is above 32767, the most a std::int16_t like the type passed to
    // LeerLineasProyecto can hold, and is reported as an overflow.
    for (const auto &[ruta, mensaje] : casos) {
        Guion::Limpiar();
        EXPECT_FALSE(AbrirArchivo(ruta));
        EXPECT_EQ(Guion::Textos(), QStringList{QString::fromUtf16(mensaje)}) << qPrintable(ruta);
    }
    // Binary data: every line it makes is reported, then no window fits.
    QByteArray basura(3000, '\0');
    // Seed 7 gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator azar(7);
    for (char &c : basura)
        c = static_cast<char>(azar.bounded(256));
    Guion::Limpiar();
    EXPECT_FALSE(AbrirArchivo(Archivo(QStringLiteral("binario.tsd"), basura)));
    ASSERT_FALSE(Guion::Textos().isEmpty());
    // Every message but the last reports an unknown line; the last says no window matches the
    // file.
    for (const QString &t : Guion::Textos().mid(0, Guion::Textos().size() - 1))
        EXPECT_TRUE(t.startsWith(QStringLiteral("Expresión Desconocida: "))) << qPrintable(t);
    EXPECT_TRUE(Guion::Textos().last().startsWith(QStringLiteral("No es posible asociar")));
    EXPECT_TRUE(abiertas.isEmpty());
    EXPECT_EQ(Unidades().Count(), 0);
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());
}

TEST_F(Archivos, SaveAsksOnceThenWritesToTheSameFile)
{
    // Tag 1 and type 1, with no file yet.
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 1);
    v->unidades.ModifyVariable(QStringLiteral("TemperaturaInterior"), 350.25, QStringLiteral("°C"));
    v->fileState = 2;
    // The spaces around the chosen path are trimmed before saving.
    respuestasDialogo = {QStringLiteral("  ") + Ruta(QStringLiteral("datos.tsd")) + QStringLiteral(" ")};
    ASSERT_TRUE(GuardarVentana(v, false));
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_TRUE(peticiones[0].guardar);
    EXPECT_EQ(peticiones[0].carpeta, RutaDatosResultados);
    EXPECT_EQ(peticiones[0].extension, QStringLiteral("tsd"));
    // The filter uses the "description|pattern|..." form, which FiltroDialogo turns into Qt's
    // form.
    EXPECT_EQ(peticiones[0].filtro, QStringLiteral("Archivo de datos Tesmora (*.tsd)|*.tsd|Archivos de Texto (*.txt)|*.txt|"
                                                   "Todos los Archivos (*.*)|*.*"));
    const QString ruta = Ruta(QStringLiteral("datos.tsd"));
    EXPECT_EQ(v->FileName(), ruta);
    // FileState becomes 3 after a successful save.
    EXPECT_EQ(v->FileState(), 3);
    // The file holds the project text for this window's tag, type and values.
    EXPECT_EQ(Contenido(ruta), CodificarTextoArchivo(TextoProyecto(QStringLiteral("1"), 1, v->unidades)));
    EXPECT_EQ(LeerArchivosRecientes().value(0), ruta);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());

    // Save again: the same file, no dialog.
    v->unidades.ModifyVariable(QStringLiteral("TemperaturaInterior"), 10, QStringLiteral("°F"));
    // The known file name is reused, so no second request is made.
    v->fileState = 2;
    ASSERT_TRUE(GuardarVentana(v, false));
    EXPECT_EQ(peticiones.size(), 1);
    EXPECT_TRUE(Contenido(ruta).contains("TemperaturaInterior = 10\r\n"));
    EXPECT_EQ(v->FileState(), 3);

    // Save as, cancelled: nothing changes.
    v->fileState = 2;
    // The empty answer from the dialog cancels Save As without any message.
    EXPECT_FALSE(GuardarVentana(v, true));
    EXPECT_EQ(peticiones.size(), 2);
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_EQ(v->FileName(), ruta);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
}

TEST_F(Archivos, AFailedSaveKeepsThePreviousFileAndTheWindowsState)
{
    // A window that never had a file, so FileName stays empty through every failure.
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 2);
    v->fileState = 2;
    // Read-only for everyone, so opening it for writing fails.
    const QString soloLectura = Archivo(QStringLiteral("protegido.tsd"), "viejo");
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // A folder named like a file cannot be written as a file, and the Files listing at the end
    // leaves it out.
    QDir().mkpath(Ruta(QStringLiteral("carpeta.tsd")));
    const std::pair<QString, const char16_t *> casos[] = {
        {soloLectura, u"Error de acceso a la ruta o el archivo"},
        {Ruta(QStringLiteral("carpeta.tsd")), u"Error de acceso a la ruta o el archivo"},
        {Ruta(QStringLiteral("falta/x.tsd")), u"No se ha encontrado la ruta de acceso"},
    };
    for (const auto &[ruta, descripcion] : casos) {
        Guion::Limpiar();
        respuestasDialogo = {ruta};
        // Each target is chosen through Save As, which has to fail with a critical box titled
        // "Error".
        EXPECT_FALSE(GuardarVentana(v, true));
        ASSERT_EQ(Guion::Mostrados().size(), 1);
        EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Se ha producido el siguiente error: ") + QString::fromUtf16(descripcion));
        EXPECT_EQ(Guion::Mostrados()[0].titulo, QStringLiteral("Error"));
        EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical);
        EXPECT_EQ(v->FileState(), 2);
        EXPECT_EQ(v->FileName(), QString());
    }
    EXPECT_EQ(Contenido(soloLectura), QByteArray("viejo"));
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());
    // No temporary file is left beside the targets.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("protegido.tsd")});
    // Writable again so the temporary folder can be deleted.
    QFile::setPermissions(soloLectura, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(Archivos, AWriteThatFailsKeepsTheOldFileWhole)
{
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 1);
    // The old file is valid project text with type 3, unlike the window's type 1.
    const QByteArray viejo = CodificarTextoArchivo(TextoProyecto(QStringLiteral("1"), 3, v->unidades));
    const QString ruta = Archivo(QStringLiteral("proyecto.tsd"), viejo);
    v->unidades.ModifyVariable(QStringLiteral("TemperaturaInterior"), 500, QStringLiteral("°C"));
    // The window already has the file, so Save writes there without asking.
    v->fileName = ruta;
    v->fileState = 2;
    {
        // Every write beyond the first bytes of a file fails.
        prueba::LimiteTamanoArchivo limite(16);
        // The limit has to be in force for the failures below to mean anything.
        ASSERT_TRUE(limite.Activo());
        EXPECT_FALSE(GuardarVentana(v, false));
        respuestasDialogo = {Ruta(QStringLiteral("nuevo.tsd"))};
        // Save As to a new file fails the same way.
        EXPECT_FALSE(GuardarVentana(v, true));
    }
    EXPECT_EQ(Guion::Textos(), QStringList(2, QStringLiteral("Se ha producido el siguiente error: Error de E/S de dispositivo")));
    // After both failures the old bytes, the window's state and its file name are as they were.
    EXPECT_EQ(Contenido(ruta), viejo);
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_EQ(v->FileName(), ruta);
    // Neither the new file nor a temporary one is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("proyecto.tsd")});
    // Once the disk allows it, the same save works.
    Guion::Limpiar();
    ASSERT_TRUE(GuardarVentana(v, false));
    EXPECT_TRUE(Contenido(ruta).contains("TemperaturaInterior = 500\r\n"));
}

TEST_F(Archivos, AFullDiskIsReportedAndLosesNothing)
{
    // A small file system mounted in the temporary folder; the test is skipped where that cannot
    // be done.
    prueba::SistemaPequeno disco(Ruta(QStringLiteral("disco")), 64);
    if (!disco.Montado())
        GTEST_SKIP() << "no small file system can be mounted here";
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 1);
    const QByteArray viejo = CodificarTextoArchivo(TextoProyecto(QStringLiteral("1"), 3, v->unidades));
    const QString ruta = Archivo(QStringLiteral("disco/proyecto.tsd"), viejo);
    // Fills the disk; the filler is the "relleno" file listed at the end.
    disco.Llenar();
    v->fileName = ruta;
    v->fileState = 2;
    EXPECT_FALSE(GuardarVentana(v, false));
    respuestasDialogo = {Ruta(QStringLiteral("disco/nuevo.tsd"))};
    EXPECT_FALSE(GuardarVentana(v, true));
    // Both saves report "Disco lleno".
    EXPECT_EQ(Guion::Textos(), QStringList(2, QStringLiteral("Se ha producido el siguiente error: Disco lleno")));
    EXPECT_EQ(Contenido(ruta), viejo);
    EXPECT_EQ(v->FileState(), 2);
    EXPECT_EQ(v->FileName(), ruta);
    EXPECT_EQ(QDir(Ruta(QStringLiteral("disco"))).entryList(QDir::Files),
              (QStringList{QStringLiteral("proyecto.tsd"), QStringLiteral("relleno")}));
}

TEST_F(Archivos, AWritableFileInAReadOnlyFolderIsSavedInPlace)
{
    const QString carpeta = Ruta(QStringLiteral("compartida"));
    QDir().mkpath(carpeta);
    const QString ruta = Archivo(QStringLiteral("compartida/proyecto.tsd"), "viejo");
    // Read and enter for everyone but no write, so the folder's files can be changed but none can
    // be added.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                       QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Gives the owner write back on every exit, skips included, so the folder can be removed.
    const auto restaurar = qScopeGuard([&] {
        QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 1);
    v->unidades.ModifyVariable(QStringLiteral("TemperaturaInterior"), 500, QStringLiteral("°C"));
    v->fileName = ruta;
    v->fileState = 2;
    {
        // Within this scope the folder's permissions have to hold for this process, otherwise the
        // test is skipped.
        prueba::SinPrivilegiosDeArchivos permisos;
        if (!permisos.Aplican())
            GTEST_SKIP() << "permissions do not apply to this process";
        // A failed write in place puts the old text back.
        {
            prueba::LimiteTamanoArchivo limite(16);
            EXPECT_FALSE(GuardarVentana(v, false));
        }
        EXPECT_EQ(Contenido(ruta), QByteArray("viejo"));
        EXPECT_EQ(v->FileState(), 2);
        // Then it is saved.
        ASSERT_TRUE(GuardarVentana(v, false));
        // Without the limit the in-place save writes the full project text.
        EXPECT_EQ(Contenido(ruta), CodificarTextoArchivo(TextoProyecto(QStringLiteral("1"), 1, v->unidades)));
        EXPECT_EQ(v->FileState(), 3);
        // A new file cannot be made there.
        Guion::Limpiar();
        respuestasDialogo = {carpeta + QStringLiteral("/nuevo.tsd")};
        // Creating nuevo.tsd in the read-only folder fails with an access error.
        EXPECT_FALSE(GuardarVentana(v, true));
        EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Se ha producido el siguiente error: Error de acceso a la ruta o el archivo")});
    }
    // Only the original file is left, so none of the failures created anything in the folder.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("proyecto.tsd")});
}

TEST_F(Archivos, ResultsReportsAndChartTablesAreWrittenAsText)
{
    // A grid window with tag 2, exported as text.
    auto *r = new VentanaGridPrueba(QStringLiteral("Resultados [1]"), QStringLiteral("2"));
    r->grid.setRows(2);
    r->grid.setCols(2);
    r->grid.setTextMatrix(0, 0, QStringLiteral("Espesor"));
    r->grid.setTextMatrix(0, 1, QStringLiteral("1.5"));
    r->grid.setTextMatrix(1, 0, QStringLiteral("Eficiencia (%)"));
    r->grid.setTextMatrix(1, 1, QStringLiteral("90.25"));
    r->Mostrar();
    respuestasDialogo = {Ruta(QStringLiteral("resultados.txt"))};
    // No file yet, so the dialog is asked, with a text extension and filter.
    ASSERT_TRUE(GuardarVentana(r, false));
    EXPECT_EQ(peticiones.last().extension, QStringLiteral("txt"));
    EXPECT_EQ(peticiones.last().filtro, QStringLiteral("Archivos de Texto (*.txt)|*.txt|Todos los Archivos (*.*)|*.*"));
    // Each column is padded to its longest cell plus two: "Eficiencia (%)" has 14 characters, so
    // the first column is 16 wide and "Espesor" gets 9 spaces, while the second is 5 + 2 = 7 wide.
    EXPECT_EQ(Contenido(Ruta(QStringLiteral("resultados.txt"))),
              QByteArray("Espesor         1.5    \r\nEficiencia (%)  90.25  \r\n"));
    EXPECT_EQ(r->FileState(), 3);
    // Exports never enter the recent-files list.
    EXPECT_TRUE(LeerArchivosRecientes().isEmpty());

    // Tag 16 changes what is written: the caption heads the file in capitals, without its
    // bracketed number.
    r->setTag(QStringLiteral("16"));
    r->setCaption(QStringLiteral("Gráfica Temperatura - Espesor [3]"));
    // The window now has a file name, so Save overwrites resultados.txt without asking; no answer
    // is queued, and asking would cancel.
    ASSERT_TRUE(GuardarVentana(r, false));
    EXPECT_TRUE(Contenido(Ruta(QStringLiteral("resultados.txt"))).startsWith("GR\xC3\x81" "FICA TEMPERATURA - ESPESOR \r\n"));
}

TEST_F(Archivos, ChartsAreSavedAsBitmapsAndSwitchingViewAsksForANewFile)
{
    auto *g = new VentanaGraficaPrueba(QStringLiteral("Gráfica [1]"));
    // A 40 by 30 image filled blue, saved as the chart's picture.
    g->imagen = QImage(40, 30, QImage::Format_RGB32);
    g->imagen.fill(Qt::blue);
    g->grid.setRows(1);
    g->grid.setCols(1);
    g->grid.setTextMatrix(0, 0, QStringLiteral("x"));
    g->Mostrar();
    respuestasDialogo = {Ruta(QStringLiteral("grafica.bmp"))};
    ASSERT_TRUE(GuardarVentana(g, false));
    EXPECT_EQ(peticiones.last().extension, QStringLiteral("bmp"));
    EXPECT_EQ(peticiones.last().filtro, QStringLiteral("Mapa de Bits (*.bmp)|*.bmp|Todos los Archivos (*.*)|*.*"));
    const QByteArray bmp = Contenido(Ruta(QStringLiteral("grafica.bmp")));
    // BMP files begin with "BM".
    EXPECT_TRUE(bmp.startsWith("BM"));
    const QImage leida = QImage::fromData(bmp, "BMP");
    EXPECT_EQ(leida.size(), QSize(40, 30));
    EXPECT_EQ(leida.pixelColor(5, 5), QColor(Qt::blue));

    // Now showing its table: Save does not write text into the bitmap.
    g->setTag(QStringLiteral("16"));
    respuestasDialogo = {Ruta(QStringLiteral("tabla.txt"))};
    // A bitmap file does not suit a table, so a new file is asked for, making two requests in all.
    ASSERT_TRUE(GuardarVentana(g, false));
    EXPECT_EQ(peticiones.size(), 2);
    EXPECT_EQ(peticiones.last().extension, QStringLiteral("txt"));
    // The bitmap is left untouched.
    EXPECT_EQ(Contenido(Ruta(QStringLiteral("grafica.bmp"))), bmp);
    EXPECT_EQ(g->FileName(), Ruta(QStringLiteral("tabla.txt")));
    // An empty picture is refused without touching the file.
    g->setTag(QStringLiteral("15"));
    g->imagen = QImage();
    respuestasDialogo = {Ruta(QStringLiteral("grafica.bmp"))};
    EXPECT_FALSE(GuardarVentana(g, false));
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Se ha producido el siguiente error: Imagen no válida")});
    EXPECT_EQ(Contenido(Ruta(QStringLiteral("grafica.bmp"))), bmp);
}

TEST_F(Archivos, EconomicWindowsExportTheirDataReport)
{
    // An economic analysis window with tag 3; its report comes from GenerarInformeDatos.
    auto *e = new VentanaDocumentoPrueba(QStringLiteral("Análisis Económico [1]"), QStringLiteral("3"), true);
    e->Mostrar();
    // Without the reports nothing is written.
    EXPECT_FALSE(GuardarDatos(e, Ruta(QStringLiteral("eco.txt"))));
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("Se ha producido el siguiente error: El objeto no admite esta propiedad o método")});
    EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("eco.txt"))));

    QPointer<VentanaGridPrueba> informe;
    // Builds a two-row, one-column grid with a merged title row and one data row.
    ServiciosDeExportacion().GenerarInformeDatos = [&informe](Formulario *) {
        informe = new VentanaGridPrueba(QStringLiteral("Informe"), QStringLiteral("0"));
        informe->grid.setRows(2);
        informe->grid.setCols(1);
        informe->grid.setTextMatrix(0, 0, QStringLiteral("ANÁLISIS"));
        informe->grid.setMergeRow(0, true);
        informe->grid.setTextMatrix(1, 0, QStringLiteral("Costo"));
        return informe.data();
    };
    ASSERT_TRUE(GuardarDatos(e, Ruta(QStringLiteral("eco.txt"))));
    // Expected text: two blank lines, the merged title on its own, a blank line, then "Costo"
    // padded with two spaces.
    EXPECT_EQ(Contenido(Ruta(QStringLiteral("eco.txt"))), QByteArray("\r\n\r\nAN\xC3\x81LISIS\r\n\r\nCosto  \r\n"));
    // Flushes deleteLater(); the report window made for the export has to be gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(informe.isNull());
}

TEST_F(Archivos, OpenDialog)
{
    // The dialog hook has no answer, so opening is cancelled without a message.
    EXPECT_FALSE(AbrirArchivoDialogo());
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_FALSE(peticiones[0].guardar);
    // The open dialog starts in the base folder given to DerivarRutas and has no default
    // extension.
    EXPECT_EQ(peticiones[0].carpeta, dir.path());
    EXPECT_EQ(peticiones[0].extension, QString());
    EXPECT_TRUE(peticiones[0].filtro.startsWith(QStringLiteral("Archivo de datos Tesmora (*.tsd)|*.tsd|")));
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    EXPECT_TRUE(abiertas.isEmpty());

    // Choosing a fixture opens its window.
    respuestasDialogo = {Fixture("plana_caliente.tsd")};
    EXPECT_TRUE(AbrirArchivoDialogo());
    ASSERT_EQ(abiertas.size(), 1);
    EXPECT_EQ(abiertas[0]->FileName(), Fixture("plana_caliente.tsd"));

    // Qt's filter form: descriptions joined by ";;", with "*.*" written as "*".
    EXPECT_EQ(FiltroDialogo(peticiones[0].filtro),
              QStringLiteral("Archivo de datos Tesmora (*.tsd);;Archivos de Texto (*.txt);;Todos los Archivos (*)"));
}

TEST_F(Archivos, TheRealSaveDialogStartsInTheDataFolderAndAddsTheExtension)
{
    // With no hook, the real QFileDialog runs.
    setDialogoArchivo(nullptr);
    VentanaDatosPrueba *v = Datos(QStringLiteral("1"), 1);
    QString carpeta;
    QStringList filtros;
    bool visto = false;
    // GuardarVentana blocks in the modal dialog, so a timer looks for it every 20 ms, picks a name
    // without an extension and accepts.
    std::function<void()> buscar = [&] {
        auto *d = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!d) {
            QTimer::singleShot(20, buscar);
            return;
        }
        visto = true;
        carpeta = d->directory().absolutePath();
        filtros = d->nameFilters();
        d->selectFile(QStringLiteral("sin_extension"));
        static_cast<QDialog *>(d)->accept();
    };
    QTimer::singleShot(0, buscar);
    ASSERT_TRUE(GuardarVentana(v, false));
    EXPECT_TRUE(visto);
    // The dialog starts in the data folder and offers the project file filter first.
    EXPECT_EQ(carpeta, QDir(RutaDatosResultados).absolutePath());
    EXPECT_EQ(filtros.value(0), QStringLiteral("Archivo de datos Tesmora (*.tsd)"));
    // The missing ".tsd" is added before saving.
    EXPECT_EQ(v->FileName(), QDir(RutaDatosResultados).filePath(QStringLiteral("sin_extension.tsd")));
    EXPECT_TRUE(QFile::exists(v->FileName()));
}

TEST_F(Archivos, FilesFromOutsideWaitForTheReadingInProgress)
{
    QStringList orden;
    // When the first window is shown, a new opening is requested while the reading is still in
    // progress.
    alCrear = [&](VentanaDatosPrueba *v) {
        v->alMostrar = [&orden, v] {
            orden.append(QStringLiteral("mostrada ") + QString::number(v->TipoAnalisis()));
            if (orden.size() == 1) {
                EXPECT_TRUE(LecturaEnCurso());
                // The request is queued, not run inside the reading.
                SolicitarApertura([&orden] { orden.append(QStringLiteral("pedida")); });
            }
        };
    };
    ASSERT_TRUE(AbrirArchivo(Fixture("plana_caliente.tsd")));
    // The reading has ended once AbrirArchivo returns, but the request has not run yet.
    EXPECT_FALSE(LecturaEnCurso());
    EXPECT_EQ(orden, QStringList{QStringLiteral("mostrada 1")});
    // The event loop runs the queued request.
    QApplication::processEvents();
    EXPECT_EQ(orden, (QStringList{QStringLiteral("mostrada 1"), QStringLiteral("pedida")}));
}

TEST_F(Archivos, ExternalFilesHideTheSplashAndAreMadeAbsolute)
{
    // QPointer, so the hook below sees null if the splash is deleted.
    QPointer<frmSplash> splash = new frmSplash;
    splash->Mostrar();
    ASSERT_TRUE(SplashVisible);
    // Starts true so the check fails if the hook never runs.
    bool tapada = true;
    // Records whether the splash is visible at the moment the window shows.
    alCrear = [&](VentanaDatosPrueba *v) { v->alMostrar = [&] { tapada = splash && splash->isVisible(); }; };
    Archivo(QStringLiteral("relativo.tsd"), kPlana);
    const QString antes = QDir::currentPath();
    // The relative name is resolved against the current folder at the call, and the old folder is
    // restored right after.
    QDir::setCurrent(dir.path());
    AbrirArchivoExterno(QStringLiteral("relativo.tsd"));
    QDir::setCurrent(antes);
    // The splash is hidden while the window shows and is visible again afterwards.
    EXPECT_FALSE(tapada);
    EXPECT_TRUE(splash->isVisible());
    ASSERT_EQ(abiertas.size(), 1);
    // The file name is stored as an absolute path.
    EXPECT_EQ(abiertas[0]->FileName(), Ruta(QStringLiteral("relativo.tsd")));
    splash->DescargarSinPreguntar();
}

TEST_F(Archivos, DroppedFilesOpenOneByOneAndAreNotMoved)
{
    const QString a = Archivo(QStringLiteral("a.tsd"), kPlana);
    const QString b = Fixture("plana_fria.tsd");
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
    // Shift and Move are offered, but the window has to choose Copy so the dropped files are not
    // moved.
    QDragEnterEvent entrar(QPoint(50, 50), Qt::MoveAction | Qt::CopyAction, &datos, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(mdi, &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    EXPECT_EQ(entrar.dropAction(), Qt::CopyAction);
    QDropEvent soltar(QPointF(50, 50), Qt::MoveAction | Qt::CopyAction, &datos, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(mdi, &soltar);
    EXPECT_TRUE(soltar.isAccepted());
    EXPECT_EQ(soltar.dropAction(), Qt::CopyAction);
    // The files open after the drop has ended.
    EXPECT_TRUE(abiertas.isEmpty());
    // Opens the queued files in drop order, a then b.
    QApplication::processEvents();
    ASSERT_EQ(abiertas.size(), 2);
    EXPECT_EQ(abiertas[0]->FileName(), a);
    EXPECT_EQ(abiertas[1]->FileName(), b);
    // b, opened last, heads the recent list.
    EXPECT_EQ(LeerArchivosRecientes(), (QStringList{b, a}));
    EXPECT_TRUE(QFile::exists(a));
}
