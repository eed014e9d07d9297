#pragma once
// Lengths of the window layouts. Layouts and grid sizes are given in twips
// (1440 to the inch); the screen is taken at 96 dots per inch, so 15 twips
// make one pixel. Pages are laid out in millimetres (25.4 to the inch).

// Twips to whole pixels, to the nearest pixel (halves away from zero).
int TwipsAPixeles(int twips);
// Pixels to twips.
int PixelesATwips(int pixeles);

double TwipsAMilimetros(double twips);
double MilimetrosATwips(double milimetros);
