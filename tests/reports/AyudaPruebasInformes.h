#pragma once
// What the report tests share: acting on the report header dialog once it
// shows (it is modal, so the test's steps run from the event loop), and a
// window with a report header of its own.
#include "platform/Formulario.h"
#include "reports/frmEncabezadoInformes.h"
#include "shell/Interfaces.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include <ostream>

inline void PrintTo(const QStringList &lista, std::ostream *os)
{
    *os << '{';
    for (const QString &t : lista)
        *os << '"' << t.toStdString() << "\" ";
    *os << '}';
}

namespace prueba {

// The header dialog now showing, or nullptr.
inline frmEncabezadoInformes *DialogoEncabezado()
{
    for (Formulario *f : Formulario::Formularios())
        if (auto *d = qobject_cast<frmEncabezadoInformes *>(f); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs `accion` on the header dialog as soon as it shows (gives up after
// about two seconds, leaving the test to fail on what it then finds).
inline void AlMostrarEncabezado(std::function<void(frmEncabezadoInformes *)> accion)
{
    auto intento = std::make_shared<std::function<void(int)>>();
    *intento = [accion, intento](int restantes) {
        if (frmEncabezadoInformes *d = DialogoEncabezado()) {
            accion(d);
            return;
        }
        if (restantes > 0)
            QTimer::singleShot(10, [intento, restantes] { (*intento)(restantes - 1); });
    };
    QTimer::singleShot(0, [intento] { (*intento)(200); });
}

// Fills the dialog's boxes and accepts it.
inline void Aceptar(frmEncabezadoInformes *d, const QString &fecha, const QString &empresa, const QString &cliente,
                    const QString &trabajo)
{
    d->txtFecha()->setText(fecha);
    d->txtTexto(2)->setPlainText(empresa);
    d->txtTexto(3)->setPlainText(cliente);
    d->txtTexto(4)->setPlainText(trabajo);
    d->cmdAceptar()->click();
}

// A window that only keeps a report header.
class VentanaConEncabezado : public IVentanaEncabezado {
public:
    EncabezadoInforme e;
    EncabezadoInforme Encabezado() const override { return e; }
    void setEncabezado(const EncabezadoInforme &n) override { e = n; }
};

}  // namespace prueba
