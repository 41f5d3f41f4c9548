/*
 * Two kinds of updater drive the storm: the skill's own spawns bolts while a release lasts, and
 * each bolt's redraws its beam until its timer ends. Bolts appear only if InitData found an attack
 * row, because Attack gives up without one. When the timer ends, the bolt casts its ray again,
 * blasts what it strikes, destroys its model and calls back so that the skill drops it from its
 * list. Stop ends only the spawning, while Dispose also takes down the bolts still standing.
 */
#include "gameplay/skills/LightningStormSkill.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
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

#include <algorithm>

namespace Ruinfield {

using ViredoVodededod::CustomMathfTool;
using ViredoVodededod::Extension;

namespace {

constexpr engine::Vec3 kDown{0, -1, 0};
constexpr float kBeamMiss = 100;  // beam length when nothing lies below

}  // namespace

// The row is cleared first, so a failed config read leaves no properties and the storm spawns
// nothing, instead of going on with an earlier row.
void LightningStormSkill::InitData() {
    _properties.reset();
    if (!ReadConfig(true)) return;
    _properties = AttackRow();
    if (_properties) _attackInterval = _properties->attackCD;
}

bool LightningStormSkill::Enable() {
    return StagePlay().InGaming();
}

// _alive goes up before the updater is added, since Ended is its break condition. A second release
// replaces the running updater, so two never spawn side by side.
void LightningStormSkill::ReleaseSkill() {
    _alive = true;
    _attackUpdater.Destroy();
    _attackUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &LightningStormSkill::Ended),
        engine::Action<>(this, &LightningStormSkill::Spawn),
        engine::Action<>(this, &LightningStormSkill::ClearUpdater));
}

// Runs once per update. If a bolt strikes at 10.0 and the draw gives 0.8, the next one comes on
// the first update at or after 10.8. With an _attackInterval of 2 the draw lies between 0.5 and 2
// seconds, with 0.2 between 0.2 and 0.5.
void LightningStormSkill::Spawn() {
    const float now = engine::Time::time();
    if (now - _lastAttackTime < _currentCD) return;
    Attack();
    // Drawn between the two ends whichever is the larger.
    _currentCD = engine::Random::range(std::min(0.5f, _attackInterval), std::max(0.5f, _attackInterval));
    _lastAttackTime = now;
}

void LightningStormSkill::Attack() {
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    if (!scene || !_properties) return;
    Lightning* bolt = ModelCreater::CreateModel<Lightning>(PrefabName::lightning);
    if (!bolt) return;
    bolt->transform().setPosition(CustomMathfTool::RandomInsideCirclePos(
        {MainCameraX(), scene->skillBirthHeight, 0}, scene->targetRadius));
    bolt->transform().setForward(kDown);
    AttackData data;
    data.Init(*_properties);
    // Listed before Init, so Dispose can reach the bolt and the callback can find it by its
    // pointer.
    _aliveLightning.emplace_back(bolt);
    bolt->Init(data, engine::Action<Lightning*>(this, &LightningStormSkill::OnLightningDestroy));
}

void LightningStormSkill::OnLightningDestroy(Lightning* obj) {
    std::erase_if(_aliveLightning, [obj](const engine::Ref<Lightning>& l) { return l.get() == obj; });
}

void LightningStormSkill::Stop() {
    _attackUpdater.Destroy();
    _attackUpdater = {};
    _alive = false;
}

void LightningStormSkill::Dispose() {
    SkillBase::Dispose();
    Stop();
    // ForceDestroyModel drops the callback first, so OnLightningDestroy can't erase from this list
    // while the loop walks it.
    for (const engine::Ref<Lightning>& l : _aliveLightning)
        if (Lightning* bolt = l.get()) bolt->ForceDestroyModel();
    _aliveLightning.clear();
}

void Lightning::Init(const AttackData& data, engine::Action<Lightning*> callback) {
    _callback = std::move(callback);
    // Must be set before StartMove: UpdateBeam returns at once on a bolt that isn't alive, and
    // Ended would stop the updater.
    _alive = true;
    _attackData = data;
    if (!_attackWay) _attackWay = std::make_unique<NormalAttack>();
    _attackWay->Init(_attackData, {});
    StartMove();
    StartDestroyTimer();
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::lightningRelease, false, 1);
}

void Lightning::StartMove() {
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &Lightning::Ended),
        engine::Action<>(this, &Lightning::UpdateBeam), engine::Action<>(this, &Lightning::ClearUpdater));
    UpdateBeam();  // the beam shows from the first frame drawn
}

// The beam runs from the bolt down to the first hit, or kBeamMiss down without one. A bolt at
// height 30 over a roof at 12 gives a length of 18, which at a textureLengthScale of 3 is 6
// texture repeats.
void Lightning::UpdateBeam() {
    if (!_alive) return;
    const engine::Vec3 p = transform().position();
    engine::Vec3 end = p + kBeamMiss * kDown;
    engine::RaycastHit hit;
    if (engine::Physics* physics = engine::Physics::instance(); physics && physics->raycast({p, kDown}, hit))
        end = hit.point;
    if (engine::ParticleSystem* glow = _hitParticle.get()) {
        glow->transform().setPosition(end);
        // The glow looks straight up the beam, so forward serves as the up hint; a vertical hint
        // would be parallel to the view direction.
        glow->transform().lookAt(p, engine::kForward);
    }
    engine::LineRenderer* line = _line.get();
    if (!line) return;
    line->setPositionCount(2);
    line->setPosition(0, p);
    line->setPosition(1, end);
    line->setTextureScale({glm::length(end - p) / textureLengthScale, 1});
    engine::Vec2 offset = line->textureOffset();
    offset.x -= engine::Time::deltaTime() * textureScrollSpeed;
    line->setTextureOffset(offset);
}

void Lightning::StartDestroyTimer() {
    _destroyTimer.ForceEnd();
    _destroyTimer =
        Extension::StartTimer(this, _destroyDelay, 1, {}, engine::Action<>(this, &Lightning::OnDestroyTimer));
}

// The ray is cast anew because the scene may have changed since the beam was last drawn. The blast
// is centred on the struck object's transform, not on the hit point. On a miss there is no blast,
// but the model still goes and the callback still runs.
void Lightning::OnDestroyTimer() {
    _destroyTimer = {};
    const engine::Vec3 p = transform().position();
    engine::RaycastHit hit;
    if (engine::Physics* physics = engine::Physics::instance(); physics && physics->raycast({p, kDown}, hit))
        if (engine::Transform* struck = hit.collider ? StruckTransform(*hit.collider) : nullptr)
            _attackWay->Attack(struck->position(), kDown);
    DestoryModel();
    // Moved to a local and cleared before the call, so it can run only once.
    engine::Action<Lightning*> callback = std::move(_callback);
    _callback = {};
    if (callback) callback(this);
}

void Lightning::ForceDestroyModel() {
    _destroyTimer.ForceEnd();
    _destroyTimer = {};
    _moveUpdater.Destroy();
    _moveUpdater = {};
    _callback = {};
    DestoryModel();
}

void Lightning::DestoryModel() {
    _alive = false;
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
