// Printing and the print and preview dispatch, with the printer dialog and
// the printer replaced: each job is written to a PDF file of its own and read
// back with pdftotext.
#include "CarpetaQueFalla.h"
#include "platform/Formulario.h"
#include "platform/GridModel.h"
#include "platform/Mensajes.h"
#include "reports/DespachoImpresion.h"
#include "reports/DisposicionPagina.h"
#include "reports/EstadoImpresion.h"
#include "reports/ImpresionDocumento.h"
#include "reports/RegistroImpresion.h"
#include "reports/RenderizadorPagina.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/Estado.h"
#include "shell/Exportar.h"
#include "shell/Interfaces.h"
#include "shell/Opciones.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

// A window holding a report grid of `filas` rows.
class VentanaInforme : public Formulario, public IVentanaGrid, public IVentanaProducto {
public:
    // Row 0 is a merged "INFORME" header, and each other row r holds "Fila r" and "r.0". With
    // filas = 70 that makes 69 data rows, which the tests expect to print on two pages.
    VentanaInforme(const QString &tag, int filas) : Formulario(nullptr, true)
    {
        // The caption is the source of the preview title and the PDF file names, e.g. "Informe
        // Técnico [1].pdf" in the toolbar test.
        setCaption(QStringLiteral("Informe Técnico [1]"));
        // The tag drives the dispatch by window kind. The tests use "4" for a window printed from
        // its own grid, while the tags listed in DespachoPorTipoDeVentana build a separate report.
        setTag(tag);
        grid.setRows(filas);
        grid.setCols(2);
        grid.setTextMatrix(0, 0, QStringLiteral("INFORME"));
        grid.setTextMatrix(0, 1, QStringLiteral("INFORME"));
        grid.setMergeRow(0, true);
        for (int r = 1; r < filas; ++r) {
            grid.setTextMatrix(r, 0, QStringLiteral("Fila %1").arg(r));
            grid.setTextMatrix(r, 1, QStringLiteral("%1.0").arg(r));
        }
    }
    // MSFG hands the layout this grid. TipoAnalisis and setTipoAnalisis hold the product type the
    // dispatch may copy onto a built data report.
    GridModel *MSFG() override { return &grid; }
    std::int32_t TipoAnalisis() const override { return tipo; }
    void setTipoAnalisis(std::int32_t t) override { tipo = t; }
    GridModel grid;
    // This stays 0 unless set. DespachoPorTipoDeVentana sets 4 on the source window and checks
    // whether the built report ends up with 4 or 0.
    std::int32_t tipo = 0;
};

// pdftotext runs in layout mode to stdout, and its output is split on form feeds, one entry per
// page. SkipEmptyParts drops the piece after the last form feed, so the list size is the page
// count. If the tool is missing or runs past 30 s, the list is empty.
QStringList PaginasPdf(const QString &ruta)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), ruta, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
}

// Each test gets a fresh main window and a cleared message script. The printer dialog and job are
// replaced by recording hooks, which TearDown swaps back.
class Impresion : public ::testing::Test {
protected:
    void SetUp() override
    {
        modTesmora::CargarOpciones();
        // This clears the recorded messages, so Guion::Mostrados and Guion::Textos hold only what
        // the current test showed.
        Guion::Limpiar();
        mdi = new mdiTesmora;
        // Registration happens after the main window exists. TearDown empties
        // mdiTesmora::ServiciosRegistrados, so each test registers anew.
        RegistrarImpresion();
        auto &s = modImprimir::ServiciosDeImpresora();
        // The dialog hook counts calls and records the orientation the printer arrives with. It
        // then sets the test's copy count and returns `aceptar`, so setting that to false plays a
        // cancelled dialog.
        s.Dialogo = [this](QPrinter &impresora) {
            ++dialogos;
            orientacionDialogo = impresora.pageLayout().orientation();
            impresora.setCopyCount(copias);
            return aceptar;
        };
        // The job hook is called once per copy with the laid-out pages and a copy number starting
        // at 1. It records the file, the copy number, status panel 2 and whether an override
        // cursor is up while the job runs.
        s.Trabajo = [this](QPrinter &impresora, const DocumentoPaginas &paginas, int copia) {
            // Numbering files by trabajos.size() + 1 gives trabajo-1.pdf, trabajo-2.pdf and so on,
            // so each copy lands in a file of its own.
            const QString ruta = dir.filePath(QStringLiteral("trabajo-%1.pdf").arg(trabajos.size() + 1));
            // A PDF job from the toolbar names the new file it wrote.
            if (impresora.outputFormat() == QPrinter::PdfFormat && modImprimir::ImprimiendoDesdeBarra)
                impresora.setOutputFileName(ruta);
            trabajos.append(ruta);
            copiasVistas.append(copia);
            // These are sampled during the job; Restaurado checks the opposite state once printing
            // has returned.
            panelDurante = mdi->TextoPanel(2);
            cursorDurante = QApplication::overrideCursor() != nullptr;
            // The job reports EscribirPdf's result, so a failed write reaches the program as a
            // failed job.
            return EscribirPdf(paginas, ruta);
        };
    }
    void TearDown() override
    {
        // This puts the system printer services back, so no recording hook outlives the test.
        modImprimir::ServiciosDeImpresora() = modImprimir::ServiciosImpresoraDelSistema();
        mdiTesmora::ServiciosRegistrados() = {};
        modTesmora::ServiciosDeExportacion() = {};
        // Every form still open is unloaded without a prompt before the main window goes.
        // sendPostedEvents then runs pending deleteLater deletions now instead of in the next
        // test.
        for (Formulario *f : Formulario::Formularios())
            f->DescargarSinPreguntar();
        delete mdi;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // After any print or preview, this checks that no override cursor is left and status panel 2
    // is empty again.
    void Restaurado()
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(mdi->TextoPanel(2), QString());
    }

    // The temporary directory removes the job PDFs when the fixture is destroyed.
    QTemporaryDir dir;
    mdiTesmora *mdi = nullptr;
    int dialogos = 0;
    // copias is the copy count the dialog hook puts on the printer, and aceptar is the dialog's
    // result.
    int copias = 1;
    bool aceptar = true;
    QPageLayout::Orientation orientacionDialogo = QPageLayout::Portrait;
    QStringList trabajos;
    QList<int> copiasVistas;
    QString panelDurante;
    bool cursorDurante = false;
};

}  // namespace

// Seventy rows lay out to two pages, both numbered "of 2". While the job runs, the status bar
// reads "Imprimiendo...." and a wait cursor is up. No message is shown.
TEST_F(Impresion, DosPaginasNumeradasDeDos)
{
    VentanaInforme v(QStringLiteral("4"), 70);
    modImprimir::Imprimir(&v);
    EXPECT_EQ(dialogos, 1);
    ASSERT_EQ(trabajos.size(), 1);
    const QStringList p = PaginasPdf(trabajos[0]);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[0].contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("Página 2 de 2")));
    EXPECT_TRUE(p[0].contains(QStringLiteral("INFORME")));
    EXPECT_EQ(panelDurante, QStringLiteral("Imprimiendo...."));
    EXPECT_TRUE(cursorDurante);
    EXPECT_TRUE(Guion::Mostrados().isEmpty());
    Restaurado();
}

// A copy count of 3 yields three separate job calls numbered 1, 2, 3, each a complete two-page
// document rather than one job with a copy count.
TEST_F(Impresion, TresCopiasSonTresTrabajos)
{
    copias = 3;
    VentanaInforme v(QStringLiteral("2"), 70);
    modImprimir::Imprimir(&v);
    ASSERT_EQ(trabajos.size(), 3);
    EXPECT_EQ(copiasVistas, (QList<int>{1, 2, 3}));
    for (const QString &t : trabajos) {
        const QStringList p = PaginasPdf(t);
        ASSERT_EQ(p.size(), 2) << t.toStdString();
        EXPECT_TRUE(p[0].contains(QStringLiteral("Página 1 de 2")));
    }
    Restaurado();
}

// The toolbar action prints without opening the dialog. ImprimiendoDesdeBarra must be clear again
// and the cursor restored once the print returns.
TEST_F(Impresion, DesdeLaBarraSinDialogo)
{
    auto *v = new VentanaInforme(QStringLiteral("4"), 5);
    v->Mostrar();
    mdi->Actualizar();
    QAction *boton = nullptr;
    // The action is found by objectName among the actions of the first QToolBar that findChild
    // returns.
    for (QAction *a : mdi->findChild<QToolBar *>()->actions())
        if (a->objectName() == QStringLiteral("Imprimir"))
            boton = a;
    ASSERT_TRUE(boton);
    ASSERT_TRUE(boton->isEnabled());
    EXPECT_TRUE(boton->toolTip().startsWith(QStringLiteral("Imprimir (")));
    // trigger runs the print synchronously, so the counts below already reflect it.
    boton->trigger();
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(trabajos.size(), 1);
    EXPECT_FALSE(modImprimir::ImprimiendoDesdeBarra);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Without a printer the job went to a PDF file, which the status bar names.
    EXPECT_EQ(mdi->TextoPanel(2), QPrinterInfo::availablePrinterNames().isEmpty()
                                      ? QStringLiteral("Documento impreso en el archivo: ") + trabajos[0]
                                      : QString());
}

// With no printer installed, the program's own job writes into RutaDatosResultados under the
// window's caption and never overwrites a file. "[1].pdf" already exists, so the next two prints
// become " (2)" and " (3)", while the other caption keeps its plain name.
TEST_F(Impresion, DesdeLaBarraSinImpresoraCadaTrabajoEsUnPdfNuevoQueSeNombra)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    // The program's own job, writing PDF files into "Datos y Resultados".
    modImprimir::ServiciosDeImpresora().Trabajo = modImprimir::ServiciosImpresoraDelSistema().Trabajo;
    // The original folder is saved so the end of the test can put it back.
    const QString antes = modTesmora::RutaDatosResultados;
    const QString carpeta = dir.filePath(QStringLiteral("Datos y Resultados"));
    QDir().mkpath(carpeta);
    modTesmora::RutaDatosResultados = carpeta;
    // Names are built from UTF-8 so the accented captions match the file names on disk.
    const auto ruta = [&carpeta](const char *nombre) { return QDir(carpeta).filePath(QString::fromUtf8(nombre)); };
    // A file of the window's name stands there already.
    const QByteArray viejo = "%PDF-1.4 el informe de ayer";
    {
        // This old file must come through every print byte for byte.
        QFile f(ruta("Informe Técnico [1].pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(viejo);
    }
    auto *v = new VentanaInforme(QStringLiteral("4"), 70);
    auto *otra = new VentanaInforme(QStringLiteral("4"), 5);
    otra->setCaption(QStringLiteral("Informe Técnico [2]"));
    // The helper shows the window, lets the main window refresh its toolbar for it, then triggers
    // the "Imprimir" action.
    const auto imprimirDesdeLaBarra = [this](Formulario *ventana) {
        ventana->Mostrar();
        mdi->Actualizar();
        for (QAction *a : mdi->findChild<QToolBar *>()->actions())
            if (a->objectName() == QStringLiteral("Imprimir"))
                a->trigger();
    };

    // Each print a file of its own, never the one that stood; the status
    // bar names it.
    const QString aviso = QStringLiteral("Documento impreso en el archivo: ");
    imprimirDesdeLaBarra(v);
    // The first print after the existing file takes suffix (2), the next (3): the suffix counts up
    // past every name already taken.
    EXPECT_EQ(mdi->TextoPanel(2), aviso + ruta("Informe Técnico [1] (2).pdf"));
    imprimirDesdeLaBarra(v);
    EXPECT_EQ(mdi->TextoPanel(2), aviso + ruta("Informe Técnico [1] (3).pdf"));
    imprimirDesdeLaBarra(otra);
    EXPECT_EQ(mdi->TextoPanel(2), aviso + ruta("Informe Técnico [2].pdf"));
    EXPECT_EQ(dialogos, 0);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    // Listing sorted by name and including hidden files means any leftover temporary or partial
    // file would show up as an extra entry.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("Informe Técnico [1] (2).pdf"), QStringLiteral("Informe Técnico [1] (3).pdf"),
                           QStringLiteral("Informe Técnico [1].pdf"), QStringLiteral("Informe Técnico [2].pdf")}));
    {
        QFile f(ruta("Informe Técnico [1].pdf"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), viejo);
    }
    // Both numbered files are full two-page documents of the 70-row window, while the 5-row
    // window's file has a single page.
    for (const char *nombre : {"Informe Técnico [1] (2).pdf", "Informe Técnico [1] (3).pdf"}) {
        const QStringList p = PaginasPdf(ruta(nombre));
        ASSERT_EQ(p.size(), 2) << nombre;
        EXPECT_TRUE(p[1].contains(QStringLiteral("Página 2 de 2"))) << nombre;
    }
    EXPECT_EQ(PaginasPdf(ruta("Informe Técnico [2].pdf")).size(), 1);

    // A file that cannot be written: the print-error message with its cause,
    // no file left behind and nothing named.
    prueba::CarpetaQueFalla falla(prueba::CarpetaQueFalla::Limitado, dir.filePath(QStringLiteral("llena")),
                                  QStringLiteral("Informe Técnico [1].pdf"), viejo);
    if (falla.Disponible()) {
        modTesmora::RutaDatosResultados = dir.filePath(QStringLiteral("llena"));
        Guion::Limpiar();
        imprimirDesdeLaBarra(v);
        EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("No se pudo imprimir el documento debido al siguiente "
                                                              "error: ") + falla.Causa()});
        // Only the old file remains and its bytes are unchanged: a failed write leaves neither a
        // partial new file nor a damaged old one.
        EXPECT_EQ(falla.Archivos(), QStringList{QStringLiteral("Informe Técnico [1].pdf")});
        EXPECT_EQ(falla.Contenido(), viejo);
        EXPECT_EQ(mdi->TextoPanel(2), QString());
    }
    // The original folder is put back for tests that run later.
    modTesmora::RutaDatosResultados = antes;
}

// A cancelled dialog counts as a failed print: no job runs and one exclamation message with the
// print-error prefix appears. The global Orientacion = 2 makes the dialog open in landscape and is
// reset to 1 at the end.
TEST_F(Impresion, CancelarMuestraElMensajeYNoImprime)
{
    aceptar = false;
    modImprimir::Orientacion = 2;
    VentanaInforme v(QStringLiteral("4"), 5);
    modImprimir::Imprimir(&v);
    // The orientation is read inside the dialog hook, before the hook's false result cancels the
    // print.
    EXPECT_EQ(orientacionDialogo, QPageLayout::Landscape);  // the dialog starts with the page setup's
    EXPECT_TRUE(trabajos.isEmpty());
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_TRUE(Guion::Mostrados()[0].texto.startsWith(
        QStringLiteral("No se pudo imprimir el documento debido al siguiente error: ")));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation);
    Restaurado();
    modImprimir::Orientacion = 1;
}

TEST_F(Impresion, UnaImpresoraQueFallaDaElMensaje)
{
    // A job that returns false produces the same print-error message as a cancelled dialog.
    modImprimir::ServiciosDeImpresora().Trabajo = [](QPrinter &, const DocumentoPaginas &, int) { return false; };
    VentanaInforme v(QStringLiteral("4"), 5);
    modImprimir::Imprimir(&v);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_TRUE(Guion::Mostrados()[0].texto.startsWith(QStringLiteral("No se pudo imprimir")));
    Restaurado();
}

// With the bad row and column data, counting the pages fails before any job runs. The message then
// carries the "Error inesperado: " prefix, not the print-error one.
TEST_F(Impresion, UnFalloAlContarLasPaginasDetieneLaImpresion)
{
    VentanaInforme v(QStringLiteral("4"), 5);
    v.grid.setRowData(2, 7);  // a tag field the grid lacks
    v.grid.setColData(1, 7);
    modImprimir::Imprimir(&v);
    EXPECT_TRUE(trabajos.isEmpty());
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_TRUE(Guion::Mostrados()[0].texto.startsWith(QStringLiteral("Error inesperado: ")));
    Restaurado();
}

TEST_F(Impresion, DespachoPorTipoDeVentana)
{
    // Kind "0" and unknown kinds: nothing.
    for (const char *tipo : {"0", "17", ""}) {
        VentanaInforme v(QString::fromLatin1(tipo), 5);
        modImprimir::Imprimir(&v);
        EXPECT_FALSE(modImprimir::DocumentoDeVentana(&v).has_value()) << tipo;
    }
    EXPECT_TRUE(trabajos.isEmpty());

    // Windows whose report is built hidden print it and close it after; only
    // an input window's data report gets the input window's product type.
    int construidos = 0;
    QPointer<Formulario> informe;
    // The export hook plays the hidden report builder. It counts builds and keeps a QPointer, so
    // the report's deletion can be observed.
    modTesmora::ServiciosDeExportacion().GenerarInformeDatos = [&](Formulario *) -> Formulario * {
        ++construidos;
        auto *r = new VentanaInforme(QStringLiteral("0"), 3);
        informe = r;
        return r;
    };
    // Each tag is paired with whether its built report should receive the source's product type:
    // yes for 1, 5, 9 and 12, no for 3, 7 and 16.
    const std::pair<const char *, bool> tipos[] = {{"1", true},  {"5", true},  {"9", true}, {"12", true},
                                                   {"3", false}, {"7", false}, {"16", false}};
    for (const auto &[tipo, copia] : tipos) {
        VentanaInforme origen(QString::fromLatin1(tipo), 2);
        // With type 4 on the source, a report reading 4 shows the type was copied, and 0 shows it
        // was left at its default.
        origen.tipo = 4;
        std::optional<modImprimir::DocumentoImprimible> d = modImprimir::DocumentoDeVentana(&origen);
        ASSERT_TRUE(d.has_value()) << tipo;
        ASSERT_TRUE(informe) << tipo;
        EXPECT_EQ(dynamic_cast<VentanaInforme *>(informe.data())->tipo, copia ? 4 : 0) << tipo;
        // Releasing the document must dispose of the built report. Flushing DeferredDelete events
        // lets the QPointer turn null here.
        d->liberar();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(informe.isNull()) << tipo;
    }
    VentanaInforme entrada(QStringLiteral("1"), 2);
    construidos = 0;
    // Printing from an input window builds exactly one report, prints it in one job and deletes it
    // afterwards.
    modImprimir::Imprimir(&entrada);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(construidos, 1);
    EXPECT_TRUE(informe.isNull());
    EXPECT_EQ(trabajos.size(), 1);

    // No report built: nothing printed.
    modTesmora::ServiciosDeExportacion().GenerarInformeDatos = [](Formulario *) -> Formulario * { return nullptr; };
    modImprimir::Imprimir(&entrada);
    EXPECT_EQ(trabajos.size(), 1);
}

// The preview is modal, so VistaPreliminar returns only after the window closes. The checks
// therefore run from a zero-delay timer inside its event loop, and pressing Escape is what closes
// it.
TEST_F(Impresion, VistaPreliminarModalYCerrada)
{
    VentanaInforme v(QStringLiteral("4"), 70);
    QString caption;
    int paginas = 0;
    QTimer::singleShot(0, [&] {
        // An ASSERT failing here leaves only the lambda, so the preview stays open; the outer
        // checks would then fail on the empty caption.
        frmVistaPreliminar *vista = frmVistaPreliminar::Existente();
        ASSERT_TRUE(vista);
        caption = vista->Caption();
        paginas = modImprimir::NumeroPaginas;
        QTest::keyClick(vista, Qt::Key_Escape);
    });
    modImprimir::VistaPreliminar(&v);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(caption, QStringLiteral("Vista Preliminar - [Informe Técnico [1]]"));
    EXPECT_EQ(paginas, 2);
    // NumeroPaginas is 2 while the preview is open and back to 0 once it has closed.
    EXPECT_EQ(modImprimir::NumeroPaginas, 0);
    EXPECT_EQ(frmVistaPreliminar::Existente(), nullptr);
    Restaurado();
}

// The same page-count failure in the preview gives one critical message. That message joins the
// cause and the preview notice with CRLF, and no preview window is left.
TEST_F(Impresion, VistaConFalloMuestraElMensajeSinVentana)
{
    VentanaInforme v(QStringLiteral("4"), 5);
    v.grid.setRowData(2, 7);
    v.grid.setColData(1, 7);
    modImprimir::VistaPreliminar(&v);
    ASSERT_EQ(Guion::Mostrados().size(), 1);
    EXPECT_EQ(Guion::Mostrados()[0].texto, QStringLiteral("Error inesperado: Subíndice fuera del intervalo\r\n"
                                                          "No se puede mostrar la Vista Preliminar."));
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbCritical);
    EXPECT_EQ(frmVistaPreliminar::Existente(), nullptr);
    Restaurado();
}

// The page size of every page of a PDF file, in points.
QList<QSizeF> TamanosPdf(const QString &ruta)
{
    // pdfinfo with -f 1 -l 999 prints one size line per page up to page 999, and the regex takes
    // width and height in points from each line.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                        QStringLiteral("999"), ruta});
    p.waitForFinished(30000);
    QList<QSizeF> tamanos;
    // The regex is static, so it is compiled only once across calls.
    static const QRegularExpression re(QStringLiteral("Page +\\d+ size: +([0-9.]+) x ([0-9.]+) pts"));
    for (auto m = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const QRegularExpressionMatch c = m.next();
        tamanos.append(QSizeF(c.captured(1).toDouble(), c.captured(2).toDouble()));
    }
    return tamanos;
}

// The texts of the body of a page (no frame, no page number) with their
// positions.
QStringList TextosDelCuerpo(const Pagina &p)
{
    // Texts in Arial and page numbers are left out as frame. Each remaining text becomes
    // "text@x,y" with three decimals, so two layouts can be compared as string lists.
    QStringList r;
    for (const OperacionPagina &op : p.operaciones)
        if (op.tipo == OperacionPagina::Tipo::Texto && op.fuente.Nombre != QStringLiteral("Arial") &&
            !op.texto.startsWith(QStringLiteral("Página ")))
            r << QStringLiteral("%1@%2,%3").arg(op.texto).arg(op.posicion.x(), 0, 'f', 3).arg(op.posicion.y(), 0, 'f', 3);
    return r;
}

TEST_F(Impresion, LaHojaElegidaEnElDialogoGobiernaElTrabajo)
{
    // The dialog opens with the page setup's sheet; the sheet chosen there
    // (orientation, paper) is the one every page is laid out for, numbered
    // by the count of that layout; the page setup stays as it was.
    struct Caso {
        int papel, orientacion;                        // page setup
        QPageSize::PageSizeId papelAlAbrir;            // what the dialog opens with
        QPageLayout::Orientation orientacionAlAbrir;
        std::optional<QPageSize::PageSizeId> papelDialogo;  // the user's choice, if any
        std::optional<QPageLayout::Orientation> orientacionDialogo;
        QSizeF hoja;  // the pages, mm: the page engine's letter and legal
    };
    // In each case the dialog changes only the orientation or only the paper. For example, setup
    // 1/1 opens as portrait Letter, and choosing landscape gives pages of 279 × 215.9 mm.
    const Caso casos[] = {
        {1, 1, QPageSize::Letter, QPageLayout::Portrait, {}, QPageLayout::Landscape, {279, 215.9}},
        {1, 1, QPageSize::Letter, QPageLayout::Portrait, QPageSize::A4, {}, {210, 297}},
        {5, 2, QPageSize::Legal, QPageLayout::Landscape, {}, QPageLayout::Portrait, {216, 355.6}},
        {5, 2, QPageSize::Legal, QPageLayout::Landscape, QPageSize::Letter, {}, {279, 215.9}},
    };
    VentanaInforme v(QStringLiteral("4"), 70);
    for (const Caso &c : casos) {
        // The case label is attached to every failure in the loop.
        const std::string caso = std::to_string(c.papel) + '/' + std::to_string(c.orientacion) + " -> " +
                                 std::to_string(c.hoja.width()) + 'x' + std::to_string(c.hoja.height());
        // TamanoPapel and Orientacion are globals. The loop checks that the dialog's choice leaves
        // them as set here.
        modImprimir::TamanoPapel = c.papel;
        modImprimir::Orientacion = c.orientacion;
        QPageSize::PageSizeId papelAlAbrir = QPageSize::Custom;
        QPageLayout::Orientation orientacionAlAbrir = QPageLayout::Portrait;
        DocumentoPaginas impresas;
        auto &s = modImprimir::ServiciosDeImpresora();
        s.Dialogo = [&](QPrinter &impresora) {
            papelAlAbrir = impresora.pageLayout().pageSize().id();
            orientacionAlAbrir = impresora.pageLayout().orientation();
            if (c.papelDialogo)
                impresora.setPageSize(QPageSize(*c.papelDialogo));
            if (c.orientacionDialogo)
                impresora.setPageOrientation(*c.orientacionDialogo);
            return true;
        };
        // This job only captures the laid-out pages; nothing is written to disk.
        s.Trabajo = [&](QPrinter &, const DocumentoPaginas &d, int) {
            impresas = d;
            return true;
        };
        modImprimir::Imprimir(&v);
        EXPECT_EQ(papelAlAbrir, c.papelAlAbrir) << caso;
        EXPECT_EQ(orientacionAlAbrir, c.orientacionAlAbrir) << caso;
        ASSERT_FALSE(impresas.paginas.isEmpty()) << caso;
        const qsizetype m = impresas.paginas.size();
        for (qsizetype i = 0; i < m; ++i) {
            const Pagina &p = impresas.paginas[i];
            EXPECT_NEAR(p.tamano.width(), c.hoja.width(), 0.01) << caso;
            EXPECT_NEAR(p.tamano.height(), c.hoja.height(), 0.01) << caso;
            // The number at the right margin of that sheet, on the top line
            // of its footer band.
            const auto n = std::find_if(p.operaciones.begin(), p.operaciones.end(), [&](const OperacionPagina &op) {
                return op.texto == QStringLiteral("Página %1 de %2").arg(i + 1).arg(m);
            });
            ASSERT_NE(n, p.operaciones.end()) << caso << ' ' << i;
            // The page number ends 15 mm from the right edge and sits AltoPie above the 15 mm
            // bottom margin. For landscape Letter that puts its right end at 279 − 15 = 264 mm.
            EXPECT_NEAR(n->posicion.x() + n->ancho, c.hoja.width() - 15, 1e-6) << caso;
            EXPECT_NEAR(n->posicion.y(), c.hoja.height() - 15 - modImprimir::AltoPie, 1e-4) << caso;
        }
        // The page setup is not changed by the dialog.
        EXPECT_EQ(modImprimir::TamanoPapel, c.papel);
        EXPECT_EQ(modImprimir::Orientacion, c.orientacion);
    }

    // Nothing changed in the dialog: the pages of the preview.
    modImprimir::TamanoPapel = 1;
    modImprimir::Orientacion = 1;
    DocumentoPaginas impresas;
    modImprimir::ServiciosDeImpresora().Dialogo = [](QPrinter &) { return true; };
    modImprimir::ServiciosDeImpresora().Trabajo = [&](QPrinter &, const DocumentoPaginas &d, int) {
        impresas = d;
        return true;
    };
    modImprimir::Imprimir(&v);
    // The layout is built with OpcionesDisposicion::Programa() for comparison with the printed
    // pages.
    const DocumentoPaginas vista = DisponerInforme(*v.MSFG(), v.Caption(), OpcionesDisposicion::Programa());
    ASSERT_EQ(impresas.paginas.size(), vista.paginas.size());
    for (qsizetype i = 0; i < vista.paginas.size(); ++i) {
        EXPECT_DOUBLE_EQ(impresas.paginas[i].tamano.width(), vista.paginas[i].tamano.width());
        EXPECT_EQ(TextosDelCuerpo(impresas.paginas[i]), TextosDelCuerpo(vista.paginas[i])) << i;
    }

    // Printed to a PDF file after choosing landscape: landscape letter
    // sheets, as many as the preview of a landscape page setup has (more
    // than in portrait), each numbered of that count.
    VentanaInforme larga(QStringLiteral("4"), 150);
    // With 150 rows, a landscape setup lays out more pages than portrait. The assertion makes sure
    // the page count below really tells the two apart.
    OpcionesDisposicion apaisada = OpcionesDisposicion::Programa();
    apaisada.pagina.Orientacion = 2;
    const qsizetype enApaisado = DisponerInforme(*larga.MSFG(), QString(), apaisada).paginas.size();
    ASSERT_GT(enApaisado,
              DisponerInforme(*larga.MSFG(), QString(), OpcionesDisposicion::Programa()).paginas.size());
    const QString ruta = dir.filePath(QStringLiteral("apaisado.pdf"));
    // The dialog hook this installs is kept and wrapped, so landscape is chosen on the printer
    // before that hook runs.
    prueba::ImprimirEnPdf(ruta);
    auto pdf = modImprimir::ServiciosDeImpresora().Dialogo;
    modImprimir::ServiciosDeImpresora().Dialogo = [pdf](QPrinter &impresora) {
        impresora.setPageOrientation(QPageLayout::Landscape);
        return pdf(impresora);
    };
    modImprimir::Imprimir(&larga);
    const QList<QSizeF> tamanos = TamanosPdf(ruta);
    ASSERT_EQ(tamanos.size(), enApaisado);
    for (const QSizeF &t : tamanos) {
        // 792 × 612 pt is Letter lying down (11 × 8.5 in at 72 pt per inch), checked within 1.5
        // pt.
        EXPECT_NEAR(t.width(), 792, 1.5);
        EXPECT_NEAR(t.height(), 612, 1.5);
    }
    const QStringList p = PaginasPdf(ruta);
    ASSERT_EQ(p.size(), tamanos.size());
    for (qsizetype i = 0; i < p.size(); ++i)
        EXPECT_TRUE(p[i].contains(QStringLiteral("Página %1 de %2").arg(i + 1).arg(p.size()))) << i;
    // Choosing landscape in the dialog leaves the global page setup in portrait.
    EXPECT_EQ(modImprimir::Orientacion, 1);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
}

TEST_F(Impresion, UnaHojaDemasiadoPequenaNoImprimeNadaYLoDice)
{
    VentanaInforme v(QStringLiteral("4"), 70);
    // Two extra rows are added, and row 71 is marked with tag field 1.
    v.grid.setRows(72);
    v.grid.setTagFields({QStringLiteral("."), QStringLiteral("Cliente de prueba")});
    v.grid.MarcarFilaCampo(71, 1);
    DocumentoPaginas impresas;
    modImprimir::ServiciosDeImpresora().Trabajo = [&](QPrinter &, const DocumentoPaginas &d, int) {
        ++dialogos;  // counts the jobs here
        impresas = d;
        return true;
    };
    QPageSize hoja;
    bool apaisada = false;
    // The dialog hook forces the sheet and orientation each case sets.
    modImprimir::ServiciosDeImpresora().Dialogo = [&](QPrinter &impresora) {
        impresora.setPageSize(hoja);
        impresora.setPageOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
        return true;
    };

    // A7 lying: its body has no room below the logo (T = 35.9 mm, L = 35.5).
    hoja = QPageSize(QPageSize::A7);
    apaisada = true;
    modImprimir::Imprimir(&v);
    // No job ran: the size check stops the print before the job hook is reached.
    EXPECT_EQ(dialogos, 0);
    EXPECT_EQ(Guion::Textos(), QStringList{QStringLiteral("No se pudo imprimir el documento debido al siguiente error: "
                                                          "La hoja elegida (105 × 74 mm) es demasiado pequeña para los "
                                                          "márgenes y el marco de la página: elija una hoja mayor o "
                                                          "márgenes menores.")});
    EXPECT_EQ(Guion::Mostrados()[0].estilo, vb::vbExclamation);
    Restaurado();

    // A5 standing takes the pages: each within the sheet, the body above the
    // footer band.
    Guion::Limpiar();
    hoja = QPageSize(QPageSize::A5);
    apaisada = false;
    modImprimir::Imprimir(&v);
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    const MedidorTexto &medidor = MedidorReferencia::Instancia();
    // The body must end above this line: the 210 mm sheet height, less the 15 mm bottom margin,
    // less the footer band's height.
    const double pie = 210 - 15 - ImagenesPagina::Programa().AltoPie;
    ASSERT_GT(impresas.paginas.size(), 2);
    for (const Pagina &p : impresas.paginas) {
        EXPECT_NEAR(p.tamano.width(), 148, 0.5);
        for (const OperacionPagina &op : p.operaciones) {
            if (op.tipo != OperacionPagina::Tipo::Texto)
                continue;
            // Text extents come from the reference text measurer, so each text's right and bottom
            // edges can be checked against the A5 sheet of 148 × 210 mm.
            const double derecha = op.posicion.x() + medidor.Ancho(op.fuente, op.texto);
            const double abajo = op.posicion.y() + medidor.Alto(op.fuente);
            EXPECT_GE(op.posicion.x(), 0) << op.texto.toStdString();
            EXPECT_LE(derecha, 148) << op.texto.toStdString();
            EXPECT_LE(abajo, 210) << op.texto.toStdString();
            // Frame texts may sit in the footer band; every other text must end above it.
            const bool delMarco = op.fuente.Nombre == QStringLiteral("Arial") || op.texto.startsWith(QStringLiteral("Página "));
            if (!delMarco)
                EXPECT_LE(abajo, pie) << op.texto.toStdString();
        }
    }
}

TEST_F(Impresion, UnPdfQueNoSePuedeEscribirDejaElViejoYLoDiceUnaVez)
{
    VentanaInforme v(QStringLiteral("4"), 70);
    // The helper runs this print against an Informe.pdf in the temporary directory that cannot be
    // written. Restaurado inside it checks that the cursor and status are restored after that
    // failure.
    prueba::ComprobarPdfQueNoSePuedeEscribir(dir.path(), QStringLiteral("Informe.pdf"), [&] {
        modImprimir::Imprimir(&v);
        Restaurado();
    });

    // Where it fits, the old file is replaced by the whole new one.
    const QString ruta = dir.filePath(QStringLiteral("Informe.pdf"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 el informe de ayer");
    f.close();
    Guion::Limpiar();
    // The print now goes to the existing file's path, which must be overwritten by the new
    // document.
    prueba::ImprimirEnPdf(ruta);
    modImprimir::Imprimir(&v);
    EXPECT_TRUE(Guion::Mostrados().isEmpty()) << Guion::Textos().join(u'|').toStdString();
    // The file now holds the new two-page document, not the old bytes.
    const QStringList p = PaginasPdf(ruta);
    ASSERT_EQ(p.size(), 2);
    EXPECT_TRUE(p[1].contains(QStringLiteral("Página 2 de 2")));
}

TEST_F(Impresion, LaVistaMuestraLaImpresoraDesdeLaPrimeraVez)
{
    // "Imprimir" carries the main window's tooltip, "Imprimir (" and the
    // printer's name, from the first preview on; "Zoom" has no tooltip.
    VentanaInforme v(QStringLiteral("4"), 5);
    QAction *barra = nullptr;
    for (QAction *a : mdi->findChild<QToolBar *>()->actions())
        if (a->objectName() == QStringLiteral("Imprimir"))
            barra = a;
    ASSERT_TRUE(barra);
    // Two rounds check the first preview and a later one the same way.
    for (int vez = 1; vez <= 2; ++vez) {
        QString tooltip;
        bool tooltipZoom = true;
        QString tooltipCerrar;
        // Inside the modal preview, this reads the Imprimir tooltip and sends tooltip help events
        // to the Zoom and Cerrar buttons. It records whether a tip appeared and what it said, then
        // unloads the preview so VistaPreliminar returns.
        QTimer::singleShot(0, [&] {
            frmVistaPreliminar *vista = frmVistaPreliminar::Existente();
            ASSERT_TRUE(vista);
            tooltip = vista->btnImprimir->toolTip();
            QWidget *zoom = vista->tbr->widgetForAction(vista->btnZoom);
            QWidget *cerrar = vista->tbr->widgetForAction(vista->btnCerrar);
            QHelpEvent enZoom(QEvent::ToolTip, QPoint(2, 2), zoom->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(zoom, &enZoom);
            tooltipZoom = QToolTip::isVisible();
            QHelpEvent enCerrar(QEvent::ToolTip, QPoint(2, 2), cerrar->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(cerrar, &enCerrar);
            tooltipCerrar = QToolTip::text();
            QToolTip::hideText();
            vista->Descargar();
        });
        modImprimir::VistaPreliminar(&v);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tooltip.startsWith(QStringLiteral("Imprimir ("))) << vez << ' ' << tooltip.toStdString();
        EXPECT_EQ(tooltip.toStdString(), barra->toolTip().toStdString()) << vez;
        EXPECT_FALSE(tooltipZoom) << vez;
        EXPECT_EQ(tooltipCerrar.toStdString(), "Cerrar") << vez;
    }
}

// The adjustment is 0 when the first two sizes are equal, and it grows linearly with the third
// argument: 12 gives 1.2 times the value at 10.
TEST(AjusteFuente, ProporcionalAlTamano)
{
    EXPECT_FLOAT_EQ(modImprimir::CalcularAjusteFuente(4.2, 4.2, 10), 0.0f);
    EXPECT_FLOAT_EQ(modImprimir::CalcularAjusteFuente(4.5, 4.0, 12), 1.2f * modImprimir::CalcularAjusteFuente(4.5, 4.0, 10));
}
