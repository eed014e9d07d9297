/*
 * Reads and writes the text of project data files. Reading runs LeerBytesArchivo (path and size
 * checks), then DecodificarTextoArchivo (UTF-8, else Windows-1252), then LeerLineasProyecto, which
 * splits the text with DividirLineas, sorts each line with ClasificarLinea and hands each entry to
 * AplicarEntrada. AplicarEntrada writes into the classUnidades registry and into the product type
 * passed by reference. Writing goes the other way: LineasProyecto reads values and units from a
 * registry, in a fixed key order chosen by the window's kind code. TextoProyecto joins those lines
 * with CR LF, and CodificarTextoArchivo turns the text into UTF-8 bytes.
 */
#include "shell/ArchivoProyecto.h"

#include "runtime/Aritmetica.h"
#include "runtime/ErrorEjecucion.h"
#include "runtime/TextoNumero.h"
#include "shell/Productos.h"
#include "units/classUnidades.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace modTesmora {

namespace {

// The line end TextoProyecto puts after every written line, the last included.
const QString kCrLf = QStringLiteral("\r\n");

// The runtime's words for a file that is too large to be read.
constexpr int kErrorMemoria = 7;

// Characters 0x80 to 0x9F of Windows-1252; the five unassigned bytes keep
// their own code. Every other byte is the Latin-1 character of its code.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Maps each byte to exactly one character, so the text is as long as the byte array and no input
// can fail to decode; this is what makes it a usable fallback when UTF-8 decoding reports an
// error.
QString DesdeCp1252(const QByteArray &bytes)
{
    QString r;
    r.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        r.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252[b - 0x80]) : QChar(b));
    }
    return r;
}

// Blanks (spaces only) trimmed at both ends, as the reader trims lines, keys
// and values; tabs stay.
QString RecortarBlancos(const QString &s)
{
    // Only the space character counts here, unlike QString::trimmed, so a tab at either end stays
    // part of a key or value.
    qsizetype i = 0, j = s.size();
    while (i < j && s.at(i) == u' ')
        ++i;
    while (j > i && s.at(j - 1) == u' ')
        --j;
    return s.mid(i, j - i);
}

// Pairs a unit key of the file with the unit type the registry checks its unit name against;
// TipoUnidadDeClave scans the table in order.
struct ClaveUnidad {
    const char16_t *clave;
    const char16_t *tipo;
};
constexpr ClaveUnidad kClavesUnidad[] = {
    {u"UnidadTemperaturaInterior", u"Temperatura"},
    {u"UnidadTemperaturaSuperficieAislamiento", u"Temperatura"},
    {u"UnidadTemperaturaAmbiente", u"Temperatura"},
    {u"UnidadTemperaturaBulboHumedo", u"Temperatura"},
    {u"UnidadTemperaturaPuntoRocio", u"Temperatura"},
    {u"UnidadVelocidadAire", u"Velocidad"},
    {u"UnidadDiametroTuberia", u"Longitud"},
};

// Every key comparison in the reader goes through this, so "tipo", "TIPO" and "Tipo" are the same
// key.
bool Igual(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A number as the file writes it: the general number text, "." as decimal
// separator whatever the C library's locale made of it, blanks trimmed.
QString TextoNumeroArchivo(double valor)
{
    QString t = rt::TextoGeneral(valor);
    const qsizetype p = t.indexOf(u',');
    if (p >= 0)
        t[p] = u'.';
    return t.trimmed();
}

}  // namespace

// An empty path is reported as a missing file; for a missing file whose folder is also missing
// ("/nope/a.tsd" with no "/nope") the error is RutaNoEncontrada instead.
QByteArray LeerBytesArchivo(const QString &ruta)
{
    const QFileInfo info(ruta);
    if (ruta.isEmpty() || !info.exists()) {
        const QFileInfo carpeta(info.absolutePath());
        throw ErrorEjecucion(!ruta.isEmpty() && !carpeta.isDir() ? ErrorEjecucion::RutaNoEncontrada
                                                                 : ErrorEjecucion::ArchivoNoEncontrado);
    }
    // Folders, devices and pipes are no data files (a pipe or a device could
    // also block or never end).
    if (!info.isFile())
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    // The size is checked before the file is opened so an oversized file is refused without
    // reading it.
    if (info.size() > TamanoMaximoArchivoDatos)
        throw ErrorEjecucion(kErrorMemoria, QStringLiteral("El archivo es demasiado grande para ser un archivo de datos"));
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly))
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    // Reads at most one byte beyond the limit, so a file that grew after the size check, or whose
    // reported size was smaller, is still caught by the check below without reading all of it.
    QByteArray bytes = f.read(TamanoMaximoArchivoDatos + 1);
    if (f.error() != QFileDevice::NoError)
        throw ErrorEjecucion(ErrorEjecucion::ErrorAccesoRuta);
    if (bytes.size() > TamanoMaximoArchivoDatos)
        throw ErrorEjecucion(kErrorMemoria, QStringLiteral("El archivo es demasiado grande para ser un archivo de datos"));
    return bytes;
}

// The byte-order mark is dropped only for the UTF-8 attempt; a stateless decoder sets hasError on
// the first invalid sequence, and then the whole text comes from the Windows-1252 table instead.
// Plain ASCII bytes give the same text either way.
QString DecodificarTextoArchivo(const QByteArray &bytes)
{
    QByteArray datos = bytes;
    if (datos.startsWith("\xEF\xBB\xBF"))
        datos.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString texto = utf8.decode(datos);
    if (!utf8.hasError())
        return texto;
    return DesdeCp1252(bytes);
}

QByteArray CodificarTextoArchivo(const QString &texto) { return texto.toUtf8(); }

// A CR directly followed by LF ends only one line. Example: "a\r\nb\n" gives ["a", "b"], and
// "a\n\nb" gives ["a", "", "b"]. A text that ends with a line end adds no empty last line, because
// inicio then equals n.
QStringList DividirLineas(const QString &texto)
{
    QStringList lineas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lineas.append(texto.mid(inicio, i - inicio));
        if (c == u'\r' && i + 1 < n && texto.at(i + 1) == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < n)
        lineas.append(texto.mid(inicio));
    return lineas;
}

// The empty line is never a comment; ClasificarLinea checks for it first.
bool EsComentario(const QString &linea)
{
    if (linea.isEmpty())
        return false;
    return QStringLiteral("';:/*!#").contains(linea.at(0));
}

// A line is split at its first "=" only, so a value may itself contain "=". Example: "  Tipo = 3 "
// gives the key "Tipo" and the value "3".
LineaArchivo ClasificarLinea(const QString &linea)
{
    LineaArchivo r;
    r.linea = RecortarBlancos(linea);
    const qsizetype igual = r.linea.indexOf(u'=');
    // indexOf gives -1 when there is no "=" and 0 when "=" is the first character; neither is an
    // entry, so an entry never has an empty key.
    if (igual <= 0) {
        if (r.linea.isEmpty())
            r.clase = LineaArchivo::Vacia;
        else if (EsComentario(r.linea))
            r.clase = LineaArchivo::Comentario;
        else
            r.clase = LineaArchivo::Desconocida;
        return r;
    }
    r.clase = LineaArchivo::Entrada;
    r.clave = RecortarBlancos(r.linea.left(igual));
    r.valor = RecortarBlancos(r.linea.mid(igual + 1));
    return r;
}

// The cut falls after 120 characters, or after 119 when the 120th is the first half of a surrogate
// pair; either way an ellipsis character follows.
QString TextoParaMensaje(const QString &texto)
{
    if (texto.size() <= LargoTextoMensaje)
        return texto;
    qsizetype corte = LargoTextoMensaje;
    // Never half of a character outside the basic plane.
    if (texto.at(corte - 1).isHighSurrogate())
        --corte;
    return texto.left(corte) + QChar(0x2026);
}

const QStringList &ClavesValor()
{
    // Built once on first use; every caller gets the same list.
    static const QStringList claves = {
        QStringLiteral("TemperaturaInterior"),
        QStringLiteral("TemperaturaSuperficieAislamiento"),
        QStringLiteral("TemperaturaAmbiente"),
        QStringLiteral("TemperaturaBulboHumedo"),
        QStringLiteral("TemperaturaPuntoRocio"),
        QStringLiteral("HumedadRelativa"),
        QStringLiteral("CoeficienteTransmisionCalor"),
        QStringLiteral("VelocidadAire"),
        QStringLiteral("DiametroTuberia"),
        QStringLiteral("CodigoMaterialSuperficieAislamiento"),
        QStringLiteral("EmisividadSuperficieAislamiento"),
        QStringLiteral("CodigoMaterialSuperficieDesnuda"),
        QStringLiteral("EmisividadSuperficieDesnuda"),
    };
    return claves;
}

QString TipoUnidadDeClave(const QString &clave)
{
    for (const ClaveUnidad &c : kClavesUnidad)
        if (Igual(clave, QString::fromUtf16(c.clave)))
            return QString::fromUtf16(c.tipo);
    return QString();
}

// Keys are tried in a fixed order: "Tipo", then the value keys of ClavesValor, then the unit keys.
// A key matching none of them changes nothing.
void AplicarEntrada(classUnidades &registro, std::int16_t &tipo, const QString &clave, const QString &valor,
                    QStringList *invalidas, QStringList *sinValor)
{
    auto quitar = [](QStringList *lista, const QString &nombre) {
        if (lista)
            lista->removeIf([&nombre](const QString &k) { return Igual(k, nombre); });
    };
    if (Igual(clave, QStringLiteral("Tipo"))) {
        bool cabe = true;
        const double numero = rt::Val(valor, &cabe);
        // For "Tipo" a number that does not fit is an error, whereas a quantity that does not fit
        // is only listed.
        if (!cabe)
            throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
        tipo = rt::CInt(numero);
        return;
    }
    for (const QString &c : ClavesValor()) {
        if (Igual(clave, c)) {
            bool cabe = true;
            const double numero = rt::Val(valor, &cabe);
            // The value is stored even when it does not fit, in which case Val gave 0.
            registro.setValueVariable(clave, numero);
            // The key is first taken out and then added again only when its number does not fit,
            // so after repeated entries of one key the list holds that key at most once,
            // reflecting only the last entry.
            quitar(invalidas, clave);
            if (invalidas && !cabe)
                invalidas->append(clave);
            quitar(sinValor, clave);
            return;
        }
    }
    const QString tipoUnidad = TipoUnidadDeClave(clave);
    if (tipoUnidad.isEmpty())
        return;
    if (registro.ExistUnit(valor, tipoUnidad)) {
        // Drops the six letters of "Unidad": "UnidadVelocidadAire" gives "VelocidadAire". Because
        // keys match case-insensitively, the name keeps the letter case the file used.
        const QString nombre = clave.mid(6);
        // Setting the unit creates a variable not held yet, with the value 0:
        // that is no value read.
        if (sinValor && !registro.ExistVariable(nombre))
            sinValor->append(nombre);
        registro.setUnitVariable(nombre, valor);
        return;
    }
    // A unit the registry does not know is ignored only when it is empty; any other text raises
    // 1002, with the unit cut by TextoParaMensaje because a damaged file's value may be very long.
    if (valor.isEmpty())
        return;
    throw ErrorEjecucion(1002, QStringLiteral("La Unidad '") + TextoParaMensaje(valor) + QStringLiteral("' no existe para '") + tipoUnidad +
                                   QStringLiteral("'."));
}

// Entries are applied as they are met, so when a line stops the reading, or AplicarEntrada throws,
// the entries before it stay in the registry and in `tipo`.
void LeerLineasProyecto(const QString &texto, classUnidades &registro, std::int16_t &tipo,
                        const std::function<bool(const QString &linea)> &desconocida, QStringList *invalidas,
                        QStringList *sinValor)
{
    const QStringList lineas = DividirLineas(texto);
    for (const QString &l : lineas) {
        const LineaArchivo linea = ClasificarLinea(l);
        switch (linea.clase) {
        case LineaArchivo::Vacia:
        case LineaArchivo::Comentario: break;
        case LineaArchivo::Desconocida:
            // With no handler, the first unrecognised line ends the reading.
            if (!desconocida || !desconocida(linea.linea))
                return;
            break;
        case LineaArchivo::Entrada: AplicarEntrada(registro, tipo, linea.clave, linea.valor, invalidas, sinValor); break;
        }
    }
}

QStringList LineasProyecto(const QString &tipoVentana, std::int32_t tipoAnalisis, const classUnidades &unidades)
{
    const QString k = tipoVentana.trimmed();
    // Blanks around the code are allowed (" 5 " is 5), but any other spelling such as "05" gives
    // kind 0 and no lines.
    const int tipo = k == u"1" ? 1 : k == u"5" ? 5 : k == u"9" ? 9 : k == u"12" ? 12 : 0;
    if (tipo == 0)
        return {};
    QStringList l;
    auto valor = [&](const QString &clave, const QString &comentario = QString()) {
        // A trailing comment starts with "'" after the number. When the file is read back, the
        // value text is "50  '%", and Val reads only its leading number, 50. The same holds for
        // the "Tipo" line.
        l.append(clave + QStringLiteral(" = ") + TextoNumeroArchivo(unidades.getValueVariable(clave)) + comentario);
    };
    auto unidad = [&](const QString &nombre) {
        l.append(QStringLiteral("Unidad") + nombre + QStringLiteral(" = ") + unidades.getUnitVariable(nombre));
    };
    auto cantidad = [&](const QString &nombre) {
        valor(nombre);
        unidad(nombre);
    };
    // Kinds 9 and 12 write the cold-surface keys, and kinds 5 and 12 the pipe diameter. Example:
    // kind 12 writes Interior, Ambiente, BulboHumedo, PuntoRocio, HumedadRelativa,
    // CoeficienteTransmisionCalor, VelocidadAire and DiametroTuberia, then only the
    // insulation-surface code and emissivity.
    const bool frio = tipo == 9 || tipo == 12;
    const bool tuberia = tipo == 5 || tipo == 12;
    l.append(QStringLiteral("Tipo = ") + QString::number(tipoAnalisis) + QStringLiteral("  '") +
             NombreProducto(static_cast<std::int16_t>(tipoAnalisis), true));
    cantidad(QStringLiteral("TemperaturaInterior"));
    if (!frio)
        cantidad(QStringLiteral("TemperaturaSuperficieAislamiento"));
    cantidad(QStringLiteral("TemperaturaAmbiente"));
    if (frio) {
        cantidad(QStringLiteral("TemperaturaBulboHumedo"));
        cantidad(QStringLiteral("TemperaturaPuntoRocio"));
        valor(QStringLiteral("HumedadRelativa"), QStringLiteral("  '%"));
        valor(QStringLiteral("CoeficienteTransmisionCalor"), QStringLiteral("  'BTU plg/pie² h °F"));
    }
    cantidad(QStringLiteral("VelocidadAire"));
    if (tuberia)
        cantidad(QStringLiteral("DiametroTuberia"));
    valor(QStringLiteral("CodigoMaterialSuperficieAislamiento"));
    valor(QStringLiteral("EmisividadSuperficieAislamiento"));
    if (!tuberia) {
        valor(QStringLiteral("CodigoMaterialSuperficieDesnuda"));
        valor(QStringLiteral("EmisividadSuperficieDesnuda"));
    }
    return l;
}

// An unknown kind code gives the empty text.
QString TextoProyecto(const QString &tipoVentana, std::int32_t tipoAnalisis, const classUnidades &unidades)
{
    QString texto;
    for (const QString &l : LineasProyecto(tipoVentana, tipoAnalisis, unidades))
        texto += l + kCrLf;
    return texto;
}

}  // namespace modTesmora
