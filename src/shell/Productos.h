#pragma once
// The insulating products: name, case, maximum service temperature and the
// conductivity law k = a·e^(b·Tm) of each product type (TipoAnalisis).
#include <QString>
#include <cstdint>

namespace modTesmora {

// The product name; with the case text appended when conCaso is true.
// Empty for a type outside 1 to 14.
QString NombreProducto(std::int16_t tipo, bool conCaso);
// Maximum service temperature in °F (0 for an unknown type).
double TemperaturaMaximaProducto(std::int32_t tipo);
// Conductivity in "BTU plg/pie² h °F" at the mean temperature t (°F); 0 for an
// unknown type. Checked arithmetic: overflow raises error 6.
double CalcularConductividad(std::int16_t tipo, double t);
// The code the report window asks for its product line.
std::int32_t CodigoTipo(std::int16_t tipo);
// The product's brochure: there is none for any product.
QString NombreFolleto(std::int32_t tipo);
// Opening a brochure: does nothing.
void AbrirDocumento(const QString &ruta, std::int32_t ventana);

// The case of a product type, which also picks its input window.
enum class CasoProducto { Ninguno, PlanaCaliente, CilindricaCaliente, PlanaFria, CilindricaFria };
CasoProducto CasoDeProducto(int tipo);

}  // namespace modTesmora
