/*
 * Builds parameterised SQL statements on the Emisividad table, as text with positional values, and
 * runs them. Statements run either on an open QSqlDatabase or on a database file, for which a
 * ConexionSql is opened per call. Every run goes through Ejecutar, and lists are read by LeerFilas
 * into Acabado values. Driver failures come out as the ErrorEjecucion built by ConexionSql::Error.
 * Deletion runs in one transaction. SiguienteCodigo swallows every error and returns the code
 * reached.
 */
#include "catalogue/SentenciasEmisividad.h"

#include "platform/ConexionSql.h"
#include "runtime/TextoNumero.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>

namespace SentenciasEmisividad {

namespace {

// Prepares a statement, binds its values and runs it.
QSqlQuery Ejecutar(const QSqlDatabase &base, const Sentencia &sentencia)
{
    // Forward-only, since each result is read once from start to end.
    QSqlQuery consulta(base);
    consulta.setForwardOnly(true);
    if (!consulta.prepare(sentencia.Texto))
        throw ConexionSql::Error(consulta.lastError());
    // Values are bound in the order of Valores. Each builder must append them in the same order as
    // its "?" marks appear in the text.
    for (const QVariant &valor : sentencia.Valores)
        consulta.addBindValue(valor);
    if (!consulta.exec())
        throw ConexionSql::Error(consulta.lastError());
    return consulta;
}

// The rows of a list, read by field name.
QList<Acabado> LeerFilas(QSqlQuery &consulta)
{
    // Columns are found by name, so the statement's column order does not matter.
    const QSqlRecord campos = consulta.record();
    const int codigo = campos.indexOf(QStringLiteral("Codigo"));
    const int descripcion = campos.indexOf(QStringLiteral("Descripcion"));
    const int emisividad = campos.indexOf(QStringLiteral("Emisividad"));
    const int temperatura = campos.indexOf(QStringLiteral("Temperatura"));
    QList<Acabado> filas;
    while (consulta.next()) {
        Acabado a;
        a.Codigo = consulta.value(codigo).toInt();
        // Descriptions come back trimmed and upper-cased, matching how TextoDescripcion stores
        // them.
        a.Descripcion = consulta.value(descripcion).toString().trimmed().toUpper();
        a.Emisividad = consulta.value(emisividad).toDouble();
        const QVariant t = consulta.value(temperatura);
        // A NULL temperature leaves the optional empty; the grid then shows an empty cell.
        if (!t.isNull())
            a.Temperatura = t.toDouble();
        filas.append(a);
    }
    // next() returns false both at the end and on a failure, so the error is checked after the
    // loop.
    if (consulta.lastError().type() != QSqlError::NoError)
        throw ConexionSql::Error(consulta.lastError());
    return filas;
}

bool HayTemperatura(const TextosAcabado &acabado) { return !acabado.Temperatura.trimmed().isEmpty(); }

QString TextoCodigo(const QVariant &codigo)
{
    // The bound value, whether qlonglong or double, is shown as plain number text.
    return rt::TextoGeneral(codigo.toDouble());
}

}  // namespace

// ---- Values -------------------------------------------------------------------

QVariant ValorNumero(const QString &texto)
{
    // A non-finite reading raises the overflow error instead of being bound.
    const double leido = rt::Val(texto);
    if (!std::isfinite(leido))
        throw ErrorEjecucion(ErrorEjecucion::Desbordamiento);
    // The number as the statement's text would carry it: 15 significant digits.
    const double valor = rt::TextoGeneral(leido).toDouble();
    // Whole values below 9e15 are bound as integers, for example "12" or "3.0" as 12 and 3. Values
    // with a fraction, such as "0.85", stay doubles.
    if (std::floor(valor) == valor && std::fabs(valor) < 9.0e15)
        return QVariant(static_cast<qlonglong>(valor));
    return QVariant(valor);
}

QString TextoDescripcion(const QString &texto)
{
    QString d = texto;
    // CRLF is replaced first, so that a Windows line break becomes one space rather than two. For
    // example, "acero\r\npulido" becomes "ACERO PULIDO".
    d.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar salto : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)})
        d.replace(salto, QChar(u' '));
    return d.trimmed().toUpper();
}

QString TextoBusqueda(const QString &texto) { return texto.trimmed().toUpper(); }

// ---- Query builder ------------------------------------------------------------

const QStringList &TextosCampos()
{
    // These lists are built once and returned by reference for the lifetime of the program.
    static const QStringList textos = {QStringLiteral("1. Código"), QStringLiteral("2. Descripción"),
                                       QStringLiteral("3. Temperatura"), QStringLiteral("4. Emisividad")};
    return textos;
}

const QStringList &TextosRelaciones()
{
    static const QStringList textos = {QStringLiteral("Igual a"),   QStringLiteral("Distinto de"),
                                       QStringLiteral("Mayor que"), QStringLiteral("Mayor o igual a"),
                                       QStringLiteral("Menor que"), QStringLiteral("Menor o igual a"),
                                       QStringLiteral("Rango")};
    return textos;
}

const QStringList &TextosModosTexto()
{
    static const QStringList textos = {QStringLiteral("Todas las palabras"), QStringLiteral("La frase exacta"),
                                       QStringLiteral("Cualquiera de las palabras"),
                                       QStringLiteral("Ninguna de estas palabras")};
    return textos;
}

bool OrdenarRango(QString &valor1, QString &valor2)
{
    // Values are compared as numbers. For example, "500" and "100" are swapped to "100" and "500",
    // and the function returns true; equal values are left alone.
    if (rt::Val(valor2) < rt::Val(valor1)) {
        std::swap(valor1, valor2);
        return true;
    }
    return false;
}

Sentencia SentenciaCriterios(const Criterios &criterios)
{
    Sentencia s;
    // Each field fragment ends with a blank and each operator starts with one, so the two never
    // run together.
    s.Texto = QStringLiteral("SELECT * FROM Emisividad WHERE ");
    // The field; each fragment ends with a blank.
    switch (criterios.CampoConsulta) {
    case Campo::Codigo: s.Texto += QStringLiteral("Codigo "); break;
    case Campo::Descripcion: s.Texto += QStringLiteral("UCASE(Descripcion) "); break;
    case Campo::Temperatura: s.Texto += QStringLiteral("Temperatura "); break;
    case Campo::Emisividad: s.Texto += QStringLiteral("Emisividad "); break;
    default: throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
    }

    if (criterios.CampoConsulta == Campo::Descripcion) {
        QString busqueda = TextoBusqueda(criterios.Busqueda);
        // An empty search becomes the wildcard "%".
        if (busqueda.isEmpty())
            busqueda = QStringLiteral("%");
        // Each word is looked for anywhere in the upper-cased description.
        const auto palabras = [&](const QString &primera, const QString &siguientes) {
            // The search is split on single spaces, keeping empty parts. Two spaces in a row give
            // an empty word, whose pattern "%%" matches any description.
            const QStringList partes = busqueda.split(u' ', Qt::KeepEmptyParts);
            for (qsizetype i = 0; i < partes.size(); ++i) {
                s.Texto += i == 0 ? primera : siguientes;
                s.Valores.append(QStringLiteral("%") + partes[i] + QStringLiteral("%"));
            }
            s.Texto += QStringLiteral(" ");
        };
        // For example, "acero pulido" in TodasLasPalabras gives "UCASE(Descripcion)  LIKE ? AND
        // UCASE(Descripcion) LIKE ?" with the values "%ACERO%" and "%PULIDO%".
        // NingunaDeEstasPalabras joins NOT LIKE tests with AND, and CualquieraDeLasPalabras joins
        // LIKE tests with OR.
        switch (criterios.Modo) {
        case ModoTexto::TodasLasPalabras:
            palabras(QStringLiteral(" LIKE ?"), QStringLiteral(" AND UCASE(Descripcion) LIKE ?"));
            break;
        case ModoTexto::LaFraseExacta:
            // The exact phrase is compared whole with the upper-cased search text, with no
            // wildcards.
            s.Texto += QStringLiteral(" = ?");
            s.Valores.append(busqueda);
            break;
        case ModoTexto::CualquieraDeLasPalabras:
            palabras(QStringLiteral(" LIKE ?"), QStringLiteral(" OR UCASE(Descripcion) LIKE ?"));
            break;
        case ModoTexto::NingunaDeEstasPalabras:
            palabras(QStringLiteral(" NOT LIKE ?"), QStringLiteral(" AND UCASE(Descripcion) NOT LIKE ?"));
            break;
        default: throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        }
    } else {
        switch (criterios.RelacionConsulta) {
        case Relacion::IgualA: s.Texto += QStringLiteral(" = ?"); break;
        case Relacion::DistintoDe: s.Texto += QStringLiteral(" <> ?"); break;
        case Relacion::MayorQue: s.Texto += QStringLiteral(" > ?"); break;
        case Relacion::MayorOIgualA: s.Texto += QStringLiteral(" >= ?"); break;
        case Relacion::MenorQue: s.Texto += QStringLiteral(" < ?"); break;
        case Relacion::MenorOIgualA: s.Texto += QStringLiteral(" <= ?"); break;
        case Relacion::Rango: {
            QString desde = criterios.Valor1;
            QString hasta = criterios.Valor2;
            // The range is sorted first, so BETWEEN gets its lower bound first whatever order the
            // boxes hold.
            OrdenarRango(desde, hasta);
            s.Texto += QStringLiteral(" BETWEEN ? AND ?");
            s.Valores = {ValorNumero(desde), ValorNumero(hasta)};
            break;
        }
        default: throw ErrorEjecucion(ErrorEjecucion::LlamadaNoValida);
        }
        // Every relation except the range binds the first value alone; the range has already bound
        // both.
        if (criterios.RelacionConsulta != Relacion::Rango)
            s.Valores.append(ValorNumero(criterios.Valor1));
    }
    s.Texto += QStringLiteral(" ORDER BY Codigo ASC");
    return s;
}

Sentencia SentenciaPredeterminada(std::int16_t indice)
{
    // Index 0 lists everything, 7 and 10 list the bare-surface finishes, and any other index lists
    // the exterior-surface ones.
    if (indice == 0)
        return {ListaTodos, {}};
    if (indice == 7 || indice == 10)
        return {ListaSuperficieDesnuda, {}};
    return {ListaSuperficieExterior, {}};
}

Sentencia SentenciaConsultar(std::int32_t codigo)
{
    return {QStringLiteral("SELECT * FROM Emisividad WHERE Codigo = ?"), {QVariant(static_cast<qlonglong>(codigo))}};
}

Sentencia SentenciaEliminar(const QString &codigo)
{
    // The code goes through ValorNumero, so a non-finite code raises overflow before anything
    // runs.
    return {QStringLiteral("DELETE FROM Emisividad WHERE Codigo = ?"), {ValorNumero(codigo)}};
}

Sentencia SentenciaModificar(const TextosAcabado &acabado)
{
    Sentencia s;
    // Placeholders come in the order description, temperature when present, emissivity and code.
    // Modificar relies on the code being the last value.
    s.Texto = QStringLiteral("UPDATE Emisividad SET Descripcion = ?, Temperatura = ");
    s.Valores.append(TextoDescripcion(acabado.Descripcion));
    if (HayTemperatura(acabado)) {
        s.Texto += QStringLiteral("?");
        s.Valores.append(ValorNumero(acabado.Temperatura));
    } else {
        // A blank temperature is written as a literal NULL, not as a bound value.
        s.Texto += QStringLiteral("NULL");
    }
    s.Texto += QStringLiteral(", Emisividad = ? WHERE Codigo = ?");
    s.Valores.append(ValorNumero(acabado.Emisividad));
    s.Valores.append(ValorNumero(acabado.Codigo));
    return s;
}

Sentencia SentenciaInsertar(const TextosAcabado &acabado)
{
    const bool conTemperatura = HayTemperatura(acabado);
    Sentencia s;
    s.Texto = QStringLiteral("INSERT INTO Emisividad(Codigo, Descripcion, Emisividad");
    // With a blank temperature, the statement names no Temperatura column at all.
    if (conTemperatura)
        s.Texto += QStringLiteral(", Temperatura");
    s.Texto += QStringLiteral(") VALUES (?, ?, ?");
    s.Valores = {ValorNumero(acabado.Codigo), TextoDescripcion(acabado.Descripcion), ValorNumero(acabado.Emisividad)};
    if (conTemperatura) {
        s.Texto += QStringLiteral(", ?");
        s.Valores.append(ValorNumero(acabado.Temperatura));
    }
    s.Texto += QStringLiteral(")");
    return s;
}

// ---- Running on a connection ------------------------------------------------------

std::optional<Acabado> Consultar(const QSqlDatabase &base, std::int32_t codigo)
{
    // Only the first matching row is returned; no match gives an empty optional.
    QSqlQuery consulta = Ejecutar(base, SentenciaConsultar(codigo));
    const QList<Acabado> filas = LeerFilas(consulta);
    if (filas.isEmpty())
        return std::nullopt;
    return filas.first();
}

QList<Acabado> Listar(const QSqlDatabase &base, const Sentencia &sentencia)
{
    QSqlQuery consulta = Ejecutar(base, sentencia);
    return LeerFilas(consulta);
}

bool PuedeEliminarse(const QString &codigo) { return rt::Val(codigo) >= PrimerCodigoEliminable; }

QStringList Eliminar(const QSqlDatabase &base, const QStringList &codigos)
{
    // Codes below PrimerCodigoEliminable are not deleted. They are returned to the caller instead.
    QStringList rechazados;
    QList<Sentencia> sentencias;
    for (const QString &codigo : codigos) {
        if (PuedeEliminarse(codigo))
            sentencias.append(SentenciaEliminar(codigo));
        else
            rechazados.append(codigo);
    }
    // When every code is refused, no transaction is opened.
    if (sentencias.isEmpty())
        return rechazados;

    // All the rows of one deletion or none.
    QSqlDatabase conexion = base;
    // The copy refers to the same connection, so the transaction covers the statements run on it.
    if (!conexion.transaction())
        throw ConexionSql::Error(conexion.lastError());
    try {
        for (const Sentencia &s : sentencias)
            Ejecutar(conexion, s);
    } catch (...) {
        // Any failed statement undoes the deletions made so far before the error goes on to the
        // caller.
        conexion.rollback();
        throw;
    }
    if (!conexion.commit()) {
        // The commit's error is read before the rollback, so the rollback cannot replace it.
        const ErrorEjecucion error = ConexionSql::Error(conexion.lastError());
        conexion.rollback();
        throw error;
    }
    return rechazados;
}

void Modificar(const QSqlDatabase &base, const TextosAcabado &acabado)
{
    const Sentencia s = SentenciaModificar(acabado);
    // Zero affected rows is reported with the code text, taken from the statement's last value.
    QSqlQuery consulta = Ejecutar(base, s);
    // A finish deleted meanwhile must not be reported as modified.
    if (consulta.numRowsAffected() == 0)
        throw ErrorEjecucion(ConexionSql::ErrorBaseDatos,
                             QStringLiteral("No existe un material con código ") + TextoCodigo(s.Valores.last()));
}

void Insertar(const QSqlDatabase &base, const TextosAcabado &acabado)
{
    Ejecutar(base, SentenciaInsertar(acabado));
}

std::int16_t SiguienteCodigo(const QSqlDatabase &base)
{
    // The walk starts at 1 and stops at the first code that breaks the run. For example, codes 1,
    // 2, 3 and 5 stop it at 4, which is proposed. A non-numeric code also stops it.
    std::int16_t n = 1;
    try {
        QSqlQuery consulta = Ejecutar(base, {ListaCodigos, {}});
        while (consulta.next()) {
            bool esNumero = false;
            // The code is read as a 64-bit integer; a value that does not convert ends the walk.
            const qlonglong codigo = consulta.value(0).toLongLong(&esNumero);
            if (!esNumero)
                break;
            if (codigo <= 0)
                continue;  // not a catalogue code: passed over
            // The code is held in 16 bits: 32767 is as far as the walk goes.
            if (codigo != n || n == INT16_MAX)
                break;
            // Reached only when the code equals n, and only while n is below 32767.
            ++n;
        }
    } catch (const ErrorEjecucion &) {
        // The walk never reports: the number reached is the proposal.
    }
    return n;
}

// ---- Running on the database file ---------------------------------------------------

QList<Acabado> Listar(const QString &archivo, const Sentencia &sentencia)
{
    // The connection lives only for this call and closes when it returns, including when an error
    // is thrown.
    const ConexionSql conexion(archivo);
    return Listar(conexion.Base(), sentencia);
}

QStringList Eliminar(const QString &archivo, const QStringList &codigos)
{
    const ConexionSql conexion(archivo);
    return Eliminar(conexion.Base(), codigos);
}

void Modificar(const QString &archivo, const TextosAcabado &acabado)
{
    const ConexionSql conexion(archivo);
    Modificar(conexion.Base(), acabado);
}

void Insertar(const QString &archivo, const TextosAcabado &acabado)
{
    const ConexionSql conexion(archivo);
    Insertar(conexion.Base(), acabado);
}

std::int16_t SiguienteCodigo(const QString &archivo)
{
    // A file that cannot be opened proposes 1, like an empty catalogue.
    try {
        const ConexionSql conexion(archivo);
        return SiguienteCodigo(conexion.Base());
    } catch (const ErrorEjecucion &) {
        return 1;
    }
}

}  // namespace SentenciasEmisividad
