/*
 * Maps a product type to the class name and caption of its input window through CasoDeProducto,
 * and builds that window. NuevaVentanaDatos creates the window by class name and checks that it is
 * an IVentanaDatos. It then sets its type, numbers it under the caption, labels the product and
 * shows it.
 */
#include "shell/NuevaVentana.h"

#include "platform/Formulario.h"
#include "shell/Identidad.h"
#include "shell/Interfaces.h"
#include "shell/Productos.h"
#include "shell/Ventanas.h"

namespace modTesmora {

const char *ClaseVentanaDatos(int tipo)
{
    // For example, type 8 falls in the hot cylindrical case and gives
    // "frmDatosEntradaSuperficiesCilindricas"; type 0 or 15 is Ninguno and gives "".
    switch (CasoDeProducto(tipo)) {
    case CasoProducto::PlanaCaliente: return "frmDatosEntradaSuperficiesPlanas";
    case CasoProducto::CilindricaCaliente: return "frmDatosEntradaSuperficiesCilindricas";
    case CasoProducto::PlanaFria: return "frmDatosEntradaSuperficiesPlanasFrio";
    case CasoProducto::CilindricaFria: return "frmDatosEntradaSuperficiesCilindricasFrio";
    case CasoProducto::Ninguno: break;
    }
    return "";
}

const char16_t *TituloVentanaDatos(int tipo)
{
    switch (CasoDeProducto(tipo)) {
    case CasoProducto::PlanaCaliente: return u"Cálculo de Espesor Óptimo - Pérdida de Calor - Equipos";
    case CasoProducto::CilindricaCaliente: return u"Cálculo de Espesor Óptimo - Pérdida de Calor - Tuberías";
    case CasoProducto::PlanaFria: return u"Cálculo de Espesor Óptimo - Ganancia de Calor - Equipos";
    case CasoProducto::CilindricaFria: return u"Cálculo de Espesor Óptimo - Ganancia de Calor - Tuberías";
    case CasoProducto::Ninguno: break;
    }
    return u"";
}

Formulario *NuevaVentanaDatos(std::int16_t tipo)
{
    Formulario *f = CrearVentana(QString::fromLatin1(ClaseVentanaDatos(tipo)));
    auto *datos = dynamic_cast<IVentanaDatos *>(f);
    // A dynamic_cast of null gives null, and deleting null does nothing. So a failed creation and
    // a window that is not an input window both end here with nullptr.
    if (!datos) {
        delete f;
        return nullptr;
    }
    datos->setTipoAnalisis(tipo);
    NumerarVentana(f, QString::fromUtf16(TituloVentanaDatos(tipo)));
    // The label takes the bare product name without the case suffix, e.g. type 8 shows "Mantas
    // para Tubería".
    datos->setEtiquetaProducto(NombreProducto(tipo, false));
    f->Mostrar();
    return f;
}

}  // namespace modTesmora
