/*
 * Shows message and input boxes or, while scripting is active, records each box and answers it
 * from queues without showing anything. The application title and help file are function-local
 * statics that the setters fill and that boxes fall back on when given none. A style's low three
 * bits choose the button set through BotonesDeEstilo, bits 8 and 9 choose the default among those
 * buttons, and bits 4 to 6 choose the icon. The Guion functions queue answers, read back what was
 * shown and clear the state.
 */
#include "platform/Mensajes.h"

#include "platform/Ayuda.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QStyle>

namespace {
QString &Titulo()
{
    static QString t;
    return t;
}
QString &AyudaApp()
{
    static QString a;
    return a;
}
// Message-box answers and input-box texts are consumed first in, first out; every box asked for
// while active is appended to mostrados in call order.
struct EstadoGuion {
    bool activo = false;
    QQueue<int> respuestas;
    QQueue<QPair<QString, bool>> textos;
    QList<Guion::Mostrado> mostrados;
};
EstadoGuion &G()
{
    // Initialised once, on first use: scripting starts active when the TESMORA_TEST environment
    // variable is set and not empty, and Guion::Activar can change it afterwards.
    static EstadoGuion g = [] {
        EstadoGuion e;
        e.activo = !qEnvironmentVariableIsEmpty("TESMORA_TEST");
        return e;
    }();
    return g;
}
}  // namespace

void setTituloAplicacion(const QString &titulo) { Titulo() = titulo; }
QString TituloAplicacion() { return Titulo(); }
void setArchivoAyudaAplicacion(const QString &archivo) { AyudaApp() = archivo; }
QString ArchivoAyudaAplicacion() { return AyudaApp(); }

QList<int> BotonesDeEstilo(int estilo)
{
    // Only the low three bits choose the set, so icon, default and flag bits don't change it; the
    // values 6 and 7 fall to the OK-only set.
    switch (estilo & 7) {
    case vb::vbOKCancel: return {vb::vbOK, vb::vbCancel};
    case vb::vbAbortRetryIgnore: return {vb::vbAbort, vb::vbRetry, vb::vbIgnore};
    case vb::vbYesNoCancel: return {vb::vbYes, vb::vbNo, vb::vbCancel};
    case vb::vbYesNo: return {vb::vbYes, vb::vbNo};
    case vb::vbRetryCancel: return {vb::vbRetry, vb::vbCancel};
    default: return {vb::vbOK};
    }
}

int RespuestaPredeterminada(int estilo)
{
    const QList<int> botones = BotonesDeEstilo(estilo);
    // Bits 8 and 9 give the default's index: vbYesNo + 256 gives index 1, so vbNo; vbOKCancel +
    // 512 gives index 2, which is past the two buttons, so it falls back to vbOK.
    int indice = (estilo & 0x300) >> 8;
    if (indice >= botones.size())
        indice = 0;
    return botones[indice];
}

QString TextoBoton(int respuesta)
{
    switch (respuesta) {
    case vb::vbOK: return QStringLiteral("Aceptar");
    case vb::vbCancel: return QStringLiteral("Cancelar");
    case vb::vbAbort: return QStringLiteral("Anular");
    case vb::vbRetry: return QStringLiteral("Reintentar");
    case vb::vbIgnore: return QStringLiteral("Omitir");
    case vb::vbYes: return QStringLiteral("Sí");
    case vb::vbNo: return QStringLiteral("No");
    default: return QString();
    }
}

int MsgBox(const QString &prompt, int estilo, const QString &titulo, const QString &archivoAyuda, int contexto)
{
    const QString tituloReal = titulo.isEmpty() ? Titulo() : titulo;
    if (G().activo) {
        G().mostrados.append({prompt, tituloReal, estilo, contexto, false});
        const QList<int> botones = BotonesDeEstilo(estilo);
        // Scripted answers that are no button of this style are discarded, not kept for later
        // boxes: with vbYesNo, a queued vbOK then vbNo returns vbNo and uses up both; an emptied
        // queue gives the default's answer.
        while (!G().respuestas.isEmpty()) {
            const int r = G().respuestas.dequeue();
            if (botones.contains(r))
                return r;
        }
        return RespuestaPredeterminada(estilo);
    }

    QMessageBox caja(QApplication::activeWindow());
    caja.setWindowTitle(tituloReal);
    // Messages carry texts from outside (lines of a file, paths, database
    // errors): shown as they are, never as formatted text or links.
    caja.setTextFormat(Qt::PlainText);
    caja.setText(prompt);
    switch (estilo & 0x70) {
    case vb::vbCritical: caja.setIcon(QMessageBox::Critical); break;
    case vb::vbQuestion: caja.setIcon(QMessageBox::Question); break;
    case vb::vbExclamation: caja.setIcon(QMessageBox::Warning); break;
    case vb::vbInformation: caja.setIcon(QMessageBox::Information); break;
    default: break;
    }
    QHash<QAbstractButton *, int> codigos;
    QPushButton *predeterminado = nullptr;
    const int respuestaPred = RespuestaPredeterminada(estilo);
    for (int r : BotonesDeEstilo(estilo)) {
        const QMessageBox::ButtonRole rol =
            (r == vb::vbCancel || r == vb::vbNo || r == vb::vbAbort) ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        QPushButton *b = caja.addButton(TextoBoton(r), rol);
        codigos.insert(b, r);
        if (r == respuestaPred)
            predeterminado = b;
        // Escape maps to Cancel when the set has it, and to the lone button of an OK-only box;
        // other sets without Cancel get no escape button here.
        if (r == vb::vbCancel || (BotonesDeEstilo(estilo).size() == 1))
            caja.setEscapeButton(b);
    }
    if (predeterminado)
        caja.setDefaultButton(predeterminado);
    if (estilo & vb::vbMsgBoxHelpButton) {
        QPushButton *ayuda = caja.addButton(QStringLiteral("Ayuda"), QMessageBox::HelpRole);
        const QString archivo = archivoAyuda.isEmpty() ? AyudaApp() : archivoAyuda;
        // The Help button opens the help page and leaves the box open.
        ayuda->disconnect();
        QObject::connect(ayuda, &QPushButton::clicked, ayuda, [archivo, contexto] { Ayuda::Mostrar(archivo, contexto); });
    }
    if (estilo & vb::vbSystemModal)
        caja.setWindowFlag(Qt::WindowStaysOnTopHint);
    caja.exec();
    // When the clicked button is none of the answer buttons, the answer is Cancel if the set has
    // it, else the default button's answer.
    const auto it = codigos.constFind(caja.clickedButton());
    if (it != codigos.constEnd())
        return it.value();
    return BotonesDeEstilo(estilo).contains(vb::vbCancel) ? vb::vbCancel : respuestaPred;
}

QString InputBox(const QString &prompt, const QString &titulo, const QString &predeterminado)
{
    const QString tituloReal = titulo.isEmpty() ? Titulo() : titulo;
    if (G().activo) {
        // Input boxes are recorded with style and context 0 and entrada set, so tests can tell
        // them apart from message boxes.
        G().mostrados.append({prompt, tituloReal, 0, 0, true});
        if (G().textos.isEmpty())
            return predeterminado;
        const auto r = G().textos.dequeue();
        // A scripted cancel gives the empty text, as a real Cancel does; an empty queue gives the
        // proposed default text.
        return r.second ? QString() : r.first;
    }
    QInputDialog dialogo(QApplication::activeWindow());
    dialogo.setWindowTitle(tituloReal);
    dialogo.setLabelText(prompt);
    // Every label of the dialog, the prompt's included, is switched to plain text so markup in a
    // prompt shows as typed.
    for (QLabel *etiqueta : dialogo.findChildren<QLabel *>())
        etiqueta->setTextFormat(Qt::PlainText);
    dialogo.setTextValue(predeterminado);
    dialogo.setOkButtonText(QStringLiteral("Aceptar"));
    dialogo.setCancelButtonText(QStringLiteral("Cancelar"));
    if (dialogo.exec() != QDialog::Accepted)
        return QString();
    return dialogo.textValue();
}

namespace Guion {
void Activar(bool activo) { G().activo = activo; }
bool Activo() { return G().activo; }
void Responder(int respuesta) { G().respuestas.enqueue(respuesta); }
void ResponderTexto(const QString &texto, bool cancelar) { G().textos.enqueue({texto, cancelar}); }
QList<Mostrado> Mostrados() { return G().mostrados; }
QStringList Textos()
{
    QStringList t;
    for (const auto &m : G().mostrados)
        t << m.texto;
    return t;
}
// Empties both queues and the record but leaves the active flag as it is.
void Limpiar()
{
    G().respuestas.clear();
    G().textos.clear();
    G().mostrados.clear();
}
}  // namespace Guion
