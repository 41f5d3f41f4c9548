/*
 * Copies an attack's table row into working values, passing the radius through PlayerMgr on the
 * way.
 */
#include "game/config/AttackData.h"

#include "game/player/PlayerMgr.h"

namespace Ruinfield {

void AttackData::Init(const AttackProperties& properties) {
    // Worked out once per call, so a later change of the upgrade shows only after another Init.
    attackRadius = PlayerMgr::Instance().GetAttackRadius(properties.radius);
    force = properties.force;
    speed = properties.speed;
    attackCD = properties.attackCD;
    amplitude = properties.amplitude;
    frequency = properties.frequency;
    sustainTime = properties.sustainTime;
    decayTime = properties.decayTime;
}

}  // namespace Ruinfield
