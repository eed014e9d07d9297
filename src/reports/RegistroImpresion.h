#pragma once
// Registers the page setup, the print preview and printing with the shell.
void RegistrarImpresion();
