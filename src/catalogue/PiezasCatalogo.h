#pragma once
// Pieces shared by the catalogue window and the material editor: the logo at
// the top, the company's information at the bottom, the key filter of the
// value boxes and the queued Tab key press that moves the focus on.
#include "catalogue/ReglasCatalogo.h"

#include <QObject>
#include <QPointer>
#include <functional>

class QFrame;
class QLabel;
class QWidget;

namespace PiezasCatalogo {

// The picture box with the program's logo (picLogo).
QLabel *CrearLogo(QWidget *padre);
// The picture box with the company's information lines (picInfoComercial).
QFrame *CrearInfoComercial(QWidget *padre);

// Moves the focus of a window on as a Tab key press does, after the current
// event has been handled. Requests made while one is pending give one move.
class Tabulador : public QObject {
public:
    explicit Tabulador(QWidget *ventana);
    void Enviar();
    bool Pendiente() const { return pendiente_; }

private:
    QPointer<QWidget> ventana_;
    bool pendiente_ = false;
};

// The key filter of a value box (a line edit or a plain text edit): applies
// a ReglaCaja to the keys typed, turns Enter into a Tab press when the box
// holds a number, and selects the whole text when the box gets the focus.
class FiltroCaja : public QObject {
public:
    FiltroCaja(QWidget *caja, const ReglasCatalogo::ReglaCaja &regla, Tabulador *tabulador);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *caja_;
    ReglasCatalogo::ReglaCaja regla_;
    Tabulador *tabulador_;
};

// Enter in a list box moves on as Tab does.
class FiltroEnterTab : public QObject {
public:
    FiltroEnterTab(QWidget *control, Tabulador *tabulador);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    Tabulador *tabulador_;
};

}  // namespace PiezasCatalogo
