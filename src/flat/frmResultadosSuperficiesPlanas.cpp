/*
 * Builds the hot flat results window from a fixed description. The hot calculation either fills
 * the grid or returns one chart point. Economic analysis windows are opened from what the grid
 * shows. A normal calculation stores the two finish names, the surface temperature in the user's
 * unit, and that unit. cmdAnalisisEconomico_Click reads these members together with grid rows, so
 * it works from the last successful normal calculation.
 */
#include "flat/frmResultadosSuperficiesPlanas.h"

#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "flat/ResultadosPlanaCaliente.h"
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Identidad.h"
#include "units/classUnidades.h"
#include "shell/Estado.h"

namespace {

FormaResultados Forma()
{
    FormaResultados f;
    f.Nombre = QStringLiteral("frmResultadosSuperficiesPlanas");
    f.Titulo = ResultadosPlana::Titulo;
    f.Tag = QStringLiteral("2");
    f.AnalisisEconomico = true;
    f.AltoBoton = 375;
    f.LadoLogo = 1080;
    // The row labels come from the same hot description that Llenar later uses, so labels and
    // values line up.
    f.Etiquetas = DescripcionGrillaPlana(CasoPlana::Caliente).Etiquetas;
    return f;
}

}  // namespace

frmResultadosSuperficiesPlanas::frmResultadosSuperficiesPlanas(QWidget *parent) : frmResultadosBase(Forma(), parent) {}

bool frmResultadosSuperficiesPlanas::RealizarCalculosSP(const double &TI, const double &TS, const double &TA,
                                                        const std::array<QString, 3> &unitTemp, const double &V,
                                                        const double &EM, const double &EM1, const std::int16_t &IdSA,
                                                        const std::int16_t &IdSD, const QString &MaterialSA,
                                                        const QString &MaterialSD, bool Graficar, std::int32_t TipoG,
                                                        double &RetornoX, double &RetornoY)
{
    DatosPlanaCaliente d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.unitTemp = unitTemp;
    d.V = V;
    d.EM = EM;
    d.EM1 = EM1;
    d.IdSA = IdSA;
    d.IdSD = IdSD;
    d.MaterialSA = MaterialSA;
    d.MaterialSD = MaterialSD;
    d.TipoAnalisis = tipoAnalisis_;
    d.Graficar = Graficar;
    d.TipoG = TipoG;

    // Chart mode swallows an ErrorEjecucion and still returns true. RetornoX and RetornoY then
    // keep the caller's values, just as they do when the result carries no Retorno.
    if (Graficar) {
        // One point of a chart: nothing of the window changes, nothing is shown.
        try {
            const ResultadoPlanaCaliente r = CalcularPlanaCaliente(d);
            if (r.Retorno) {
                RetornoX = r.Retorno->RetornoX;
                RetornoY = r.Retorno->RetornoY;
            }
        } catch (const ErrorEjecucion &) {
        }
        return true;
    }

    return Atrapar([&] {
        // The calculation runs before anything is stored, so a failure leaves the members and the
        // grid as they were.
        const ResultadoPlanaCaliente r = CalcularPlanaCaliente(d);
        this->MaterialSA = MaterialSA;
        this->MaterialSD = MaterialSD;
        // TS arrives in °F and is kept in the unit chosen for it. For example, 212 with a Celsius
        // unit becomes 100.
        this->TS = Unidades().Convert(QStringLiteral("°F"), unitTemp[1], TS);
        this->unitTS = unitTemp[1];
        Llenar(DescripcionGrillaPlana(CasoPlana::Caliente), r.Registro.Valores(), unitTemp);
    });
}

bool frmResultadosSuperficiesPlanas::RealizarCalculosSP(const double &TI, const double &TS, const double &TA,
                                                        const std::array<QString, 3> &unitTemp, const double &V,
                                                        const double &EM, const double &EM1, const std::int16_t &IdSA,
                                                        const std::int16_t &IdSD, const QString &MaterialSA,
                                                        const QString &MaterialSD)
{
    double x = 0.0;
    double y = 0.0;
    // The chart outputs x and y are dummies that are never read afterwards.
    return RealizarCalculosSP(TI, TS, TA, unitTemp, V, EM, EM1, IdSA, IdSD, MaterialSA, MaterialSD, false, 0, x, y);
}

frmAnalisisEconomicoSuperficiesPlanas *frmResultadosSuperficiesPlanas::cmdAnalisisEconomico_Click()
{
    // Each click creates one more window, so several analyses can be open at once.
    auto *economico = new frmAnalisisEconomicoSuperficiesPlanas;
    QString diseno = economico->Caption();
    // A blank design caption falls back to the fixed title before the product name is appended.
    if (diseno.trimmed().isEmpty())
        diseno = ResultadosPlana::TituloAnalisisEconomico;
    modTesmora::NumerarVentana(economico, ResultadosPlana::CaptionAnalisisEconomico(diseno, tipoAnalisis_));
    economico->setTipoAnalisis(tipoAnalisis_);
    economico->Mostrar();

    // These values come from the grid's text as shown, plus TS, unitTS and the finish names left
    // by the last normal calculation.
    const ResultadosPlana::ValoresEconomicos v =
        ResultadosPlana::ValoresAnalisisEconomico(*MSFG(), TS, unitTS, MaterialSA, MaterialSD);
    economico->setVariables(v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.V7, v.V8, v.V9, v.V10, v.V11, v.V12, v.V13, v.V14,
                            v.V15, v.V16, v.V17, v.V18, v.V19, v.V20, v.V21);
    return economico;
}

