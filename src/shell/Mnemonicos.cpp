#include "shell/Mnemonicos.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace Mnemonicos {

namespace {
// The access-key letter of a caption ("C&alcular" gives 'A'), or 0.
int LetraDe(const QString &texto)
{
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != u'&')
            continue;
        if (texto[i + 1] == u'&') {
            ++i;
            continue;
        }
        return texto[i + 1].toUpper().unicode();
    }
    return 0;
}
}  // namespace

QWidget *Buscar(QWidget *raiz, int tecla)
{
    // Keys without a character (Alt itself, function keys) have codes above
    // the character range and name no access key.
    if (!raiz || tecla <= 0 || tecla > 0xFFFF)
        return nullptr;
    const QList<QWidget *> controles = raiz->findChildren<QWidget *>();
    for (QWidget *w : controles) {
        if (!w->isVisibleTo(raiz) || !w->isEnabled())
            continue;
        QString texto;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texto = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w); l && l->buddy() && l->buddy()->isEnabled())
            texto = l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texto = g->title();
        if (!texto.isEmpty() && LetraDe(texto) == QChar(tecla).toUpper().unicode())
            return w;
    }
    return nullptr;
}

void Activar(QWidget *control)
{
    if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        b->setFocus(Qt::ShortcutFocusReason);
        if (b->isCheckable() && b->autoExclusive())
            b->setChecked(true);
        else
            b->click();
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else if (control) {
        // A group: its first control that takes the focus.
        for (QWidget *w : control->findChildren<QWidget *>())
            if (w->focusPolicy() & Qt::TabFocus && w->isEnabled() && w->isVisibleTo(control)) {
                w->setFocus(Qt::ShortcutFocusReason);
                return;
            }
    }
}

}  // namespace Mnemonicos
