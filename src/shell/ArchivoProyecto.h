#pragma once
// Project data files ("*.tsd"): the inputs of one input window as text, one
// "Key = value" entry per line. This is the widget-free core: the bytes and
// their encoding, the lines, the entries and what they put into a unit
// registry, and the text the writer produces. Opening windows, asking the
// user and the recent-files list are the file commands' business
// (ComandosArchivo.h).
//
// Files are written in UTF-8 with CR LF line ends. The reader also takes
// files in the Windows-1252 code page (older files, files edited elsewhere)
// and lines ended by CR LF, CR or LF. Numbers always use "." as decimal
// separator.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class classUnidades;

namespace modTesmora {

// A project file is a few hundred bytes; anything beyond this is refused
// before it is read into memory.
inline constexpr qint64 TamanoMaximoArchivoDatos = 4 * 1024 * 1024;

// The bytes of a file. Raises ErrorEjecucion 53 (no such file), 76 (no such
// folder), 75 (a folder, or not readable) or 7 (larger than
// TamanoMaximoArchivoDatos).
QByteArray LeerBytesArchivo(const QString &ruta);

// The text of a file's bytes: UTF-8 (a leading byte-order mark dropped) when
// the bytes are valid UTF-8, otherwise Windows-1252.
QString DecodificarTextoArchivo(const QByteArray &bytes);
// The bytes written for a text: UTF-8 without a byte-order mark.
QByteArray CodificarTextoArchivo(const QString &texto);

// The lines of a text; a line ends at CR LF, CR or LF. A final line end does
// not start a further line.
QStringList DividirLineas(const QString &texto);

// True when the line's first character is one of ' ; : / * ! #.
bool EsComentario(const QString &linea);

// One line of a project file, as the reader sees it.
struct LineaArchivo {
    enum Clase { Vacia, Comentario, Entrada, Desconocida };
    Clase clase = Vacia;
    QString linea;  // the line with blanks trimmed at both ends
    QString clave;  // entries: the text before the first "=", trimmed
    QString valor;  // entries: the text after it, trimmed
};
LineaArchivo ClasificarLinea(const QString &linea);

// A line (or a value) of a file as a message shows it: at most
// LargoTextoMensaje characters, a longer text cut there and followed by "…".
// A line of a damaged file may be megabytes long.
inline constexpr qsizetype LargoTextoMensaje = 120;
QString TextoParaMensaje(const QString &texto);

// The entries a project file may carry (quantities, codes and emissivities),
// in the order of the key table.
const QStringList &ClavesValor();
// The unit type of a unit key ("UnidadTemperaturaInterior" → "Temperatura"),
// or the empty text when the key is no unit key (case ignored).
QString TipoUnidadDeClave(const QString &clave);

// Applies one entry to the registry: "Tipo" sets the product type (the whole
// number nearest to the value's number, halves to even; error 6 beyond a
// 16-bit integer or when the number does not fit at all), a quantity key sets
// the value of its variable, a unit key the unit (an empty unit is ignored; a
// unit not of the key's type raises error 1002 "La Unidad '<unit>' no existe
// para '<type>'."). Other keys are ignored. A quantity whose number does not
// fit (rt::Val) is set to 0 and its key, as the file writes it, is added to
// `invalidas`; a later entry of the key that fits takes it out again.
// A unit entry whose variable is not held yet creates it with the value 0;
// its name is added to `sinValor` until an entry of its value follows, since
// only a value entry makes a value present.
void AplicarEntrada(classUnidades &registro, std::int16_t &tipo, const QString &clave, const QString &valor,
                    QStringList *invalidas = nullptr, QStringList *sinValor = nullptr);

// Reads the lines of a project file's text into the registry and the product
// type. Each unrecognised line (no "=", or "=" as its first character) is
// handed to `desconocida`, which answers true to go on and false to stop
// reading. Errors of AplicarEntrada stop the reading and propagate. The keys
// of values that do not fit are collected in `invalidas`, the variables that
// have a unit entry but no value entry in `sinValor`.
void LeerLineasProyecto(const QString &texto, classUnidades &registro, std::int16_t &tipo,
                        const std::function<bool(const QString &linea)> &desconocida,
                        QStringList *invalidas = nullptr, QStringList *sinValor = nullptr);

// The lines of the project file of an input window (kind code "1", "5", "9"
// or "12"), without line ends; empty for any other kind code. Values come
// from the window's registry: a variable it does not hold is written as 0
// with an empty unit.
QStringList LineasProyecto(const QString &tipoVentana, std::int32_t tipoAnalisis, const classUnidades &unidades);
// The same lines as one text, every line ended by CR LF.
QString TextoProyecto(const QString &tipoVentana, std::int32_t tipoAnalisis, const classUnidades &unidades);

}  // namespace modTesmora
