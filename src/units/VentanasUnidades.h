#pragma once
// What the windows of the units of measure share: their fonts, the logo
// strip and the maker's band, the buttons of the term dialogs, the unit
// lists, centring on the screen, the key preview of a window, the filter of
// the boxes that take a number, and dialogs shown modally until they hide
// themselves.
#include <QFont>
#include <QRect>

#include <functional>

class QComboBox;
class Formulario;
class QGroupBox;
class QKeyEvent;
class QObject;
class QLineEdit;
class QPushButton;
class QWidget;

// A rectangle given in twips, in pixels.
QRect RectTwips(int left, int top, int width, int height);

// Courier New 9.75 pt: the lists and boxes of the converters.
QFont FuenteConvertidor();

// The logo strip at the top of a converter window (`picLogo`).
QWidget *CrearPicLogo(QWidget *padre, int anchoTwips, int altoTwips);
// The maker's band (`picInfoComercial`): a small icon and three labels.
QWidget *CrearInfoComercial(QWidget *padre, int anchoTwips, int altoTwips);
// The buttons "&Aceptar" (the default one) and "&Cancelar" at the foot of a
// term dialog.
void CrearAceptarCancelar(QWidget *dialogo, QPushButton *&aceptar, QPushButton *&cancelar);
// The frame of the two term dialogs: names and captions the dialog, gives it
// its fixed size and returns the group box (`Frame1`) its rows go in.
QGroupBox *PrepararDialogoTermino(Formulario *dialogo, const QString &nombre, const QString &caption);

// Runs `alElegir` (with `contexto` alive) each time an entry of `lista` is
// selected; emptying the list selects none and runs nothing.
void AlElegir(QComboBox *lista, QObject *contexto, std::function<void()> alElegir);
// Fills a unit list with the units of `tipo` but `excluir` and selects its
// first entry, without running the list's handlers. True when the list got
// an entry. A type without a unit list throws ErrorEjecucion and leaves the
// list empty.
bool LlenarListaUnidades(QComboBox *lista, const QString &tipo, const QString &excluir);

// Puts a window in the middle of the screen it is on.
void CentrarEnPantalla(QWidget *ventana);

// Makes `ventana` see the key and focus events of all its controls before
// they do (its eventFilter receives them).
void InstalarVistaPreviaTeclado(QWidget *ventana);

bool EsTeclaEnter(const QKeyEvent *e);

// What a key pressed in a number box came to.
enum class EfectoTeclaNumerica {
    Pasar,      // not a typed character: the box handles it as usual
    Consumida,  // the filter dealt with it; the box must not see it
    Tabular,    // Enter on a number: the caller moves the focus on
};
// Applies the number filter (FiltrarTeclaNumerica) to a key pressed in `caja`.
EfectoTeclaNumerica FiltrarCajaNumerica(QLineEdit *caja, const QKeyEvent *e);

// Shows a dialog modally and returns when it hides itself (or is closed).
void MostrarModalHastaOcultar(QWidget *dialogo);
