#pragma once
// Registers the report window, the report header dialog and the technical
// report with the shell.
void RegistrarInformeTecnico();
