// The meteorite: a heavy rock that falls at a slant from a random point above onto a random
// point of the building area and blasts where it strikes.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/HitQuery.h"
#include "gameplay/stage/NormalAttack.h"

#include <memory>

namespace Ruinfield {

class Meteorite : public engine::Component, public IBulletDestroy {
    RF_COMPONENT(Meteorite, engine::Component)
public:
    static void describe(engine::Fields<Meteorite>& f) { f("trailFx", &Meteorite::_trailFx); }

    void Init(engine::Vec3 moveDir, const AttackData& attackData, engine::Action<Meteorite*> destroyCallback);
    // A reward crate took it: sound, effect and shake, no blast and no hit query.
    void DestroyBullet() override;
    void DestroyModel();
    void Dispose() { DestroyModel(); }
    void CheckHitObject();
    bool Alive() const { return _alive; }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void Move();
    bool Ended() const { return !_alive; }
    void Finish();

    engine::Ref<engine::ParticleSystem> _trailFx;
    bool _alive = false;
    ViredoVodededod::UpdateEvent _moveUpdater;
    engine::Vec3 _moveDir{0, -1, 0};
    AttackData _attackData;
    std::unique_ptr<NormalAttack> _attackWay;
    int _groundLayer = -1;
    engine::Action<Meteorite*> _destroyCallback;
    int _hitLayer = -1;
    HitResultArr _hitResultArr{};
};

class MeteoriteSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::Meteorite; }
    void InitData() override { ReadConfig(true); }
    void ReleaseSkill() override;
    void Dispose() override;
    void OnMeteoriteDestroy(Meteorite* meteorite);

    Meteorite* Current() const { return _meteorite.get(); }

private:
    engine::Ref<Meteorite> _meteorite;
};

}  // namespace Ruinfield
