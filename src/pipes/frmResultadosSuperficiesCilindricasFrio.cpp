/*
 * Cold pipe results window: the same shared base as the hot one, with the cold grid description
 * and no economic button. RealizarCalculosSCFrio runs the calculation outside Atrapar so it can
 * tell the sections' own error from others. Only after a successful calculation does it store
 * MaterialSA, the cold values and the bare-pipe losses and fill the grid, so a failed calculation
 * publishes nothing.
 */
#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"

#include "pipes/CalculoTuberiaFria.h"
#include "pipes/ResultadosTuberia.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"

namespace {

FormaResultados Forma()
{
    FormaResultados f;
    f.Nombre = QStringLiteral("frmResultadosSuperficiesCilindricasFrio");
    f.Titulo = ResultadosTuberia::TituloFrio;
    f.Tag = QStringLiteral("13");
    f.AnalisisEconomico = false;
    f.AltoBoton = 360;
    f.LadoLogo = 960;
    f.AnchoLogo = 5055;
    f.Etiquetas = ResultadosTuberia::DescripcionGrilla(ResultadosTuberia::Caso::Frio).Etiquetas;
    return f;
}

}  // namespace

frmResultadosSuperficiesCilindricasFrio::frmResultadosSuperficiesCilindricasFrio(QWidget *parent)
    : frmResultadosTuberiaBase(Forma(), parent)
{
}

bool frmResultadosSuperficiesCilindricasFrio::RealizarCalculosSCFrio(
    const double &TI, const double &TS, const double &TA, const double &TBH, const bool &hayTBH, const double &TPR,
    const std::array<QString, 5> &unitTemp, const double &V, const double &HR, const bool &hayHR, const double &K,
    const std::int16_t &IdSA, const double &EM, const QString &MaterialSA, const double &D)
{
    DatosTuberiaFria d;
    d.TI = TI;
    d.TS = TS;
    d.TA = TA;
    d.V = V;
    d.D = D;
    d.K = K;
    d.IdSA = IdSA;
    d.EM = EM;
    const TablaTubos::FuenteTubos fuente = Fuente();

    ResultadoTuberiaFria resultado;
    // The calculation runs first, under its own handlers, so a failure returns before any member
    // of the window is touched.
    try {
        resultado = CalcularTuberiaFria(d, fuente);
    } catch (const ErrorEjecucion &e) {
        // The sections' own message stands alone; any other failure is unexpected.
        if (e.Number() == ErrorSinCanuelaTuberiaFria)
            MsgBox(e.Description(), vb::vbExclamation | vb::vbOKOnly, modTesmora::TituloAplicacion);
        else
            MostrarErrorInesperado(e.Description());
        return false;
    } catch (const std::exception &e) {
        MostrarErrorInesperado(QString::fromLocal8Bit(e.what()));
        return false;
    }
    // Publishing and filling still run under Atrapar, which reports any failure there and returns
    // false.
    return Atrapar([&] {
        this->MaterialSA = MaterialSA;
        // Receives the TS as given, together with the optional wet-bulb temperature and humidity
        // and the flags saying whether they were entered.
        PublicarFrio(TS, TBH, hayTBH, TPR, HR, hayHR, unitTemp);
        PublicarPerdidas(resultado.Publicados);
        // The grid takes only the first three units, those of TI, TS and TA. The wet-bulb and
        // dew-point units reach only PublicarFrio.
        Llenar(ResultadosTuberia::DescripcionGrilla(ResultadosTuberia::Caso::Frio), resultado.Registro.Valores(),
               {unitTemp[0], unitTemp[1], unitTemp[2]});
    });
}
