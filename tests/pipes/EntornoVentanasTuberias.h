#pragma once
// What the pipe window tests share: the flat windows' environment (main
// window, a copy of the built database as the program's database, options
// at known values) with the pipe windows registered too.
#include "flat/EntornoVentanasPlanas.h"
#include "pipes/RegistroTuberias.h"

namespace prueba {

class EntornoVentanasTuberias : public EntornoVentanasPlanas {
protected:
    void SetUp() override
    {
        EntornoVentanasPlanas::SetUp();
        RegistrarVentanasTuberias();
    }
};

}  // namespace prueba
