#pragma once
// The pictures of printed pages, drawn here: the header logo (335 × 64
// pixels), the page background (1033 × 707), the small footer logo (14 × 14)
// and the footer band (488 × 32, of which only the height is used: it is
// the height of the footer). Their sizes in millimetres follow the pictures'
// own unit, hundredths of a millimetre, taken as whole numbers.
#include <QImage>

struct ImagenesPagina {
    QImage Logo;   // header logo
    QImage Fondo;  // background of the page body
    QImage Icono;  // footer logo
    double AnchoLogo = 0, AltoLogo = 0;  // mm
    double AltoPie = 0;                  // footer band height, mm
    double AnchoIcono = 0, AltoIcono = 0;

    // The program's pictures with their sizes.
    static const ImagenesPagina &Programa();
};

// A picture size in pixels (96 per inch) as the picture holds it, in whole
// hundredths of a millimetre, and that in millimetres.
double PixelesAMilimetrosImagen(int pixeles);
