/*
 * Each release hangs the pendulum above the camera's x, with the ball at a random height, and an
 * updater turns the child transform about its z axis until it reaches 60 degrees. The ball's
 * trigger reports to the pendulum, which answers only the first contact of a swing. A swing that
 * runs its course tells the skill to let go of it, while Dispose ends it without that callback.
 */
#include "gameplay/skills/PendulumBobSkill.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/StageLinks.h"
#include "gameplay/stage/StageSounds.h"

namespace Ruinfield {

using ViredoVodededod::Extension;

bool PendulumBobSkill::Enable() {
    return StagePlay().InGaming();
}

void PendulumBobSkill::ReleaseSkill() {
    const std::optional<AttackProperties> props = AttackRow();
    if (!props) return;
    PendulumBob* p = ModelCreater::CreateModel<PendulumBob>(PrefabName::pendulumBob);
    if (!p) return;
    _pendulumBob = p;
    p->Init(props->speed, engine::Action<>(this, &PendulumBobSkill::OnPendulumBobDestroy));
}

void PendulumBobSkill::OnPendulumBobDestroy() {
    _pendulumBob = {};
}

void PendulumBobSkill::Dispose() {
    SkillBase::Dispose();
    if (PendulumBob* p = _pendulumBob.get()) p->ForceDestroyModel();
    _pendulumBob = {};
}

void PendulumBob::Init(float speed, engine::Action<> callback) {
    _hasHit = false;
    _speed = speed;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::pendulumBobShoot, false, 1);
    // The ball is wired up once: a later Init on the same component finds _ballTrans set and keeps
    // the link.
    if (!_ballTrans)
        if (PendulumBobBall* ball = _ball.get()) {
            ball->_triggerEnterCallback = engine::Action<engine::Collider*>(this, &PendulumBob::TriggerEnter);
            _ballTrans = &ball->transform();
        }
    _callback = std::move(callback);
    _alive = true;
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    const float birth = scene ? scene->skillBirthHeight : 0.0f;
    const float h = engine::Random::range(0.0f, scene ? scene->buildingHeight : 0.0f);
    engine::Vec3 facing = engine::kForward;
    if (engine::Camera* cam = engine::Camera::main()) {
        // Dropping the height part keeps the pendulum upright when the camera is tilted. A camera
        // looking straight down leaves almost no length to normalize, so the default forward
        // stays.
        engine::Vec3 f = cam->transform().forward();
        f.y = 0;
        if (glm::length(f) > 1e-6f) facing = glm::normalize(f);
    }
    transform().setPosition({MainCameraX(), birth, 0});
    transform().setForward(facing);
    // With a birth height of 30 and a drawn h of 12 the offset is -18, so ball and line end sit 18
    // below their parent's origin.
    const engine::Vec3 hang{0, h - birth, 0};
    if (engine::Transform* ball = _ballTrans.get()) ball->setLocalPosition(hang);
    if (engine::Transform* line = _lineTrans.get()) line->setLocalPosition(hang);
    if (engine::Transform* child = _childTrans.get()) {
        child->setLocalEulerAngles({0, 0, -_maxAngle});
        child->setLocalScale(engine::Vec3(1));
    }
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, ViredoVodededod::UpdaterType::Update,
        ViredoVodededod::BreakConditionHandler(this, &PendulumBob::Ended),
        engine::Action<>(this, &PendulumBob::Swing), engine::Action<>(this, &PendulumBob::ClearUpdater));
}

// The step is scaled by frame time. From -60 to 60 degrees at a speed of 90, the swing takes about
// 1.33 seconds.
void PendulumBob::Swing() {
    if (!_alive) return;
    engine::Transform* child = _childTrans.get();
    if (!child) return;
    child->rotate(engine::kForward, _speed * engine::Time::deltaTime());
    // Euler angles can read back as 0 to 360, so the value is wrapped into -180 to 180. A start of
    // -60 may read as 300, which would otherwise pass the end test on the first update.
    float z = child->localEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    // The swing ends at a fixed 60 degrees, whatever angle it started from.
    if (z >= 60) DestroyModel();
}

void PendulumBob::TriggerEnter(engine::Collider* other) {
    if (_hasHit || !other) return;
    _hasHit = true;
    StageSounds::PlayPendulumBobHit();
    // Only the first component that implements IHit is told, and a collider without one still uses
    // up the swing's single hit.
    for (const auto& c : other->gameObject().components())
        if (auto* hit = dynamic_cast<IHit*>(c.get())) {
            hit->Hit();
            break;
        }
}

void PendulumBob::DestroyModel() {
    // Taken out before the call, so it runs at most once; ForceDestroyModel would otherwise clear
    // it unused.
    engine::Action<> callback = std::move(_callback);
    _callback = {};
    if (callback) callback();
    ForceDestroyModel();
}

void PendulumBob::ForceDestroyModel() {
    _moveUpdater.Destroy();
    _moveUpdater = {};
    _alive = false;
    _callback = {};
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
