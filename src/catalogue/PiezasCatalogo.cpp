/*
 * Builds the widgets and key handling shared by the catalogue window and the material editor.
 * FiltroCaja turns each key press into one character with CaracterDe and asks
 * ReglasCatalogo::Tecla what to do with it. It then applies the answer to its line edit or plain
 * text edit. A Tabular answer goes to a Tabulador, which sends one Tab press to the focused widget
 * on a later turn of the event loop. FiltroEnterTab does only the Enter-to-Tab part, for list
 * boxes. Each filter is a child of the widget it watches, so it is deleted with that widget.
 */
#include "platform/DatosEmpresa.h"
#include "catalogue/PiezasCatalogo.h"

#include "shell/Estado.h"
#include "shell/Imagenes.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace PiezasCatalogo {

QLabel *CrearLogo(QWidget *padre)
{
    // The round logo with the program's name beside it.
    constexpr int ancho = 200;
    constexpr int alto = 44;
    // The pixmap is 200 by 44 and transparent. The 40-pixel logo sits at the left, two pixels
    // down. From x = 48, the name fills the top 26 rows and the slogan the 16 rows below them.
    QPixmap imagen(ancho, alto);
    imagen.fill(Qt::transparent);
    {
        // The painter lives in its own block, so it has finished drawing before the pixmap is
        // handed to the label.
        QPainter p(&imagen);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawPixmap(0, 2, Imagenes::Logo(40));
        QFont nombre(QStringLiteral("Arial"), 17, QFont::Bold);
        p.setFont(nombre);
        p.setPen(QColor(20, 40, 110));
        p.drawText(QRect(48, 0, ancho - 48, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TESMORA"));
        QFont lema(QStringLiteral("Arial"), 8);
        p.setFont(lema);
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRect(48, 26, ancho - 48, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Cálculo de Aislamiento Óptimo"));
    }
    auto *logo = new QLabel(padre);
    logo->setObjectName(QStringLiteral("picLogo"));
    logo->setPixmap(imagen);
    logo->setFixedSize(ancho, alto);
    return logo;
}

QFrame *CrearInfoComercial(QWidget *padre)
{
    auto *caja = new QFrame(padre);
    caja->setObjectName(QStringLiteral("picInfoComercial"));
    auto *capa = new QVBoxLayout(caja);
    capa->setContentsMargins(8, 2, 8, 2);
    capa->setSpacing(0);
    // Every line of the box is made the same way: a centred Arial 8 label owned by the frame, bold
    // only when asked, carrying the given object name.
    auto etiqueta = [caja](const QString &nombre, const QString &texto, bool negrita) {
        auto *l = new QLabel(texto, caja);
        l->setObjectName(nombre);
        QFont f(QStringLiteral("Arial"), 8);
        f.setBold(negrita);
        l->setFont(f);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // The first, bold line holds the company name and tax number. The second holds the address,
    // phones and web, joined by " - ".
    capa->addWidget(etiqueta(QStringLiteral("lblEmpresa"), modTesmora::NombreEmpresa + QStringLiteral(" - ") + DatosEmpresa::NumeroTributario, true));
    capa->addWidget(etiqueta(QStringLiteral("lblContacto"),
                             DatosEmpresa::Direccion + QStringLiteral(" - ") + DatosEmpresa::Telefonos + QStringLiteral(" - ") +
                                 DatosEmpresa::Web,
                             false));
    return caja;
}

// ---- Tab presses ---------------------------------------------------------------------

Tabulador::Tabulador(QWidget *ventana) : QObject(ventana), ventana_(ventana) {}

void Tabulador::Enviar()
{
    // A request made while one is already queued is dropped. Several Enter presses handled before
    // the timer fires therefore move the focus only once.
    if (pendiente_)
        return;
    pendiente_ = true;
    // The timer is tied to this object, so it never fires after the Tabulador is destroyed.
    // ventana_ is a QPointer, so it reads as null if the window goes first.
    QTimer::singleShot(0, this, [this] {
        pendiente_ = false;
        if (!ventana_)
            return;
        // The key goes to whatever holds the focus by then.
        if (QWidget *foco = ventana_->focusWidget()) {
            // The press carries the text "\t". CaracterDe turns any text below code 32 into a null
            // character, so a FiltroCaja on the receiving box lets this press through untouched.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCoreApplication::sendEvent(foco, &tab);
        }
    });
}

// ---- Key filters -------------------------------------------------------------------------

namespace {

// The character a key types for the filter: Enter '\r' (with Ctrl a line
// feed), Backspace '\b'; a null character for keys that type nothing.
QChar CaracterDe(const QKeyEvent *e)
{
    // Enter is handled before the modifier test, so that Ctrl+Enter still yields a character (the
    // line feed).
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return (e->modifiers() & Qt::ControlModifier) ? QChar(u'\n') : QChar(u'\r');
    case Qt::Key_Backspace: return QChar(u'\b');
    default: break;
    }
    // Control combinations are commands (copy, undo ...), not typing; with Alt
    // as well they are characters typed with AltGr.
    const Qt::KeyboardModifiers mods = e->modifiers();
    // For example, Ctrl+C gives a null character, and so does any Meta combination. Ctrl+Alt+Q
    // goes on to its typed text, as AltGr keys do.
    if ((mods & Qt::MetaModifier) || ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)))
        return {};
    const QString texto = e->text();
    // Keys that type nothing (arrows, function keys) and keys whose text is a control character
    // (Tab, Escape) give a null character.
    if (texto.isEmpty() || (texto.at(0).unicode() < 32))
        return {};
    return texto.at(0);
}

}  // namespace

FiltroCaja::FiltroCaja(QWidget *caja, const ReglasCatalogo::ReglaCaja &regla, Tabulador *tabulador)
    : QObject(caja), caja_(caja), regla_(regla), tabulador_(tabulador)
{
    caja->installEventFilter(this);
}

bool FiltroCaja::eventFilter(QObject *objeto, QEvent *evento)
{
    // The filter acts only on the box it was installed on.
    if (objeto != caja_)
        return false;
    auto *linea = qobject_cast<QLineEdit *>(caja_);
    auto *varias = qobject_cast<QPlainTextEdit *>(caja_);

    if (evento->type() == QEvent::FocusIn) {
        // Entering a box selects its text (after a click has placed the caret).
        QPointer<QWidget> caja = caja_;
        // The selection waits one event-loop turn, so a click's caret placement does not undo it.
        // The QPointer and the timer's context object both stop it if the box is destroyed. The
        // hasFocus test skips it if the focus has already left.
        QTimer::singleShot(0, caja_, [caja, linea, varias] {
            if (!caja || !caja->hasFocus())
                return;
            if (linea)
                linea->selectAll();
            else if (varias)
                varias->selectAll();
        });
        // Focus events are never consumed, so the box still takes the focus normally.
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return false;

    auto *tecla = static_cast<QKeyEvent *>(evento);
    // A paste would put any text into a number box.
    if (regla_.SoloNumeros && tecla->matches(QKeySequence::Paste))
        return true;
    // A null character leaves the key to the box itself: arrows, Delete, shortcuts and so on.
    const QChar c = CaracterDe(tecla);
    if (c.isNull())
        return false;

    QString texto;
    int inicio = 0;
    int largo = 0;
    bool soloLectura = false;
    if (linea) {
        texto = linea->text();
        // With no selection, the caret position stands in for the start and largo is 0.
        inicio = linea->hasSelectedText() ? linea->selectionStart() : linea->cursorPosition();
        largo = linea->hasSelectedText() ? static_cast<int>(linea->selectedText().size()) : 0;
        soloLectura = linea->isReadOnly();
    } else if (varias) {
        texto = varias->toPlainText();
        const QTextCursor cursor = varias->textCursor();
        // A cursor without a selection has start equal to end, so largo comes out as 0.
        inicio = cursor.selectionStart();
        largo = cursor.selectionEnd() - cursor.selectionStart();
        soloLectura = varias->isReadOnly();
    } else {
        // A widget that is neither kind of box gets no handling.
        return false;
    }

    const ReglasCatalogo::ResultadoTecla r = ReglasCatalogo::Tecla(regla_, texto, inicio, largo, c);
    using R = ReglasCatalogo::ResultadoTecla;
    switch (r.Accion) {
    case R::Pasar:
        // Tecla never gives the line feed special treatment; it ends at its last rule. This branch
        // is therefore reached only in a text box. There, Ctrl+Enter breaks the line of a plain
        // text edit and is swallowed by a line edit.
        if (c == u'\n' && !soloLectura) {
            // Ctrl+Enter breaks the line of a text box.
            if (varias)
                varias->insertPlainText(QStringLiteral("\n"));
            return true;
        }
        // Other passed keys are left to the widget: digits, Backspace, an allowed minus sign and
        // any key in a text box.
        return false;
    case R::Rechazar: return true;
    case R::Tabular:
        // Enter is consumed even when there is no Tabulador to move the focus.
        if (tabulador_)
            tabulador_->Enviar();
        return true;
    case R::Teclear:
        // A read-only box swallows the key without any change. Otherwise Texto replaces the
        // selection. For example, "," typed at the end of "12" gives "12.".
        if (!soloLectura) {
            if (linea)
                linea->insert(r.Texto);
            else
                varias->insertPlainText(r.Texto);
        }
        return true;
    case R::Escribir:
        if (!soloLectura) {
            if (linea) {
                // The whole text is replaced and the caret placed. For example, "." in an empty
                // box gives "0." with the caret at 2.
                linea->setText(r.Texto);
                linea->setCursorPosition(r.Cursor);
            } else {
                varias->setPlainText(r.Texto);
                QTextCursor cursor = varias->textCursor();
                cursor.setPosition(r.Cursor);
                varias->setTextCursor(cursor);
            }
        }
        return true;
    }
    // Reached only for an Accion outside the five handled; the key then goes to the box.
    return false;
}

FiltroEnterTab::FiltroEnterTab(QWidget *control, Tabulador *tabulador) : QObject(control), tabulador_(tabulador)
{
    control->installEventFilter(this);
}

bool FiltroEnterTab::eventFilter(QObject *, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    // Return and Enter are caught with any modifiers and are always consumed, even with no
    // Tabulador.
    const int tecla = static_cast<QKeyEvent *>(evento)->key();
    if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter)
        return false;
    if (tabulador_)
        tabulador_->Enviar();
    return true;
}

}  // namespace PiezasCatalogo
