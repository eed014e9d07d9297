#pragma once
// Registers the windows of this part of the program with the shell.
void RegistrarVentanasTuberias();
