#pragma once
// Registers the windows and services of this part of the program with the shell.
void RegistrarVentanasUnidades();
