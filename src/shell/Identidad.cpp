/*
 * Window identity checks, all read from a window's Tag: "1" to "16" can be saved and printed, and
 * only "1" and "5" can be charted. PreguntarGuardarCambios asks before a changed document window
 * closes and saves it through GuardarVentana. NumerarVentana first captions a window "title [",
 * then takes from NumeroVentana the first free number among the loaded windows that share that
 * prefix.
 */
#include "shell/Identidad.h"

#include "platform/Formulario.h"
#include "platform/Mensajes.h"
#include "runtime/TextoNumero.h"
#include "shell/ComandosArchivo.h"
#include "shell/Estado.h"
#include "shell/Interfaces.h"

namespace modTesmora {

bool EsVentanaGuardable(const Formulario *ventana)
{
    if (!ventana)
        return false;
    const QString tag = ventana->Tag();
    for (int i = 1; i <= 16; ++i)
        if (tag == QString::number(i))
            return true;
    return false;
}

bool EsVentanaImprimible(const Formulario *ventana) { return EsVentanaGuardable(ventana); }

bool EsVentanaGraficable(const Formulario *ventana)
{
    return ventana && (ventana->Tag() == QStringLiteral("1") || ventana->Tag() == QStringLiteral("5"));
}

bool PreguntarGuardarCambios(Formulario *ventana)
{
    auto *doc = dynamic_cast<IVentanaDocumento *>(ventana);
    if (!doc)
        return true;
    // Asks only when FileState is 2 and the window either has a file name or
    // PreguntarAntesDeCerrarVentana is set. A window that is not an IVentanaDocumento closes
    // without a question.
    if (!(doc->FileState() == 2 && (!doc->FileName().isEmpty() || PreguntarAntesDeCerrarVentana)))
        return true;
    QString texto = QStringLiteral("Los datos en ");
    if (doc->FileName().isEmpty())
        texto += u'\'' + ventana->Caption() + u'\'';
    else
        texto += QStringLiteral("el archivo '") + doc->FileName() + u'\'';
    texto += QStringLiteral(" han cambiado.\r\n\r\n¿Desea guardar los cambios?");
    const int r = MsgBox(texto, vb::vbYesNoCancel | vb::vbQuestion, QStringLiteral("Advertencia"));
    // Cancel keeps the window open and No lets it close unsaved. Yes lets it close only when
    // GuardarVentana succeeds.
    if (r == vb::vbCancel)
        return false;
    if (r == vb::vbNo)
        return true;
    return GuardarVentana(ventana, false);
}

void OrdenarEnteros(QVector<std::int16_t> &v)
{
    // An in-place exchange sort into ascending order, of quadratic cost in the count.
    for (qsizetype i = 0; i + 1 < v.size(); ++i)
        for (qsizetype j = i + 1; j < v.size(); ++j)
            if (v[j] < v[i])
                std::swap(v[i], v[j]);
}

std::int16_t NumeroVentana(const QString &clave)
{
    QVector<std::int16_t> numeros;
    for (const Formulario *f : Formulario::Formularios()) {
        const QString caption = f->Caption();
        const qsizetype p = caption.indexOf(u'[');
        if (p < 0)
            continue;
        // Compares the caption up to and including "[" without regard to case, so the key "Datos
        // [" matches "DATOS [2]". Numbers outside the int16 range are skipped.
        if (caption.left(p + 1).compare(clave, Qt::CaseInsensitive) != 0)
            continue;
        const double n = rt::Val(caption.mid(p + 1));
        if (n < -32768 || n > 32767)
            continue;
        numeros.append(static_cast<std::int16_t>(n));
    }
    std::int16_t resultado = 1;
    if (!numeros.isEmpty()) {
        OrdenarEnteros(numeros);
        // Starts at index 1, so the smallest entry, taken here by the window being numbered, is
        // never compared. With {0, 1, 2} the result is 3; with {0, 2} it stops at 2 and gives 1.
        for (qsizetype i = 1; i < numeros.size(); ++i) {
            if (numeros[i] == resultado)
                ++resultado;
            else
                break;
        }
    }
    return resultado;
}

void NumerarVentana(Formulario *ventana, const QString &titulo)
{
    // The key is read back from Caption after it is set, so the prefix compared is exactly what
    // the window stores. The window counts itself while it is numbered.
    ventana->setCaption(titulo.trimmed() + QStringLiteral(" ["));
    const QString clave = ventana->Caption();
    ventana->setCaption(clave + QString::number(NumeroVentana(clave)) + u']');
}

}  // namespace modTesmora
