/*
 * Cleans header texts, reads header dates and asks for a report header through the modal dialog.
 * The text helpers count user-visible characters with grapheme boundaries, so truncation never
 * splits a character. PedirEncabezado copies the window's header into the dialog and writes back
 * only what was accepted.
 */
#include "reports/PedirEncabezado.h"

#include "reports/frmEncabezadoInformes.h"
#include "shell/Ayudantes.h"
#include "shell/Interfaces.h"
#include "shell/mdiTesmora.h"
#include "units/VentanasUnidades.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

QDate LeerFechaEncabezado(const QString &texto)
{
    // The backreference \2 makes both separators the same, so "1/2-2024" matches neither pattern.
    static const QRegularExpression diaPrimero(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    static const QRegularExpression anioPrimero(QStringLiteral("^(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QString t = texto.trimmed();
    if (const auto m = diaPrimero.match(t); m.hasMatch()) {
        int anio = m.captured(4).toInt();
        // A two-digit year below 30 falls in the 2000s and any other in the 1900s: "05" gives 2005
        // and "45" gives 1945.
        if (m.captured(4).size() == 2)
            anio += anio < 30 ? 2000 : 1900;
        // QDate is invalid for a day that does not exist, so "31/02/2024" returns an invalid date.
        return QDate(anio, m.captured(3).toInt(), m.captured(1).toInt());
    }
    if (const auto m = anioPrimero.match(t); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    return QDate();
}

QString TextoEncabezado(const QString &texto)
{
    return modTesmora::LimpiarTexto(modTesmora::QuitarControles(texto), QString());
}

QString PrimerosCaracteres(const QString &texto, int maximo)
{
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, texto);
    qsizetype fin = 0;
    // Each step advances one grapheme; running out of boundaries stops early, and a maximo of zero
    // or less gives an empty text.
    for (int n = 0; n < maximo; ++n) {
        const qsizetype siguiente = limites.toNextBoundary();
        if (siguiente < 0)
            break;
        fin = siguiente;
    }
    return texto.left(fin);
}

TextoCajaEncabezado FiltrarTextoEncabezado(const QString &texto, int cursor, int maximo)
{
    TextoCajaEncabezado r;
    // Control characters are removed before truncating, so they never count against maximo.
    r.texto = PrimerosCaracteres(modTesmora::QuitarControles(texto), maximo);
    // The cursor keeps its place among what was kept before it; a control
    // dropped between a letter and its accent would leave it inside the
    // character they now make, so it goes after that character.
    const qsizetype antes = modTesmora::QuitarControles(texto.left(std::max(cursor, 0))).size();
    qsizetype posicion = std::min(antes, r.texto.size());
    QTextBoundaryFinder limites(QTextBoundaryFinder::Grapheme, r.texto);
    limites.setPosition(posicion);
    if (!limites.isAtBoundary()) {
        const qsizetype siguiente = limites.toNextBoundary();
        posicion = siguiente >= 0 ? siguiente : r.texto.size();
    }
    r.cursor = static_cast<int>(posicion);
    return r;
}

bool PedirEncabezado(IVentanaEncabezado *ventana)
{
    EncabezadoInforme e = ventana->Encabezado();
    // A complete header skips the dialog entirely.
    if (e.hayEncabezado)
        return true;

    // QPointer becomes null if the dialog is deleted while it is shown, which the check after the
    // modal loop relies on.
    QPointer<frmEncabezadoInformes> dialogo = new frmEncabezadoInformes(mdiTesmora::Instancia());
    dialogo->Vendedor = e.Vendedor;
    dialogo->Comprador = e.Comprador;
    dialogo->Trabajo = e.Trabajo;
    dialogo->LlenarCajas();
    MostrarModalHastaOcultar(dialogo);

    // Closed by its close box, the dialog is gone or going: a cancel.
    bool resultado = false;
    if (dialogo && !dialogo->Cancelar) {
        e.Fecha = dialogo->Fecha;
        e.Vendedor = dialogo->Vendedor;
        e.Comprador = dialogo->Comprador;
        e.Trabajo = dialogo->Trabajo;
        // An accepted but incomplete header is still stored and returns true, but hayEncabezado
        // stays false, so the next report asks again.
        e.hayEncabezado =
            e.Fecha.isValid() && !e.Vendedor.isEmpty() && !e.Comprador.isEmpty() && !e.Trabajo.isEmpty();
        ventana->setEncabezado(e);
        resultado = true;
    }
    // The dialog is unloaded after both accept and cancel, as long as it still exists.
    if (dialogo)
        dialogo->Descargar();
    return resultado;
}
