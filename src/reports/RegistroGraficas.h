#pragma once
// Registers the chart window with the shell.
void RegistrarVentanasGraficas();
