#pragma once
// Registers the chart window with the shell, and its chart page (kind "15")
// with the print and preview dispatch.
#include <optional>

class Formulario;
namespace modImprimir {
struct DocumentoImprimible;
}

void RegistrarVentanasGraficas();

// The chart page of a chart window showing its chart: the picture as drawn,
// its left margin (the picture's Tag, twips) and the window's caption.
// Nothing for any other window.
std::optional<modImprimir::DocumentoImprimible> DocumentoGrafica(Formulario *ventana);
