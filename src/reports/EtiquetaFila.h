#pragma once
// The labels of column 0 of the technical, data and economic reports, looked
// up by report kind and row number. The kind is a window kind code: the
// technical reports pass their own kind ("4", "8", "11", "14"), the data and
// economic reports the kind of the window reported ("1", "5", "9", "12",
// "3", "7"). Rows count from 1. The texts are kept exactly as the reports
// print them, their accents (or the lack of them) included.
#include <QString>
#include <cstdint>

// The label, or the empty text for a kind without labels or a row outside
// 1 to the kind's last row.
QString EtiquetaFila(std::int16_t tipo, std::int16_t fila);
// The number of labelled rows of a kind (0 for a kind without labels).
int FilasEtiquetadas(std::int16_t tipo);
