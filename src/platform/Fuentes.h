#pragma once
// The two faces the window designs name, as they are drawn here: "Courier
// New" for the values (boxes and grids) and the dialog face "MS Sans Serif",
// which is drawn with Arial. Both resolve through fontconfig to their metric
// twins (Liberation Mono, Liberation Sans). Sizes are in points.
#include <QFont>

// Courier New, 9.75 pt unless told: value boxes and results grids.
QFont FuenteCourier(qreal puntos = 9.75);
// The dialog face ("MS Sans Serif"), 8.25 pt unless told: buttons, labels,
// status lines.
QFont FuenteDialogo(qreal puntos = 8.25, bool negrita = false);
