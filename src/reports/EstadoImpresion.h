#pragma once
// State of the page engine shared by the preview and the printing runs
// (the page setup itself lives with the program's settings, shell/Estado.h).
#include <QString>
#include <cstdint>

namespace modImprimir {
// Pages built by the current preview or print run; 0 when none is shown.
extern std::int16_t NumeroPaginas;
// Sizes of the header logo and the height of the footer band, mm, measured
// at the start of every run.
extern float AnchoLogo, AltoLogo, AltoPie;
// The printer of the last print job ("" before the first one): the program
// keeps it from job to job and never changes the system's default.
extern QString ImpresoraActual;
}  // namespace modImprimir
