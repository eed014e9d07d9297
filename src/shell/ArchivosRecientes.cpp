/*
 * Keeps the recent-files list in the settings and mirrors it in the File menu. Settings hold a
 * count under "NumFileRecents" and paths under "File-1", "File-2" and so on. LeerArchivosRecientes
 * reads them, ListaConArchivo computes the new order, and AgregarArchivoReciente writes it back
 * and calls CargarArchivosRecientes. That function reuses the menu's existing recent items between
 * the first item and the separator, adds or removes items as needed, and connects each item to
 * AbrirArchivo through its stored path.
 */
#include "shell/ArchivosRecientes.h"

#include "platform/Configuracion.h"
#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Ayudantes.h"
#include "shell/ComandosArchivo.h"
#include "shell/mdiTesmora.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>

namespace modTesmora {

namespace {

const QString kSeccion = QStringLiteral("ArchivosRecientes");
const QString kCuenta = QStringLiteral("NumFileRecents");
// A property set on the first item once its triggered signal is connected, so repeated rebuilds do
// not connect it again.
const char *const kConectada = "tesmoraRecienteConectado";

QString ClaveEntrada(int i) { return QStringLiteral("File-") + QString::number(i); }

// The "(Recientes)" placeholder carries an empty path, so triggering it opens nothing.
void Abrir(QAction *a)
{
    const QString ruta = a ? a->data().toString() : QString();
    if (!ruta.isEmpty())
        AbrirArchivo(ruta);
}

}  // namespace

QStringList LeerArchivosRecientes()
{
    QHash<QString, QString> valores;
    for (const auto &[clave, valor] : Configuracion::GetAllSettings(kSeccion))
        valores.insert(clave, valor);
    int n = 0;
    try {
        // An empty or non-numeric count reads as 0; a count too large for CInt throws and also
        // gives 0.
        n = rt::CInt(rt::Val(valores.value(kCuenta)));
    } catch (const ErrorEjecucion &) {
        n = 0;
    }
    // The list never holds more entries than it shows.
    n = qBound(0, n, MaximoArchivosRecientes);
    QStringList lista;
    for (int i = 1; i <= n; ++i)
        lista.append(valores.value(ClaveEntrada(i)).trimmed());
    return lista;
}

// A listed path changes places with the first entry, it is not moved. Example: [A, B, C] with C
// gives [C, B, A], while a new D gives [D, A, B, C].
QStringList ListaConArchivo(const QStringList &lista, const QString &ruta)
{
    QStringList r = lista;
    qsizetype p = -1;
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r.at(i).compare(ruta, Qt::CaseInsensitive) == 0) {
            p = i;
            break;
        }
    }
    if (p >= 0)
        r.swapItemsAt(0, p);
    else
        r.prepend(ruta);
    while (r.size() > MaximoArchivosRecientes)
        r.removeLast();
    return r;
}

// Example: "C:/Users/…/a.tsd" keeps "C:/" plus "Users/", then "...", then "/a.tsd", giving
// "C:/Users/.../a.tsd".
QString RutaAcortada(const QString &ruta)
{
    QString f = ruta;
    if (f.size() <= LargoMaximoRutaMenu)
        return f;
    const qsizetype p = f.indexOf(u'/', 3);
    const qsizetype q = f.lastIndexOf(u'/');
    if (p >= 0) {
        if (f.startsWith(QStringLiteral("//")))
            f = QStringLiteral("//") + f.mid(2, p - 1) + QStringLiteral("...") + f.mid(q);
        else
            f = f.left(3) + f.mid(3, p - 2) + QStringLiteral("...") + f.mid(q);
    }
    if (f.size() > LargoMaximoRutaMenu)
        f = f.right(LargoMaximoRutaMenu);
    return f;
}

void AgregarArchivoReciente(const QString &ruta)
{
    try {
        const QStringList lista = ListaConArchivo(LeerArchivosRecientes(), ruta);
        // Only the first entries up to the count are rewritten; entries beyond it may remain in
        // the settings, but reading stops at the count.
        Configuracion::SaveSetting(kSeccion, kCuenta, QString::number(lista.size()));
        for (qsizetype i = 0; i < lista.size(); ++i)
            Configuracion::SaveSetting(kSeccion, ClaveEntrada(static_cast<int>(i + 1)), lista.at(i));
    } catch (const ErrorEjecucion &) {
    }
    // The menu is rebuilt even when saving the settings failed.
    CargarArchivosRecientes();
}

void CargarArchivosRecientes()
{
    mdiTesmora *m = mdiTesmora::Instancia();
    if (!m || !m->MenuArchivo() || !m->AccionRecientes0() || !m->SeparadorRecientes())
        return;
    QMenu *menu = m->MenuArchivo();
    QAction *primera = m->AccionRecientes0();
    QAction *separador = m->SeparadorRecientes();
    if (!primera->property(kConectada).toBool()) {
        primera->setProperty(kConectada, true);
        QObject::connect(primera, &QAction::triggered, primera, [primera] { Abrir(primera); });
    }
    // The items made by earlier rebuilds: those between the first item and
    // the separator.
    QList<QAction *> hechas;
    bool dentro = false;
    for (QAction *a : menu->actions()) {
        if (a == separador)
            break;
        if (dentro)
            hechas.append(a);
        if (a == primera)
            dentro = true;
    }
    int k = 0;
    try {
        for (const QString &f : LeerArchivosRecientes()) {
            if (f.isEmpty() || !ExisteArchivo(f))
                continue;
            // Item k reuses the k-th earlier-made item when there is one; otherwise a new item is
            // inserted just before the separator, so the items keep their list order.
            QAction *a = primera;
            if (k > 0) {
                if (k - 1 < hechas.size()) {
                    a = hechas.at(k - 1);
                } else {
                    a = new QAction(menu);
                    a->setObjectName(QStringLiteral("mnuArchivoRecientes") + QString::number(k));
                    QObject::connect(a, &QAction::triggered, a, [a] { Abrir(a); });
                    menu->insertAction(separador, a);
                }
            }
            QString texto = RutaAcortada(f);
            // A single "&" in a menu text marks a shortcut letter; doubling it shows the character
            // itself, and the leading "&1" to "&5" become the shortcuts.
            texto.replace(u'&', QStringLiteral("&&"));
            a->setText(u'&' + QString::number(k + 1) + QStringLiteral(". ") + texto);
            a->setData(f);
            a->setEnabled(true);
            ++k;
            if (k > MaximoArchivosRecientes)
                break;
        }
    } catch (const ErrorEjecucion &) {
    }
    // Items of files no longer listed or no longer on disk go; with none
    // left the first item is "(Recientes)" again.
    for (qsizetype i = k > 0 ? k - 1 : 0; i < hechas.size(); ++i) {
        menu->removeAction(hechas.at(i));
        hechas.at(i)->deleteLater();
    }
    if (k == 0) {
        primera->setText(QStringLiteral("(Recientes)"));
        primera->setData(QString());
        primera->setEnabled(false);
    }
}

}  // namespace modTesmora
