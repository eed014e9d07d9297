#pragma once
// Message and input boxes with Spanish buttons and the runtime's style and
// answer codes. A Help button opens the help page of the box's context
// without closing the box. Every text is shown as plain text: a message may
// carry a line of a file or a path, which must never turn into formatting or
// a link. Tests script the answers through Guion and read
// back what was shown.
#include <QList>
#include <QString>
#include <QStringList>

namespace vb {
// Button sets, icons, default button and flags of a message box's style.
enum Estilo : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbApplicationModal = 0,
    vbSystemModal = 4096,
    vbMsgBoxHelpButton = 16384,
};
// Answers.
enum Respuesta : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };
}  // namespace vb

// Shows a message box and returns the answer (vb::Respuesta). The title is
// the application's title when empty; helpFile/context serve the Help button.
int MsgBox(const QString &prompt, int estilo = vb::vbOKOnly, const QString &titulo = QString(),
           const QString &archivoAyuda = QString(), int contexto = 0);

// Asks for a text. Returns the text typed, or the empty text when cancelled.
QString InputBox(const QString &prompt, const QString &titulo = QString(), const QString &predeterminado = QString());

// The application title used by boxes without a title of their own.
void setTituloAplicacion(const QString &titulo);
QString TituloAplicacion();
// The help file opened by the Help button when a box names none.
void setArchivoAyudaAplicacion(const QString &archivo);
QString ArchivoAyudaAplicacion();

// Test seam: when active, no box is shown; each box is recorded and takes
// the next scripted answer (the default button's answer when none is left).
namespace Guion {
struct Mostrado {
    QString texto;
    QString titulo;
    int estilo = 0;
    int contexto = 0;
    bool entrada = false;  // an input box
};
void Activar(bool activo);
bool Activo();
void Responder(int respuesta);           // next answer of a message box
void ResponderTexto(const QString &texto, bool cancelar = false);  // next answer of an input box
QList<Mostrado> Mostrados();
QStringList Textos();
void Limpiar();
}  // namespace Guion

// The buttons of a style, in display order, as their answer codes.
QList<int> BotonesDeEstilo(int estilo);
// The answer of the default button of a style.
int RespuestaPredeterminada(int estilo);
// Spanish caption of an answer's button.
QString TextoBoton(int respuesta);
