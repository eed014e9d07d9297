#include "platform/ConexionSql.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <sqlite3.h>
#include <vector>

namespace {

// ---- Text functions registered on every connection -------------------------

QString TextoDeValor(sqlite3_value *valor)
{
    const auto *texto = reinterpret_cast<const char *>(sqlite3_value_text(valor));
    return QString::fromUtf8(texto, sqlite3_value_bytes(valor));
}

void ResultadoTexto(sqlite3_context *contexto, const QString &texto)
{
    const QByteArray utf8 = texto.toUtf8();
    sqlite3_result_text(contexto, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

// UPPER(x) and UCASE(x): x in upper case for every letter; NULL stays NULL.
void Mayusculas(sqlite3_context *contexto, int, sqlite3_value **argumentos)
{
    if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL) {
        sqlite3_result_null(contexto);
        return;
    }
    ResultadoTexto(contexto, TextoDeValor(argumentos[0]).toUpper());
}

// One element of a LIKE pattern: a character, "_" (any one character) or "%"
// (any run of characters, the empty run included).
struct Pieza {
    enum Tipo { Caracter, Uno, Varios } tipo;
    char32_t caracter;
};

// The pattern as elements, with the characters in upper case. An escape
// character makes the next character plain; false when the pattern ends with
// the escape character (such a pattern matches nothing).
bool Piezas(const QString &patron, std::optional<char32_t> escape, std::vector<Pieza> &piezas)
{
    const QList<uint> c = patron.toUcs4();
    for (qsizetype i = 0; i < c.size(); ++i) {
        char32_t letra = c[i];
        if (escape && letra == *escape) {
            if (++i == c.size())
                return false;
            letra = c[i];
        } else if (letra == U'%') {
            if (piezas.empty() || piezas.back().tipo != Pieza::Varios)
                piezas.push_back({Pieza::Varios, 0});
            continue;
        } else if (letra == U'_') {
            piezas.push_back({Pieza::Uno, 0});
            continue;
        }
        // Upper case may take more than one character ("ß" gives "SS").
        for (char32_t m : QString::fromUcs4(&letra, 1).toUpper().toUcs4())
            piezas.push_back({Pieza::Caracter, m});
    }
    return true;
}

bool Coincide(const std::vector<Pieza> &p, const QList<uint> &s)
{
    size_t i = 0;  // element of the pattern
    qsizetype j = 0;  // character of the text
    size_t ultimoVarios = p.size();
    qsizetype desde = 0;
    while (j < s.size()) {
        if (i < p.size() && (p[i].tipo == Pieza::Uno || (p[i].tipo == Pieza::Caracter && p[i].caracter == s[j]))) {
            ++i;
            ++j;
        } else if (i < p.size() && p[i].tipo == Pieza::Varios) {
            ultimoVarios = i++;
            desde = j;
        } else if (ultimoVarios < p.size()) {
            // The last "%" takes one character more and the rest is tried again.
            i = ultimoVarios + 1;
            j = ++desde;
        } else {
            return false;
        }
    }
    while (i < p.size() && p[i].tipo == Pieza::Varios)
        ++i;
    return i == p.size();
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE escape]",
// ignoring the case of every letter.
void Como(sqlite3_context *contexto, int cuantos, sqlite3_value **argumentos)
{
    for (int k = 0; k < cuantos; ++k)
        if (sqlite3_value_type(argumentos[k]) == SQLITE_NULL) {
            sqlite3_result_null(contexto);
            return;
        }
    std::optional<char32_t> escape;
    if (cuantos == 3) {
        const QList<uint> e = TextoDeValor(argumentos[2]).toUcs4();
        if (e.size() != 1) {
            sqlite3_result_error(contexto, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e[0];
    }
    std::vector<Pieza> piezas;
    const bool valido = Piezas(TextoDeValor(argumentos[0]), escape, piezas);
    sqlite3_result_int(contexto, valido && Coincide(piezas, TextoDeValor(argumentos[1]).toUpper().toUcs4()) ? 1 : 0);
}

// ---- Opening ----------------------------------------------------------------

// The SQLite URI of a file, opened for reading and writing and never created.
QString UriLectoEscritura(const QString &archivo)
{
    const QString uri = QUrl::fromLocalFile(QFileInfo(archivo).absoluteFilePath()).toString(QUrl::FullyEncoded);
    return uri + QStringLiteral("?mode=rw");
}

}  // namespace

ConexionSql::ConexionSql(const QString &archivo, const QString &nombre, int esperaMs)
    : nombre_(nombre.isEmpty() ? NombreNuevo() : nombre), base_(Abrir(nombre_, archivo, esperaMs))
{
}

ConexionSql::~ConexionSql()
{
    base_ = QSqlDatabase();
    Cerrar(nombre_);
}

QString ConexionSql::NombreNuevo()
{
    static int contador = 0;
    QString nombre;
    do {
        nombre = QStringLiteral("Tesmora.Conexion.%1").arg(++contador);
    } while (QSqlDatabase::contains(nombre));
    return nombre;
}

QSqlDatabase ConexionSql::Abrir(const QString &nombre, const QString &archivo, int esperaMs)
{
    Cerrar(nombre);
    // Checked first, so that a missing file is told as such; the URI's mode
    // keeps the file from being created should it vanish in between.
    if (!QFileInfo(archivo).isFile())
        throw ErrorEjecucion(ErrorEjecucion::ArchivoNoEncontrado);

    std::optional<ErrorEjecucion> fallo;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
        if (!base.isValid()) {
            fallo = ErrorEjecucion(ErrorBaseDatos, QStringLiteral("No está disponible el controlador de base de datos SQLite"));
        } else {
            base.setDatabaseName(UriLectoEscritura(archivo));
            base.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(esperaMs));
            if (!base.open()) {
                fallo = Error(base.lastError());
            } else if (!RegistrarFuncionesTexto(base)) {
                fallo = ErrorEjecucion(ErrorBaseDatos, QStringLiteral("No se pudieron registrar las funciones de texto"));
            } else {
                // Reading the schema makes a locked file or one that is no
                // database fail now rather than at the first statement.
                QSqlQuery prueba(base);
                if (!prueba.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                    fallo = Error(prueba.lastError());
            }
        }
    }
    if (fallo) {
        Cerrar(nombre);
        throw *fallo;
    }
    return QSqlDatabase::database(nombre, false);
}

void ConexionSql::Comprobar(const QSqlDatabase &base, const QStringList &tablas)
{
    {
        QSqlQuery revision(base);
        revision.setForwardOnly(true);
        if (!revision.exec(QStringLiteral("PRAGMA integrity_check(1)")))
            throw Error(revision.lastError());
        const bool hayFila = revision.next();
        if (revision.lastError().type() != QSqlError::NoError)
            throw Error(revision.lastError());
        const QString resultado = hayFila ? revision.value(0).toString().simplified() : QString();
        if (resultado.compare(QStringLiteral("ok"), Qt::CaseInsensitive) != 0)
            throw ErrorEjecucion(ErrorBaseDatos, QStringLiteral("El archivo de la base de datos está dañado (") +
                                                     resultado.left(200) + QStringLiteral(")."));
    }
    for (const QString &tabla : tablas) {
        QSqlQuery consulta(base);
        consulta.setForwardOnly(true);
        if (!consulta.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")))
            throw Error(consulta.lastError());
        consulta.addBindValue(tabla);
        if (!consulta.exec() || !consulta.next())
            throw Error(consulta.lastError());
        if (consulta.value(0).toInt() == 0)
            throw ErrorEjecucion(ErrorBaseDatos, QStringLiteral("Falta la tabla '") + tabla +
                                                     QStringLiteral("' en la base de datos."));
    }
}

void ConexionSql::Cerrar(const QString &nombre)
{
    if (!QSqlDatabase::contains(nombre))
        return;
    {
        QSqlDatabase base = QSqlDatabase::database(nombre, false);
        base.close();
    }
    QSqlDatabase::removeDatabase(nombre);
}

bool ConexionSql::RegistrarFuncionesTexto(const QSqlDatabase &base)
{
    if (!base.isOpen() || !base.driver())
        return false;
    const QVariant v = base.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return false;
    sqlite3 *h = *static_cast<sqlite3 *const *>(v.constData());
    if (!h)
        return false;
    const int tipo = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_function(h, "upper", 1, tipo, nullptr, Mayusculas, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "ucase", 1, tipo, nullptr, Mayusculas, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "like", 2, tipo, nullptr, Como, nullptr, nullptr) == SQLITE_OK
        && sqlite3_create_function(h, "like", 3, tipo, nullptr, Como, nullptr, nullptr) == SQLITE_OK;
}

ErrorEjecucion ConexionSql::Error(const QSqlError &error)
{
    QString descripcion = error.databaseText().trimmed();
    if (descripcion.isEmpty())
        descripcion = error.driverText().trimmed();
    if (descripcion.isEmpty())
        descripcion = QStringLiteral("Error de la base de datos");
    return ErrorEjecucion(ErrorBaseDatos, descripcion);
}
