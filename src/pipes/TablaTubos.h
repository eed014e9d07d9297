#pragma once
// The pipe table Tubos of the materials database: for each nominal pipe
// diameter, the real outer diameter of the bare pipe, the inner diameter
// taken off a ready-made section's outer diameter, and the outer diameters
// over the ready-made sections (cañuelas) of 1 to 4 plg nominal thickness in
// half-inch steps. All lengths in "plg". The table is only read.
//
// A lookup reads the one row whose "Nominal" equals the diameter asked for.
// The diameter goes into the statement as a bound value, rounded to 15
// significant digits first, so a diameter that differs from a table value
// only beyond that digit (19.05 mm converted to plg is 0.75000000000000011)
// finds its row.
#include "runtime/ErrorEjecucion.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class QSqlDatabase;

namespace TablaTubos {

// Error number of a diameter the table has no row for.
inline constexpr int ErrorDiametroNoEncontrado = 1005;

// Number of ready-made sections, and their nominal thicknesses in plg, in
// the order of the table's columns "Una" ... "Cuatro".
inline constexpr int NumeroSecciones = 7;
inline constexpr std::array<double, NumeroSecciones> EspesorSeccion = {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
// The column of each section.
const std::array<QString, NumeroSecciones> &ColumnasSecciones();

// One row of the table.
struct FilaTubo {
    double Nominal = 0.0;   // nominal diameter
    double Real = 0.0;      // outer diameter of the bare pipe
    double Interior = 0.0;  // inner diameter of the ready-made sections
    // Outer diameter over each section; none when the column is empty or
    // missing in the row (reading it then fails, see Seccion).
    std::array<std::optional<double>, NumeroSecciones> Secciones{};

    // The outer diameter over section i (0 "Una" ... 6 "Cuatro"). Raises
    // ErrorEjecucion when the row has no number in that column.
    double Seccion(int i) const;
};

// The diameter as the statement and the messages write it: the general
// number text (up to 15 significant digits, "." whatever the locale), so 2
// gives "2", 2.5 "2.5" and 0.75000000000000011 "0.75".
QString TextoDiametro(double D);
// The statement as it reads with the diameter written in: "SELECT * FROM
// Tubos WHERE Nominal = 2.5". The lookup runs it with the diameter bound.
QString TextoConsulta(double D);
// The description of error 1005: "No se encontró un diámetro de 2.25 plg en
// la Base de Datos."
QString DescripcionNoEncontrado(double D);

// Reads the row of nominal diameter D on an open connection. Raises
// ErrorEjecucion: 1005 when there is no such row, the database's error
// (ConexionSql::ErrorBaseDatos) when the statement fails, and a type error
// when "Real" or "Interior" is not a number in the row.
FilaTubo Consultar(const QSqlDatabase &base, double D);
// The same on a connection of its own to the database file, closed before
// returning (a missing file raises error 53).
FilaTubo Consultar(const QString &archivo, double D);

// Where a calculation gets its row: the diameter in, the row out.
using FuenteTubos = std::function<FilaTubo(double D)>;
// The rows of the database file.
FuenteTubos FuenteArchivo(const QString &archivo);

}  // namespace TablaTubos
