/*
 * Keeps one list of live windows and one MDI area for the whole program, and runs each window's
 * showing, closing and activation. The constructor adds a window to the list and the destructor
 * removes it, so Formularios() follows load order. A close records its reason, asks QueryUnload
 * and then Unload, and emits descargada when accepted. Activation reaches notificarActivacion from
 * the area's signal for MDI children and from changeEvent for other windows.
 */
#include "platform/Formulario.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
// A function-local static, so the list exists on first use whatever the order of static
// initialisation.
QList<Formulario *> &Cargados()
{
    static QList<Formulario *> lista;
    return lista;
}
// A QPointer, so a destroyed area reads as null and Mostrar then shows children as top-level
// windows.
QPointer<QMdiArea> &Area()
{
    static QPointer<QMdiArea> area;
    return area;
}
}  // namespace

// Forwards the MDI area's activation changes to the windows.
class AnfitrionMdi : public QObject {
public:
    static void Conectar(QMdiArea *area)
    {
        // Deactivates the other active children first, so Deactivate runs before the new child's
        // Activate; a null sub deactivates them all.
        QObject::connect(area, &QMdiArea::subWindowActivated, area, [](QMdiSubWindow *sub) {
            for (Formulario *f : Cargados()) {
                if (f->EsHijaMdi() && f->activa_ && f->subventana_ != sub)
                    f->notificarActivacion(false);
            }
            if (sub)
                if (auto *f = qobject_cast<Formulario *>(sub->widget()))
                    f->notificarActivacion(true);
        });
    }
};

Formulario::Formulario(QWidget *parent, bool hijaMdi) : QWidget(parent), hijaMdi_(hijaMdi)
{
    // An accepted close destroys the window, which is why Descargar and MostrarModal hold a
    // QPointer to themselves.
    setAttribute(Qt::WA_DeleteOnClose);
    Cargados().append(this);
}

Formulario::~Formulario() { Cargados().removeAll(this); }

void Formulario::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    if (subventana_)
        subventana_->setWindowTitle(caption);
}

void Formulario::setTag(const QString &tag)
{
    if (tag_ == tag)
        return;
    tag_ = tag;
    emit tagCambiado(tag_);
}

void Formulario::Mostrar()
{
    if (hijaMdi_ && Area()) {
        if (!subventana_) {
            // Wrapped only once; the subwindow is also deleted when closed.
            subventana_ = Area()->addSubWindow(this);
            subventana_->setAttribute(Qt::WA_DeleteOnClose);
            subventana_->setWindowIcon(windowIcon());
            subventana_->setWindowTitle(windowTitle());
        }
        subventana_->show();
        show();
        Area()->setActiveSubWindow(subventana_);
        subventana_->raise();
        return;
    }
    show();
    raise();
    activateWindow();
}

void Formulario::MostrarModal()
{
    setWindowModality(Qt::ApplicationModal);
    QPointer<Formulario> yo(this);
    QEventLoop bucle;
    // The loop ends on an accepted close or on destruction; the check below skips the loop if
    // showing already closed or destroyed the window.
    connect(this, &Formulario::descargada, &bucle, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &bucle, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    if (yo && isVisible())
        bucle.exec();
}

bool Formulario::Descargar(MotivoCierre motivo)
{
    motivo_ = motivo;
    QPointer<Formulario> yo(this);
    bool cerrada = false;
    if (subventana_)
        cerrada = subventana_->close();
    else
        cerrada = close();
    // Puts back the default reason for later user closes, only while the window still exists.
    if (yo)
        motivo_ = CierreUsuario;
    return cerrada;
}

void Formulario::DescargarSinPreguntar()
{
    // Never reset, so every later close of this window skips QueryUnload and Unload.
    sinPreguntar_ = true;
    Descargar(CierreSistema);
}

QList<Formulario *> Formulario::Formularios() { return Cargados(); }

void Formulario::setAreaMdi(QMdiArea *area)
{
    Area() = area;
    if (area)
        AnfitrionMdi::Conectar(area);
}

QMdiArea *Formulario::AreaMdi() { return Area(); }

void Formulario::QueryUnload(bool &, MotivoCierre) {}
void Formulario::Unload(bool &) {}

void Formulario::closeEvent(QCloseEvent *event)
{
    if (!sinPreguntar_) {
        bool cancelar = false;
        QueryUnload(cancelar, motivo_);
        // Unload runs only when QueryUnload did not cancel; either can keep the window open.
        if (!cancelar)
            Unload(cancelar);
        if (cancelar) {
            event->ignore();
            return;
        }
    }
    event->accept();
    emit descargada();
}

void Formulario::notificarActivacion(bool activa)
{
    if (activa == activa_)
        return;
    activa_ = activa;
    if (activa) {
        Activate();
        emit activada();
    } else {
        Deactivate();
    }
}

void Formulario::changeEvent(QEvent *event)
{
    // MDI children are left out here because the area's signal reports their activation.
    if (event->type() == QEvent::ActivationChange && !hijaMdi_)
        notificarActivacion(isActiveWindow());
    QWidget::changeEvent(event);
}

bool Formulario::event(QEvent *event) { return QWidget::event(event); }
