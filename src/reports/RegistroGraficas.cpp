#include "reports/RegistroGraficas.h"

#include "reports/DespachoImpresion.h"
#include "reports/frmGraficas.h"
#include "runtime/TextoNumero.h"
#include "shell/Ventanas.h"

void RegistrarVentanasGraficas()
{
    modTesmora::RegistrarVentana(QStringLiteral("frmGraficas"), [] { return new frmGraficas; });
    modImprimir::RegistrarDocumento({QStringLiteral("15")}, DocumentoGrafica);
}

std::optional<modImprimir::DocumentoImprimible> DocumentoGrafica(Formulario *ventana)
{
    auto *g = dynamic_cast<frmGraficas *>(ventana);
    if (!g)
        return std::nullopt;
    modImprimir::DocumentoImprimible d;
    d.esGrafica = true;
    // A chart that could not be drawn has no picture: its page holds the
    // titles alone, as a blank picture would leave it.
    d.grafica = g->picGrafica()->Imagen();
    d.margenGraficaTwips = rt::Val(g->picGrafica()->Tag());
    d.caption = g->Caption();
    return d;
}
