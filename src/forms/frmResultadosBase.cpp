/*
 * Builds and lays out the results window that a derived window fills. The constructor creates the
 * logo, a group box holding a three-column grid in the Courier font, the buttons, a rule and the
 * contact panel, then sizes the window from the FormaResultados and places everything through
 * Disponer, which runs again on every resize. A derived window fills the grid through Llenar and
 * stores its cold inputs through PublicarFrio. ValoresInforme hands those stored values, plus
 * whatever CompletarInforme adds, to the technical report. The grid is hooked in the constructor
 * and unhooked in Unload.
 */
#include "forms/frmResultadosBase.h"

#include "forms/InfoComercial.h"
#include "platform/Fuentes.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Mensajes.h"
#include "platform/Twips.h"
#include "shell/Ayudantes.h"
#include "shell/Estado.h"
#include "shell/ServiciosInformes.h"
#include "shell/modHook.h"
#include "units/classUnidades.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The logo's top offset in twips; Disponer later moves the logo only horizontally, so this stays
// its y.
constexpr int kArribaLogo = 120;

// Clamps width and height at zero, so a layout computed for a window smaller than its contents
// yields an empty rectangle rather than a negative size.
QRect Pixeles(const GrillaResultados::Rectangulo &r)
{
    return QRect(TwipsAPixeles(r.Left), TwipsAPixeles(r.Top), std::max(0, TwipsAPixeles(r.Width)),
                 std::max(0, TwipsAPixeles(r.Height)));
}

}  // namespace

frmResultadosBase::frmResultadosBase(const FormaResultados &forma, QWidget *parent)
    : Formulario(parent, true), forma_(forma)
{
    setObjectName(forma_.Nombre);
    setCaption(forma_.Titulo);

    // A positive AnchoLogo selects the logo built with an explicit width; otherwise only LadoLogo
    // is passed.
    picLogo_ = forma_.AnchoLogo > 0 ? InfoComercial::CrearLogo(this, forma_.AnchoLogo, forma_.LadoLogo)
                                    : InfoComercial::CrearLogo(this, forma_.LadoLogo);
    picLogo_->move(0, TwipsAPixeles(kArribaLogo));

    fraTabla_ = new QGroupBox(this);
    fraTabla_->setObjectName(QStringLiteral("fraTabla"));
    vista_ = new GridView(fraTabla_);
    vista_->setObjectName(QStringLiteral("MSFG"));
    vista_->setMouseTracking(true);
    GridModel *g = vista_->grid();
    g->setFont(FuenteCourier());
    g->setCols(3);
    // The window's font is the grid's; the buttons keep the dialog face.
    setFont(g->Font());
    // Wide enough that column 0 shows every label whole, in the grid's font.
    forma_.AnchoVentana = GrillaResultados::AnchoVentana(*g, forma_.Etiquetas, forma_.AnchoVentana);

    // Every button gets the form's button size, and Disponer reads cmdCancelar_'s size as the size
    // of all of them, so they must stay alike.
    auto boton = [this](const char *nombre, const QString &texto, const QString &ayuda) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        b->setFont(FuenteDialogo());
        b->resize(TwipsAPixeles(forma_.AnchoBoton), TwipsAPixeles(forma_.AltoBoton));
        return b;
    };
    cmdCancelar_ = boton("cmdCancelar", QStringLiteral("&Cerrar"), QStringLiteral("Cerrar"));
    cmdInformeTecnico_ = boton("cmdInformeTecnico", QStringLiteral("Informe &Técnico"), QStringLiteral("Informe Técnico"));
    // Without economic analysis cmdAnalisisEconomico_ stays nullptr; the connect below and
    // Disponer both check for that.
    if (forma_.AnalisisEconomico)
        cmdAnalisisEconomico_ =
            boton("cmdAnalisisEconomico", QStringLiteral("&Análisis Económico"), QStringLiteral("Análisis Económico"));
    cmdConceptosTecnicos_ =
        boton("cmdConceptosTecnicos", QStringLiteral("Conceptos &Técnicos"), QStringLiteral("Conceptos Técnicos"));
    // Being the default button is what lets Enter close the window when the focus is not on
    // another button (see keyPressEvent).
    cmdCancelar_->setDefault(true);

    Line1_ = new QFrame(this);
    Line1_->setObjectName(QStringLiteral("Line1"));
    Line1_->setFrameShape(QFrame::HLine);
    Line1_->setFrameShadow(QFrame::Plain);
    picInfoComercial_ = InfoComercial::CrearPanel(this, InfoComercial::AltoPanelInformes);

    connect(cmdCancelar_, &QPushButton::clicked, this, [this] { Descargar(CierreCodigo); });
    connect(cmdInformeTecnico_, &QPushButton::clicked, this, [this] { cmdInformeTecnico_Click(); });
    if (cmdAnalisisEconomico_)
        connect(cmdAnalisisEconomico_, &QPushButton::clicked, this, [this] { AnalisisEconomico(); });
    connect(cmdConceptosTecnicos_, &QPushButton::clicked, this, [this] { cmdConceptosTecnicos_Click(); });
    // The grid reports the cell under the mouse, and MSFG_MouseMove turns that into the viewport's
    // tooltip.
    connect(vista_, &GridView::mouseMovedOver, this, [this](int fila, int columna) { MSFG_MouseMove(fila, columna); });

    // Loading: no file yet, the window's kind code, the grid scrolls with
    // the mouse wheel.
    fileName_.clear();
    fileState_ = 0;
    setTag(forma_.Tag);
    // Paired with modHook::Desenganchar in Unload.
    modHook::Enganchar(vista_);

    // Disponer is called directly so the controls are placed from this size at once, not only on a
    // later resize event.
    resize(TwipsAPixeles(forma_.AnchoVentana), TwipsAPixeles(forma_.AltoVentana));
    Disponer();
}

frmResultadosBase::~frmResultadosBase() = default;

GridModel *frmResultadosBase::MSFG() { return vista_->grid(); }

QSize frmResultadosBase::sizeHint() const
{
    return QSize(TwipsAPixeles(forma_.AnchoVentana), TwipsAPixeles(forma_.AltoVentana));
}

void frmResultadosBase::Llenar(const GrillaResultados::Descripcion &descripcion, std::span<const double> valores,
                               const std::array<QString, 3> &unitTemp)
{
    // The grid is shown before it is filled.
    vista_->setVisible(true);
    GrillaResultados::Llenar(*MSFG(), descripcion, valores, unitTemp, tipoAnalisis_);
}

void frmResultadosBase::MostrarErrorInesperado(const QString &descripcion)
{
    MsgBox(QStringLiteral("Error inesperado: ") + descripcion, vb::vbExclamation | vb::vbOKOnly,
           modTesmora::TituloAplicacion);
}

void frmResultadosBase::Activar() { Activate(); }

void frmResultadosBase::Activate() { modTesmora::ActualizarMDI(); }

void frmResultadosBase::Unload(bool &) { modHook::Desenganchar(vista_); }

// Gathers what PublicarFrio stored; CompletarInforme then adds the rest of the report values.
ValoresResultados frmResultadosBase::ValoresInforme() const
{
    ValoresResultados v;
    v.MaterialSA = MaterialSA;
    v.MaterialSD = MaterialSD;
    v.TS = TS;
    v.unitTS = unitTS;
    v.TPR = TPR;
    v.unitTPR = unitTPR;
    v.hayTBH = hayTBH;
    v.TBH = TBH;
    v.unitTBH = unitTBH;
    v.hayHR = hayHR;
    v.HR = HR;
    CompletarInforme(v);
    return v;
}

// Each temperature goes through Unidades().Convert between °F and the unit at its index in
// unitTemp (1 for TS, 3 for TBH, 4 for TPR), and that unit is stored beside it. Indices 0 and 2
// are not read, and HR and the presence flags are stored as given.
void frmResultadosBase::PublicarFrio(double TS, double TBH, bool hayTBH, double TPR, double HR, bool hayHR,
                                     const std::array<QString, 5> &unitTemp)
{
    const QString gradosF = QStringLiteral("°F");
    this->TS = Unidades().Convert(gradosF, unitTemp[1], TS);
    unitTS = unitTemp[1];
    this->TBH = Unidades().Convert(gradosF, unitTemp[3], TBH);
    unitTBH = unitTemp[3];
    this->TPR = Unidades().Convert(gradosF, unitTemp[4], TPR);
    unitTPR = unitTemp[4];
    this->hayTBH = hayTBH;
    this->hayHR = hayHR;
    this->HR = HR;
}

void frmResultadosBase::cmdInformeTecnico_Click() { modTesmora::GenerarInformeTecnico(this); }

void frmResultadosBase::cmdConceptosTecnicos_Click() { modTesmora::ProcedimientoVacio(119); }

void frmResultadosBase::MSFG_MouseMove(int fila, int columna)
{
    // The tooltip is rebuilt on each move from the hovered cell, with MaterialSA passed along.
    vista_->viewport()->setToolTip(GrillaResultados::TooltipCelda(*MSFG(), fila, columna, MaterialSA));
}

void frmResultadosBase::resizeEvent(QResizeEvent *event)
{
    // The base handles the event first, then the controls are placed for the new size.
    Formulario::resizeEvent(event);
    Disponer();
}

void frmResultadosBase::keyPressEvent(QKeyEvent *event)
{
    // "&Cerrar" is the default and the cancel button: Esc closes, and so does
    // Enter, unless it is pressed on another button, which it then presses.
    switch (event->key()) {
    case Qt::Key_Escape:
        cmdCancelar_->click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with the focus on, say, "Informe &Técnico" clicks that button; with the focus
        // anywhere else it closes the window.
        if (auto *b = qobject_cast<QAbstractButton *>(focusWidget()); b && b != cmdCancelar_)
            b->click();
        else
            cmdCancelar_->click();
        return;
    default: Formulario::keyPressEvent(event);
    }
}

void frmResultadosBase::Disponer()
{
    // The vector's order is the left-to-right order: LeftBoton[i] positions botones[i], and the
    // optional button shifts the ones after it.
    std::vector<QPushButton *> botones = {cmdCancelar_, cmdInformeTecnico_};
    if (cmdAnalisisEconomico_)
        botones.push_back(cmdAnalisisEconomico_);
    botones.push_back(cmdConceptosTecnicos_);

    GrillaResultados::Medidas m;
    // The layout works in twips, so the current pixel sizes of the logo, panel and buttons are
    // converted back before the computation.
    m.LogoTop = PixelesATwips(picLogo_->y());
    m.LogoWidth = PixelesATwips(picLogo_->width());
    m.LogoHeight = PixelesATwips(picLogo_->height());
    m.InfoHeight = PixelesATwips(picInfoComercial_->height());
    m.BotonWidth = PixelesATwips(cmdCancelar_->width());
    m.BotonHeight = PixelesATwips(cmdCancelar_->height());
    m.Botones = static_cast<int>(botones.size());
    const GrillaResultados::Disposicion d =
        GrillaResultados::Disponer(PixelesATwips(width()), PixelesATwips(height()), m);

    fraTabla_->setGeometry(Pixeles(d.fraTabla));
    vista_->setGeometry(Pixeles(d.MSFG));
    // A width the grid refuses (a very small window) is skipped.
    for (int c = 0; c < 3; ++c) {
        try {
            MSFG()->setColWidth(c, d.AnchoColumna[c]);
        } catch (const ErrorEjecucion &) {
        }
    }
    for (std::size_t i = 0; i < botones.size(); ++i)
        botones[i]->move(TwipsAPixeles(d.LeftBoton[i]), TwipsAPixeles(d.TopBotones));
    // Only x changes; the logo keeps the kArribaLogo top set in the constructor.
    picLogo_->move(TwipsAPixeles(d.LeftLogo), picLogo_->y());
    // A one-pixel-high rule spanning from the left edge to LineaX2.
    Line1_->setGeometry(0, TwipsAPixeles(d.LineaY), std::max(0, TwipsAPixeles(d.LineaX2)), 1);
    picInfoComercial_->setGeometry(0, TwipsAPixeles(d.TopInfo), std::max(0, TwipsAPixeles(d.WidthInfo)),
                                   picInfoComercial_->height());
}
