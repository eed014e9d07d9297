#include "reports/RegistroGraficas.h"

#include "reports/frmGraficas.h"
#include "shell/Ventanas.h"

void RegistrarVentanasGraficas()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmGraficas"), [] { return new frmGraficas; });
}
