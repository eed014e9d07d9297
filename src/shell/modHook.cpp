/*
 * Turns vertical wheel turns on scroll areas into whole-line scrollbar steps, and passes wheel
 * events on one preview widget to a registered handler. Enganchar puts a FiltroRueda on a grid's
 * viewport and records it in a shared table keyed by the grid, so a grid is hooked at most once.
 * Desenganchar removes and deletes that filter. A new preview hook first drops the previous one.
 */
#include "shell/modHook.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace modHook {

// Keeps the remainder under 120 in acumulado so small deltas add up. For example, 200 from 0 gives
// 1 with 80 left, then 50 more gives 1 with 10 left, and -50 from 0 gives 0.
int LineasRueda(int &acumulado, int giro)
{
    acumulado += giro;
    const int k = acumulado / 120;  // truncated towards zero
    acumulado -= k * 120;
    return k;
}

namespace {

class FiltroRueda : public QObject {
public:
    explicit FiltroRueda(QAbstractScrollArea *grid) : QObject(grid), grid_(grid) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel || !grid_)
            return false;
        auto *w = static_cast<QWheelEvent *>(event);
        const int k = LineasRueda(acumulado_, w->angleDelta().y());
        if (k != 0) {
            // A positive delta (wheel pushed away) scrolls up.
            const auto accion = k > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
            QPointer<QAbstractScrollArea> g = grid_;
            const int n = k > 0 ? k : -k;
            // Posted: the scrolls run after the wheel event has been handled.
            QTimer::singleShot(0, g, [g, accion, n] {
                // g is rechecked on each step because the grid may be destroyed before the posted
                // call runs.
                for (int i = 0; g && i < n; ++i)
                    g->verticalScrollBar()->triggerAction(accion);
            });
        }
        // The event is consumed, so the scroll area's own wheel scrolling does not also run.
        w->accept();
        return true;
    }

private:
    QPointer<QAbstractScrollArea> grid_;
    int acumulado_ = 0;
};

QHash<QAbstractScrollArea *, QPointer<FiltroRueda>> &Enganchados()
{
    static QHash<QAbstractScrollArea *, QPointer<FiltroRueda>> h;
    return h;
}

class FiltroVista : public QObject {
public:
    ManejadorRueda manejador;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel && manejador) {
            auto *w = static_cast<QWheelEvent *>(event);
            // Bit mask of held keys and buttons; Shift with the left button gives 5.
            int teclas = 0;
            if (w->modifiers() & Qt::ShiftModifier)
                teclas |= 4;
            if (w->modifiers() & Qt::ControlModifier)
                teclas |= 8;
            if (w->buttons() & Qt::LeftButton)
                teclas |= 1;
            if (w->buttons() & Qt::RightButton)
                teclas |= 2;
            if (w->buttons() & Qt::MiddleButton)
                teclas |= 16;
            manejador(teclas, w->angleDelta().y(), static_cast<int>(w->position().x()), static_cast<int>(w->position().y()));
        }
        return false;  // the preview's own handling still takes place
    }
};
QPointer<QWidget> g_vista;
QPointer<FiltroVista> g_filtroVista;

}  // namespace

void Enganchar(QAbstractScrollArea *grid)
{
    if (!grid || Enganchados().contains(grid))
        return;
    auto *filtro = new FiltroRueda(grid);
    grid->viewport()->installEventFilter(filtro);
    Enganchados().insert(grid, filtro);
    // Drops the table entry when the grid is destroyed; the filter, as the grid's child, goes with
    // it.
    QObject::connect(grid, &QObject::destroyed, [grid] { Enganchados().remove(grid); });
}

void Desenganchar(QAbstractScrollArea *grid)
{
    const auto it = Enganchados().find(grid);
    if (it == Enganchados().end())
        return;
    if (it.value()) {
        grid->viewport()->removeEventFilter(it.value());
        delete it.value();
    }
    Enganchados().erase(it);
}

int NumEnganches() { return static_cast<int>(Enganchados().size()); }

void EngancharVistaPreliminar(QWidget *vista, ManejadorRueda manejador)
{
    DesengancharVistaPreliminar();
    if (!vista)
        return;
    g_vista = vista;
    g_filtroVista = new FiltroVista;
    // Parented to the preview, so it is deleted along with it and the guarded pointer becomes
    // null.
    g_filtroVista->setParent(vista);
    g_filtroVista->manejador = std::move(manejador);
    vista->installEventFilter(g_filtroVista);
}

void DesengancharVistaPreliminar()
{
    if (g_vista && g_filtroVista)
        g_vista->removeEventFilter(g_filtroVista);
    delete g_filtroVista;
    g_vista = nullptr;
}

}  // namespace modHook
