/*
 * Keeps the attack's values from Init and turns each Attack into one gun shot and one effect.
 */
#include "gameplay/stage/NormalAttack.h"

#include "gameplay/stage/GunCtrl.h"
#include "gameplay/stage/ModelCreater.h"

namespace Ruinfield {

void NormalAttack::Init(const AttackData& data, std::string hitFx) {
    _attackData = data;
    _hitFx = std::move(hitFx);
}

void NormalAttack::Attack(engine::Vec3 hitPos, engine::Vec3 shootDir) {
    if (engine::ImpactGun* gun = GunCtrl::Instance().Gun()) {
        gun->setStrength(_attackData.force);
        gun->setRadius(_attackData.attackRadius);
        // The 10 units hold for a unit shootDir: a hit at z = 4 along +z is shot from z = -6.
        gun->shoot(hitPos - 10.0f * shootDir, shootDir);
    }
    // Needs no gun, so the effect shows even without one.
    if (!_hitFx.empty()) ModelCreater::CreateParticle(_hitFx, hitPos, nullptr, -1);
}

}  // namespace Ruinfield
