// The maker's contact strip of the input, results, economic, chart and report
// windows and of the report header dialog, at both of its heights.
#include "common/FranjaEmpresa.h"
#include "forms/InfoComercial.h"
#include "platform/Twips.h"

#include <QWidget>
#include <gtest/gtest.h>

TEST(InfoComercial, TheStripsSmallLogoIsThe16x16PictureAtEitherHeight)
{
    for (const int alto : {InfoComercial::AltoPanel, InfoComercial::AltoPanelInformes}) {
        SCOPED_TRACE(alto);
        QWidget ventana;
        QWidget *franja = InfoComercial::CrearPanel(&ventana, alto);
        EXPECT_EQ(PixelesATwips(franja->height()), alto);
        prueba::ComprobarLogoFranja(franja);
    }
}
