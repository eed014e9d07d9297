/*
 * Hot pipe results window. It builds its shape from the shared grid description, runs the hot
 * calculation on the pipe table, and opens the economic analysis. RealizarCalculosSC copies the
 * inputs into DatosTuberiaCaliente and runs CalcularTuberiaCaliente inside Atrapar. In normal mode
 * it stores MaterialSA, TS in the user's unit, unitTS and the bare-pipe losses before filling the
 * grid. cmdAnalisisEconomico_Click later reads those stored values together with the grid, so the
 * economic window gets whatever the last normal-mode calculation left.
 */
#include "pipes/frmResultadosSuperficiesCilindricas.h"

#include "flat/ResultadosPlanaCaliente.h"
#include "pipes/CalculoTuberiaCaliente.h"
#include "pipes/ResultadosTuberia.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/Ventanas.h"
#include "units/classUnidades.h"

namespace {

FormaResultados Forma()
{
    FormaResultados f;
    f.Nombre = QStringLiteral("frmResultadosSuperficiesCilindricas");
    f.Titulo = ResultadosTuberia::TituloCaliente;
    f.Tag = QStringLiteral("6");
    // The economic-analysis button is shown here; the cold window sets this to false.
    f.AnalisisEconomico = true;
    f.AltoBoton = 360;
    f.LadoLogo = 960;
    f.AnchoLogo = 5055;
    // The labels come from the same description Llenar later fills the grid with, so the two
    // agree.
    f.Etiquetas = ResultadosTuberia::DescripcionGrilla(ResultadosTuberia::Caso::Caliente).Etiquetas;
    return f;
}

}  // namespace

frmResultadosSuperficiesCilindricas::frmResultadosSuperficiesCilindricas(QWidget *parent)
    : frmResultadosTuberiaBase(Forma(), parent)
{
}

bool frmResultadosSuperficiesCilindricas::RealizarCalculosSC(const double &TI, const double &TS, const double &TA,
                                                             const std::array<QString, 3> &unitTemp, const double &V,
                                                             double &D, const std::int16_t &IdSA, const double &EM,
                                                             const QString &MaterialSA, bool Graficar,
                                                             std::int32_t TipoG, double &RetornoX, double &RetornoY)
{
    DatosTuberiaCaliente d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.V = V;
    // The calculation gets the diameter exactly as passed. Only the caller's variable is replaced,
    // by DiametroCalculo below.
    d.D = D;
    d.IdSA = IdSA;
    d.EM = EM;
    // tipoAnalisis_ must already be set. It chooses the product and decides whether the diameter
    // is cut to its whole part.
    d.TipoAnalisis = tipoAnalisis_;
    d.Graficar = Graficar;
    d.TipoG = TipoG;
    // A large pipe that needs no table row is worked with its whole diameter,
    // also when the calculation fails later on.
    D = DiametroCalculo(D, tipoAnalisis_);
    // Uses the window's own source when one is held; otherwise it reads the database file.
    const TablaTubos::FuenteTubos fuente = Fuente();

    // Atrapar reports any failure as the unexpected-error message and returns false. This applies
    // in chart mode as well.
    return Atrapar([&] {
        const ResultadoTuberiaCaliente r = CalcularTuberiaCaliente(d, fuente);
        if (Graficar) {
            // One point of a chart: nothing of the window changes.
            if (r.Retorno) {
                // Set only when the calculation returned a chart point; otherwise the caller's
                // variables keep their values.
                RetornoX = r.Retorno->RetornoX;
                RetornoY = r.Retorno->RetornoY;
            }
            return;
        }
        this->MaterialSA = MaterialSA;
        // TS arrives in °F and is kept in the unit the user chose for it, unitTemp[1]. For
        // example, 212 °F with °C chosen is kept as 100.
        this->TS = Unidades().Convert(QStringLiteral("°F"), unitTemp[1], TS);
        this->unitTS = unitTemp[1];
        PublicarPerdidas(r.Publicados);
        Llenar(ResultadosTuberia::DescripcionGrilla(ResultadosTuberia::Caso::Caliente), r.Registro.Valores(), unitTemp);
    });
}

bool frmResultadosSuperficiesCilindricas::RealizarCalculosSC(const double &TI, const double &TS, const double &TA,
                                                             const std::array<QString, 3> &unitTemp, const double &V,
                                                             double &D, const std::int16_t &IdSA, const double &EM,
                                                             const QString &MaterialSA)
{
    double x = 0.0;
    double y = 0.0;
    // TipoG 0 and the two dummy outputs are never used, because Graficar is false.
    return RealizarCalculosSC(TI, TS, TA, unitTemp, V, D, IdSA, EM, MaterialSA, false, 0, x, y);
}

Formulario *frmResultadosSuperficiesCilindricas::cmdAnalisisEconomico_Click()
{
    Formulario *economico = modTesmora::CrearVentana(ResultadosTuberia::ClaseEconomico);
    if (!economico)
        return nullptr;
    // Falls back to the fixed title when the created window's caption is blank.
    QString diseno = economico->Caption();
    if (diseno.trimmed().isEmpty())
        diseno = ResultadosTuberia::TituloAnalisisEconomico;
    modTesmora::NumerarVentana(economico, ResultadosPlana::CaptionAnalisisEconomico(diseno, tipoAnalisis_));
    // The product type is set before the window is shown, together with the numbered caption.
    if (auto *producto = dynamic_cast<IVentanaProducto *>(economico))
        producto->setTipoAnalisis(tipoAnalisis_);
    economico->Mostrar();
    // The values are handed over only after the window is shown. A window that is not the pipe
    // economic kind is shown without them.
    if (auto *destino = dynamic_cast<IVentanaEconomicoTuberia *>(economico)) {
        // Read from the grid as displayed, so the analysis uses the rounded figures the user sees.
        // TS, DM, MaterialSA and unitTS come from the last normal-mode calculation.
        const ResultadosTuberia::ValoresEconomicos v =
            ResultadosTuberia::ValoresAnalisisEconomico(*MSFG(), TS, DM, MaterialSA, unitTS);
        destino->setVariables(v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.V7, v.V8, v.V9, v.V10, v.V11, v.V12, v.V13,
                              v.V14, v.V15, v.V16, v.V17, v.V18, v.V19);
    }
    return economico;
}
