#pragma once
#include <cstdint>

class Formulario;

namespace modTesmora {
// The input window class of a product type ("" for an unknown type).
const char *ClaseVentanaDatos(int tipo);
// Its design caption.
const char16_t *TituloVentanaDatos(int tipo);
// Creates, numbers and shows a new input window for a product type; nullptr
// when the type is unknown or a step failed.
Formulario *NuevaVentanaDatos(std::int16_t tipo);
}  // namespace modTesmora
