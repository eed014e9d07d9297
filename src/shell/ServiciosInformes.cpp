/*
 * Keeps the one report-builder slot as a function-local static and forwards each request to it
 * when it is set.
 */
#include "shell/ServiciosInformes.h"

namespace modTesmora {

ServiciosInformes &ServiciosDeInformes()
{
    static ServiciosInformes s;
    return s;
}

Formulario *GenerarInformeTecnico(Formulario *resultados)
{
    const auto &s = ServiciosDeInformes();
    return s.GenerarInformeTecnico ? s.GenerarInformeTecnico(resultados) : nullptr;
}

}  // namespace modTesmora
