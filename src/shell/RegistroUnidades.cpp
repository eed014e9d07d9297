/*
 * Registers the four unit-converter windows by class name and gives the units part its two links
 * back to the shell: the status-bar text and the logo picture.
 */
#include "shell/RegistroUnidades.h"

#include "shell/Imagenes.h"
#include "shell/Ventanas.h"
#include "shell/mdiTesmora.h"
#include "units/ServiciosUnidades.h"
#include "units/frmAgregarUnidad.h"
#include "units/frmConvertidorUnidades.h"
#include "units/frmConvertidorUnidadesPersonalizado.h"
#include "units/frmEliminarUnidad.h"

void RegistrarVentanasUnidades()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmConvertidorUnidades"), [] { return new frmConvertidorUnidades; });
    modTesmora::RegistrarVentana(QStringLiteral("frmConvertidorUnidadesPersonalizado"),
                                 [] { return new frmConvertidorUnidadesPersonalizado; });
    modTesmora::RegistrarVentana(QStringLiteral("frmAgregarUnidad"), [] { return new frmAgregarUnidad; });
    modTesmora::RegistrarVentana(QStringLiteral("frmEliminarUnidad"), [] { return new frmEliminarUnidad; });

    // The text goes to status panel 2, the wide panel that elides its middle. It is dropped
    // without effect while no main window exists.
    ServiciosUnidades().TextoPanelEstado = [](const QString &texto) {
        if (mdiTesmora *principal = mdiTesmora::Instancia())
            principal->setTextoPanel(2, texto);
    };
    // Returns the program logo at the side length that was asked for.
    ServiciosUnidades().Logo = [](int lado) { return Imagenes::Logo(lado); };
}
