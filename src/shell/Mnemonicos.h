#pragma once
// Access keys of the active child window. Alt and a letter first go to the
// controls of the active child window that carry that letter (a button is
// pressed, a label's box or a group gets the focus); only when none does,
// the letter opens the main window's menu.
class QWidget;

namespace Mnemonicos {
// The first visible, enabled control under `raiz` whose access key is the
// key `tecla` (Qt::Key_A ...), or nullptr.
QWidget *Buscar(QWidget *raiz, int tecla);
// Does what the access key of the control does.
void Activar(QWidget *control);
}  // namespace Mnemonicos
