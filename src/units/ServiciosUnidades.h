#pragma once
// What the converter windows take from the main window. The units of measure
// sit below the shell, so the program hands these in when it registers the
// windows (RegistrarVentanasUnidades); one left empty does nothing, as when
// there is no main window.
#include <QPixmap>
#include <QString>
#include <functional>

struct ServiciosConvertidores {
    // Writes a text into panel 2 of the main window's status bar.
    std::function<void(const QString &)> TextoPanelEstado;
    // The program's logo, square, with a side of the given pixels.
    std::function<QPixmap(int)> Logo;
};

ServiciosConvertidores &ServiciosUnidades();

// Panel 2 of the main window's status bar := texto (when there is one).
void TextoPanelEstado(const QString &texto);
