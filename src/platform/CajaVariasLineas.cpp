#include "platform/CajaVariasLineas.h"

#include <QMimeData>

CajaVariasLineas::CajaVariasLineas(QWidget *parent) : QPlainTextEdit(parent) {}

bool CajaVariasLineas::AdmiteDatos(const QMimeData *datos)
{
    // An unowned X clipboard gives data with no format at all; the text
    // control must never see those.
    return datos && !datos->formats().isEmpty() && datos->hasText();
}

bool CajaVariasLineas::canInsertFromMimeData(const QMimeData *source) const
{
    return AdmiteDatos(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void CajaVariasLineas::insertFromMimeData(const QMimeData *source)
{
    if (AdmiteDatos(source))
        QPlainTextEdit::insertFromMimeData(source);
}
