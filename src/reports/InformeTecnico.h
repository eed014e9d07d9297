#pragma once
// The technical report of a results window: a report window (kind "4" hot
// flat, "11" cold flat, "8" hot pipe, "14" cold pipe) whose grid holds the
// maker, the title, the product and date, the report header, the input data
// of the calculation and, for each orientation, the values for the ideal
// ("EXACTO") and the practical ("RECOMENDADO") thickness. Values are copied
// as the results grid shows them; the few taken from the results window's
// own values (design surface temperature, dew point, wet bulb, humidity,
// real diameter, bare-pipe flows) are written "0.0#" with ".".
//
// Layout (h = header rows present, 0 to 3): rows 0 to 2 titles (maker,
// title, product and date); rows 3 to 2 + h the header (tag-field rows 1,
// 2, 3, only those given); "DATOS DE ENTRADA"; the product row (tag field 6
// flat, 5 pipes); the input rows; then per orientation a title row, the
// column heads and its value rows, the thickness row bold.
#include "shell/Interfaces.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class Formulario;
class GridModel;

namespace InformeTecnico {

// The report kind of a results window's kind ("2" → "4", "6" → "8",
// "10" → "11", "13" → "14"); empty for any other kind.
QString TipoInforme(const QString &tipoResultados);
// The report's title for a report kind.
QString Titulo(const QString &tipoInforme);

// What a report is built from.
struct Datos {
    QString TipoResultados;  // the results window's kind
    std::int32_t TipoAnalisis = 0;
    ValoresResultados Valores;
    const GridModel *Resultados = nullptr;  // the results grid
    // The report window's header after the prompt.
    QString Vendedor, Comprador, Trabajo;
    QDateTime Fecha;  // a valid date
};

// Fills the report grid (it is sized here: 4 columns, 3 rows, then one row
// per header field and the rest at once) and returns the grid row of the
// product line. A cell missing in the results grid raises its
// ErrorEjecucion; so does a kind that is not a results kind (error 5).
int Llenar(GridModel &MSFG, const Datos &d);

}  // namespace InformeTecnico

// Builds, formats and shows the technical report of a results window and
// returns it; asks for the report header first. On a failure it shows
// "Error inesperado: " with the description, discards the window and
// returns nullptr; so it does for a window that is not a results window.
Formulario *GenerarInformeTecnico(Formulario *frm);
