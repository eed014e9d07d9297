#pragma once
// The report tests' windows: the main window with the flat windows and the
// reports registered (the flat windows' environment), every window closed
// after each test.
#include "flat/EntornoVentanasPlanas.h"
#include "reports/RegistroInformeTecnico.h"

#include <QLocale>

namespace prueba {

class EntornoInformes : public EntornoVentanasPlanas {
protected:
    void SetUp() override
    {
        EntornoVentanasPlanas::SetUp();
        RegistrarInformeTecnico();
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        EntornoVentanasPlanas::TearDown();
    }
};

}  // namespace prueba
