#include "flat/frmResultadosSuperficiesPlanas.h"

#include "flat/CalculoPlanaCaliente.h"
#include "flat/GrillaResultadosPlana.h"
#include "flat/InfoComercial.h"
#include "flat/ResultadosPlanaCaliente.h"
#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "runtime/ErrorEjecucion.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/Identidad.h"
#include "shell/ServiciosInformes.h"
#include "shell/modHook.h"
#include "units/classUnidades.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
// Sizes of the controls, in twips.
constexpr int kAnchoBoton = 1800;
constexpr int kAltoBoton = 375;
constexpr int kLadoLogo = 1080;
constexpr int kArribaLogo = 120;
constexpr int kAnchoVentana = 9600;
constexpr int kAltoVentana = 8400;

QRect Pixeles(const ResultadosPlana::Rectangulo &r)
{
    return QRect(TwipsAPixeles(r.Left), TwipsAPixeles(r.Top), std::max(0, TwipsAPixeles(r.Width)),
                 std::max(0, TwipsAPixeles(r.Height)));
}
}  // namespace

frmResultadosSuperficiesPlanas::frmResultadosSuperficiesPlanas(QWidget *parent) : Formulario(parent, true)
{
    setObjectName(QStringLiteral("frmResultadosSuperficiesPlanas"));
    setCaption(ResultadosPlana::Titulo);

    picLogo_ = InfoComercial::CrearLogo(this, kLadoLogo);
    picLogo_->move(0, TwipsAPixeles(kArribaLogo));

    fraTabla_ = new QGroupBox(this);
    fraTabla_->setObjectName(QStringLiteral("fraTabla"));
    vista_ = new GridView(fraTabla_);
    vista_->setObjectName(QStringLiteral("MSFG"));
    vista_->setMouseTracking(true);
    GridModel *g = vista_->grid();
    g->setFont(QFont(QStringLiteral("Courier New"), 9));
    g->setCols(3);

    auto boton = [this](const char *nombre, const QString &texto, const QString &ayuda) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->resize(TwipsAPixeles(kAnchoBoton), TwipsAPixeles(kAltoBoton));
        return b;
    };
    cmdCancelar_ = boton("cmdCancelar", QStringLiteral("&Cerrar"), QStringLiteral("Cerrar"));
    cmdInformeTecnico_ = boton("cmdInformeTecnico", QStringLiteral("Informe &Técnico"), QStringLiteral("Informe Técnico"));
    cmdAnalisisEconomico_ =
        boton("cmdAnalisisEconomico", QStringLiteral("&Análisis Económico"), QStringLiteral("Análisis Económico"));
    cmdConceptosTecnicos_ =
        boton("cmdConceptosTecnicos", QStringLiteral("Conceptos &Técnicos"), QStringLiteral("Conceptos Técnicos"));
    cmdCancelar_->setDefault(true);

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Plain);
    picInfoComercial_ = InfoComercial::CrearPanel(this);

    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(cmdInformeTecnico_, &QPushButton::clicked, this, [this] { cmdInformeTecnico_Click(); });
    connect(cmdAnalisisEconomico_, &QPushButton::clicked, this, [this] { cmdAnalisisEconomico_Click(); });
    connect(cmdConceptosTecnicos_, &QPushButton::clicked, this, [this] { cmdConceptosTecnicos_Click(); });
    connect(vista_, &GridView::mouseMovedOver, this, [this](int fila, int columna) { MSFG_MouseMove(fila, columna); });

    // Loading: no file yet, a results window's kind code, the grid scrolls
    // with the mouse wheel.
    fileName_.clear();
    fileState_ = 0;
    setTag(QStringLiteral("2"));
    modHook::Enganchar(vista_);

    resize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana));
    Disponer();
}

frmResultadosSuperficiesPlanas::~frmResultadosSuperficiesPlanas() = default;

GridModel *frmResultadosSuperficiesPlanas::MSFG() { return vista_->grid(); }

QSize frmResultadosSuperficiesPlanas::sizeHint() const
{
    return QSize(TwipsAPixeles(kAnchoVentana), TwipsAPixeles(kAltoVentana));
}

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

    try {
        const ResultadoPlanaCaliente r = CalcularPlanaCaliente(d);
        this->MaterialSA = MaterialSA;
        this->MaterialSD = MaterialSD;
        this->TS = Unidades().Convert(QStringLiteral("°F"), unitTemp[1], TS);
        this->unitTS = unitTemp[1];
        MostrarResultados(r.Registro, unitTemp);
        return true;
    } catch (const ErrorEjecucion &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + e.Description(), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    } catch (const std::exception &e) {
        MsgBox(QStringLiteral("Error inesperado: ") + QString::fromLocal8Bit(e.what()), vb::vbExclamation | vb::vbOKOnly,
               modTesmora::TituloAplicacion);
    }
    return false;
}

bool frmResultadosSuperficiesPlanas::RealizarCalculosSP(const double &TI, const double &TS, const double &TA,
                                                        const std::array<QString, 3> &unitTemp, const double &V,
                                                        const double &EM, const double &EM1, const std::int16_t &IdSA,
                                                        const std::int16_t &IdSD, const QString &MaterialSA,
                                                        const QString &MaterialSD)
{
    double x = 0.0;
    double y = 0.0;
    return RealizarCalculosSP(TI, TS, TA, unitTemp, V, EM, EM1, IdSA, IdSD, MaterialSA, MaterialSD, false, 0, x, y);
}

void frmResultadosSuperficiesPlanas::MostrarResultados(const RegistroResultadosPlana &registro,
                                                       const std::array<QString, 3> &unitTemp)
{
    vista_->setVisible(true);
    LlenarGrillaResultadosPlana(*MSFG(), registro, unitTemp, tipoAnalisis_, CasoPlana::Caliente);
}

void frmResultadosSuperficiesPlanas::Activar() { Activate(); }

void frmResultadosSuperficiesPlanas::Activate() { modTesmora::ActualizarMDI(); }

void frmResultadosSuperficiesPlanas::Unload(bool &) { modHook::Desenganchar(vista_); }

void frmResultadosSuperficiesPlanas::cmdInformeTecnico_Click() { modTesmora::GenerarInformeTecnico(this); }

ValoresResultados frmResultadosSuperficiesPlanas::ValoresInforme() const
{
    ValoresResultados v;
    v.MaterialSA = MaterialSA;
    v.MaterialSD = MaterialSD;
    v.TS = TS;
    v.unitTS = unitTS;
    return v;
}

frmAnalisisEconomicoSuperficiesPlanas *frmResultadosSuperficiesPlanas::cmdAnalisisEconomico_Click()
{
    auto *economico = new frmAnalisisEconomicoSuperficiesPlanas;
    QString diseno = economico->Caption();
    if (diseno.trimmed().isEmpty())
        diseno = ResultadosPlana::TituloAnalisisEconomico;
    modTesmora::NumerarVentana(economico, ResultadosPlana::CaptionAnalisisEconomico(diseno, tipoAnalisis_));
    economico->setTipoAnalisis(tipoAnalisis_);
    economico->Mostrar();

    const ResultadosPlana::ValoresEconomicos v =
        ResultadosPlana::ValoresAnalisisEconomico(*MSFG(), TS, unitTS, MaterialSA, MaterialSD);
    economico->setVariables(v.V1, v.V2, v.V3, v.V4, v.V5, v.V6, v.V7, v.V8, v.V9, v.V10, v.V11, v.V12, v.V13, v.V14,
                            v.V15, v.V16, v.V17, v.V18, v.V19, v.V20, v.V21);
    return economico;
}

void frmResultadosSuperficiesPlanas::cmdConceptosTecnicos_Click() { modTesmora::ProcedimientoVacio(119); }

void frmResultadosSuperficiesPlanas::MSFG_MouseMove(int fila, int columna)
{
    vista_->viewport()->setToolTip(ResultadosPlana::TooltipCelda(*MSFG(), fila, columna, MaterialSA));
}

void frmResultadosSuperficiesPlanas::resizeEvent(QResizeEvent *event)
{
    Formulario::resizeEvent(event);
    Disponer();
}

void frmResultadosSuperficiesPlanas::keyPressEvent(QKeyEvent *event)
{
    // "&Cerrar" is the default and the cancel button: Esc closes, and so does
    // Enter, unless it is pressed on another button, which it then presses.
    switch (event->key()) {
    case Qt::Key_Escape:
        cmdCancelar_->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && b != cmdCancelar_)
            b->click();
        else
            cmdCancelar_->click();
        return;
    default: Formulario::keyPressEvent(event);
    }
}

void frmResultadosSuperficiesPlanas::Disponer()
{
    ResultadosPlana::Medidas m;
    m.LogoTop = PixelesATwips(picLogo_->y());
    m.LogoWidth = PixelesATwips(picLogo_->width());
    m.LogoHeight = PixelesATwips(picLogo_->height());
    m.InfoHeight = PixelesATwips(picInfoComercial_->height());
    m.BotonWidth = PixelesATwips(cmdCancelar_->width());
    m.BotonHeight = PixelesATwips(cmdCancelar_->height());
    const ResultadosPlana::Disposicion d = ResultadosPlana::Disponer(PixelesATwips(width()), PixelesATwips(height()), m);

    fraTabla_->setGeometry(Pixeles(d.fraTabla));
    vista_->setGeometry(Pixeles(d.MSFG));
    // A width the grid refuses (a very small window) is skipped.
    for (int c = 0; c < 3; ++c) {
        try {
            MSFG()->setColWidth(c, d.AnchoColumna[c]);
        } catch (const ErrorEjecucion &) {
        }
    }
    QPushButton *botones[4] = {cmdCancelar_, cmdInformeTecnico_, cmdAnalisisEconomico_, cmdConceptosTecnicos_};
    for (int i = 0; i < 4; ++i)
        botones[i]->move(TwipsAPixeles(d.LeftBoton[i]), TwipsAPixeles(d.TopBotones));
    picLogo_->move(TwipsAPixeles(d.LeftLogo), picLogo_->y());
    Line1_->setGeometry(0, TwipsAPixeles(d.LineaY), std::max(0, TwipsAPixeles(d.LineaX2)), 1);
    picInfoComercial_->setGeometry(0, TwipsAPixeles(d.TopInfo), std::max(0, TwipsAPixeles(d.WidthInfo)),
                                   picInfoComercial_->height());
}
