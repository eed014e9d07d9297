#pragma once
// Connections to the program's SQLite database files through Qt SQL.
//
// A connection opens an existing file for reading and writing and never
// creates one: a missing file fails and leaves nothing behind. A file the user
// may not write is opened read-only, so reading works and every write fails.
// Each connection waits a while for a lock held by another program before it
// gives up, and every connection gets text functions that know upper and lower
// case beyond ASCII: UPPER() and UCASE() upper-case any letter ("lámina" gives
// "LÁMINA"), and LIKE ignores case for every letter, so '%lámina%' finds
// "LÁMINA DE ALUMINIO".
//
// Failures are raised as ErrorEjecucion: a missing file with the runtime's
// error 53, anything the database reports with ConexionSql::ErrorBaseDatos and
// the database's own description of the error.
#include "runtime/ErrorEjecucion.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlError;

class ConexionSql {
public:
    // Error number of the failures the database reports.
    static constexpr int ErrorBaseDatos = 1010;
    // How long a statement waits for another program's lock, in milliseconds.
    static constexpr int EsperaPredeterminadaMs = 2000;

    // Opens a connection for the life of this object, closed and removed when
    // it ends. An empty name gives a new name of its own. Raises ErrorEjecucion.
    explicit ConexionSql(const QString &archivo, const QString &nombre = QString(),
                         int esperaMs = EsperaPredeterminadaMs);
    ~ConexionSql();
    ConexionSql(const ConexionSql &) = delete;
    ConexionSql &operator=(const ConexionSql &) = delete;

    const QSqlDatabase &Base() const { return base_; }
    const QString &Nombre() const { return nombre_; }

    // Opens the named connection on an existing database file (read-write, or
    // read-only when the file cannot be written; never created) and reads the
    // file's schema, so a file that is not a database or is locked fails here.
    // A connection of that name that is already there is replaced. Raises
    // ErrorEjecucion; on failure no connection of that name is left.
    // Callers that keep the returned object must let it go before Cerrar.
    static QSqlDatabase Abrir(const QString &nombre, const QString &archivo,
                              int esperaMs = EsperaPredeterminadaMs);
    // Checks the database file of an open connection: the whole file must be
    // sound (SQLite's integrity check, which reads every page) and hold every
    // table named in `tablas`. Raises ErrorEjecucion (ErrorBaseDatos) naming
    // the damage or the first table missing.
    static void Comprobar(const QSqlDatabase &base, const QStringList &tablas);
    // Closes and removes the named connection; nothing when there is none.
    static void Cerrar(const QString &nombre);
    // A connection name not in use yet.
    static QString NombreNuevo();

    // Registers UPPER, UCASE and LIKE (with and without ESCAPE) on an open
    // SQLite connection. False when the connection is not an open SQLite one.
    static bool RegistrarFuncionesTexto(const QSqlDatabase &base);

    // The error a failed statement or connection raises.
    static ErrorEjecucion Error(const QSqlError &error);

private:
    QString nombre_;
    QSqlDatabase base_;
};
