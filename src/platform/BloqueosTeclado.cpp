/*
 * Reads Num Lock and Caps Lock from the XKB core keyboard state, only when built with TESMORA_XKB
 * and running on xcb; any failure gives no value.
 */
#include "platform/BloqueosTeclado.h"

#include <QGuiApplication>

#if defined(TESMORA_XKB)
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

std::optional<BloqueosTeclado> LeerBloqueosTeclado()
{
#if defined(TESMORA_XKB)
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *pantalla = x11 ? x11->display() : nullptr;
    if (!pantalla)
        return std::nullopt;
    XkbStateRec estado;
    if (XkbGetState(pantalla, XkbUseCoreKbd, &estado) != Success)
        return std::nullopt;
    // Num Lock is whichever modifier the keymap binds to its keysym (Mod2 in
    // every usual keymap).
    unsigned int num = XkbKeysymToModifiers(pantalla, XK_Num_Lock);
    // If the keymap binds no modifier to Num Lock the lookup gives 0, and Mod2 is used instead.
    if (num == 0)
        num = Mod2Mask;
    return BloqueosTeclado{(estado.locked_mods & num) != 0, (estado.locked_mods & LockMask) != 0};
#else
    return std::nullopt;
#endif
}
