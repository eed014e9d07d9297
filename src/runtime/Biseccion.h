#pragma once
// The halving search the heat-transfer calculations share: the point of an
// interval where a growing function reaches a target value.
#include <cmath>

namespace rt {

// A distance that, taken in single precision, lies below 1E-10 (single).
inline bool DebajoDelPasoSimple(double distancia)
{
    const double d = std::fabs(distancia);
    return d < 1e-9 && static_cast<float>(d) < static_cast<float>(1e-10);
}

struct ResultadoBiseccion {
    bool Hallado = false;  // the target was met within the tolerance
    double X = 0.0;        // the point found, or the last middle tried
};

// Halves [inferior, superior]: each pass tries the middle x; |objetivo −
// f(x)| < tolerancia ends the search with x; otherwise f(x) < objetivo moves
// the lower end to x and anything else the upper end. When both ends lie
// within 1E-10 (single precision) of x, or the interval can no longer be
// halved (far from 0 the doubles are too coarse for that step), the search
// ends without a result. So it always ends. f may raise; its error ends the
// search too.
template <typename F>
ResultadoBiseccion Biseccion(double inferior, double superior, double objetivo, double tolerancia, F &&f)
{
    for (;;) {
        const double medio = (superior - inferior) / 2 + inferior;
        const double valor = f(medio);
        if (std::fabs(objetivo - valor) < tolerancia)
            return {true, medio};
        const double antesInferior = inferior;
        const double antesSuperior = superior;
        if (valor < objetivo)
            inferior = medio;
        else
            superior = medio;
        if (DebajoDelPasoSimple(inferior - medio) && DebajoDelPasoSimple(superior - medio))
            return {false, medio};
        if (inferior == antesInferior && superior == antesSuperior)
            return {false, medio};
    }
}

}  // namespace rt
