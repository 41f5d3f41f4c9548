// The nuclear strike: a bomb that drops straight down over the middle of the scene, passes
// through everything and goes off only on the ground.
#pragma once

#include "engine/destruction/Bomb.h"
#include "engine/scene/Handles.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/skills/SkillProjectile.h"

#include <vector>

namespace Ruinfield {

class Nuclear : public SkillProjectile<Nuclear> {
    RF_COMPONENT(Nuclear, SkillProjectile<Nuclear>)
public:
    static void describe(engine::Fields<Nuclear>& f) { f("bomb", &Nuclear::bomb); }

    void Init(engine::Vec3 moveDir, const AttackData& attackData, engine::Action<Nuclear*> destroyCallback);

    engine::Ref<engine::Bomb> bomb;  // its range and strength are the template's

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    int _groundLayer = -1;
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
    // Bombs of earlier releases still falling (the fuel-out offer's strike beside the button's):
    // the teardown ends them too, or they would go off in the next scene.
    std::vector<engine::Ref<Nuclear>> _earlierNuclear;
};

}  // namespace Ruinfield
