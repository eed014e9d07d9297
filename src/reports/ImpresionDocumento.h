#pragma once
// Output of one document (a report grid or a chart page): the modal print
// preview, and printing with the printer dialog.
//
// Printing lays the pages out for paper (the printer's own page height; a
// row at the break limit already starts a new page), numbers them "Página i
// de m" with m the count of that layout, and sends each copy as a job of one
// copy. The printer dialog opens with the page setup's paper and
// orientation; the sheet chosen there (orientation, and paper where the
// dialog offers it) is the sheet the job's pages are laid out for, with the
// page setup's margins and font, so a job whose sheet is left as it was
// prints the pages of the preview. The page setup itself changes only in its
// own dialog. The printer chosen in the dialog is remembered by the program
// (ImpresoraActual) and used without a dialog from the toolbar; the system's
// default printer is never changed. Without any printer installed, the
// pages go to a PDF file in "Datos y Resultados" named after the window:
// through the dialog, the file it names (it asks before replacing one); from
// the toolbar, a new file named after the window's caption with its number
// ("name (2).pdf" and on when that is taken), never replacing one, and the
// status bar names the file once it is whole.
#include "reports/DespachoImpresion.h"
#include "reports/LienzoPagina.h"

#include <functional>

class QPrinter;

namespace modImprimir {

// Lays the document out and shows it in the modal preview; returns when the
// preview is closed. A layout failure shows "Error inesperado: ..." and no
// preview.
void GenerarVistaPreliminar(const DocumentoImprimible &documento);

void ImprimirDocumento(const DocumentoImprimible &documento);

// The line correction added after every printed line: the preview's and the
// printer's letter heights (mm) differ by it, in proportion to the report
// font's size. Both are measured by the one reference measurer, so it is 0
// in the program.
float CalcularAjusteFuente(double altoVista, double altoImpresora, double tamanoFuente);

// The printer dialog and the printing of one job; the program uses the real
// ones, tests replace them (to print to PDF files without a dialog).
struct ServiciosImpresora {
    // Shows the printer dialog for the printer; false when cancelled.
    std::function<bool(QPrinter &)> Dialogo;
    // Prints the pages as one job (copy number `copia`, from 1); false when
    // the printer failed. A PDF printer's file is replaced only by a whole
    // new file; one that cannot be written raises ErrorEjecucion with the
    // cause (61 "Disco lleno", 57, 75, 76) and is left as it was. From the
    // toolbar a PDF job goes to a file that did not exist, and the printer's
    // output file name says which afterwards.
    std::function<bool(QPrinter &, const DocumentoPaginas &, int copia)> Trabajo;
};
ServiciosImpresora &ServiciosDeImpresora();
// The real ones.
ServiciosImpresora ServiciosImpresoraDelSistema();

}  // namespace modImprimir
