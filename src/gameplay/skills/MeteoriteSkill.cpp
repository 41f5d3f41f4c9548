/*
 * Each release draws a start and a target around the camera's x, and the line between them becomes
 * the rock's fall direction. Arming, launching and finishing come from SkillProjectile. The rock
 * ends through its own trigger contact or through DestroyBullet, and both do nothing once it is no
 * longer alive. The skill holds the rock until it calls back, and Dispose destroys one that is
 * still held.
 */
#include "gameplay/skills/MeteoriteSkill.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "foundation/CustomMathfTool.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/ImpulseCtrl.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/StageSounds.h"

namespace Ruinfield {

using ViredoVodededod::CustomMathfTool;

// Without a config, attack data, a scene or a model there is no rock, and the one held before
// stays as it was.
void MeteoriteSkill::ReleaseSkill() {
    if (!_skillConfig) return;
    const std::optional<AttackData> data = SkillAttackData(*_skillConfig);
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    if (!data || !scene) return;
    Meteorite* m = ModelCreater::CreateModel<Meteorite>(PrefabName::meteorite);
    if (!m) return;
    _meteorite = m;
    const float x = MainCameraX();
    const engine::Vec3 start =
        CustomMathfTool::RandomInsideCirclePos({x, scene->skillBirthHeight, 0}, scene->skillBirthRadius);
    const engine::Vec3 target = CustomMathfTool::RandomInsideCirclePos({x, 0, 0}, scene->targetRadius);
    m->transform().setPosition(start);
    // A start of (2, 40, 0) and a target of (5, 0, 4) give (3, -40, 4), about 40.3 long, so the
    // unit direction is roughly (0.07, -0.99, 0.10). Should the two points coincide, normalizing
    // would divide by zero, so the rock falls straight down instead.
    const engine::Vec3 way = target - start;
    m->Init(glm::length(way) > 1e-6f ? glm::normalize(way) : engine::Vec3(0, -1, 0), *data,
            engine::Action<Meteorite*>(this, &MeteoriteSkill::OnMeteoriteDestroy));
}

void MeteoriteSkill::OnMeteoriteDestroy(Meteorite*) {
    _meteorite = {};
}

void MeteoriteSkill::Dispose() {
    SkillBase::Dispose();
    if (Meteorite* m = _meteorite.get()) m->DestroyModel();
    _meteorite = {};
}

void Meteorite::Init(engine::Vec3 moveDir, const AttackData& attackData,
                     engine::Action<Meteorite*> destroyCallback) {
    _groundLayer = engine::Layers::nameToLayer(Layers::Ground);
    _hitLayer = engine::Layers::nameToLayer(Layers::Hit);
    _moveDir = moveDir;
    transform().setForward(_moveDir);
    Arm(attackData, std::move(destroyCallback));
    Launch(GameAudio::meteoriteFly);
    if (!_attackWay) _attackWay = std::make_unique<NormalAttack>();
}

void Meteorite::onTriggerEnter(engine::Collider& other) {
    if (!_alive) return;
    StageSounds::PlayMeteoriteHit();
    const engine::Vec3 here = transform().position();
    // Ground gets only the particle. Any other layer gets the blast, along the fall direction that
    // Init set as forward, and the camera impulse.
    if (other.layer() == _groundLayer) {
        ModelCreater::CreateParticle(FxPrefabPath::fx_normalBulletHit, here, nullptr, -1);
    } else {
        _attackWay->Init(_attackData, FxPrefabPath::fx_normalBulletHit);
        _attackWay->Attack(here, transform().forward());
        ImpulseCtrl::Instance().GenerateImpulse(_attackData, here);
    }
    // Runs for ground contacts too, and before Finish because it reads the rock's position and
    // attack data.
    CheckHitObject();
    Finish();
}

void Meteorite::DestroyBullet() {
    // Its own strike on the crate may have ended it already, in the same physics step.
    if (!_alive) return;
    StageSounds::PlayMeteoriteHit();
    const engine::Vec3 here = transform().position();
    ModelCreater::CreateParticle(FxPrefabPath::fx_normalBulletHit, here, nullptr, -1);
    ImpulseCtrl::Instance().GenerateImpulse(_attackData, here);
    Finish();
}

void Meteorite::CheckHitObject() {
    CheckHitObjects(transform().position(), _attackData.attackRadius, _hitResultArr);
}

}  // namespace Ruinfield
