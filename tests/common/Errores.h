#pragma once
// Runs f and returns the number of the runtime error it raised (0: none).
#include "runtime/ErrorEjecucion.h"

#include <functional>

namespace prueba {
inline int NumeroDeError(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ErrorEjecucion &e) {
        return e.Number();
    }
    return 0;
}
}  // namespace prueba
