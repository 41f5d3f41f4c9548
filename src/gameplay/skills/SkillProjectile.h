// What the skills' projectiles share (the meteorite, the nuclear bomb, the bombers' bombs): while
// alive a frame updater flies them and their trail burns; their end tells the skill once and
// gives them back to the pool. `Self` is the projectile's own class, which the skill is told of.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/AudioCtrl.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/stage/ModelCreater.h"

#include <string_view>

namespace Ruinfield {

template <class Self>
class SkillProjectile : public engine::Component {
    RF_COMPONENT(SkillProjectile, engine::Component)
public:
    static void describe(engine::Fields<SkillProjectile>& f) { f("trailFx", &SkillProjectile::_trailFx); }

    bool Alive() const { return _alive; }

    // Ends the flight without telling the skill and gives the projectile back to its pool.
    void DestroyModel() {
        _moveUpdater.Destroy();
        _moveUpdater = {};
        if (engine::ParticleSystem* trail = _trailFx.get()) trail->stop();
        _alive = false;
        _destroyCallback = {};
        ModelCreater::DestroyModel(&gameObject());
    }
    void Dispose() { DestroyModel(); }

protected:
    // Keeps the attack values and the callback that Finish tells.
    void Arm(const AttackData& data, engine::Action<Self*> destroyCallback) {
        _attackData = data;
        _destroyCallback = std::move(destroyCallback);
    }
    // Sets off: `flySound` once (none when empty), the trail, and Fly every frame while alive.
    void Launch(std::string_view flySound) {
        _alive = true;
        if (!flySound.empty())
            TarnFramework::AudioCtrl::Instance().PlayMultipleSound(std::string(flySound), false, 1);
        if (engine::ParticleSystem* trail = _trailFx.get()) trail->play();
        _moveUpdater.Destroy();
        _moveUpdater = ViredoVodededod::Extension::AddUpdateListener(
            this, ViredoVodededod::UpdaterType::Update,
            ViredoVodededod::BreakConditionHandler(this, &SkillProjectile::Ended),
            engine::Action<>(this, &SkillProjectile::Step),
            engine::Action<>(this, &SkillProjectile::ClearUpdater));
    }

    // Tells the skill once, then DestroyModel.
    void Finish() {
        engine::Action<Self*> callback = std::move(_destroyCallback);
        _destroyCallback = {};
        if (callback) callback(static_cast<Self*>(this));
        DestroyModel();
    }

    // One frame of flight; straight on along _moveDir at the attack's speed unless overridden.
    virtual void Fly() { transform().translate(_moveDir * engine::Time::deltaTime() * _attackData.speed); }

    engine::Ref<engine::ParticleSystem> _trailFx;
    bool _alive = false;
    ViredoVodededod::UpdateEvent _moveUpdater;
    engine::Vec3 _moveDir{0, -1, 0};  // unit
    AttackData _attackData;
    engine::Action<Self*> _destroyCallback;

private:
    bool Ended() const { return !_alive; }
    void Step() {
        if (_alive) Fly();
    }
    void ClearUpdater() { _moveUpdater = {}; }
};

}  // namespace Ruinfield
