// The player's bullet: flies straight from the muzzle toward the aimed point and, at the first
// collider that enters its trigger, blasts (or on the ground only puffs), shakes the camera,
// tells the hit objects around it, and goes back to the pool.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/HitQuery.h"
#include "gameplay/stage/NormalAttack.h"

#include <memory>
#include <string>
#include <vector>

namespace Ruinfield {

class Bullet : public engine::Component, public IBulletDestroy {
    RF_COMPONENT(Bullet, engine::Component)
public:
    static void describe(engine::Fields<Bullet>& f) {
        f("shootFx", &Bullet::_shootFx)("hitFx", &Bullet::_hitFx);
    }

    void Init(engine::Vec3 target, const AttackData& attackData, engine::Action<Bullet*> destroyCallback);
    // A reward crate took the bullet: sound, effect and shake, no blast.
    void DestroyBullet() override;
    // Ends the flight without the callback.
    void Dispose() { DestroyModel(); }
    void DestroyModel();
    void CheckHitObject();
    void PlayParticle();
    void StopParticle();

    bool Alive() const { return _alive; }
    const AttackData& Data() const { return _attackData; }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void StartMove();
    void Move();
    bool Ended() const { return !_alive; }
    void Finish();

    std::string _shootFx;  // muzzle effect under the effect folder; empty for none
    std::string _hitFx;
    AttackData _attackData;
    engine::Action<Bullet*> _destroyCallback;
    bool _alive = false;
    engine::Vec3 _moveDir{0, 0, 1};
    std::unique_ptr<NormalAttack> _attackWay;
    int _groundLayer = -1;
    int _hitLayer = -1;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleList;
    bool _particlesGathered = false;
    std::string _shootFxPath, _hitFxPath;
    HitResultArr _hitResultArr{};
    ViredoVodededod::UpdateEvent _moveUpdater;
};

}  // namespace Ruinfield
