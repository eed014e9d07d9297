#pragma once
// The several-line text box of the program's windows: a plain-text box that
// takes from the clipboard, the X selection or a drop only what carries text.
//
// Qt 6.4 under X11 reads a clipboard that nobody owns as data with no format
// at all, and its text control then looks at the first format of that empty
// list: a paste (Ctrl+V, Shift+Insert, the context menu, the middle button)
// into a bare several-line box with nothing on the clipboard kills the
// program. Here such a paste, like one of data that holds no text (a
// picture), does nothing; a paste with text goes on as in any plain-text box,
// through the box's own filters.
#include <QPlainTextEdit>

class QMimeData;

class CajaVariasLineas : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CajaVariasLineas(QWidget *parent = nullptr);

    // Whether `datos` can be pasted into a several-line box: there are data,
    // and they carry text.
    static bool AdmiteDatos(const QMimeData *datos);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
