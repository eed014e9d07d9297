#pragma once
// Every statement on the surface-finish table Emisividad: the lookup by code,
// the lists of the catalogue (by criteria, all, bare-surface and outer-surface
// finishes), the deletion, modification and insertion of finishes, and the
// next free code proposed for a new finish.
//
// Table Emisividad: Codigo (unique whole number; 0 marks an emissivity typed
// by hand and is never listed; 1-4 bare-surface finishes, 5 and above finishes
// of the insulation's outer surface; 1-17 the factory finishes, which cannot
// be deleted), Descripcion (upper case, one line, at most 120 characters),
// Emisividad (0 to 1) and Temperatura (°F, or NULL).
//
// The statements are built as texts with "?" in the places of the values
// (codes, numbers, descriptions, search words), and the values are bound to
// them, so a quote or any other character in a description or a search is
// taken as it stands. The functions that run statements raise ErrorEjecucion
// with the database's description of the error (ConexionSql::ErrorBaseDatos),
// and a statement that fails changes nothing in the table. The catalogue and
// the editor show it as "Error inesperado: " followed by the description.
#include "runtime/ErrorEjecucion.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace SentenciasEmisividad {

// A statement and the values bound to its "?", in order.
struct Sentencia {
    QString Texto;
    QVariantList Valores;

    bool Vacia() const { return Texto.isEmpty(); }
    friend bool operator==(const Sentencia &, const Sentencia &) = default;
};

// One finish as the lists read it.
struct Acabado {
    std::int32_t Codigo = 0;
    QString Descripcion;                // upper case and trimmed
    double Emisividad = 0;
    std::optional<double> Temperatura;  // °F; none when NULL
};

// The editor's four boxes: code, description, emissivity and temperature
// (blank for none), as typed.
struct TextosAcabado {
    QString Codigo;
    QString Descripcion;
    QString Emisividad;
    QString Temperatura;
};

// Codes below this one are the factory finishes and are never deleted.
inline constexpr int PrimerCodigoEliminable = 18;

// The fixed lists.
inline const QString ListaTodos = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo <> 0 ORDER BY Codigo ASC");
inline const QString ListaSuperficieDesnuda = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo < 5 ORDER BY Codigo ASC");
inline const QString ListaSuperficieExterior = QStringLiteral("SELECT * FROM Emisividad WHERE Codigo >= 5 ORDER BY Codigo ASC");
inline const QString ListaCodigos = QStringLiteral("SELECT Codigo FROM Emisividad ORDER BY Codigo ASC");

// ---- Values put into statements ---------------------------------------------

// The number a code or number text holds (its leading number; 0 when none),
// as the statements write it: up to 15 significant digits. Whole numbers come
// back as integers, others as doubles. A number too large raises error 6.
QVariant ValorNumero(const QString &texto);
// A description as it is stored: every line break (CR LF, CR or LF) becomes
// one blank, then trimmed and upper-cased.
QString TextoDescripcion(const QString &texto);
// A search text of the catalogue: trimmed and upper-cased.
QString TextoBusqueda(const QString &texto);

// ---- The catalogue's query builder ------------------------------------------

// The field searched, in the order of the catalogue's list of fields.
enum class Campo { Codigo, Descripcion, Temperatura, Emisividad };
// The relation for the code, temperature and emissivity, in list order.
enum class Relacion { IgualA, DistintoDe, MayorQue, MayorOIgualA, MenorQue, MenorOIgualA, Rango };
// How the words of a description search are used, in list order.
enum class ModoTexto { TodasLasPalabras, LaFraseExacta, CualquieraDeLasPalabras, NingunaDeEstasPalabras };

// The entries of the catalogue's lists: "1. Código" ..., "Igual a" ... "Rango",
// "Todas las palabras" ... "Ninguna de estas palabras".
const QStringList &TextosCampos();
const QStringList &TextosRelaciones();
const QStringList &TextosModosTexto();

struct Criterios {
    Campo CampoConsulta = Campo::Codigo;
    Relacion RelacionConsulta = Relacion::IgualA;  // for code, temperature, emissivity
    ModoTexto Modo = ModoTexto::TodasLasPalabras;  // for the description
    QString Valor1;    // the first number box
    QString Valor2;    // the second number box ("Rango")
    QString Busqueda;  // the description search text
};

// Puts the two texts of a range in order: swaps them when the second holds the
// smaller number. True when they were swapped. The catalogue shows the result.
bool OrdenarRango(QString &valor1, QString &valor2);

// The list by criteria: "SELECT * FROM Emisividad WHERE " + field + relation
// or words + " ORDER BY Codigo ASC". A range is put in order first. A blank
// search stands for "%"; the words are the search's parts between single
// blanks, so two blanks in a row give an empty word that every description
// holds. A field, relation or mode outside the lists raises error 5.
Sentencia SentenciaCriterios(const Criterios &criterios);
// The default list of the caller's box: 0 all but code 0; 7 and 10 (a flat
// window's bare surface) codes below 5; any other box codes 5 and above.
Sentencia SentenciaPredeterminada(std::int16_t indice);
// The lookup of one finish by its code.
Sentencia SentenciaConsultar(std::int32_t codigo);
Sentencia SentenciaEliminar(const QString &codigo);
// Modify writes NULL for a blank temperature; insert leaves the column out.
Sentencia SentenciaModificar(const TextosAcabado &acabado);
Sentencia SentenciaInsertar(const TextosAcabado &acabado);

// ---- Running statements on an open connection --------------------------------

// The finish with that code; none when there is no such row.
std::optional<Acabado> Consultar(const QSqlDatabase &base, std::int32_t codigo);
// The rows of a list statement, in order.
QList<Acabado> Listar(const QSqlDatabase &base, const Sentencia &sentencia);
// True when the code (a code cell's text) may be deleted: 18 or more.
bool PuedeEliminarse(const QString &codigo);
// Deletes the finishes of the codes that may be deleted, all in one
// transaction: on a failure none is deleted. Returns the codes refused (below
// 18), in the order given, for the catalogue's message on each.
QStringList Eliminar(const QSqlDatabase &base, const QStringList &codigos);
// Modifies the finish with the code of the boxes. A code no row has is a
// failure ("No existe un material con código " and the code), not a success.
void Modificar(const QSqlDatabase &base, const TextosAcabado &acabado);
// Inserts a new finish; a code in use is a failure.
void Insertar(const QSqlDatabase &base, const TextosAcabado &acabado);
// The next free code: counting from 1 along the codes in ascending order, the
// first number missing (1-17 gives 18; 1, 2, 3, 5 gives 4; no rows give 1).
// Codes of 0 and below are passed over. Never raises: a failure ends the walk
// with the number reached (1 when nothing could be read).
std::int16_t SiguienteCodigo(const QSqlDatabase &base);

// ---- The same operations on the database file, each on a connection of its own
// (opened read-write without creating the file, closed before returning).

QList<Acabado> Listar(const QString &archivo, const Sentencia &sentencia);
QStringList Eliminar(const QString &archivo, const QStringList &codigos);
void Modificar(const QString &archivo, const TextosAcabado &acabado);
void Insertar(const QString &archivo, const TextosAcabado &acabado);
std::int16_t SiguienteCodigo(const QString &archivo);

}  // namespace SentenciasEmisividad
