#pragma once
#include "platform/Formulario.h"

class QTimer;

// The splash window shown while the program starts; it closes itself on the
// second tick of its timer, or with Esc, Enter or its button.
class frmSplash : public Formulario {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);
    QTimer *timUnload() const { return timUnload_; }
    int Ticks() const { return ticks_; }
    void timUnload_Timer();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void Unload(bool &cancel) override;

private:
    void CerrarSplash();
    QTimer *timUnload_;
    int ticks_ = 0;
};

// The about window, shown modally from the Help menu.
class frmAboutBox : public Formulario {
    Q_OBJECT
public:
    explicit frmAboutBox(QWidget *parent = nullptr);
    QString Version() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Opens centred over the main window (over the screen without one).
    void showEvent(QShowEvent *event) override;
};

// The version line of both windows.
QString TextoVersion(bool conRevision);
