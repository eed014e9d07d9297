#pragma once
// Per-user settings of the program, kept in an INI file under the
// application title; sections and keys are written exactly as given.
#include <QString>
#include <QStringList>
#include <QList>
#include <QPair>

namespace Configuracion {
// The application under whose title the settings are kept.
void setAplicacion(const QString &titulo);
QString GetSetting(const QString &seccion, const QString &clave, const QString &predeterminado = QString());
void SaveSetting(const QString &seccion, const QString &clave, const QString &valor);
void DeleteSetting(const QString &seccion, const QString &clave = QString());
// Every key of a section with its value, in the order stored.
QList<QPair<QString, QString>> GetAllSettings(const QString &seccion);
// Path of the settings file.
QString Archivo();
}  // namespace Configuracion
