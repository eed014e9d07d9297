#pragma once
// Panels 3, 4 and 5 of the main window's status bar: the state of Num Lock,
// Caps Lock and Insert. A panel always shows its key's name ("NÚM", "MAYÚS",
// "INS"), in the bar's normal text colour while the key is on and dimmed, in
// the bar's disabled text colour, while it is off.
//
// Num Lock and Caps Lock are the keyboard's own lock states where the
// platform gives them (read at start, after each lock key and every
// kIntervaloLecturaMs); where it gives none, they follow the lock keys the
// program sees. Insert has no state outside the program: it is the program's
// own toggle, off at start and turned by each press of Insert in any of the
// program's windows.
#include "platform/BloqueosTeclado.h"

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace PanelesTeclas {

// How often the keyboard's lock states are read again, so a lock key pressed
// while another program has the focus shows within a second as well.
inline constexpr int kIntervaloLecturaMs = 250;

inline const QString kTextoBloqNum = QStringLiteral("NÚM");
inline const QString kTextoBloqMayus = QStringLiteral("MAYÚS");
inline const QString kTextoInsertar = QStringLiteral("INS");

struct Estado {
    bool BloqNum = false;
    bool BloqMayus = false;
    bool Insertar = false;
    bool operator==(const Estado &) const = default;
};

// The text colour of a key's panel: the palette's normal text colour while
// the key is on, its disabled text colour while it is off.
QColor ColorPanel(bool encendida, const QPalette &paleta);

// The state of the three keys, kept from the system's lock states and the
// keys the program sees.
class Seguimiento {
public:
    // `sistema`: the lock states at start, or nothing where the platform gives none.
    explicit Seguimiento(std::optional<BloqueosTeclado> sistema);

    // A press (not an auto-repeat) of the key `tecla` (a Qt::Key) in the
    // program. True when the state changed.
    bool Pulsada(int tecla);
    // A new reading of the system's lock states; nothing keeps the state as it
    // is. True when the state changed.
    bool Leida(std::optional<BloqueosTeclado> sistema);

    const Estado &estado() const { return estado_; }
    // Whether the lock states come from the system rather than from the keys.
    bool DelSistema() const { return delSistema_; }

private:
    Estado estado_;
    bool delSistema_ = false;
};

// Watches every key press of the program (an application-wide event filter)
// and the keyboard's lock states, and says when the state changes.
class VigilanteTeclas : public QObject {
    Q_OBJECT
public:
    using Lector = std::function<std::optional<BloqueosTeclado>()>;
    explicit VigilanteTeclas(QObject *parent = nullptr, Lector lector = LeerBloqueosTeclado);
    ~VigilanteTeclas() override;

    const Estado &estado() const { return seguimiento_.estado(); }

signals:
    void Cambiado();

protected:
    bool eventFilter(QObject *obj, QEvent *event) override;

private:
    void Leer();

    Lector lector_;
    Seguimiento seguimiento_;
    QTimer lectura_;
};

}  // namespace PanelesTeclas
