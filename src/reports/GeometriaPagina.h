#pragma once
// The page setup as the page engine reads it, the paper size rule and the
// page measures every page of a report or chart shares. All lengths are in
// millimetres from the top left corner of the paper.
//
//   W × H      the paper: 216 wide, 279 high for paper code 1 (letter), 356
//              for any other code (legal); landscape (orientation code 2)
//              exchanges them.
//   T          body top: the first text line of every page, below the logo.
//   PW         printable width between the left and right margins.
//   L          break limit: a row that starts below it goes on a new page.
//              It lies a top margin above the footer band, not at it.
#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <cstdint>

#include "reports/LienzoPagina.h"

struct ConfiguracionPagina {
    float MargenSuperior = 15;
    float MargenInferior = 15;
    float MargenDerecho = 15;
    float MargenIzquierdo = 15;
    std::int32_t Alineacion = 2;   // columns 0 and 1: 0 right, 1 centred, 2 left
    std::int32_t Orientacion = 1;  // 2 landscape, any other portrait
    std::int32_t TamanoPapel = 1;  // 1 letter, any other legal
    FuenteTexto Fuente;            // the report font (bold and italic only)

    // The program's page setup (the state the settings load and the page
    // setup dialog changes).
    static ConfiguracionPagina Actual();
};

// Paper size in millimetres.
QSizeF TamanoPapelMm(std::int32_t tamanoPapel, std::int32_t orientacion);

// The paper a print job is laid out for, in millimetres, from the sheet the
// printer holds after its dialog: letter and legal are the sizes above, so a
// job on the page setup's own sheet has exactly the pages of the preview;
// any other paper the dialog offers has its own size. Landscape exchanges
// width and height.
QSizeF PapelDeLaHoja(const QPageSize &papel, bool apaisada);

struct MedidasPagina {
    double W = 0, H = 0;
    double T = 0;   // body top
    double PW = 0;  // printable width
    double L = 0;   // break limit
    double PieTop = 0;  // top of the footer band
};

// The measures of a page of height `altoSuperficie` (the paper height H in
// the preview; the printable height on a printer), with a header logo
// `altoLogo` high and a footer band `altoPie` high. The paper is the page
// setup's unless `papel` (mm) gives another (the sheet of a print job).
MedidasPagina CalcularMedidas(const ConfiguracionPagina &c, double altoLogo, double altoPie, double altoSuperficie = 0,
                              QSizeF papel = QSizeF());
