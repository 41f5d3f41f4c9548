/*
 * A bomb falls from the scene's birth height at x 0 and z 0, and its trigger ignores every layer
 * but the ground. Several can be falling at once: the latest is held in _nuclear, the others in
 * _earlierNuclear. A landing calls back and clears _nuclear only if it was the latest bomb.
 * Entries in the earlier list stay until the next successful release prunes them or Dispose
 * empties it.
 */
#include "gameplay/skills/NuclearSkill.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "foundation/AudioCtrl.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/ImpulseCtrl.h"
#include "gameplay/stage/ModelCreater.h"

#include <vector>

namespace Ruinfield {

void NuclearSkill::ReleaseSkill() {
    if (!_skillConfig) return;
    const std::optional<AttackData> data = SkillAttackData(*_skillConfig);
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    if (!data || !scene) return;
    Nuclear* n = ModelCreater::CreateModel<Nuclear>(PrefabName::nuclear);
    if (!n) return;
    // Landed or destroyed bombs leave the list before the previous one joins it. If A has landed
    // and B is still falling when C is released, A is dropped, B moves into the list and C becomes
    // the latest.
    std::erase_if(_earlierNuclear, [](const engine::Ref<Nuclear>& b) { return !b || !b->Alive(); });
    if (Nuclear* earlier = _nuclear.get(); earlier && earlier->Alive()) _earlierNuclear.push_back(earlier);
    _nuclear = n;
    n->transform().setPosition({0, scene->skillBirthHeight, 0});
    n->Init({0, -1, 0}, *data, engine::Action<Nuclear*>(this, &NuclearSkill::OnNuclearDestroy));
}

void NuclearSkill::OnNuclearDestroy(Nuclear* nuclear) {
    // An earlier bomb landing leaves the latest one held.
    if (_nuclear.get() == nuclear) _nuclear = {};
}

void NuclearSkill::Dispose() {
    SkillBase::Dispose();
    if (Nuclear* n = _nuclear.get()) n->DestroyModel();
    _nuclear = {};
    for (const engine::Ref<Nuclear>& b : _earlierNuclear)
        if (Nuclear* n = b.get(); n && n->Alive()) n->DestroyModel();
    _earlierNuclear.clear();
}

void Nuclear::Init(engine::Vec3 moveDir, const AttackData& attackData,
                   engine::Action<Nuclear*> destroyCallback) {
    _groundLayer = engine::Layers::nameToLayer(Layers::Ground);
    _moveDir = moveDir;
    transform().setForward(_moveDir);
    Arm(attackData, std::move(destroyCallback));
    Launch(GameAudio::nuclearFly);
}

void Nuclear::onTriggerEnter(engine::Collider& other) {
    // The alive check keeps a second ground contact from setting the bomb off again after it has
    // finished.
    if (!_alive || other.layer() != _groundLayer) return;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::nuclearHit, false, 1);
    if (engine::Bomb* b = bomb.get()) b->explode(0);
    const engine::Vec3 here = transform().position();
    ModelCreater::CreateParticle(FxPrefabPath::fx_nuclearHit, here, nullptr, -1);
    // The attack data and the position are copied before Finish, so the impulse doesn't depend on
    // a bomb that has already ended.
    const AttackData data = _attackData;
    Finish();
    ImpulseCtrl::Instance().GenerateImpulse(data, here);
}

}  // namespace Ruinfield
