#pragma once
// The keyboard's lock states as the windowing system keeps them: Num Lock and
// Caps Lock are the locked modifiers of the X keyboard state (not its LEDs,
// which a virtual X server never moves). Other platforms, and the offscreen
// one, give no state: the caller then follows the lock keys it sees.
#include <optional>

struct BloqueosTeclado {
    bool BloqNum = false;
    bool BloqMayus = false;
    bool operator==(const BloqueosTeclado &) const = default;
};

// The current lock states, or nothing when the platform gives none.
std::optional<BloqueosTeclado> LeerBloqueosTeclado();
