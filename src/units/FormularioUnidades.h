#pragma once
// The base of the windows of the units of measure (the two converters and
// the dialogs that add and remove a term of a compound unit). It handles
// what they do alike: centring on the screen the first time the window shows,
// Esc and Enter, and the activation a message box of the window takes for a
// moment.
#include "platform/Formulario.h"

class QKeyEvent;
class QPushButton;

class FormularioUnidades : public Formulario {
    Q_OBJECT
public:
    explicit FormularioUnidades(QWidget *parent = nullptr);

protected:
    // What Esc does: a dialog hides itself (its opener reads it and unloads
    // it); a converter unloads.
    enum class AlEscape { Ocultar, Descargar };
    // Sets what Esc does and the button Enter clicks (nullptr: Enter is left
    // to the window).
    void setTeclas(AlEscape escape, QPushButton *botonEnter);

    // Esc and Enter seen in the key preview of a control (eventFilter): Esc
    // closes; Enter clicks the button it is pressed on, or else the Enter
    // button. True when the key was dealt with.
    bool TeclaComun(QObject *control, const QKeyEvent *tecla);

    // A message box of this window (under the application's title); returns
    // the answer. Coming back from it is no new activation of the window.
    int Mensaje(const QString &texto, int estilo);

    // The window's own activation and deactivation steps; they do not run
    // around the window's message boxes.
    virtual void Activada() {}
    virtual void Desactivada() {}

    void Activate() final;
    void Deactivate() final;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void Cerrar();

    AlEscape escape_ = AlEscape::Descargar;
    QPushButton *botonEnter_ = nullptr;
    bool centrada_ = false;
    // Set while a message box of the window is up; the deactivation it
    // causes marks the activation that follows as a return from it.
    bool enMensaje_ = false;
    bool volverDeMensaje_ = false;
};
