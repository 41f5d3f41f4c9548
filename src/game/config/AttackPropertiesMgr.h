// The attack table: blast radius, force, speed, shot interval and camera shake of each attack.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <map>

namespace Ruinfield {

struct AttackProperties {
    int id = 0;
    float radius = 0;  // base blast radius, before the power upgrade and the difficulty
    float force = 0;
    float speed = 0;      // projectile speed
    float attackCD = 0;   // base seconds between shots, before the interval upgrade
    float amplitude = 0;  // camera shake
    float frequency = 0;
    float sustainTime = 0;
    float decayTime = 0;

    static void describe(engine::Fields<AttackProperties>& f);
};

class AttackPropertiesMgr : public Singleton<AttackPropertiesMgr> {
public:
    void Init() override;
    // The row of `id`, or null.
    const AttackProperties* GetAttackProperties(int id) const;

private:
    std::map<int, AttackProperties> _attackPropertiesDic;
};

}  // namespace Ruinfield
