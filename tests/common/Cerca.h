#pragma once
// A computed value against a reference worked out independently: it may
// differ by `relativa` times the reference's size (at least 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace prueba {

inline void Cerca(double obtenido, double esperado, const std::string &que, double relativa = 1e-9)
{
    EXPECT_NEAR(obtenido, esperado, relativa * std::max(1.0, std::fabs(esperado))) << que;
}

}  // namespace prueba
