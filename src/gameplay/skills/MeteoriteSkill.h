// The meteorite: a heavy rock that falls at a slant from a random point above onto a random
// point of the building area and blasts where it strikes.
#pragma once

#include "engine/scene/Handles.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/skills/SkillProjectile.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/HitQuery.h"
#include "gameplay/stage/NormalAttack.h"

#include <memory>

namespace Ruinfield {

class Meteorite : public SkillProjectile<Meteorite>, public IBulletDestroy {
    RF_COMPONENT(Meteorite, SkillProjectile<Meteorite>)
public:
    void Init(engine::Vec3 moveDir, const AttackData& attackData, engine::Action<Meteorite*> destroyCallback);
    // A reward crate took it: sound, effect and shake, no blast and no hit query. Nothing once
    // it has ended.
    void DestroyBullet() override;
    void CheckHitObject();

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    std::unique_ptr<NormalAttack> _attackWay;
    int _groundLayer = -1;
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
