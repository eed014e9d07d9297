#pragma once
// Rules of a text box that hold for whatever the user puts into it, not only
// for what is typed: a text pasted (Ctrl+V, Shift+Insert, the context menu,
// the middle button) or dropped is judged as if its characters had been
// typed one after the other, and the box's maximum length counts for it too.
//
// Words: a box's state is its text with its selection (Inicio, Largo); with
// no selection Inicio is the caret. A rule tells what one typed character
// makes of a state, or that the character is refused.
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;

namespace CajaTexto {

struct Estado {
    QString Texto;
    int Inicio = 0;  // start of the selection (the caret when Largo is 0)
    int Largo = 0;   // length of the selection
};

// A typed character: the state after it, or nothing when it is refused.
using Regla = std::function<std::optional<Estado>(const Estado &antes, QChar c)>;

// The state after `texto` is typed: it replaces the selection and the caret
// stands after it. This is the text a key is judged on.
Estado Teclear(const Estado &antes, const QString &texto);

// A key typed over a selection replaces it, so it is judged on the text it
// would leave: the selection taken out and the caret where it began. (A
// minus typed over a selected "-5" is a new sign, not a second one.)
Estado QuitarSeleccion(const Estado &antes);
// A minus sign typed: right when the text after it holds one sign, in front.
bool AdmiteSigno(const Estado &antes);

// Puts the rule and the maximum length (0: none) on the box itself, so they
// hold for every edit the user makes. An edit the rule refuses, or that makes
// the text longer than the maximum, is undone whole. Text the program writes
// (setText) is kept as written: cutting a number to the maximum or dropping a
// character of it would change the value silently.
void AplicarReglas(QLineEdit *caja, int maximo, Regla regla = {});

// Entering the box selects its whole text, by the keyboard or by a click
// (the click places the caret after the focus has arrived, so the text is
// selected again then). The focus coming back from a menu or a list that
// closed over the box leaves the selection alone.
void SeleccionarAlEntrar(QLineEdit *caja);
// The same for the text of a combo box that can be typed into.
void SeleccionarAlEntrar(QComboBox *lista);

}  // namespace CajaTexto
