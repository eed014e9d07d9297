#pragma once
// File commands of the main window: open, save, save as.
#include <QString>

class Formulario;

namespace modTesmora {
// Saves a window: input windows as project data files, results, economic,
// report and chart-table windows as text, charts as bitmaps. True when saved.
bool GuardarVentana(Formulario *ventana, bool comoNuevo);
// Asks for a project data file and opens it.
void AbrirArchivoDialogo();
}  // namespace modTesmora
