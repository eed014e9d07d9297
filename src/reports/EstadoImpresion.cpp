/*
 * Holds the shared print state; it starts at zero and empty.
 */
#include "reports/EstadoImpresion.h"

namespace modImprimir {
std::int16_t NumeroPaginas = 0;
float AnchoLogo = 0, AltoLogo = 0, AltoPie = 0;
QString ImpresoraActual;
}  // namespace modImprimir
