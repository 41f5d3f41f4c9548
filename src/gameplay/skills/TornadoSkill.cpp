/*
 * Releases tornadoes and moves them frame by frame. The skill turns its table row into attack
 * data, takes a model from ModelCreater and passes the data to Init, which registers Move as a
 * frame updater; Move in turn calls Attack at intervals. The skill keeps a Ref to each tornado it
 * releases, and both Stop and Dispose end them through DestroyModel. InitData has to run before
 * ReleaseSkill, which reads the row it stored.
 */
#include "gameplay/skills/TornadoSkill.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "foundation/CustomMathfTool.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/StageLinks.h"

namespace Ruinfield {

using ViredoVodededod::CustomMathfTool;
using ViredoVodededod::Extension;

bool TornadoSkill::Enable() {
    return StagePlay().InGaming();
}

void TornadoSkill::ReleaseSkill() {
    if (!_skillConfig) return;
    const std::optional<AttackData> data = SkillAttackData(*_skillConfig);
    if (!data) return;
    Tornado* t = ModelCreater::CreateModel<Tornado>(PrefabName::tornado);
    if (!t) return;
    t->Init(*data);
    _aliveTornadoList.emplace_back(t);
}

void TornadoSkill::Dispose() {
    SkillBase::Dispose();
    for (const engine::Ref<Tornado>& t : _aliveTornadoList)
        if (Tornado* live = t.get()) live->DestroyModel();
    _aliveTornadoList.clear();
}

void Tornado::Init(const AttackData& data) {
    _alive = true;
    _attackData = data;
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    const float radius = scene ? scene->targetRadius : 0.0f;
    transform().setPosition(CustomMathfTool::GetOnCirclePos(
        {MainCameraX(), 0, 0}, engine::Random::range(-90.0f, 90.0f), radius, {0, 0, -1}));
    const SweepLayers layers = SweepLayers::Lookup();
    _hitLayer = layers.hit;
    _buildingLayer = layers.building;
    _rewardLayer = layers.reward;
    _layerMask = layers.mask;
    // Counting from now makes the first attack wait a full attackCD.
    _lastAttackTime = engine::Time::time();
    // Without a volume _height keeps its earlier value, 20 on a fresh component.
    if (engine::ActivationVolume* volume = _activator.get()) _height = volume->size().y;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::tornadoLoop, true, 1);
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, ViredoVodededod::UpdaterType::Update,
                                                ViredoVodededod::BreakConditionHandler(this, &Tornado::Ended),
                                                engine::Action<>(this, &Tornado::Move),
                                                engine::Action<>(this, &Tornado::ClearUpdater));
}

void Tornado::Move() {
    if (!_alive) return;
    // Circles the world's up axis through the origin.
    const engine::Quat turn = engine::angleAxis(_attackData.speed * engine::Time::deltaTime(), engine::kUp);
    // Position and rotation take the same turn, so the funnel keeps its side toward the axis. The
    // speed acts here as an angle per second, not a distance.
    transform().setPositionAndRotation(turn * transform().position(), turn * transform().rotation());
    const float now = engine::Time::time();
    if (now - _lastAttackTime >= _attackData.attackCD) {
        _lastAttackTime = now;
        Attack();
    }
}

void Tornado::Attack() {
    const float width = _activator ? _activator->size().x : 0.0f;
    const engine::Vec3 here = transform().position();
    SweepPull pull;
    pull.toward = here;
    pull.force = _attackData.force;
    pull.horizontal = true;
    pull.mode = engine::ForceMode::Impulse;
    // The box stands on the tornado's position: a height of 20 puts the centre 10 up with a half
    // height of 10, so it spans 0 to 20 above it.
    SweepBox(here + engine::Vec3(0, _height / 2, 0), {width, _height / 2, width}, _layerMask, pull,
             _resultArr);
}

void Tornado::DestroyModel() {
    _moveUpdater.Destroy();
    _moveUpdater = {};
    _alive = false;
    ModelCreater::DestroyModel(&gameObject());
    TarnFramework::AudioCtrl::Instance().StopMultipleSound(GameAudio::tornadoLoop);
}

}  // namespace Ruinfield
