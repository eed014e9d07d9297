#include "flat/RegistroPlanas.h"

#include "shell/Ventanas.h"

void RegistrarVentanasPlanas() {}
