/*
 * Gathers every subsystem's window registration into one call, so the shell can create any of the
 * program's windows by class name once this has run. It keeps no state of its own.
 */
#include "Registro.h"

#include "catalogue/RegistroCatalogo.h"
#include "flat/RegistroPlanas.h"
#include "pipes/RegistroTuberias.h"
#include "reports/InformeDatos.h"
#include "reports/RegistroGraficas.h"
#include "reports/RegistroImpresion.h"
#include "reports/RegistroInformeTecnico.h"
#include "shell/RegistroShell.h"
#include "shell/RegistroUnidades.h"

void RegistrarVentanasDelPrograma()
{
    RegistrarVentanasShell();
    RegistrarVentanasUnidades();
    RegistrarVentanasCatalogo();
    RegistrarVentanasPlanas();
    RegistrarImpresion();
    RegistrarInformeTecnico();
    RegistrarInformeDatos();
    RegistrarVentanasTuberias();
    RegistrarVentanasGraficas();
}
