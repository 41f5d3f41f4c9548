/*
 * Drops a release of bombs in volleys from a row at the camera. `ReleaseSkill` fires the first
 * volley at once and leaves the others to a timer; `Shoot` aims each volley and `CreateBullet`
 * hands every bomb its target and a callback that takes it off the living list. A bomb fits its
 * arc once, in `InitMoveProperties`, and `Fly` then only steps it. It ends by a hit or by
 * `DestroyBullet`, and `_alive` lets just one of the two through.
 */
#include "gameplay/skills/DensityBombingSkill.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/AudioCtrl.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/skills/SkillAttack.h"
#include "gameplay/stage/StageLinks.h"

#include <algorithm>
#include <cmath>

namespace Ruinfield {

using ViredoVodededod::Extension;

namespace {

constexpr float kFallback = 9.81f;  // units/s^2: the fall of a bomb whose arc has no shape
constexpr float kNoWay = 1e-3f;     // units: closer than this counts as no way at all

}  // namespace

void DensityBombingSkill::InitData() {
    _properties.reset();
    // Rounds up so that a remainder gets its own volley: 16 bombs by 4 give 19 / 4 = 4, and 18
    // give 21 / 4 = 5 with 2 bombs in the last. The divisor must not be 0.
    _attackCount = (_bulletCount + _bulletCountPerAttack - 1) / _bulletCountPerAttack;
    if (ReadConfig(true)) _properties = AttackRow();
}

bool DensityBombingSkill::Enable() {
    return StagePlay().InGaming();
}

void DensityBombingSkill::ReleaseSkill() {
    engine::Camera* cam = engine::Camera::main();
    _camTrans = cam ? &cam->transform() : nullptr;
    StartShoot();
}

void DensityBombingSkill::StartShoot() {
    // Drawn once and captured by the timer, so all volleys of a release aim at the same height.
    const float targetHeight = static_cast<float>(engine::Random::range(0, 25));
    _restCount = _bulletCount;
    Shoot(targetHeight);
    std::erase_if(_earlierShootTimers, [](const ViredoVodededod::TimerEvent& t) { return !t.Enable(); });
    // A release may come while the previous one is still firing. Its timer moves to this list so
    // that it can run on and `Dispose` can still end it; finished timers are swept out just
    // before.
    if (_shootTimer.Enable()) _earlierShootTimers.push_back(_shootTimer);
    _shootTimer = {};
    const int release = ++_release;
    // The first volley is already out, so the timer repeats one time fewer: 4 volleys need 3
    // ticks, and a single volley needs no timer.
    if (_attackCount >= 2)
        _shootTimer =
            Extension::StartTimer(this, _attackInterval, _attackCount - 1,
                                  engine::Action<>(*this, [this, targetHeight] { Shoot(targetHeight); }),
                                  engine::Action<>(*this, [this, release] {
                                      // An earlier release can end after a newer one has begun; it
                                      // must not clear the newer timer's handle.
                                      if (release == _release) _shootTimer = {};
                                  }));
}

void DensityBombingSkill::Shoot(float targetHeight) {
    // A volley that falls outside play is skipped, not put off: its timer tick is spent.
    if (!Enable()) return;
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::densityBombingShoot, false, 1);
    const int n = std::min(_restCount, _bulletCountPerAttack);
    _restCount -= n;
    engine::Transform* cam = _camTrans.get();
    const SceneConfig* scene = PlayerMgr::Instance().CurrentSceneConfig();
    // The bombs are already taken off `_restCount`, so a volley that fails here is used up.
    if (!cam || !scene || !_properties) return;
    const engine::Vec3 r = cam->right(), c = cam->position(), f = cam->forward();
    const float radius = scene->targetRadius;
    const engine::Vec2 u = engine::Random::insideUnitCircle();
    AttackData data;
    data.Init(*_properties);
    if (n <= 0) return;
    // Centres the row on the camera: 4 bombs at distance 2 give half = 3 and places at -3, -1, 1
    // and 3 along its right axis.
    const float half = _bulletDistance * static_cast<float>(n - 1) * 0.5f;
    const engine::Vec3 centre{MainCameraX() + radius * u.x, targetHeight, radius * u.y};
    // One offset serves the whole volley, so the targets form the same row as the starts and the
    // flights run side by side.
    const engine::Vec3 offset = centre - (c - 0.8f * f);
    for (int i = 0; i < n; ++i) {
        const engine::Vec3 start = c - r * half + r * (static_cast<float>(i) * _bulletDistance);
        CreateBullet(start, start + offset, data);
    }
}

void DensityBombingSkill::CreateBullet(engine::Vec3 position, engine::Vec3 targetPos,
                                       const AttackData& data) {
    auto* bomb = ModelCreater::CreateModel<DensityBombingBullet>(PrefabName::densityBombingBullet);
    if (!bomb) return;
    // The position has to be set before `Init`, which measures the way to the target from it.
    // Listing the bomb before `Init` as well means its end callback finds an entry to erase.
    bomb->transform().setPosition(position);
    _aliveBulletList.emplace_back(bomb);
    bomb->Init(data, targetPos,
               engine::Action<DensityBombingBullet*>(this, &DensityBombingSkill::OnBulletDestroy));
}

void DensityBombingSkill::OnBulletDestroy(DensityBombingBullet* obj) {
    std::erase_if(_aliveBulletList,
                  [obj](const engine::Ref<DensityBombingBullet>& b) { return b.get() == obj; });
}

void DensityBombingSkill::Dispose() {
    SkillBase::Dispose();
    _shootTimer.ForceEnd();
    _shootTimer = {};
    for (ViredoVodededod::TimerEvent& t : _earlierShootTimers) t.ForceEnd();
    _earlierShootTimers.clear();
    for (const engine::Ref<DensityBombingBullet>& b : _aliveBulletList)
        if (DensityBombingBullet* bomb = b.get()) bomb->DestroyModel();
    _aliveBulletList.clear();
}

void DensityBombingBullet::awake() {
    _hitFxPath = std::string(FxPrefabPath::fx_path) + _hitFxName;
}

void DensityBombingBullet::Init(const AttackData& data, engine::Vec3 targetPos,
                                engine::Action<DensityBombingBullet*> endCallback) {
    gameObject().setActive(true);
    // Kept when the pooled bomb is used again; only its data is renewed.
    if (!_attackWay) _attackWay = std::make_unique<NormalAttack>();
    _attackWay->Init(data, _hitFxPath);
    const engine::Vec3 way = targetPos - transform().position();
    // A way of no length has no direction and cannot be normalised, so the bomb keeps its heading.
    if (glm::length(way) > kNoWay) transform().setForward(glm::normalize(way));
    _targetPos = targetPos;
    Arm(data, std::move(endCallback));
    StartMove();
}

void DensityBombingBullet::StartMove() {
    InitMoveProperties();
    Launch({});
}

void DensityBombingBullet::InitMoveProperties() {
    // The flight time divides by this speed, so zero or less is replaced by 1.
    _velocity_h = _attackData.speed > 0 ? _attackData.speed : 1.0f;
    _moveDir_v = engine::kUp;
    // At right angles to up, hence level however steeply the bomb points. It relies on the heading
    // that `Init` set.
    _moveDir_h = engine::safeNormalize(glm::cross(transform().right(), engine::kUp));
    const engine::Vec3 d = _targetPos - transform().position();
    const float across = glm::dot(d, _moveDir_h);
    const float rise = glm::dot(d, _moveDir_v);
    const float t = across / _velocity_h;
    if (across < kNoWay) {
        // Straight above or below: no flight time to fit an arc to. It goes up its rise and falls
        // straight down.
        _velocity_h = 0;
        _acceleration = -kFallback;
    } else if (std::abs(rise) < kNoWay) {
        // Level: an arc that rises _dHeight and comes down on the target.
        _acceleration = _dHeight > 0 ? -8 * _dHeight / (t * t) : -kFallback;
    } else {
        _acceleration = 2 * rise / (t * t);
    }
    // The launch speed that climbs `_dHeight` against this acceleration, with the opposite sign.
    // No branch above leaves the acceleration at zero, and a negative height counts as 0 to keep
    // the root real.
    _velocity_v = -std::sqrt(2 * std::max(_dHeight, 0.0f) / std::abs(_acceleration)) * _acceleration;
}

void DensityBombingBullet::Fly() {
    const float dt = engine::Time::deltaTime();
    // Speed changes before the step, so this frame already moves with the new value.
    _velocity_v += dt * _acceleration;
    const engine::Vec3 velocity = _moveDir_v * _velocity_v + _moveDir_h * _velocity_h;
    transform().translate(dt * velocity);
    if (glm::length(velocity) > kNoWay) transform().setForward(glm::normalize(velocity));
}

void DensityBombingBullet::onTriggerEnter(engine::Collider& other) {
    if (!_alive) return;
    // Cleared before the attack, whose blast may reach `DestroyBullet` on this same bomb; the
    // check there then stops a second end.
    _alive = false;
    _attackWay->Attack(other.transform().position(), transform().forward());
    OnBulletDeath();
}

void DensityBombingBullet::OnBulletDeath() {
    Finish();
}

void DensityBombingBullet::DestroyBullet() {
    // Its own blast on the crate may have ended it already, in the same physics step.
    if (!_alive) return;
    _alive = false;
    // This way out shows the hit effect but deals no attack.
    ModelCreater::CreateParticle(_hitFxPath, transform().position(), nullptr, -1);
    OnBulletDeath();
}

}  // namespace Ruinfield
