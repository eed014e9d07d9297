#pragma once
// Creation of windows by class name. Each subsystem registers the windows it
// offers when the program starts; the shell creates them without knowing
// their classes.
#include <QString>
#include <functional>

class Formulario;

namespace modTesmora {

using FabricaVentana = std::function<Formulario *()>;

void RegistrarVentana(const QString &clase, FabricaVentana fabrica);
bool VentanaRegistrada(const QString &clase);
// A new window of the class, or nullptr when the class is not registered.
Formulario *CrearVentana(const QString &clase);
// The loaded window of that class, created when there is none (windows that
// exist at most once).
Formulario *VentanaUnica(const QString &clase);
// The loaded window of that class, or nullptr.
Formulario *BuscarVentana(const QString &clase);

}  // namespace modTesmora
