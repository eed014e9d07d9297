/*
 * Provides RegistrarVentanasUnidades; calling it changes no state.
 */
#include "units/RegistroUnidades.h"

#include "shell/Ventanas.h"

void RegistrarVentanasUnidades() {}
