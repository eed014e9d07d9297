/*
 * Opens the economic analysis of a hot pipe: the window is created by its registered name,
 * captioned with the product's name and numbered, shown, and only then given the 19 values drawn
 * from the results grid and the results window's members.
 */
#include "pipes/AbrirAnalisisEconomico.h"

#include "pipes/CalculoEconomicoTuberia.h"
#include "platform/Formulario.h"
#include "shell/Identidad.h"
#include "shell/Interfaces.h"
#include "shell/Productos.h"
#include "shell/Ventanas.h"

using namespace CalculoEconomicoTuberia;

Formulario *AbrirAnalisisEconomicoTuberia(std::int32_t tipoAnalisis, const GridModel &MSFG, double TS, double DM,
                                          const QString &MaterialSA, const QString &unitTS)
{
    // The registry may return a window that is not the pipe economic one; it is deleted and
    // nullptr is returned.
    Formulario *ventana = modTesmora::CrearVentana(NombreVentana);
    auto *economico = dynamic_cast<IVentanaEconomicoTuberia *>(ventana);
    if (!economico) {
        delete ventana;
        return nullptr;
    }
    // "Análisis Económico en Superficies Cilíndricas - Mantas para Tubería [1]"
    const QString titulo = ventana->Caption().trimmed() + QStringLiteral(" - ") +
                           modTesmora::NombreProducto(static_cast<std::int16_t>(tipoAnalisis), false);
    modTesmora::NumerarVentana(ventana, titulo);
    // The product type is set only when the window also implements IVentanaProducto.
    if (auto *producto = dynamic_cast<IVentanaProducto *>(ventana))
        producto->setTipoAnalisis(tipoAnalisis);
    ventana->Mostrar();

    // The values come from the grid MSFG plus TS, DM, MaterialSA and unitTS, and are handed to
    // setVariables in V1 to V19 order.
    const ValoresEconomicosTuberia v = ValoresAnalisisEconomico(MSFG, TS, DM, MaterialSA, unitTS);
    economico->setVariables(v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.V7, v.V8, v.V9, v.V10, v.V11, v.V12, v.V13, v.V14,
                            v.V15, v.V16, v.V17, v.V18, v.V19);
    return ventana;
}
