/*
 * Holds one shared ServiciosConvertidores, made on first use, and forwards status texts when set.
 */
#include "units/ServiciosUnidades.h"

ServiciosConvertidores &ServiciosUnidades()
{
    static ServiciosConvertidores servicios;
    return servicios;
}

void TextoPanelEstado(const QString &texto)
{
    if (ServiciosUnidades().TextoPanelEstado)
        ServiciosUnidades().TextoPanelEstado(texto);
}
