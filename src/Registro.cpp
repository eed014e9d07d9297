#include "Registro.h"

#include "shell/Ventanas.h"
#include "shell/frmSplash.h"

void RegistrarVentanasDelPrograma()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmAboutBox"), [] { return new frmAboutBox; });
}
