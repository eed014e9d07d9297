/*
 * Converts twips to pixels at a fixed 15 twips each, and twips to millimetres through the inch
 * (1440 twips, 25.4 mm).
 */
#include "platform/Twips.h"

#include <cmath>

namespace {
constexpr int TwipsPorPixel = 15;
constexpr double TwipsPorPulgada = 1440.0;
constexpr double MilimetrosPorPulgada = 25.4;
}

int TwipsAPixeles(int twips)
{
    // 22 twips is 1.47 pixels and rounds to 1; 23 twips rounds to 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPorPixel));
}

int PixelesATwips(int pixeles)
{
    return pixeles * TwipsPorPixel;
}

double TwipsAMilimetros(double twips)
{
    return twips / TwipsPorPulgada * MilimetrosPorPulgada;
}

double MilimetrosATwips(double milimetros)
{
    return milimetros / MilimetrosPorPulgada * TwipsPorPulgada;
}
