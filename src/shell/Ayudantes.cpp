/*
 * Gathers small helpers of the input windows. These include turning a comma into a decimal point,
 * showing a unit conversion in a line edit, the help text of each field by window name and field
 * index, and looking up a material's description and emissivity in the "Emisividad" table. It also
 * checks that a file can be listed, strips control and bidirectional-format characters from typed
 * text, and provides a replaceable hook for refreshing the main window, which setActualizarMDI
 * installs and ActualizarMDI calls.
 */
#include "shell/Ayudantes.h"

#include "platform/Mensajes.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Estado.h"
#include "units/ConvertidorUnidades.h"
#include "units/classUnidades.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlError>
#include <QVariant>

namespace modTesmora {

// Changes the argument in place and returns it trimmed; only the first comma is replaced. Example:
// "1,5 " becomes "1.5 " in place and "1.5" is returned, whereas "1,234,5" gives "1.234,5".
QString CambiarComaPorPunto(QString &texto)
{
    const qsizetype p = texto.indexOf(u',');
    if (p >= 0)
        texto[p] = u'.';
    return texto.trimmed();
}

// Works on a copy, so a constant text is left as it is.
QString CambiarComaPorPunto(const QString &texto)
{
    QString copia = texto;
    return CambiarComaPorPunto(copia);
}

void ConvertirTexto(QLineEdit *origen, QLineEdit *destino, const QString &unidadOrigen, const QString &unidadDestino)
{
    if (!origen || !destino)
        return;
    MostrarConversion(ConvertirValorTexto(origen->text(), unidadOrigen, unidadDestino), destino);
}

// The text is put into the box even when a message was shown.
void MostrarConversion(const ConversionTexto &conversion, QLineEdit *destino)
{
    if (!destino)
        return;
    if (!conversion.Mensaje.isEmpty())
        MsgBox(conversion.Mensaje, vb::vbCritical | vb::vbOKOnly, TituloAplicacion);
    destino->setText(conversion.Texto);
    // A number wider than the box shows its beginning.
    destino->setCursorPosition(0);
}

// Window names compare with letter case ignored. An index a window has no field for, and any
// unknown window, give the empty text; `unidadCombustible` is used only in the fuel-price help.
QString TextoAyudaCampo(const QString &ventana, std::int16_t indice, const QString &unidadCombustible)
{
    const QString operacion = QStringLiteral("Ingrese la temperatura a la cual opera el equipo que se quiere aislar");
    const QString ambiente = QStringLiteral("Ingrese la temperatura ambiente del sitio donde se hallen los equipos");
    const QString aire = QStringLiteral("Ingrese la velocidad del aire del sitio en donde opera el equipo que se desea aislar. "
                                        "Si la instalación se encuentra en un recinto cerrado escriba 0.");
    const QString acabado = QStringLiteral("Ingrese el código del material que se utilizará para cubrir exteriormente el aislamiento.");
    const QString desnuda = QStringLiteral("Ingrese el código del material de la superficie desnuda.");
    const QString diametro = QStringLiteral("Ingrese el diámetro nominal de la tubería que desee asilar.");
    const QString frioSeco = QStringLiteral("Ingrese la temperatura ambiente (temperatura bulbo seco) del sitio donde se hallen los equipos");
    const QString bulbo = QStringLiteral("Ingrese la temperatura del bulbo húmedo");
    const QString rocio = QStringLiteral("Ingrese la temperatura del punto de rocío");
    const QString humedad = QStringLiteral("Ingrese el porcentaje de la humedad relativa del sitio donde se hallen los equipos");
    const QString coeficiente = QStringLiteral("Ingrese el coeficiente de calor (k) para el material que vaya a utilizar como aislante");
    const QString eficiencia = QStringLiteral("Ingrese la eficiencia del equipo");
    const QString horas = QStringLiteral("Ingrese el número de horas trabajadas por el equipo en el año");
    const QString combustible = QStringLiteral("Seleccione el combustible utilizado");
    const QString nombreComb = QStringLiteral("Ingrese el nombre del combustible utilizado");
    const QString precio = QStringLiteral("Ingrese el valor del combustible utilizado por ") + unidadCombustible;
    const QString poder = QStringLiteral("Ingrese el Poder Calorífico del combustible utilizado por unidad de volumen/peso");

    const QString v = ventana.toLower();
    auto es = [&](const char *nombre) { return v == QString::fromLatin1(nombre).toLower(); };
    if (es("frmDatosEntradaSuperficiesPlanas")) {
        switch (indice) {
        case 1: return operacion;
        case 2: return QStringLiteral("Ingrese la temperatura que se requiere en la superficie del aislamiento");
        case 3: return ambiente;
        case 4: return aire;
        case 5: return acabado;
        case 7: return desnuda;
        default: return QString();
        }
    }
    if (es("frmDatosEntradaSuperficiesCilindricas")) {
        switch (indice) {
        case 1: return operacion;
        case 2:
            return QStringLiteral("Ingrese la temperatura que se requiere en la superficie del aislamiento, es recomendable "
                                  "para equipos que trabajen en caliente, hasta 140 °F");
        case 3: return ambiente;
        case 4: return aire;
        case 5: return diametro;
        case 6: return acabado;
        default: return QString();
        }
    }
    const bool planaFrio = es("frmDatosEntradaSuperficiesPlanasFrio");
    const bool cilFrio = es("frmDatosEntradaSuperficiesCilindricasFrio");
    // Both cold windows share indices 1 to 7. From 8 on they differ: the flat window uses 8 and
    // 10, the cylindrical one 8 and 9.
    if (planaFrio || cilFrio) {
        switch (indice) {
        case 1: return operacion;
        case 2: return frioSeco;
        case 3: return bulbo;
        case 4: return rocio;
        case 5: return humedad;
        case 6: return coeficiente;
        case 7: return aire;
        default: break;
        }
        if (planaFrio) {
            if (indice == 8)
                return acabado;
            if (indice == 10)
                return desnuda;
        } else {
            if (indice == 8)
                return diametro;
            if (indice == 9)
                return acabado;
        }
        return QString();
    }
    // The economic-analysis windows number their fields from 0.
    if (es("frmAnalisisEconomicoSuperficiesPlanas")) {
        switch (indice) {
        case 0: return eficiencia;
        case 1: return QStringLiteral("Ingrese el área de la superficie plana cara hacia arriba");
        case 2: return QStringLiteral("Ingrese el área total de la superficie plana vertical");
        case 3: return QStringLiteral("Ingrese el área de la superficie horizontal cara hacia abajo");
        case 4: return horas;
        case 5: return combustible;
        case 6: return nombreComb;
        case 7: return precio;
        case 8: return poder;
        default: return QString();
        }
    }
    if (es("frmAnalisisEconomicoSuperficiesCilindricas")) {
        switch (indice) {
        case 0: return eficiencia;
        case 1: return QStringLiteral("Ingrese la longitud de la tubería vertical");
        case 2: return QStringLiteral("Ingrese la longitud de la tubería horizontal");
        case 3: return horas;
        case 4: return combustible;
        case 5: return nombreComb;
        case 6: return precio;
        case 7: return poder;
        default: return QString();
        }
    }
    return QString();
}

// Returns either an error text or the material's description; the emissivity box is filled when a
// row is found and emptied when none is. The code travels as a bound parameter, not as part of the
// query text.
QString ConsultarMaterial(QSqlDatabase &conexion, std::int32_t codigo, QLineEdit *emisividad)
{
    QSqlQuery consulta(conexion);
    consulta.setForwardOnly(true);
    if (!consulta.prepare(QStringLiteral("SELECT * FROM Emisividad WHERE Codigo = ?"))) {
        return QStringLiteral("Error al consultar material: ") + consulta.lastError().text();
    }
    consulta.addBindValue(codigo);
    if (!consulta.exec())
        return QStringLiteral("Error al consultar material: ") + consulta.lastError().text();
    if (!consulta.next()) {
        if (emisividad)
            emisividad->setText(QString());
        return QStringLiteral("No existe un material con código ") + QString::number(codigo);
    }
    const QVariant e = consulta.value(QStringLiteral("Emisividad"));
    // The number is written with "." as decimal separator, as the value boxes read it.
    if (emisividad)
        emisividad->setText(CambiarComaPorPunto(rt::TextoGeneral(e.toDouble())));
    const QVariant d = consulta.value(QStringLiteral("Descripcion"));
    // A null description gives the empty text; any description comes back trimmed and in capitals.
    return (d.isNull() ? QString() : d.toString()).trimmed().toUpper();
}

// Folders and hidden files count as not existing, so the recent-files menu leaves them out.
bool ExisteArchivo(const QString &ruta)
{
    const QFileInfo info(ruta);
    return info.exists() && info.isFile() && !info.isHidden();
}

namespace {
// Null until setActualizarMDI is called; until then ActualizarMDI does nothing.
void (*g_actualizar)() = nullptr;
}
void ActualizarMDI()
{
    if (g_actualizar)
        g_actualizar();
}
void setActualizarMDI(void (*funcion)()) { g_actualizar = funcion; }

// `quitar` is removed everywhere, letter case ignored, after the ends are trimmed, so a removal
// may leave blanks at an end. Example: "a X" without "X" gives "a ".
QString LimpiarTexto(const QString &texto, const QString &quitar)
{
    QString t = texto.trimmed();
    auto blanco = [](QChar c) { return c == u'\n' || c == u'\r' || c == u'\t' || c == u' '; };
    while (!t.isEmpty() && blanco(t.front()))
        t.remove(0, 1);
    while (!t.isEmpty() && blanco(t.back()))
        t.chop(1);
    if (!quitar.isEmpty())
        t.remove(quitar, Qt::CaseInsensitive);
    return t;
}

namespace {
// The bidirectional embeddings, overrides and isolates with their closing
// marks (LRE, RLE, PDF, LRO, RLO; LRI, RLI, FSI, PDI): each can show the
// text after it in another order than it was typed, a pasted RLO the rest
// of a line backwards. The marks LRM, RLM and ALM stay: they only act as an
// invisible letter of their direction, no more than a Hebrew or Arabic
// letter typed there, and mixed right-to-left text needs them to place its
// punctuation and numbers.
bool ControlBidireccional(QChar c)
{
    // Code points U+202A to U+202E and U+2066 to U+2069.
    return (c.unicode() >= 0x202A && c.unicode() <= 0x202E) || (c.unicode() >= 0x2066 && c.unicode() <= 0x2069);
}
}  // namespace

// Characters of category Other_Control are dropped, together with the bidirectional controls; tab,
// CR and LF are kept only when `conSaltos` is true. Example: "a\tb" gives "ab" without line breaks
// allowed and "a\tb" with them.
QString QuitarControles(const QString &texto, bool conSaltos)
{
    QString t;
    t.reserve(texto.size());
    for (const QChar c : texto) {
        const bool salto = c == u'\t' || c == u'\r' || c == u'\n';
        if ((c.category() != QChar::Other_Control && !ControlBidireccional(c)) || (conSaltos && salto))
            t.append(c);
    }
    return t;
}

// Ignores its argument and does nothing; it fits where a function taking a 32-bit integer is
// required.
void ProcedimientoVacio(std::int32_t) {}

}  // namespace modTesmora
