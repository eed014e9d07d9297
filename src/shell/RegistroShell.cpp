#include "shell/RegistroShell.h"

#include "shell/Ventanas.h"
#include "shell/frmSplash.h"

void RegistrarVentanasShell()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmAboutBox"), [] { return new frmAboutBox; });
}
