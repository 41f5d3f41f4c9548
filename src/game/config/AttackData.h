// The working values of one attack: its table row with the blast radius of the player's power
// upgrade and the stage's difficulty.
#pragma once

#include "game/config/AttackPropertiesMgr.h"

namespace Ruinfield {

struct AttackData {
    float attackRadius = 0;
    float force = 0;
    float speed = 0;
    float attackCD = 0;
    float amplitude = 0;  // camera shake
    float frequency = 0;
    float sustainTime = 0;
    float decayTime = 0;

    // Fills the values from the row; only the radius is scaled.
    void Init(const AttackProperties& properties);
};

}  // namespace Ruinfield
