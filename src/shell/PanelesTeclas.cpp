#include "shell/PanelesTeclas.h"

#include <QApplication>
#include <QKeyEvent>

namespace PanelesTeclas {

QColor ColorPanel(bool encendida, const QPalette &paleta)
{
    return paleta.color(encendida ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
}

Seguimiento::Seguimiento(std::optional<BloqueosTeclado> sistema)
{
    Leida(sistema);
}

bool Seguimiento::Pulsada(int tecla)
{
    const Estado antes = estado_;
    if (tecla == Qt::Key_Insert)
        estado_.Insertar = !estado_.Insertar;
    else if (tecla == Qt::Key_NumLock && !delSistema_)
        estado_.BloqNum = !estado_.BloqNum;
    else if (tecla == Qt::Key_CapsLock && !delSistema_)
        estado_.BloqMayus = !estado_.BloqMayus;
    return !(estado_ == antes);
}

bool Seguimiento::Leida(std::optional<BloqueosTeclado> sistema)
{
    if (!sistema)
        return false;
    const Estado antes = estado_;
    delSistema_ = true;
    estado_.BloqNum = sistema->BloqNum;
    estado_.BloqMayus = sistema->BloqMayus;
    return !(estado_ == antes);
}

VigilanteTeclas::VigilanteTeclas(QObject *parent, Lector lector)
    : QObject(parent), lector_(std::move(lector)), seguimiento_(lector_ ? lector_() : std::nullopt)
{
    qApp->installEventFilter(this);
    if (seguimiento_.DelSistema()) {
        connect(&lectura_, &QTimer::timeout, this, &VigilanteTeclas::Leer);
        lectura_.start(kIntervaloLecturaMs);
    }
}

VigilanteTeclas::~VigilanteTeclas()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void VigilanteTeclas::Leer()
{
    if (lector_ && seguimiento_.Leida(lector_()))
        emit Cambiado();
}

bool VigilanteTeclas::eventFilter(QObject *obj, QEvent *event)
{
    // A key press reaches the program's window first and is then handed on to
    // the focused widget and its parents, each time through this filter: it
    // is counted once, where the window receives it.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && obj->isWindowType()) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        if (event->type() == QEvent::KeyPress && !tecla->isAutoRepeat() && seguimiento_.Pulsada(tecla->key()))
            emit Cambiado();
        // The system changes a lock state as the key goes down or comes up:
        // read it once the event has been handled.
        if (seguimiento_.DelSistema() && (tecla->key() == Qt::Key_NumLock || tecla->key() == Qt::Key_CapsLock))
            QTimer::singleShot(0, this, &VigilanteTeclas::Leer);
    }
    return QObject::eventFilter(obj, event);
}

}  // namespace PanelesTeclas
