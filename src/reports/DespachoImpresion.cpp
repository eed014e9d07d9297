/*
 * Dispatches print and preview through a static table that maps trimmed Tag codes to document
 * sources. RegistrarDocumentosPredeterminados fills it with the window's own grid, or with a
 * hidden report window from the export services that liberar closes afterwards. DocumentoDeVentana
 * looks up the source and calls it; Imprimir and VistaPreliminar output the result, then run
 * liberar.
 */
#include "reports/DespachoImpresion.h"

#include "platform/Formulario.h"
#include "reports/ImpresionDocumento.h"
#include "reports/frmVistaPreliminar.h"
#include "shell/Exportar.h"
#include "shell/Interfaces.h"

#include <QHash>
#include <QPointer>

namespace modImprimir {

namespace {

QHash<QString, FuenteDocumento> &Tabla()
{
    static QHash<QString, FuenteDocumento> t;
    return t;
}

std::optional<DocumentoImprimible> GridPropio(Formulario *v)
{
    // A window without the grid interface, or with a null grid, gives nothing.
    auto *g = dynamic_cast<IVentanaGrid *>(v);
    if (!g || !g->MSFG())
        return std::nullopt;
    DocumentoImprimible d;
    d.grid = g->MSFG();
    d.caption = v->Caption();
    return d;
}

// The report of a window built hidden by the reports' GenerarInformeDatos.
std::optional<DocumentoImprimible> InformeDatos(Formulario *v, bool copiarProducto)
{
    const auto &generar = modTesmora::ServiciosDeExportacion().GenerarInformeDatos;
    // Nothing when the service is not set or builds no window.
    if (!generar)
        return std::nullopt;
    Formulario *informe = generar(v);
    if (!informe)
        return std::nullopt;
    if (copiarProducto) {
        auto *origen = dynamic_cast<IVentanaProducto *>(v);
        auto *destino = dynamic_cast<IVentanaProducto *>(informe);
        if (origen && destino)
            destino->setTipoAnalisis(origen->TipoAnalisis());
    }
    // Guarded pointer: if the report window is destroyed before liberar runs, closing it is
    // skipped instead of touching a dangling pointer.
    QPointer<Formulario> ventana = informe;
    std::optional<DocumentoImprimible> d = GridPropio(informe);
    // A report without a grid is closed at once, so no hidden window is left behind.
    if (!d) {
        informe->DescargarSinPreguntar();
        return std::nullopt;
    }
    d->liberar = [ventana] {
        if (ventana)
            ventana->DescargarSinPreguntar();
    };
    return d;
}

}  // namespace

void RegistrarDocumento(const QStringList &tiposVentana, FuenteDocumento fuente)
{
    // Insert replaces an existing entry, so a later registration for a code wins.
    for (const QString &t : tiposVentana)
        Tabla().insert(t, fuente);
}

void RegistrarDocumentosPredeterminados()
{
    RegistrarDocumento({QStringLiteral("2"), QStringLiteral("6"), QStringLiteral("10"), QStringLiteral("13"),
                        QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("11"), QStringLiteral("14")},
                       GridPropio);
    RegistrarDocumento({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"), QStringLiteral("12")},
                       [](Formulario *v) { return InformeDatos(v, true); });
    RegistrarDocumento({QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("16")},
                       [](Formulario *v) { return InformeDatos(v, false); });
}

std::optional<DocumentoImprimible> DocumentoDeVentana(Formulario *ventana)
{
    if (!ventana)
        return std::nullopt;
    // Kind codes are decimal texts; compared as the table holds them.
    const auto it = Tabla().constFind(ventana->Tag().trimmed());
    // An unknown code or an empty source function yields nothing.
    if (it == Tabla().constEnd() || !it.value())
        return std::nullopt;
    return it.value()(ventana);
}

void Imprimir(Formulario *ventana)
{
    std::optional<DocumentoImprimible> d = DocumentoDeVentana(ventana);
    if (!d)
        return;
    ImprimirDocumento(*d);
    // liberar runs only after the output call returns; for a preview, that is once the modal
    // preview has closed.
    if (d->liberar)
        d->liberar();
}

void VistaPreliminar(Formulario *ventana)
{
    std::optional<DocumentoImprimible> d = DocumentoDeVentana(ventana);
    if (!d)
        return;
    GenerarVistaPreliminar(*d);
    if (d->liberar)
        d->liberar();
}

}  // namespace modImprimir
