#include "reports/PedirEncabezado.h"

#include "reports/frmEncabezadoInformes.h"
#include "shell/Ayudantes.h"
#include "shell/Interfaces.h"
#include "shell/mdiTesmora.h"
#include "units/VentanasUnidades.h"

#include <QPointer>
#include <QRegularExpression>

QDate LeerFechaEncabezado(const QString &texto)
{
    static const QRegularExpression diaPrimero(QStringLiteral("^(\\d{1,2})([/.-])(\\d{1,2})\\2(\\d{4}|\\d{2})$"));
    static const QRegularExpression anioPrimero(QStringLiteral("^(\\d{4})([/.-])(\\d{1,2})\\2(\\d{1,2})$"));
    const QString t = texto.trimmed();
    if (const auto m = diaPrimero.match(t); m.hasMatch()) {
        int anio = m.captured(4).toInt();
        if (m.captured(4).size() == 2)
            anio += anio < 30 ? 2000 : 1900;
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

bool PedirEncabezado(IVentanaEncabezado *ventana)
{
    EncabezadoInforme e = ventana->Encabezado();
    if (e.hayEncabezado)
        return true;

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
        e.hayEncabezado =
            e.Fecha.isValid() && !e.Vendedor.isEmpty() && !e.Comprador.isEmpty() && !e.Trabajo.isEmpty();
        ventana->setEncabezado(e);
        resultado = true;
    }
    if (dialogo)
        dialogo->Descargar();
    return resultado;
}
