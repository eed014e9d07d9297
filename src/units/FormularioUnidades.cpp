/*
 * Implements the behaviour the unit windows share: Esc and Enter in the window and in the key
 * previews of its controls, centring on the first show, and message boxes that do not count as
 * reactivations. The enMensaje_ and volverDeMensaje_ flags pass from Mensaje through Deactivate to
 * Activate, so a message box's round trip skips Desactivada and Activada.
 */
#include "units/FormularioUnidades.h"

#include "platform/Mensajes.h"
#include "shell/Estado.h"
#include "units/VentanasUnidades.h"

#include <QKeyEvent>
#include <QPushButton>

FormularioUnidades::FormularioUnidades(QWidget *parent) : Formulario(parent) {}

void FormularioUnidades::setTeclas(AlEscape escape, QPushButton *botonEnter)
{
    escape_ = escape;
    botonEnter_ = botonEnter;
}

void FormularioUnidades::Cerrar()
{
    if (escape_ == AlEscape::Ocultar)
        hide();
    else
        Descargar();
}

bool FormularioUnidades::TeclaComun(QObject *control, const QKeyEvent *tecla)
{
    if (tecla->key() == Qt::Key_Escape) {
        Cerrar();
        return true;
    }
    if (botonEnter_ && EsTeclaEnter(tecla)) {
        if (auto *boton = qobject_cast<QPushButton *>(control))
            boton->click();
        else
            botonEnter_->click();
        return true;
    }
    return false;
}

void FormularioUnidades::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        Cerrar();
        return;
    }
    if (botonEnter_ && EsTeclaEnter(event)) {
        botonEnter_->click();
        return;
    }
    Formulario::keyPressEvent(event);
}

void FormularioUnidades::showEvent(QShowEvent *event)
{
    Formulario::showEvent(event);
    // Later shows keep wherever the window was moved to.
    if (!centrada_) {
        centrada_ = true;
        CentrarEnPantalla(this);
    }
}

int FormularioUnidades::Mensaje(const QString &texto, int estilo)
{
    enMensaje_ = true;
    const int respuesta = MsgBox(texto, estilo, modTesmora::TituloAplicacion);
    enMensaje_ = false;
    return respuesta;
}

void FormularioUnidades::Activate()
{
    // The flag is cleared here, so only the first activation after the message box is skipped.
    if (volverDeMensaje_) {
        volverDeMensaje_ = false;
        return;
    }
    Activada();
}

void FormularioUnidades::Deactivate()
{
    // The deactivation a message box causes is recorded instead of running Desactivada.
    if (enMensaje_) {
        volverDeMensaje_ = true;
        return;
    }
    Desactivada();
}
