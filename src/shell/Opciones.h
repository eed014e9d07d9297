#pragma once
// Options and page setup kept in the user's settings.
namespace modTesmora {
void CargarOpciones();
void GuardarOpciones();
}  // namespace modTesmora
