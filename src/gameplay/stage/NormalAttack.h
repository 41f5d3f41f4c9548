// The blast of a bullet or a meteorite: the impact gun shot at the contact point with the
// attack's strength and radius, and the hit effect there.
#pragma once

#include "game/config/AttackData.h"
#include "gameplay/stage/HitInterfaces.h"

#include <string>

namespace Ruinfield {

class NormalAttack : public IAttack {
public:
    void Init(const AttackData& data, std::string hitFx);
    // Shoots from 10 units behind `hitPos` along `shootDir`.
    void Attack(engine::Vec3 hitPos, engine::Vec3 shootDir) override;

private:
    AttackData _attackData;
    std::string _hitFx;  // effect path; empty for none
};

}  // namespace Ruinfield
