/*
 * Builds the cold flat results window, which has no economic analysis. It runs the cold
 * calculation into the grid and publishes the cold-only values that the report reads.
 */
#include "flat/frmResultadosSuperficiesPlanasFrio.h"

#include "flat/CalculoPlanaFria.h"
#include "flat/GrillaResultadosPlana.h"
#include "shell/Identidad.h"

namespace {

FormaResultados Forma()
{
    FormaResultados f;
    f.Nombre = QStringLiteral("frmResultadosSuperficiesPlanasFrio");
    f.Titulo = QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Frío)");
    f.Tag = QStringLiteral("10");
    f.AnalisisEconomico = false;
    f.Etiquetas = DescripcionGrillaPlana(CasoPlana::Frio).Etiquetas;
    return f;
}

}  // namespace

frmResultadosSuperficiesPlanasFrio::frmResultadosSuperficiesPlanasFrio(QWidget *parent)
    : frmResultadosBase(Forma(), parent)
{
}

bool frmResultadosSuperficiesPlanasFrio::RealizarCalculosSPFrio(
    const double &TI, const double &TS, const double &TA, const double &TBH, const bool &hayTBH, const double &TPR,
    const std::array<QString, 5> &unitTemp, const double &V, const double &HR, const bool &hayHR, const double &K,
    const std::int16_t &IdSA, const double &EM, const QString &MaterialSA, const std::int16_t &, const double &EM1,
    const QString &MaterialSD)
{
    return Atrapar([&] {
        // Only TI, TS, TA, V, K, the two emissivities and the finish code reach the calculation.
        // The wet bulb, dew point and humidity are only published.
        const RegistroResultadosPlana r =
            CalcularPlanaFria({.TI = TI, .TS = TS, .TA = TA, .V = V, .K = K, .EM = EM, .EM1 = EM1, .IdSA = IdSA});

        this->MaterialSA = MaterialSA;
        this->MaterialSD = MaterialSD;
        // Publishing follows a successful calculation, so a failure leaves the previous members
        // untouched.
        PublicarFrio(TS, TBH, hayTBH, TPR, HR, hayHR, unitTemp);
        // The grid takes only the first three units, those of TI, TS and TA.
        Llenar(DescripcionGrillaPlana(CasoPlana::Frio), r.Valores(), {unitTemp[0], unitTemp[1], unitTemp[2]});
    });
}
