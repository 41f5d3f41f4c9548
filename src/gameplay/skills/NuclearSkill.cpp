#include "gameplay/skills/NuclearSkill.h"

#include "engine/core/Time.h"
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

namespace Ruinfield {

using ViredoVodededod::Extension;

void NuclearSkill::ReleaseSkill() {
    if (!_skillConfig) return;
    const std::optional<AttackData> data = SkillAttackData(*_skillConfig);
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    if (!data || !scene) return;
    Nuclear* n = ModelCreater::CreateModel<Nuclear>(PrefabName::nuclear);
    if (!n) return;
    _nuclear = n;
    n->transform().setPosition({0, scene->skillBirthHeight, 0});
    n->Init({0, -1, 0}, *data, engine::Action<Nuclear*>(this, &NuclearSkill::OnNuclearDestroy));
}

void NuclearSkill::OnNuclearDestroy(Nuclear*) {
    _nuclear = {};
}

void NuclearSkill::Dispose() {
    SkillBase::Dispose();
    if (Nuclear* n = _nuclear.get()) n->DestroyModel();
    _nuclear = {};
}

void Nuclear::Init(engine::Vec3 moveDir, const AttackData& attackData,
                   engine::Action<Nuclear*> destroyCallback) {
    _groundLayer = engine::Layers::nameToLayer(Layers::Ground);
    _moveDir = moveDir;
    _attackData = attackData;
    _destroyCallback = std::move(destroyCallback);
    transform().setForward(_moveDir);
    _alive = true;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::nuclearFly, false, 1);
    if (engine::ParticleSystem* trail = _trailFx.get()) trail->play();
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, ViredoVodededod::UpdaterType::Update,
                                                ViredoVodededod::BreakConditionHandler(this, &Nuclear::Ended),
                                                engine::Action<>(this, &Nuclear::Move));
}

void Nuclear::Move() {
    if (_alive) transform().translate(_moveDir * engine::Time::deltaTime() * _attackData.speed);
}

void Nuclear::onTriggerEnter(engine::Collider& other) {
    if (!_alive || other.layer() != _groundLayer) return;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::nuclearHit, false, 1);
    if (engine::Bomb* b = bomb.get()) b->explode(0);
    const engine::Vec3 here = transform().position();
    ModelCreater::CreateParticle(FxPrefabPath::fx_nuclearHit, here, nullptr, -1);
    engine::Action<Nuclear*> callback = std::move(_destroyCallback);
    _destroyCallback = {};
    if (callback) callback(this);
    const AttackData data = _attackData;
    DestroyModel();
    ImpulseCtrl::Instance().GenerateImpulse(data, here);
}

void Nuclear::DestroyModel() {
    _moveUpdater.Destroy();
    _moveUpdater = {};
    if (engine::ParticleSystem* trail = _trailFx.get()) trail->stop();
    _alive = false;
    _destroyCallback = {};
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
