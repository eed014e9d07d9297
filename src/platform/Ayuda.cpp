/*
 * Builds a file URL for a help page with an optional context fragment, remembers it, and shows it
 * in a single dialog that is reused while it stays open.
 */
#include "platform/Ayuda.h"

#include <QDialog>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace Ayuda {

namespace {
QString &Ultima()
{
    // This static keeps the last address between calls; Mostrar sets it before checking the file,
    // so UltimaDireccion reports the request even when the file is missing.
    static QString u;
    return u;
}

class VisorAyuda : public QDialog {
public:
    VisorAyuda()
    {
        setWindowTitle(QStringLiteral("Ayuda de Tesmora"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto *capa = new QVBoxLayout(this);
        navegador = new QTextBrowser(this);
        navegador->setOpenExternalLinks(false);
        capa->addWidget(navegador);
        resize(640, 480);
    }
    QTextBrowser *navegador;
};
}  // namespace

QString Direccion(const QString &archivo, int contexto)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(archivo).absoluteFilePath());
    if (contexto != 0)
        url.setFragment(QStringLiteral("ctx%1").arg(contexto));
    return url.toString();
}

bool Mostrar(const QString &archivo, int contexto)
{
    Ultima() = Direccion(archivo, contexto);
    if (!QFileInfo(archivo).isFile())
        return false;
    // With TESMORA_TEST set, the address is recorded and the file checked, but no window opens.
    if (!qEnvironmentVariableIsEmpty("TESMORA_TEST"))
        return true;
    // The dialog deletes itself on close, which nulls this QPointer, so the next call builds a new
    // viewer.
    static QPointer<VisorAyuda> visor;
    if (!visor)
        visor = new VisorAyuda;
    visor->navegador->setSource(QUrl(Ultima()));
    visor->show();
    visor->raise();
    visor->activateWindow();
    return true;
}

QString UltimaDireccion() { return Ultima(); }

}  // namespace Ayuda
