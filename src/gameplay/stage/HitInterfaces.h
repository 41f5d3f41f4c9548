// What a stage's damaging things share: a blast (IAttack), an object that pays out or goes off
// when a blast reaches it (IHit), and a projectile that a reward crate can take out of the air
// without a blast (IBulletDestroy).
#pragma once

#include "engine/core/Math.h"

namespace Ruinfield {

class IAttack {
public:
    virtual ~IAttack() = default;
    virtual void Attack(engine::Vec3 hitPos, engine::Vec3 shootDir) = 0;
};

// Found by hit queries on colliders of the layer "Hit"; the component sits on the collider's object.
class IHit {
public:
    virtual ~IHit() = default;
    virtual void Hit() = 0;
};

class IBulletDestroy {
public:
    virtual ~IBulletDestroy() = default;
    virtual void DestroyBullet() = 0;
};

}  // namespace Ruinfield
