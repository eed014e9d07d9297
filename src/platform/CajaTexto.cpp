#include "platform/CajaTexto.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace CajaTexto {

Estado Teclear(const Estado &antes, const QString &texto)
{
    const int largoTexto = static_cast<int>(antes.Texto.size());
    const int inicio = std::clamp(antes.Inicio, 0, largoTexto);
    const int largo = std::clamp(antes.Largo, 0, largoTexto - inicio);
    Estado despues;
    despues.Texto = antes.Texto.left(inicio) + texto + antes.Texto.mid(inicio + largo);
    despues.Inicio = inicio + static_cast<int>(texto.size());
    return despues;
}

Estado QuitarSeleccion(const Estado &antes) { return Teclear(antes, QString()); }

bool AdmiteSigno(const Estado &antes)
{
    const Estado e = QuitarSeleccion(antes);
    return e.Inicio == 0 && !e.Texto.contains(u'-');
}

namespace {

// The edit that turned `antes` into `despues` with the caret at `cursor`:
// the part of `antes` it replaced and the text it put there.
struct Edicion {
    int Inicio = 0;
    int Largo = 0;
    QString Texto;
};

Edicion Diferencia(const QString &antes, const QString &despues, int cursor)
{
    const int na = static_cast<int>(antes.size());
    const int nd = static_cast<int>(despues.size());
    // The caret stands after what was put in, and the rest of the old text
    // follows it; when it does not (an undo, say), the longest common head
    // and tail give the edit.
    int fin = nd;
    int finAntes = na;
    if (cursor >= 0 && cursor <= nd && nd - cursor <= na && despues.mid(cursor) == antes.right(nd - cursor)) {
        fin = cursor;
        finAntes = na - (nd - cursor);
    } else {
        while (fin > 0 && finAntes > 0 && despues.at(fin - 1) == antes.at(finAntes - 1)) {
            --fin;
            --finAntes;
        }
    }
    int inicio = 0;
    while (inicio < fin && inicio < finAntes && despues.at(inicio) == antes.at(inicio))
        ++inicio;
    return {inicio, finAntes - inicio, despues.mid(inicio, fin - inicio)};
}

class ValidadorReglas : public QValidator {
public:
    ValidadorReglas(QLineEdit *caja, int maximo, Regla regla)
        : QValidator(caja), caja_(caja), maximo_(maximo), regla_(std::move(regla)), anterior_(caja->text())
    {
        // Qt keeps the text when it cannot undo a refused edit (an undo of
        // an undo): the next refusal then writes the last good text back.
        connect(caja, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (t != anterior_) {
                anterior_ = t;
                atascado_ = true;
            }
        });
    }

    State validate(QString &texto, int &cursor) const override
    {
        // setText clears the undo history: with none, the program wrote the
        // text (or the user undid every edit); it is kept as it is.
        if (!caja_->isUndoAvailable() || texto == anterior_)
            return Aceptar(texto);

        const Edicion e = Diferencia(anterior_, texto, cursor);
        Estado estado{anterior_, e.Inicio, e.Largo};
        if (e.Texto.isEmpty()) {
            // Deleting is always allowed, as Backspace and Delete are.
            estado = Teclear(estado, QString());
        } else {
            for (QChar c : e.Texto) {
                std::optional<Estado> r = regla_ ? regla_(estado, c) : std::optional<Estado>(Teclear(estado, c));
                if (!r)
                    return Rechazar(texto, cursor);
                estado = *r;
                estado.Inicio += estado.Largo;
                estado.Largo = 0;
            }
            if (maximo_ > 0 && estado.Texto.size() > maximo_ && estado.Texto.size() > anterior_.size())
                return Rechazar(texto, cursor);
        }
        texto = estado.Texto;
        cursor = estado.Inicio;
        return Aceptar(texto);
    }

private:
    State Aceptar(const QString &texto) const
    {
        anterior_ = texto;
        atascado_ = false;
        return Acceptable;
    }

    State Rechazar(QString &texto, int &cursor) const
    {
        if (!atascado_)
            return Invalid;  // the box undoes the edit itself
        texto = anterior_;
        cursor = static_cast<int>(texto.size());
        return Aceptar(texto);
    }

    QLineEdit *caja_;
    int maximo_;
    Regla regla_;
    // The text the box holds as far as the rules know it.
    mutable QString anterior_;
    // True while the box holds a text the rules refused but could not undo.
    mutable bool atascado_ = false;
};

class SeleccionAlEntrar : public QObject {
public:
    // `foco` is the control that receives the focus: the box itself, or the
    // combo box whose text `caja` is.
    SeleccionAlEntrar(QWidget *foco, QLineEdit *caja) : QObject(caja), foco_(foco), caja_(caja)
    {
        foco->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != foco_ || evento->type() != QEvent::FocusIn ||
            static_cast<QFocusEvent *>(evento)->reason() == Qt::PopupFocusReason)
            return false;
        caja_->selectAll();
        QPointer<QLineEdit> caja = caja_;
        QTimer::singleShot(0, caja_, [caja] {
            if (caja && caja->hasFocus())
                caja->selectAll();
        });
        return false;
    }

private:
    QWidget *foco_;
    QLineEdit *caja_;
};

}  // namespace

void AplicarReglas(QLineEdit *caja, int maximo, Regla regla)
{
    caja->setValidator(new ValidadorReglas(caja, maximo, std::move(regla)));
}

void SeleccionarAlEntrar(QLineEdit *caja) { new SeleccionAlEntrar(caja, caja); }

void SeleccionarAlEntrar(QComboBox *lista)
{
    if (lista->lineEdit())
        new SeleccionAlEntrar(lista, lista->lineEdit());
}

}  // namespace CajaTexto
