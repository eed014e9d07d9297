#pragma once
// What the chart tests share: the main window with the flat and pipe windows
// and the chart window registered, letter portrait paper with 15 mm margins,
// complete hot input windows of known cases, and the main window's chart
// commands.
#include "AyudaGraficas.h"
#include "pipes/EntornoVentanasTuberias.h"

#include "flat/frmDatosEntradaSuperficiesPlanas.h"
#include "pipes/frmDatosEntradaSuperficiesCilindricas.h"
#include "reports/RegistroGraficas.h"
#include "reports/frmGraficas.h"
#include "shell/Estado.h"

#include <QComboBox>

namespace prueba {

class EntornoGraficas : public EntornoVentanasTuberias {
protected:
    void SetUp() override
    {
        EntornoVentanasTuberias::SetUp();
        RegistrarVentanasGraficas();
        modImprimir::Orientacion = 1;
        modImprimir::TamanoPapel = 1;
        modImprimir::MargenDerecho = 15;
        modImprimir::MargenIzquierdo = 15;
    }

    // A complete hot flat input window (product 1): TI, TS, TA in °F, still
    // air, aluminium sheet outside, oxidised steel bare.
    frmDatosEntradaSuperficiesPlanas *Datos(const char *ti, const char *ts, const char *ta)
    {
        mdi->Accion(QStringLiteral("mnuATCAOPCEMantas80"))->trigger();
        auto *v = Ventanas<frmDatosEntradaSuperficiesPlanas>().last();
        const char *valores[] = {ti, ts, ta, "0"};
        for (int i = 1; i <= 4; ++i) {
            v->cboUnidad(i)->setCurrentText(i <= 3 ? QStringLiteral("°F") : QStringLiteral("mi/h"));
            v->setTextoValor(i, QString::fromLatin1(valores[i - 1]));
        }
        v->setTextoValor(5, QStringLiteral("17"));
        v->setTextoValor(7, QStringLiteral("1"));
        QApplication::processEvents();
        return v;
    }

    // A complete hot pipe input window (Mantas para Tubería): 400 °F inside,
    // 120 °F design surface, 80 °F ambient, still air, the nominal diameter
    // in plg, finish 5 with emissivity 0.9.
    frmDatosEntradaSuperficiesCilindricas *Tuberia(const char *diametro)
    {
        mdi->Accion(QStringLiteral("mnuATCAOPCTMantas"))->trigger();
        auto *v = Ventanas<frmDatosEntradaSuperficiesCilindricas>().last();
        const char *valores[] = {"400", "120", "80", "0", diametro};
        const char *unidades[] = {"°F", "°F", "°F", "mi/h", "plg"};
        for (int i = 1; i <= 5; ++i) {
            v->cboUnidad(i)->setCurrentText(QString::fromUtf8(unidades[i - 1]));
            v->setTextoValor(i, QString::fromLatin1(valores[i - 1]));
        }
        v->setTextoValor(6, QStringLiteral("5"));
        v->setTextoValor(7, QStringLiteral("0.9"));
        QApplication::processEvents();
        return v;
    }

    frmGraficas *Graficar(int tipo) { return GraficarVentanaActiva(mdi, tipo); }
};

}  // namespace prueba
