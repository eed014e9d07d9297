/*
 * Builds the two windows that show the program's name, version and the maker's contact box: the
 * splash screen shown at start and the about box. Both share helpers for Tahoma labels, the
 * contact frame and a default Aceptar button, and TextoVersion builds the version line from three
 * constants. The splash sets the global SplashVisible flag when it is built and clears it in
 * Unload, so other code can tell while it is up. It closes itself after two ticks of a one-minute
 * timer, or on Esc, Enter or its button.
 */
#include "platform/DatosEmpresa.h"
#include "shell/frmSplash.h"

#include "shell/Estado.h"
#include "shell/Imagenes.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// With kMayor 1, kMenor 0 and kRevision 10, TextoVersion(true) gives "Versión 1.0 para Windows
// (Rev. 10)" and TextoVersion(false) drops the "(Rev. 10)".
constexpr int kMayor = 1;
constexpr int kMenor = 0;
constexpr int kRevision = 10;

// Creates a label owned by `padre`, with an object name for lookups such as frmAboutBox::Version.
QLabel *Etiqueta(QWidget *padre, const QString &nombre, const QString &texto, int puntos, bool negrita)
{
    auto *l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    QFont f(QStringLiteral("Tahoma"), puntos);
    f.setBold(negrita);
    l->setFont(f);
    return l;
}

// The maker's contact box shared by both windows.
QFrame *InfoComercial(QWidget *padre, bool conEmpresa)
{
    auto *caja = new QFrame(padre);
    caja->setObjectName(QStringLiteral("picInfoComercial"));
    caja->setFrameShape(QFrame::StyledPanel);
    auto *capa = new QVBoxLayout(caja);
    // Only the about box passes conEmpresa, which adds the bold line of company name and tax
    // number above the address, phones and web.
    if (conEmpresa)
        capa->addWidget(Etiqueta(caja, QStringLiteral("Label6"), modTesmora::NombreEmpresa + QStringLiteral(" - ") + DatosEmpresa::NumeroTributario, 9, true));
    capa->addWidget(Etiqueta(caja, QStringLiteral("Label2"), DatosEmpresa::Direccion, 8, false));
    capa->addWidget(Etiqueta(caja, QStringLiteral("Label3"), DatosEmpresa::Telefonos, 8, false));
    capa->addWidget(Etiqueta(caja, QStringLiteral("Label5"), DatosEmpresa::Web, 8, false));
    return caja;
}

QPushButton *Aceptar(QWidget *padre)
{
    auto *b = new QPushButton(QStringLiteral("&Aceptar"), padre);
    b->setObjectName(QStringLiteral("cmdAceptar"));
    b->setToolTip(QStringLiteral("Aceptar"));
    // As the default button, Enter inside the window presses it even when the focus is elsewhere.
    b->setDefault(true);
    b->setAutoDefault(true);
    return b;
}
}  // namespace

QString TextoVersion(bool conRevision)
{
    QString v = QStringLiteral("Versión %1.%2 para Windows").arg(kMayor).arg(kMenor);
    if (conRevision)
        v += QStringLiteral(" (Rev. %1)").arg(kRevision);
    return v;
}

frmSplash::frmSplash(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    // Frameless and kept above the main window while it starts up.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    auto *capa = new QVBoxLayout(this);
    auto *marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("fraMainFrame"));
    marco->setFrameShape(QFrame::Box);
    capa->addWidget(marco);
    auto *g = new QGridLayout(marco);
    auto *imagen = new QLabel(marco);
    imagen->setObjectName(QStringLiteral("Image1"));
    imagen->setPixmap(Imagenes::Logo(96));
    // The 96-pixel logo spans the first three rows, to the left of the name, product and version
    // lines.
    g->addWidget(imagen, 0, 0, 3, 1);
    g->addWidget(Etiqueta(marco, QStringLiteral("lblProductName"), QStringLiteral("TESMORA"), 28, true), 0, 1);
    g->addWidget(Etiqueta(marco, QStringLiteral("lblCompanyProduct"), QStringLiteral("Cálculo de Aislamiento"), 14, false), 1, 1);
    g->addWidget(Etiqueta(marco, QStringLiteral("lblVersion"), TextoVersion(false), 10, false), 2, 1);
    g->addWidget(Etiqueta(marco, QStringLiteral("Label1"), QStringLiteral("Cortesía de:"), 9, false), 3, 0, 1, 2);
    g->addWidget(InfoComercial(marco, false), 4, 0, 1, 2);
    auto *boton = Aceptar(marco);
    g->addWidget(boton, 5, 1, Qt::AlignRight);
    connect(boton, &QPushButton::clicked, this, &frmSplash::CerrarSplash);
    timUnload_ = new QTimer(this);
    // The interval is 60000 ms and the window closes on the second tick, so it stays about two
    // minutes unless closed sooner.
    timUnload_->setInterval(60000);
    connect(timUnload_, &QTimer::timeout, this, &frmSplash::timUnload_Timer);
    timUnload_->start();
    // Cleared again in Unload, which covers every way the splash closes.
    modTesmora::SplashVisible = true;
}

void frmSplash::timUnload_Timer()
{
    // Counts ticks; timUnload_Timer is public and can also be called directly.
    ++ticks_;
    if (ticks_ == 2)
        CerrarSplash();
}

void frmSplash::keyPressEvent(QKeyEvent *event)
{
    // Esc, Return and keypad Enter all close the splash; other keys go to the base class.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CerrarSplash();
        return;
    }
    Formulario::keyPressEvent(event);
}

void frmSplash::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    // The window is moved to the centre of the available area of its screen only once it is shown,
    // when its size is known.
    if (const QScreen *pantalla = screen()) {
        const QRect area = pantalla->availableGeometry();
        move(area.center() - rect().center());
    }
}

void frmSplash::CerrarSplash()
{
    // The timer is stopped first so no later tick calls CerrarSplash on a window that is already
    // unloading.
    timUnload_->stop();
    Descargar();
}

void frmSplash::Unload(bool &) { modTesmora::SplashVisible = false; }

frmAboutBox::frmAboutBox(QWidget *parent) : Formulario(parent)
{
    setObjectName(QStringLiteral("frmAboutBox"));
    // A plain dialog with only a title and a close button, so it cannot be minimised or resized
    // from its frame.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Acerca de Tesmora"));
    auto *g = new QGridLayout(this);
    auto *imagen = new QLabel(this);
    imagen->setObjectName(QStringLiteral("Picture1"));
    imagen->setPixmap(Imagenes::Logo(64));
    g->addWidget(imagen, 0, 0, 3, 1, Qt::AlignTop);
    g->addWidget(Etiqueta(this, QStringLiteral("lblProductName"), QStringLiteral("TESMORA"), 20, true), 0, 1);
    g->addWidget(Etiqueta(this, QStringLiteral("lblCompanyProduct"), QStringLiteral("Cálculo de Aislamiento"), 12, false), 1, 1);
    // Only the about box shows the revision number.
    g->addWidget(Etiqueta(this, QStringLiteral("lblVersion"), TextoVersion(true), 9, false), 2, 1);
    g->addWidget(Etiqueta(this, QStringLiteral("Label1"), QStringLiteral("Realizado por:"), 9, false), 3, 0, 1, 2);
    g->addWidget(InfoComercial(this, true), 4, 0, 1, 2);
    auto *linea = new QFrame(this);
    linea->setObjectName(QStringLiteral("lin_HorizontalLine1"));
    linea->setFrameShape(QFrame::HLine);
    g->addWidget(linea, 5, 0, 1, 2);
    // The rights text is placed under a horizontal rule, across both columns.
    g->addWidget(Etiqueta(this, QStringLiteral("Label4"),
                          DatosEmpresa::Derechos, 8, false), 6, 0, 1, 2);
    auto *boton = Aceptar(this);
    g->addWidget(boton, 7, 1, Qt::AlignRight);
    // The button just unloads the window; the about box keeps no state to save.
    connect(boton, &QPushButton::clicked, this, [this] { Descargar(); });
}

void frmAboutBox::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    QRect sobre;
    // The box is centred over the main window's frame when that window is visible, otherwise over
    // the screen's available area. With neither, it stays where Qt put it.
    if (QMdiArea *area = Formulario::AreaMdi(); area && area->window()->isVisible())
        sobre = area->window()->frameGeometry();
    else if (const QScreen *pantalla = screen())
        sobre = pantalla->availableGeometry();
    if (sobre.isNull())
        return;
    QRect marco = frameGeometry();
    marco.moveCenter(sobre.center());
    move(marco.topLeft());
}

// Reads the label built in the constructor, so it returns the same text as TextoVersion(true).
QString frmAboutBox::Version() const { return findChild<QLabel *>(QStringLiteral("lblVersion"))->text(); }

void frmAboutBox::keyPressEvent(QKeyEvent *event)
{
    // The Aceptar button is both the default and the cancel button.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Descargar();
        return;
    }
    Formulario::keyPressEvent(event);
}
