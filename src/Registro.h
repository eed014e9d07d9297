#pragma once
// Registers the windows of every subsystem with the shell, so the shell can
// create them by class name.
void RegistrarVentanasDelPrograma();
