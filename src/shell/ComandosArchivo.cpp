#include "shell/ComandosArchivo.h"

#include "platform/Formulario.h"

namespace modTesmora {

bool GuardarVentana(Formulario *, bool)
{
    // Saving arrives with the project data files.
    return false;
}

void AbrirArchivoDialogo() {}

}  // namespace modTesmora
