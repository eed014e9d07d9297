#include "catalogue/RegistroCatalogo.h"

#include "shell/Ventanas.h"

void RegistrarVentanasCatalogo() {}
