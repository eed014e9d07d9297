#pragma once
// What the data-report tests share: the report tests' windows with the pipe
// windows, the charts and the data-report builder registered, an English
// locale unless a test sets another, and the known cases they fill real
// windows with.
#include "AyudaGraficas.h"
#include "EntornoInformes.h"

#include "flat/frmAnalisisEconomicoSuperficiesPlanas.h"
#include "forms/frmDatosEntradaBase.h"
#include "pipes/RegistroTuberias.h"
#include "pipes/frmAnalisisEconomicoSuperficiesCilindricas.h"
#include "reports/InformeDatos.h"
#include "reports/RegistroGraficas.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace prueba {

class EntornoInformesDatos : public EntornoInformes {
protected:
    void SetUp() override
    {
        EntornoInformes::SetUp();
        RegistrarVentanasTuberias();
        RegistrarVentanasGraficas();
        RegistrarInformeDatos();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    static QString U(const char *texto) { return QString::fromUtf8(texto); }

    // A new input window from a product item of the main window.
    frmDatosEntradaBase *Abrir(const char *accion)
    {
        mdi->Accion(QString::fromUtf8(accion))->trigger();
        auto lista = Ventanas<frmDatosEntradaBase>();
        return lista.isEmpty() ? nullptr : lista.last();
    }

    // Units first, then the boxes in order, nullptr leaving a box alone (a
    // finish code fills its emissivity from the database; an emissivity
    // given after it wins).
    static void Llenar(frmDatosEntradaBase *v, const std::vector<std::pair<int, const char *>> &unidades,
                       const std::vector<const char *> &valores)
    {
        for (const auto &[i, u] : unidades)
            v->cboUnidad(i)->setCurrentText(U(u));
        for (int i = 1; i <= static_cast<int>(valores.size()); ++i)
            if (const char *valor = valores[static_cast<size_t>(i - 1)])
                v->setTextoValor(i, U(valor));
        QApplication::processEvents();
    }

    // Product 1: 300 °C, 50.5 °C, 77 °F, 10 km/h, aluminium sheet (17) with
    // 0.030, oxidised carbon steel (1) with 0.80.
    frmDatosEntradaBase *EntradaPlana()
    {
        frmDatosEntradaBase *v = Abrir("mnuATCAOPCEMantas80");
        if (v)
            Llenar(v, {{1, "°C"}, {2, "°C"}, {3, "°F"}, {4, "km/h"}},
                   {"300", "50.5", "77", "10", "17", "0.030", "1", "0.80"});
        return v;
    }

    // A flat economic window of product 1 with the results handed over, coal
    // at 0.35 per kg in `moneda`, 5256 h, 75 %, the areas 12.5, 40 and 3.2 m²
    // (fixtures/exportacion_referencia.py works its amounts out).
    static frmAnalisisEconomicoSuperficiesPlanas *EconomicaPlana(const char *moneda = "Pesos")
    {
        auto *w = new frmAnalisisEconomicoSuperficiesPlanas;
        w->setTipoAnalisis(1);
        w->Mostrar();
        w->setVariables(512.37, 23.18, 431.09, 21.77, 350.62, 19.45, 95.48, 94.95, 94.45, 400, 140, 80, 0,
                        U("ALUMINIO"), 0.1, U("ACERO"), 0.8, 2, U("°F"), U("°F"), U("°F"));
        const char *areas[3] = {"12.5", "40", "3.2"};
        for (int i = 1; i <= 3; ++i) {
            w->cboUnidad(i)->setCurrentIndex(w->cboUnidad(i)->findText(U("m²")));
            w->txtValor(i)->setText(U(areas[i - 1]));
        }
        w->cboHorasTrabajadas()->setEditText(U("5256"));
        w->cboCombustibleUtilizado()->setCurrentIndex(0);
        w->txtValor(7)->setText(U("0.35"));
        w->cboUnidad(7)->setCurrentIndex(w->cboUnidad(7)->findText(U(moneda)));
        w->txtValor(0)->setText(U("75"));
        w->cmdAceptar_Click();
        return w;
    }

    // A pipe economic window of product 8: 150/30 and 180/40 BTU/pie h, 100
    // and 50 pie, 8760 h, natural gas (1000 BTU/pie³) at 0.02 in `moneda`,
    // 80 %; the savings 2628, 1533 and 4161, the yearly costs 5256 bare and
    // 1095 insulated (by hand: (100 × 150 + 50 × 180) × 0.02 × 8760 ÷ 1000 ÷
    // 0.8 = 5256).
    static frmAnalisisEconomicoSuperficiesCilindricas *EconomicaTuberia(const char *moneda = "Pesos")
    {
        auto *w = new frmAnalisisEconomicoSuperficiesCilindricas;
        w->setTipoAnalisis(8);
        w->Mostrar();
        w->setVariables(150, 30, 180, 40, 2, 2.5, 80, 78, 600, 130, 77, 0, 4, 4.5, U("ALUMINIO"), 0.1, U("°F"),
                        U("°F"), U("°C"));
        w->txtValor(1)->setText(U("100"));
        w->txtValor(2)->setText(U("50"));
        w->cboHorasTrabajadas()->setEditText(U("8760"));
        w->cboCombustibleUtilizado()->setCurrentIndex(4);
        w->txtValor(6)->setText(U("0.02"));
        w->cboUnidad(6)->setCurrentIndex(w->cboUnidad(6)->findText(U(moneda)));
        w->txtValor(0)->setText(U("80"));
        w->cmdAceptar_Click();
        return w;
    }

    frmGraficas *Graficar(int tipo) { return GraficarVentanaActiva(mdi, tipo); }
};

}  // namespace prueba
