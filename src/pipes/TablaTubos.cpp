/*
 * Looks up one row of the Tubos table by nominal diameter and turns its columns into a FilaTubo.
 * Consultar prepares a forward-only statement, binds the diameter after passing it through its
 * 15-digit text, and reads the first row. Columna maps a missing column, an empty value or a
 * non-number to an ErrorEjecucion; ColumnaRequerida throws that error, while the section columns
 * are simply left empty. The file-based Consultar makes a connection of its own for each call, and
 * FuenteArchivo wraps it in a FuenteTubos, so each lookup through that source opens a new
 * connection.
 */
#include "pipes/TablaTubos.h"

#include "platform/ConexionSql.h"
#include "runtime/TextoNumero.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace TablaTubos {

namespace {

// The runtime's error for an empty (null) value read as a number.
constexpr int kUsoNoValidoDeNull = 94;

// The value of a column of the current row; none when the column is missing
// or empty, with the error reading it would raise.
std::optional<double> Columna(const QSqlQuery &consulta, const QString &nombre, std::optional<ErrorEjecucion> *error)
{
    // A column absent from the result set gives -1 here. It is reported with the database error
    // number and the column's name.
    const int indice = consulta.record().indexOf(nombre);
    if (indice < 0) {
        if (error)
            error->emplace(ConexionSql::ErrorBaseDatos,
                           QStringLiteral("La tabla Tubos no tiene la columna '%1'.").arg(nombre));
        return std::nullopt;
    }
    const QVariant valor = consulta.value(indice);
    bool ok = false;
    // A null value is never converted, so ok stays false and it reaches the branch below as error
    // 94 rather than as a zero. Text that is not a number also leaves ok false and becomes the
    // type-mismatch error.
    const double numero = valor.isNull() ? 0.0 : valor.toDouble(&ok);
    if (!ok) {
        if (error) {
            if (valor.isNull())
                error->emplace(kUsoNoValidoDeNull, QStringLiteral("Uso no válido de Null"));
            else
                error->emplace(ErrorEjecucion::TiposNoCoinciden);
        }
        return std::nullopt;
    }
    return numero;
}

// Used for the columns the calculation cannot do without. Columna fills error on each failure path
// whenever it gets a pointer, so the dereference below always has an error to throw.
double ColumnaRequerida(const QSqlQuery &consulta, const QString &nombre)
{
    std::optional<ErrorEjecucion> error;
    const std::optional<double> v = Columna(consulta, nombre, &error);
    if (!v)
        throw *error;
    return *v;
}

}  // namespace

const std::array<QString, NumeroSecciones> &ColumnasSecciones()
{
    // Built once, on the first call. The order matches EspesorSeccion, so index i pairs a column
    // with its thickness: 2 is "Dos", 2.0 plg.
    static const std::array<QString, NumeroSecciones> columnas = {
        QStringLiteral("Una"),  QStringLiteral("UnaMedia"),  QStringLiteral("Dos"),   QStringLiteral("DosMedia"),
        QStringLiteral("Tres"), QStringLiteral("TresMedia"), QStringLiteral("Cuatro")};
    return columnas;
}

double FilaTubo::Seccion(int i) const
{
    // Only 0 to 6 are valid. Any other index raises the subscript error before the array is
    // touched.
    if (i < 0 || i >= NumeroSecciones)
        throw ErrorEjecucion(ErrorEjecucion::SubindiceFueraDeIntervalo);
    // An empty section fails exactly as reading a null column would, with error 94.
    if (!Secciones[static_cast<std::size_t>(i)])
        throw ErrorEjecucion(kUsoNoValidoDeNull, QStringLiteral("Uso no válido de Null"));
    return *Secciones[static_cast<std::size_t>(i)];
}

QString TextoDiametro(double D) { return rt::TextoGeneral(D); }

QString TextoConsulta(double D) { return QStringLiteral("SELECT * FROM Tubos WHERE Nominal = ") + TextoDiametro(D); }

QString DescripcionNoEncontrado(double D)
{
    return QStringLiteral("No se encontró un diámetro de ") + TextoDiametro(D) + QStringLiteral(" plg en la Base de Datos.");
}

FilaTubo Consultar(const QSqlDatabase &base, double D)
{
    QSqlQuery consulta(base);
    consulta.setForwardOnly(true);
    // A statement that cannot be prepared, for example when there is no Tubos table, is reported
    // as the database's own error.
    if (!consulta.prepare(QStringLiteral("SELECT * FROM Tubos WHERE Nominal = ?")))
        throw ConexionSql::Error(consulta.lastError());
    // The diameter as the statement's text would carry it: 15 significant digits.
    consulta.addBindValue(TextoDiametro(D).toDouble());
    // Bound as a number, so the diameter is never spliced into the SQL text; TextoConsulta only
    // shows that text.
    if (!consulta.exec())
        throw ConexionSql::Error(consulta.lastError());
    // When there is no row, a read failure is first reported as the database's error. Only a clean
    // end of results becomes error 1005 with the diameter in its description.
    if (!consulta.next()) {
        if (consulta.lastError().type() != QSqlError::NoError)
            throw ConexionSql::Error(consulta.lastError());
        throw ErrorEjecucion(ErrorDiametroNoEncontrado, DescripcionNoEncontrado(D));
    }
    FilaTubo fila;
    // Nominal is read leniently: a missing or empty column leaves 0 instead of failing, unlike
    // Real and Interior.
    fila.Nominal = Columna(consulta, QStringLiteral("Nominal"), nullptr).value_or(0.0);
    fila.Real = ColumnaRequerida(consulta, QStringLiteral("Real"));
    fila.Interior = ColumnaRequerida(consulta, QStringLiteral("Interior"));
    // The section columns are read only by a calculation that picks a section.
    for (int i = 0; i < NumeroSecciones; ++i)
        fila.Secciones[static_cast<std::size_t>(i)] = Columna(consulta, ColumnasSecciones()[static_cast<std::size_t>(i)], nullptr);
    return fila;
}

FilaTubo Consultar(const QString &archivo, double D)
{
    // The connection object lives only for this call. The returned FilaTubo holds plain values, so
    // it stays valid after the connection is gone.
    ConexionSql conexion(archivo);
    return Consultar(conexion.Base(), D);
}

FuenteTubos FuenteArchivo(const QString &archivo)
{
    // The file name is captured by value, and each call of the returned function runs a separate
    // lookup.
    return [archivo](double D) { return Consultar(archivo, D); };
}

}  // namespace TablaTubos
