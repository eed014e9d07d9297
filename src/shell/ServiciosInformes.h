#pragma once
// The technical report as the results windows reach it: the reports part of
// the program registers its builder here at start, and the "Informe
// &Técnico" button of every results window calls GenerarInformeTecnico.
#include <functional>

class Formulario;

namespace modTesmora {

struct ServiciosInformes {
    // Builds and shows the technical report of a results window; nullptr
    // when the build failed (the builder has said why).
    std::function<Formulario *(Formulario *)> GenerarInformeTecnico;
};
ServiciosInformes &ServiciosDeInformes();

// The registered builder's report of the window, or nullptr when no builder
// is registered.
Formulario *GenerarInformeTecnico(Formulario *resultados);

}  // namespace modTesmora
