// What the probes that walk the program's windows under a display share:
// the folder they write to, the main window, a wait that keeps the event
// loop running, a picture of the screen and the newest window of a class.
#pragma once

#include "platform/Formulario.h"
#include "shell/mdiTesmora.h"

#include <QEventLoop>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <cstdio>

namespace sonda {

inline QString carpeta;
inline mdiTesmora *mdi = nullptr;

inline void Esperar(int ms)
{
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// What the screen shows, saved as carpeta/nombre.
inline void Pantalla(const QString &nombre)
{
    Esperar(300);
    const QString ruta = carpeta + u'/' + nombre;
    QScreen *s = mdi->screen();
    QPixmap p = s ? s->grabWindow(0) : QPixmap();
    if (p.isNull() || p.toImage().allGray())
        p = mdi->grab();
    p.save(ruta);
    std::printf("%s\n", qPrintable(ruta));
}

template <typename T>
T *Ultima()
{
    T *ultima = nullptr;
    for (Formulario *f : Formulario::Formularios())
        if (auto *v = dynamic_cast<T *>(f))
            ultima = v;
    return ultima;
}

}  // namespace sonda
