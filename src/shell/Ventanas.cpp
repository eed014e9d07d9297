/*
 * Keeps a name-to-factory table so that windows can be created and found by class name. The table
 * is a function-local static filled at start by the Registrar* functions. Lookups lower-case the
 * name, so "FRMABOUTBOX" and "frmAboutBox" are the same class. A second registration of a name
 * replaces the first.
 */
#include "shell/Ventanas.h"

#include "platform/Formulario.h"

#include <QHash>

namespace modTesmora {

namespace {
QHash<QString, FabricaVentana> &Registro()
{
    static QHash<QString, FabricaVentana> r;
    return r;
}
}  // namespace

void RegistrarVentana(const QString &clase, FabricaVentana fabrica) { Registro().insert(clase.toLower(), std::move(fabrica)); }

bool VentanaRegistrada(const QString &clase) { return Registro().contains(clase.toLower()); }

Formulario *CrearVentana(const QString &clase)
{
    const auto it = Registro().constFind(clase.toLower());
    if (it == Registro().constEnd())
        return nullptr;
    // The factory owns how the window is built; a factory returning nullptr gives nullptr.
    Formulario *f = it.value()();
    // A window left unnamed by its factory gets the class name as given by the caller, so
    // BuscarVentana can find it later.
    if (f && f->objectName().isEmpty())
        f->setObjectName(clase);
    return f;
}

Formulario *BuscarVentana(const QString &clase)
{
    // Returns the first loaded window whose Name matches, ignoring case, in the order
    // Formularios() lists them.
    for (Formulario *f : Formulario::Formularios())
        if (f->Name().compare(clase, Qt::CaseInsensitive) == 0)
            return f;
    return nullptr;
}

Formulario *VentanaUnica(const QString &clase)
{
    if (Formulario *f = BuscarVentana(clase))
        return f;
    // An existing window is reused; otherwise a new one is created, or nullptr if the class is not
    // registered.
    return CrearVentana(clase);
}

}  // namespace modTesmora
