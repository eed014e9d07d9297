#include "reports/ImpresionDocumento.h"

#include "platform/Mensajes.h"
#include "reports/DisposicionPagina.h"
#include "reports/EstadoImpresion.h"
#include "reports/RenderizadorPagina.h"
#include "reports/frmVistaPreliminar.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/mdiTesmora.h"

#include <QApplication>
#include <QPointer>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace modImprimir {

namespace {

const QString kErrorImpresion = QStringLiteral("No se pudo imprimir el documento debido al siguiente error: ");
const QString kCancelado = QStringLiteral("Se seleccionó Cancelar.");
const QString kFalloTrabajo = QStringLiteral("La impresora no aceptó el trabajo de impresión.");
constexpr int kErrorHoja = 482;  // the printer's sheet cannot take the pages
const QString kImpresoEnArchivo = QStringLiteral("Documento impreso en el archivo: ");

// The hourglass and the status text while it lives; both restored on every
// way out.
class Espera {
public:
    // With `estado` the status panel is emptied at the end, or given the
    // text of AlTerminar.
    explicit Espera(bool estado = false) : estado_(estado) { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera()
    {
        if (estado_)
            Panel(final_);
        QApplication::restoreOverrideCursor();
    }
    void AlTerminar(const QString &texto) { final_ = texto; }
    static void Panel(const QString &texto)
    {
        if (mdiTesmora *m = mdiTesmora::Instancia())
            m->setTextoPanel(2, texto);
    }

private:
    bool estado_;
    QString final_;
};

void MedirImagenes()
{
    const ImagenesPagina &i = ImagenesPagina::Programa();
    AnchoLogo = static_cast<float>(i.AnchoLogo);
    AltoLogo = static_cast<float>(i.AltoLogo);
    AltoPie = static_cast<float>(i.AltoPie);
}

DocumentoPaginas Disponer(const DocumentoImprimible &d, const OpcionesDisposicion &o)
{
    if (d.esGrafica)
        return DisponerGrafica(d.grafica, d.margenGraficaTwips, d.caption, o);
    if (!d.grid)
        throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    return DisponerInforme(*d.grid, d.caption, o);
}

void MensajeVista(const QString &descripcion)
{
    MsgBox(QStringLiteral("Error inesperado: ") + descripcion + QStringLiteral("\r\n") +
               QStringLiteral("No se puede mostrar la Vista Preliminar."),
           vb::vbCritical, modTesmora::TituloAplicacion);
}

// The page setup's paper and orientation on the printer: the sheet its
// dialog opens with.
void HojaDeLaConfiguracion(QPrinter &impresora)
{
    impresora.setPageSize(QPageSize(TamanoPapel == 1 ? QPageSize::Letter : QPageSize::Legal));
    impresora.setPageOrientation(Orientacion == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// A file name from a window's caption: its title without the window number
// (what the print dialog offers), or with it (printing from the toolbar).
QString ArchivoPdf(const QString &caption, bool conNumero = false)
{
    QString titulo = caption;
    const qsizetype corchete = titulo.indexOf(u'[');
    if (corchete >= 0 && !conNumero)
        titulo = titulo.left(corchete);
    titulo.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    titulo = titulo.simplified();
    if (titulo.isEmpty())
        titulo = QStringLiteral("Documento");
    const QString carpeta = modTesmora::RutaDatosResultados.isEmpty() ? QDir::tempPath() : modTesmora::RutaDatosResultados;
    QDir().mkpath(carpeta);
    return QDir(carpeta).filePath(titulo + QStringLiteral(".pdf"));
}

}  // namespace

float CalcularAjusteFuente(double altoVista, double altoImpresora, double tamanoFuente)
{
    return static_cast<float>((altoVista - altoImpresora) / 100 * (tamanoFuente / 10));
}

ServiciosImpresora ServiciosImpresoraDelSistema()
{
    ServiciosImpresora s;
    s.Dialogo = [](QPrinter &impresora) {
        QPrintDialog dialogo(&impresora, QApplication::activeWindow());
        dialogo.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialogo.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialogo.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
        return dialogo.exec() == QDialog::Accepted;
    };
    s.Trabajo = [](QPrinter &impresora, const DocumentoPaginas &paginas, int copia) {
        const QString archivo = impresora.outputFileName();
        if (impresora.outputFormat() != QPrinter::PdfFormat || archivo.isEmpty())
            return DibujarDocumento(impresora, paginas);
        // A PDF printer writes each copy to a file of its own, saved as every
        // file of the program: the old file is replaced only by a whole new
        // one; a failure (a full disk) leaves it as it was and is raised with
        // its cause.
        QString destino = archivo;
        if (copia > 1) {
            const QFileInfo f(archivo);
            destino = f.path() + u'/' + f.completeBaseName() + QStringLiteral(" (%1).").arg(copia) + f.suffix();
        }
        const QByteArray pdf = BytesPdf(paginas, impresora.resolution());
        if (pdf.isEmpty())
            return false;
        if (ImprimiendoDesdeBarra) {
            // No dialog names the file nor asks before replacing one: the
            // job goes to a file of its own, and the printer names it.
            impresora.setOutputFileName(modTesmora::EscribirArchivoNuevo(destino, pdf));
            return true;
        }
        modTesmora::EscribirArchivo(destino, pdf);
        return true;
    };
    return s;
}

ServiciosImpresora &ServiciosDeImpresora()
{
    static ServiciosImpresora s = ServiciosImpresoraDelSistema();
    return s;
}

void GenerarVistaPreliminar(const DocumentoImprimible &documento)
{
    DocumentoPaginas paginas;
    {
        Espera espera;
        try {
            MedirImagenes();
            paginas = Disponer(documento, OpcionesDisposicion::Programa());
        } catch (const ErrorEjecucion &e) {
            frmVistaPreliminar::Cerrar();
            MensajeVista(e.Description());
            return;
        }
        frmVistaPreliminar *vista = frmVistaPreliminar::Instancia();
        vista->setPaginas(paginas);
        vista->setCaption(paginas.caption);
        vista->Form_Resize();
    }
    QPointer<frmVistaPreliminar> vista = frmVistaPreliminar::Instancia();
    vista->MostrarModal();
    // A preview still loaded at this point is closed.
    if (vista)
        vista->Descargar();
}

void ImprimirDocumento(const DocumentoImprimible &documento)
{
    Espera espera(true);
    QString error;
    try {
        QPrinter impresora(QPrinter::HighResolution);
        const QStringList instaladas = QPrinterInfo::availablePrinterNames();
        if (!ImpresoraActual.isEmpty() && instaladas.contains(ImpresoraActual))
            impresora.setPrinterName(ImpresoraActual);
        const bool pdfDesdeBarra = instaladas.isEmpty() && ImprimiendoDesdeBarra;
        if (instaladas.isEmpty()) {
            impresora.setOutputFormat(QPrinter::PdfFormat);
            impresora.setOutputFileName(ArchivoPdf(documento.caption, pdfDesdeBarra));
        }
        impresora.setFullPage(true);
        HojaDeLaConfiguracion(impresora);
        impresora.setCopyCount(1);

        if (!ImprimiendoDesdeBarra) {
            if (!ServiciosDeImpresora().Dialogo || !ServiciosDeImpresora().Dialogo(impresora))
                throw ErrorEjecucion(32755, kCancelado);
        }
        const int copias = std::max(1, impresora.copyCount());
        impresora.setCopyCount(1);
        if (impresora.outputFormat() == QPrinter::NativeFormat && !impresora.printerName().isEmpty())
            ImpresoraActual = impresora.printerName();
        Espera::Panel(QStringLiteral("Imprimiendo...."));

        // The pages as the printer lays them out: for the sheet it holds (the
        // orientation and paper chosen in its dialog, the page setup's when
        // nothing was changed there or no dialog was shown), with the page
        // setup's margins and font; its own page height, and the count that
        // numbers them. The page setup itself stays as it is.
        OpcionesDisposicion o = OpcionesDisposicion::Programa();
        o.enPapel = true;
        const QPageLayout disposicion = impresora.pageLayout();
        o.papel = PapelDeLaHoja(disposicion.pageSize(), disposicion.orientation() == QPageLayout::Landscape);
        const QSizeF hoja = disposicion.fullRect(QPageLayout::Millimeter).size();
        o.altoSuperficie = std::abs(hoja.width() - o.papel.width()) < 1 ? hoja.height() : o.papel.height();
        const MedidorTexto &medidor = MedidorReferencia::Instancia();
        o.ajusteLinea = CalcularAjusteFuente(medidor.Alto(FuenteTexto{QStringLiteral("Courier New"), 10}),
                                             medidor.Alto(FuenteTexto{QStringLiteral("Courier New"), 10}),
                                             o.pagina.Fuente.Tamano);
        MedirImagenes();
        // A sheet too small for the margins and the frame gets no pages:
        // they would run off it or into the footer, one row a page.
        const QString insuficiente = HojaInsuficiente(o);
        if (!insuficiente.isEmpty())
            throw ErrorEjecucion(kErrorHoja, insuficiente);
        DocumentoPaginas paginas;
        try {
            paginas = Disponer(documento, o);
        } catch (const ErrorEjecucion &e) {
            // The pages cannot be counted: nothing is printed.
            MensajeVista(e.Description());
            return;
        }
        NumerarPaginas(paginas, o);
        NumeroPaginas = static_cast<std::int16_t>(std::min<qsizetype>(paginas.paginas.size(), 32767));
        for (int k = 1; k <= copias; ++k) {
            if (!ServiciosDeImpresora().Trabajo || !ServiciosDeImpresora().Trabajo(impresora, paginas, k))
                throw ErrorEjecucion(482, kFalloTrabajo);
        }
        // Printed to a PDF file from the toolbar: the status bar names the
        // file once it is whole.
        if (pdfDesdeBarra)
            espera.AlTerminar(kImpresoEnArchivo + QDir::toNativeSeparators(impresora.outputFileName()));
    } catch (const ErrorEjecucion &e) {
        error = e.Description();
    }
    NumeroPaginas = 0;
    if (!error.isEmpty())
        MsgBox(kErrorImpresion + error, vb::vbExclamation, modTesmora::TituloAplicacion);
}

}  // namespace modImprimir
