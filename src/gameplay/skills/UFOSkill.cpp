/*
 * Flies a single UFO for the skill and lets it attack on the way. InitData copies the attack row,
 * ReleaseSkill builds the UFO from that copy, and Stop or Dispose ends it. The UFO's Init sizes
 * the beam and registers Move, which steers between random targets and calls Attack at intervals,
 * while onTriggerEnter works separately on whatever touches the colliders.
 */
#include "gameplay/skills/UFOSkill.h"

#include "engine/core/Time.h"
#include "engine/destruction/Fragment.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "foundation/CustomMathfTool.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/StageLinks.h"

namespace Ruinfield {

using ViredoVodededod::CustomMathfTool;
using ViredoVodededod::Extension;

void UFOSkill::InitData() {
    // Cleared first, so that a failed read leaves nothing for ReleaseSkill to use.
    _properties.reset();
    if (ReadConfig(true)) _properties = AttackRow();
}

bool UFOSkill::Enable() {
    return StagePlay().InGaming();
}

void UFOSkill::ReleaseSkill() {
    if (!_properties) return;
    // Left alone, the earlier UFO would fly for good: nothing would end it.
    if (UFO* earlier = _ufo.get()) earlier->DestroyModel();
    // Emptied before the new model is made, so Current is null if that fails.
    _ufo = {};
    UFO* ufo = ModelCreater::CreateModel<UFO>(PrefabName::ufo);
    if (!ufo) return;
    _ufo = ufo;
    AttackData data;
    data.Init(*_properties);
    ufo->Init(data);
}

void UFOSkill::Stop() {
    if (UFO* ufo = _ufo.get()) ufo->DestroyModel();
    _ufo = {};
}

void UFOSkill::Dispose() {
    // Ends the stop timer first, so it cannot fire later and stop a UFO from another release.
    SkillBase::Dispose();
    Stop();
}

void UFO::Init(const AttackData& data) {
    _attackData = data;
    const SweepLayers layers = SweepLayers::Lookup();
    _hitLayer = layers.hit;
    _buildingLayer = layers.building;
    _rewardLayer = layers.reward;
    _layerMask = layers.mask;
    _alive = true;
    _lastAttackTime = engine::Time::time();
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    _targetRadius = scene ? scene->targetRadius : 0.0f;
    _height = scene ? scene->UFOHeight : 0.0f;
    // ResetActivator and StartMove read the attack data, height and radius, so those must be set
    // by now.
    ResetActivator();
    if (engine::ActivationVolume* volume = _activator.get())
        volume->transform().setLocalPosition({0, -_height / 2, 0});
    StartMove();
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::ufoFlying, true, 1);
}

void UFO::ResetActivator() {
    engine::ActivationVolume* volume = _activator.get();
    if (!volume) return;
    const engine::Vec3 size{_attackData.attackRadius, _height, _attackData.attackRadius};
    volume->setSize(size);
    for (const auto& c : volume->gameObject().components())
        if (auto* box = dynamic_cast<engine::BoxCollider*>(c.get())) box->setSize(size);
}

void UFO::StartMove() {
    transform().setPosition({MainCameraX(), _height, 0});
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update, ViredoVodededod::BreakConditionHandler(this, &UFO::Ended),
        engine::Action<>(this, &UFO::Move), engine::Action<>(this, &UFO::ClearUpdater));
    // The UFO must already be in place, as NextTarget takes the direction from its current
    // position.
    NextTarget();
}

void UFO::NextTarget() {
    _currentTarget = CustomMathfTool::RandomInsideCirclePos({MainCameraX(), _height, 0}, _targetRadius);
    const engine::Vec3 way = _currentTarget - transform().position();
    // A target almost on top of the UFO gives no usable direction, so the earlier one stays and
    // remains a unit vector.
    if (glm::length(way) > 1e-6f) _moveDir = glm::normalize(way);
}

void UFO::Move() {
    if (!_alive) return;
    // The target counts as reached once it no longer lies ahead. Heading along +x for x = 5 and
    // standing at 5.2, the rest is -0.2, the dot product is negative and a new target is picked. A
    // fast step past the point is therefore noticed too.
    if (glm::dot(_moveDir, _currentTarget - transform().position()) <= 0) NextTarget();
    transform().translate(_moveDir * engine::Time::deltaTime() * _attackData.speed);
    const float now = engine::Time::time();
    if (now - _lastAttackTime >= _attackData.attackCD) {
        // The next interval counts from this frame, so a long frame brings one attack and not
        // several.
        _lastAttackTime = now;
        Attack();
    }
}

void UFO::Attack() {
    const float width = _activator ? _activator->size().x : _attackData.attackRadius;
    const engine::Vec3 here = transform().position();
    SweepPull pull;
    pull.toward = here;
    pull.force = _attackData.force;
    // The box hangs below the UFO: at height 30 the centre is at 15 and the half height is 15, so
    // it covers 0 to 30. The pull keeps its vertical part, which lifts the fragments.
    SweepBox(here - engine::Vec3(0, _height / 2, 0), {width, _height / 2, width}, _layerMask, pull,
             _resultArr);
}

void UFO::onTriggerEnter(engine::Collider& other) {
    if (other.layer() == _buildingLayer) {
        // A plain change of what a fragment reports: the piece is gone, so it counts as broken.
        // Whatever else of the building the beam takes vanishes as well.
        if (engine::Fragment* fragment = engine::Fragment::of(other);
            fragment && fragment->state() != engine::FragmentState::Dynamic)
            fragment->setState(engine::FragmentState::Dynamic);
        other.gameObject().setActive(false);
        return;
    }
    for (const auto& c : other.gameObject().components())
        if (auto* hit = dynamic_cast<IHit*>(c.get())) {
            hit->Hit();
            // One touch gives one hit, even if the object carries several IHit components.
            return;
        }
}

void UFO::DestroyModel() {
    TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::ufoFlying);
    _moveUpdater.Destroy();
    _moveUpdater = {};
    _alive = false;
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
