/*
 * Keeps user settings as strings in a per-user INI file under the organization Tesmora, named
 * after an application title that setAplicacion can replace. Each call opens its own QSettings,
 * and writes sync at once so the file holds them before returning.
 */
#include "platform/Configuracion.h"

#include <QSettings>

namespace Configuracion {

namespace {
QString &Aplicacion()
{
    static QString a = QStringLiteral("Tesmora - Cálculo de Aislamiento Óptimo");
    return a;
}
QSettings Ajustes()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tesmora"), Aplicacion());
}
// Keys are stored as "section/key", so each section becomes an INI group, and GetAllSettings lists
// its keys as child keys.
QString Clave(const QString &seccion, const QString &clave) { return seccion + u'/' + clave; }
}  // namespace

void setAplicacion(const QString &titulo) { Aplicacion() = titulo; }

QString GetSetting(const QString &seccion, const QString &clave, const QString &predeterminado)
{
    QSettings s = Ajustes();
    const QVariant v = s.value(Clave(seccion, clave));
    return v.isValid() ? v.toString() : predeterminado;
}

void SaveSetting(const QString &seccion, const QString &clave, const QString &valor)
{
    QSettings s = Ajustes();
    s.setValue(Clave(seccion, clave), valor);
    s.sync();
}

void DeleteSetting(const QString &seccion, const QString &clave)
{
    QSettings s = Ajustes();
    // An empty key removes the whole section together with all its keys.
    s.remove(clave.isEmpty() ? seccion : Clave(seccion, clave));
    s.sync();
}

QList<QPair<QString, QString>> GetAllSettings(const QString &seccion)
{
    QSettings s = Ajustes();
    s.beginGroup(seccion);
    QList<QPair<QString, QString>> r;
    for (const QString &k : s.childKeys())
        r.append({k, s.value(k).toString()});
    s.endGroup();
    return r;
}

QString Archivo() { return Ajustes().fileName(); }

}  // namespace Configuracion
