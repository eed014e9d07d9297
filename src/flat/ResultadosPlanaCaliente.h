#pragma once
// The rules of the hot flat results window, without widgets: the tooltip of
// the results grid, the values handed to the economic analysis (read from the
// grid as it shows them), the captions, and the layout of the window's
// controls for a given size (lengths in twips).
#include <QString>
#include <array>
#include <cstdint>

class GridModel;

namespace ResultadosPlana {

inline const QString Titulo = QStringLiteral("Resultados - Transferencia de Calor para Superficies Planas (Calor)");
inline const QString TituloAnalisisEconomico = QStringLiteral("Análisis Económico en Superficies Planas");

// The tooltip of grid cell (fila, columna): the cell's text when it does not
// fit its column (with four blanks of margin, in the grid's font) and the row
// is not merged; on a finish row (row data not 0, label beginning with
// "Material") the label, ": " and the finish's name; otherwise empty.
QString TooltipCelda(const GridModel &MSFG, int fila, int columna, const QString &MaterialSA);

// The 21 values of the economic analysis, from the practical-thickness rows
// of the grid as shown and the window's own values.
struct ValoresEconomicos {
    double V1 = 0, V2 = 0, V3 = 0, V4 = 0, V5 = 0, V6 = 0, V7 = 0, V8 = 0, V9 = 0, V10 = 0, V11 = 0, V12 = 0,
           V13 = 0;
    QString V14;
    double V15 = 0;
    QString V16;
    double V17 = 0, V18 = 0;
    QString V19, V20, V21;
};
ValoresEconomicos ValoresAnalisisEconomico(const GridModel &MSFG, double TS, const QString &unitTS,
                                           const QString &MaterialSA, const QString &MaterialSD);

// The caption of an economic window opened from results of a product, before
// its number: "Análisis Económico en Superficies Planas - <product>".
QString CaptionAnalisisEconomico(const QString &captionDiseno, std::int32_t tipoAnalisis);

// Layout of the window for an inner size W × H (twips).
struct Rectangulo {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};
struct Medidas {
    int LogoTop = 0, LogoWidth = 0, LogoHeight = 0;  // picLogo
    int InfoHeight = 0;                               // picInfoComercial
    int BotonWidth = 0, BotonHeight = 0;              // cmdCancelar (all four buttons share its width)
};
struct Disposicion {
    Rectangulo fraTabla;
    Rectangulo MSFG;                  // inside the frame
    std::array<int, 3> AnchoColumna{}; // of the grid's three columns
    std::array<int, 4> LeftBoton{};    // cmdCancelar, cmdInformeTecnico, cmdAnalisisEconomico, cmdConceptosTecnicos
    int TopBotones = 0;
    int LeftLogo = 0;
    int LineaY = 0;   // Line1.Y1 = Y2
    int LineaX2 = 0;  // Line1.X2
    int TopInfo = 0;  // picInfoComercial
    int WidthInfo = 0;
};
Disposicion Disponer(int W, int H, const Medidas &m);

}  // namespace ResultadosPlana
