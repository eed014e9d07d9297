/*
 * Loads Qt's Spanish "qtbase" translation from Qt's translations folder and installs it for the
 * whole application; a translator that fails to load is deleted.
 */
#include "platform/Traduccion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool CargarTraduccionQt(QCoreApplication *app)
{
    auto *traductor = new QTranslator(app);
    const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!traductor->load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"), carpeta)) {
        delete traductor;
        return false;
    }
    QCoreApplication::installTranslator(traductor);
    return true;
}
