// The nuclear strike: a bomb that drops straight down over the middle of the scene, passes
// through everything and goes off only on the ground.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/destruction/Bomb.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackData.h"
#include "gameplay/skills/SkillBase.h"

namespace Ruinfield {

class Nuclear : public engine::Component {
    RF_COMPONENT(Nuclear, engine::Component)
public:
    static void describe(engine::Fields<Nuclear>& f) {
        f("trailFx", &Nuclear::_trailFx)("bomb", &Nuclear::bomb);
    }

    void Init(engine::Vec3 moveDir, const AttackData& attackData, engine::Action<Nuclear*> destroyCallback);
    void DestroyModel();
    void Dispose() { DestroyModel(); }
    bool Alive() const { return _alive; }

    engine::Ref<engine::Bomb> bomb;  // its range and strength are the template's

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void Move();
    bool Ended() const { return !_alive; }

    engine::Ref<engine::ParticleSystem> _trailFx;
    bool _alive = false;
    ViredoVodededod::UpdateEvent _moveUpdater;
    engine::Vec3 _moveDir{0, -1, 0};
    AttackData _attackData;
    int _groundLayer = -1;
    engine::Action<Nuclear*> _destroyCallback;
};

class NuclearSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::Nuclear; }
    void InitData() override { ReadConfig(false); }
    void ReleaseSkill() override;
    void Dispose() override;
    void OnNuclearDestroy(Nuclear* nuclear);

    Nuclear* Current() const { return _nuclear.get(); }

private:
    engine::Ref<Nuclear> _nuclear;
};

}  // namespace Ruinfield
