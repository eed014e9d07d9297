#include "pipes/frmResultadosSuperficiesCilindricasFrio.h"

#include "pipes/CalculoTuberiaFria.h"
#include "pipes/ResultadosTuberia.h"
#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "units/classUnidades.h"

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
    return f;
}

}  // namespace

frmResultadosSuperficiesCilindricasFrio::frmResultadosSuperficiesCilindricasFrio(QWidget *parent)
    : frmResultadosBase(Forma(), parent)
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
    const TablaTubos::FuenteTubos fuente = fuente_ ? fuente_ : TablaTubos::FuenteArchivo(modTesmora::ArchivoBaseDatos);

    ResultadoTuberiaFria resultado;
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
    return Atrapar([&] {
        classUnidades &u = Unidades();
        const QString gradosF = QStringLiteral("°F");
        this->MaterialSA = MaterialSA;
        this->TS = u.Convert(gradosF, unitTemp[1], TS);
        unitTS = unitTemp[1];
        this->TBH = u.Convert(gradosF, unitTemp[3], TBH);
        unitTBH = unitTemp[3];
        this->TPR = u.Convert(gradosF, unitTemp[4], TPR);
        unitTPR = unitTemp[4];
        this->hayTBH = hayTBH;
        this->hayHR = hayHR;
        this->HR = HR;
        const PerdidasDesnudas &p = resultado.Publicados;
        DM = p.DM;
        QDRL1 = p.QDRL1;
        QDCL1 = p.QDCL1;
        QDRDL1 = p.QDRDL1;
        QDCDL1 = p.QDCDL1;
        QDRL2 = p.QDRL2;
        QDCL2 = p.QDCL2;
        QDRDL2 = p.QDRDL2;
        QDCDL2 = p.QDCDL2;
        Llenar(ResultadosTuberia::DescripcionGrilla(ResultadosTuberia::Caso::Frio), resultado.Registro.Valores(),
               {unitTemp[0], unitTemp[1], unitTemp[2]});
    });
}

void frmResultadosSuperficiesCilindricasFrio::CompletarInforme(ValoresResultados &v) const
{
    v.TPR = TPR;
    v.unitTPR = unitTPR;
    v.hayTBH = hayTBH;
    v.TBH = TBH;
    v.unitTBH = unitTBH;
    v.hayHR = hayHR;
    v.HR = HR;
    v.DM = DM;
    v.QDRL1 = QDRL1;
    v.QDCL1 = QDCL1;
    v.QDRDL1 = QDRDL1;
    v.QDCDL1 = QDCDL1;
    v.QDRL2 = QDRL2;
    v.QDCL2 = QDCL2;
    v.QDRDL2 = QDRDL2;
    v.QDCDL2 = QDCDL2;
}
