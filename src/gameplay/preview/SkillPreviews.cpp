/*
 * Plays the looping skill demos of the preview rig, and the bomb and the bolt that two of them
 * spawn. Show() activates the demo's object and starts its motion or spawning, and Hide() ends the
 * listeners and timers behind it. The meteorite and the pendulum alternate between a listener that
 * moves them and a timer that starts the next pass, while the tornado and the UFO move until
 * hidden. The lightning storm and the bombing keep a list of their live pooled objects; one that
 * ends by itself reports through a callback and is taken off the list, while one removed by Hide()
 * stays silent.
 */
#include "gameplay/preview/SkillPreviews.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/CustomMathfTool.h"
#include "foundation/ResourceManager.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/preview/WeaponPreviewCtrl.h"
#include "gameplay/stage/ModelCreater.h"

#include <algorithm>
#include <cmath>

namespace Ruinfield {

using ViredoVodededod::BreakConditionHandler;
using ViredoVodededod::Extension;
using ViredoVodededod::UpdaterType;

namespace {

constexpr const char* kDensityBombPath = "Prefabs/Models/PreviewDensityBombingBullet";
constexpr const char* kLightningPath = "Prefabs/Models/PreviewLightning";

void returnToPool(engine::GameObject& go) {
    if (ResourceManager* pools = ResourceManager::Instance()) pools->ReturnObjectToPool(&go);
}

// Stands in for an unassigned scene reference, so that a demo can still run from its own position.
engine::Vec3 positionOf(const engine::Ref<engine::Transform>& t, engine::Vec3 fallback) {
    return t ? t->position() : fallback;
}

// Break condition for listeners that run until their handle is destroyed.
bool never() {
    return false;
}

}  // namespace

// Without a rig in the scene the call does nothing.
void SkillPreviewBase::Register() {
    if (WeaponPreviewCtrl* rig = WeaponPreviewCtrl::Instance())
        rig->RegisterSkillPreview(previewType(), this);
}

// ---- Meteorite

void SkillPreview_Meteorite::describe(engine::Fields<SkillPreview_Meteorite>& f) {
    f("_meteoriteTrans", &SkillPreview_Meteorite::_meteoriteTrans)(
        "_trailFx", &SkillPreview_Meteorite::_trailFx)("_hitFx", &SkillPreview_Meteorite::_hitFx)(
        "_startPosTrans", &SkillPreview_Meteorite::_startPosTrans)(
        "_endPosTrans", &SkillPreview_Meteorite::_endPosTrans)("_speed", &SkillPreview_Meteorite::_speed)(
        "_delay", &SkillPreview_Meteorite::_delay);
}

// The end point and the direction are read once here, while Fly() reads the start point again for
// each pass. With no end point set, the target lies one unit below the start, and equal points
// give a straight drop.
void SkillPreview_Meteorite::Show() {
    const engine::Vec3 start = positionOf(_startPosTrans, transform().position());
    _endPos = positionOf(_endPosTrans, start - engine::kUp);
    const engine::Vec3 d = _endPos - start;
    _moveDir = glm::length(d) > 0 ? glm::normalize(d) : -engine::kUp;
    gameObject().setActive(true);
    Fly();
}

// Both handles must go: the timer would launch another flight, and the listener would keep moving
// the meteorite.
void SkillPreview_Meteorite::Hide() {
    gameObject().setActive(false);
    _delayTimer.ForceEnd();
    _moveUpdater.Destroy();
}

void SkillPreview_Meteorite::Fly() {
    if (engine::Transform* m = _meteoriteTrans.get()) {
        m->setPosition(positionOf(_startPosTrans, transform().position()));
        m->setForward(_moveDir);
    }
    if (_trailFx) _trailFx->play();
    // Ends an earlier flight first, as two listeners would move the meteorite twice a frame.
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update,
                                                BreakConditionHandler(this, &SkillPreview_Meteorite::Passed),
                                                engine::Action<>(this, &SkillPreview_Meteorite::Move),
                                                engine::Action<>(this, &SkillPreview_Meteorite::OnArrive));
}

void SkillPreview_Meteorite::Move() {
    if (engine::Transform* m = _meteoriteTrans.get())
        m->translate(_moveDir * (engine::Time::deltaTime() * _speed));
}

// A missing meteorite counts as arrived at once, so the cycle carries on with its effects and
// pauses alone. Otherwise the flight ends when the end point lies behind the direction of travel,
// which a long frame cannot miss.
bool SkillPreview_Meteorite::Passed() const {
    const engine::Transform* m = _meteoriteTrans.get();
    return !m || glm::dot(_endPos - m->position(), _moveDir) < 0;
}

void SkillPreview_Meteorite::OnArrive() {
    if (_trailFx) _trailFx->stop();
    if (_hitFx) _hitFx->play();
    // The meteorite waits out the delay back at its start point, while the hit effect plays.
    if (engine::Transform* m = _meteoriteTrans.get())
        m->setPosition(positionOf(_startPosTrans, transform().position()));
    _delayTimer = Extension::StartTimer(this, _delay, 1, {},
                                        engine::Action<>(this, &SkillPreview_Meteorite::Fly), true);
}

// ---- Pendulum ball

void SkillPreview_PendulumBob::describe(engine::Fields<SkillPreview_PendulumBob>& f) {
    f("_pendulumBobTrans", &SkillPreview_PendulumBob::_pendulumBobTrans)(
        "_speed", &SkillPreview_PendulumBob::_speed)("_delay", &SkillPreview_PendulumBob::_delay)(
        "_maxAngle", &SkillPreview_PendulumBob::_maxAngle);
}

void SkillPreview_PendulumBob::Show() {
    gameObject().setActive(true);
    Swing();
}

void SkillPreview_PendulumBob::Hide() {
    _delayTimer.ForceEnd();
    _moveUpdater.Destroy();
    gameObject().setActive(false);
}

// Each pass sets the ball back to -_maxAngle; after the previous pass it was left hanging at the
// angle where it stopped.
void SkillPreview_PendulumBob::Swing() {
    if (engine::Transform* p = _pendulumBobTrans.get())
        p->setLocalEulerAngles(engine::Vec3(0, 0, -_maxAngle));
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, UpdaterType::Update, BreakConditionHandler(this, &SkillPreview_PendulumBob::Reached),
        engine::Action<>(this, &SkillPreview_PendulumBob::Move),
        engine::Action<>(this, &SkillPreview_PendulumBob::OnReached));
}

void SkillPreview_PendulumBob::Move() {
    if (engine::Transform* p = _pendulumBobTrans.get())
        p->rotate(engine::kForward, _speed * engine::Time::deltaTime());
}

// Folds the angle into the range above -180 up to 180 before comparing. A start at -45 may read
// back as 315, which unfolded would already pass the limit and end the swing at once; folded it is
// -45 again, and the ball travels 105 degrees. For the same reason _maxAngle has to stay below
// 180: a start at -200 folds to 160 and ends immediately. A missing ball also counts as finished.
bool SkillPreview_PendulumBob::Reached() const {
    const engine::Transform* p = _pendulumBobTrans.get();
    if (!p) return true;
    float z = std::fmod(p->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    if (z > 180) z -= 360.0f;
    // The swing ends at the fixed 60 degrees, whatever it started from.
    return z >= 60.0f;
}

void SkillPreview_PendulumBob::OnReached() {
    _delayTimer = Extension::StartTimer(this, _delay, 1, {},
                                        engine::Action<>(this, &SkillPreview_PendulumBob::Swing), true);
}

// ---- Tornado

void SkillPreview_Tornado::describe(engine::Fields<SkillPreview_Tornado>& f) {
    f("_tornadoTrans", &SkillPreview_Tornado::_tornadoTrans)("_delayTime", &SkillPreview_Tornado::_delayTime)(
        "_speed", &SkillPreview_Tornado::_speed);
}

void SkillPreview_Tornado::Show() {
    gameObject().setActive(true);
    if (engine::Transform* t = _tornadoTrans.get()) t->gameObject().setActive(true);
    _startMoveTime = engine::Time::time();
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update, BreakConditionHandler(&never),
                                                engine::Action<>(this, &SkillPreview_Tornado::Spin));
}

void SkillPreview_Tornado::Hide() {
    gameObject().setActive(false);
    if (engine::Transform* t = _tornadoTrans.get()) t->gameObject().setActive(false);
    _moveUpdater.Destroy();
}

// Scaling by the frame time keeps the turning rate the same at any frame rate.
void SkillPreview_Tornado::Spin() {
    if (engine::Transform* t = _tornadoTrans.get())
        t->rotate(engine::kUp, _speed * engine::Time::deltaTime());
}

// ---- Lightning storm

void SkillPreview_LightningStorm::describe(engine::Fields<SkillPreview_LightningStorm>& f) {
    f("_centerTrans", &SkillPreview_LightningStorm::_centerTrans)(
        "_radius", &SkillPreview_LightningStorm::_radius)("_createCD",
                                                          &SkillPreview_LightningStorm::_createCD);
}

// The time of the last bolt is kept from an earlier showing, so a quick return to this demo may
// first wait out the rest of _createCD.
void SkillPreview_LightningStorm::Show() {
    gameObject().setActive(true);
    _createUpdater.Destroy();
    _createUpdater = Extension::AddUpdateListener(this, UpdaterType::Update, BreakConditionHandler(&never),
                                                  engine::Action<>(this, &SkillPreview_LightningStorm::Tick));
}

void SkillPreview_LightningStorm::Hide() {
    _createUpdater.Destroy();
    for (auto& bolt : _aliveLightningList)
        if (PreviewLightning* b = bolt.get(); b && b->Alive()) b->DestoryModel();
    _aliveLightningList.clear();
}

void SkillPreview_LightningStorm::Tick() {
    const float now = engine::Time::time();
    if (now - _lastCreateTime < _createCD) return;
    // Stamped before the bolt is made, so a failed creation waits a full _createCD instead of
    // trying again every frame. A long frame still yields one bolt, with no catching up.
    _lastCreateTime = now;
    auto* bolt = ModelCreater::CreateModel<PreviewLightning>(kLightningPath);
    if (!bolt) return;
    const engine::Vec3 end = ViredoVodededod::CustomMathfTool::RandomInsideCirclePos(
        positionOf(_centerTrans, transform().position()), _radius);
    // The bolt points straight down, parallel to the usual up vector, so forward is passed as the
    // up hint to keep the rotation defined.
    bolt->transform().setRotation(engine::lookRotation(-engine::kUp, engine::kForward));
    bolt->Init(end,
               engine::Action<PreviewLightning*>(this, &SkillPreview_LightningStorm::OnLightningDestroy));
    bolt->transform().setParent(&transform(), true);
    _aliveLightningList.emplace_back(bolt);
}

// Runs after the bolt has gone back to its pool, so only the list entry is left to remove.
void SkillPreview_LightningStorm::OnLightningDestroy(PreviewLightning* bolt) {
    std::erase_if(_aliveLightningList,
                  [bolt](const engine::Ref<PreviewLightning>& b) { return b.get() == bolt; });
}

// ---- UFO

void SkillPreview_UFO::describe(engine::Fields<SkillPreview_UFO>& f) {
    f("_ufoTrans", &SkillPreview_UFO::_ufoTrans)("_centerTrans", &SkillPreview_UFO::_centerTrans)(
        "_radius", &SkillPreview_UFO::_radius)("_moveSpeed", &SkillPreview_UFO::_moveSpeed);
}

// The centre is read once for the whole showing. The UFO is moved there before PickTarget, which
// measures the direction from where it stands.
void SkillPreview_UFO::Show() {
    _center = positionOf(_centerTrans, transform().position());
    gameObject().setActive(true);
    if (engine::Transform* u = _ufoTrans.get()) u->setPosition(_center);
    PickTarget();
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update, BreakConditionHandler(&never),
                                                engine::Action<>(this, &SkillPreview_UFO::Move));
}

void SkillPreview_UFO::Hide() {
    gameObject().setActive(false);
    _moveUpdater.Destroy();
}

// A target almost on top of the UFO gives a zero direction instead of a division by nearly zero.
// Move() then finds a dot product of 0 and picks again on the next frame, which is why its test
// includes equality.
void SkillPreview_UFO::PickTarget() {
    const engine::Vec3 at = positionOf(_ufoTrans, _center);
    _currentTarget = ViredoVodededod::CustomMathfTool::RandomInsideCirclePos(_center, _radius);
    const engine::Vec3 d = _currentTarget - at;
    _moveDir = glm::length(d) > 1e-4f ? glm::normalize(d) : engine::Vec3(0);
}

void SkillPreview_UFO::Move() {
    engine::Transform* u = _ufoTrans.get();
    if (!u) return;
    // Checked before the step, so the UFO overshoots a target by at most one frame's movement
    // before it turns to the next.
    if (glm::dot(_currentTarget - u->position(), _moveDir) <= 0) PickTarget();
    u->translate(_moveDir * (engine::Time::deltaTime() * _moveSpeed));
}

// ---- Density bombing

void SkillPreview_DensityBombing::describe(engine::Fields<SkillPreview_DensityBombing>& f) {
    f("_camTrans", &SkillPreview_DensityBombing::_camTrans)("_delay", &SkillPreview_DensityBombing::_delay)(
        "_targetTrans", &SkillPreview_DensityBombing::_targetTrans)(
        "_defaultHeight", &SkillPreview_DensityBombing::_defaultHeight)(
        "_attackInterval", &SkillPreview_DensityBombing::_attackInterval)(
        "_bulletCountPerAttack", &SkillPreview_DensityBombing::_bulletCountPerAttack)(
        "_bulletCount", &SkillPreview_DensityBombing::_bulletCount)(
        "_bulletDistance", &SkillPreview_DensityBombing::_bulletDistance);
}

void SkillPreview_DensityBombing::Show() {
    gameObject().setActive(true);
    StartCycle();
}

void SkillPreview_DensityBombing::Hide() {
    gameObject().setActive(false);
    _shootTimer.ForceEnd();
    _delayCreateTimer.ForceEnd();
    // DestroyModel does not call the end callback, so the list keeps its entries while the loop
    // runs. Bombs that are no longer alive are skipped, or they would be returned to the pool
    // twice.
    for (auto& bomb : _aliveBulletList)
        if (PreviewDensityBombingBullet* b = bomb.get(); b && b->Alive()) b->DestroyModel();
    _aliveBulletList.clear();
}

// Splits the bombs into volleys, rounding up: 10 bombs at 4 per attack give (10 + 3) / 4 = 3
// volleys of 4, 4 and 2. The first falls at once and the timer runs the other two; when it ends, a
// second timer waits _delay and starts the cycle again. The minimum of 1 per attack prevents a
// division by zero.
void SkillPreview_DensityBombing::StartCycle() {
    const int perAttack = std::max(1, _bulletCountPerAttack);
    _attackCount = (_bulletCount + perAttack - 1) / perAttack;
    _restCount = _bulletCount;
    Volley();
    if (_attackCount < 2) return;
    _shootTimer.ForceEnd();
    _shootTimer = Extension::StartTimer(
        this, _attackInterval, _attackCount - 1, engine::Action<>(this, &SkillPreview_DensityBombing::Volley),
        engine::Action<>(*this, [this] {
            _delayCreateTimer = Extension::StartTimer(
                this, _delay, 1, {}, engine::Action<>(this, &SkillPreview_DensityBombing::StartCycle), true);
        }));
}

void SkillPreview_DensityBombing::Volley() {
    const int n = std::min(_restCount, std::max(1, _bulletCountPerAttack));
    if (n <= 0) return;
    _restCount -= n;
    const engine::Transform* cam = _camTrans.get();
    const engine::Vec3 c = cam ? cam->position() : transform().position();
    const engine::Vec3 r = cam ? cam->right() : engine::kRight;
    const engine::Vec3 fwd = cam ? cam->forward() : engine::kForward;
    const engine::Vec3 t = positionOf(_targetTrans, c + fwd);
    const float d = _bulletDistance;
    // The aim point takes its height and depth from the target but its x from the camera. The
    // offset to it is measured from 0.8 units behind the camera and is the same for each bomb, so
    // the targets keep the spacing of the starts. With the camera at (0, 10, 0) facing +z and the
    // target at (3, 0, 20), the aim is (0, 0, 20) and the offset (0, -10, 20.8).
    const engine::Vec3 aim(c.x, t.y, t.z);
    const engine::Vec3 offset = aim - (c - 0.8f * fwd);
    for (int i = 0; i < n; ++i) {
        // Centres the row on the camera: 4 bombs at distance 2 start at -3, -1, 1 and 3 along its
        // right axis, and a single bomb starts at 0.
        const engine::Vec3 start = c + r * (float(i) * d - d * float(n - 1) / 2.0f);
        auto* bomb = ModelCreater::CreateModel<PreviewDensityBombingBullet>(kDensityBombPath);
        if (!bomb) continue;
        // The position has to be set before Init, which works out the flight from where the bomb
        // stands.
        bomb->transform().setPosition(start);
        bomb->Init(start + offset, engine::Action<PreviewDensityBombingBullet*>(
                                       this, &SkillPreview_DensityBombing::OnBulletDestroy));
        _aliveBulletList.emplace_back(bomb);
    }
}

void SkillPreview_DensityBombing::OnBulletDestroy(PreviewDensityBombingBullet* bomb) {
    std::erase_if(_aliveBulletList,
                  [bomb](const engine::Ref<PreviewDensityBombingBullet>& b) { return b.get() == bomb; });
}

// ---- The bomb

void PreviewDensityBombingBullet::describe(engine::Fields<PreviewDensityBombingBullet>& f) {
    f("_hitFxName", &PreviewDensityBombingBullet::_hitFxName)(
        "_dHeight", &PreviewDensityBombingBullet::_dHeight)("_speed", &PreviewDensityBombingBullet::_speed);
}

void PreviewDensityBombingBullet::awake() {
    _hitFxPath = std::string(FxPrefabPath::fx_path) + _hitFxName;
}

// Sets up a flight with constant level speed and uniform vertical acceleration. The level distance
// over the speed gives t, and a = 2h / t² is the acceleration of a fall from rest through the
// height h in that time. At speed 10, with the target 20 ahead and 10 below, t is 2 and a is 2 *
// -10 / 4 = -5.
void PreviewDensityBombingBullet::Init(engine::Vec3 targetPos,
                                       engine::Action<PreviewDensityBombingBullet*> endCallback) {
    _endCallback = std::move(endCallback);
    _alive = true;
    // Turning comes first, because the level direction below is derived from the bomb's right
    // axis. A target at the bomb's own position gives nothing to look at, so the rotation is kept.
    if (glm::length(targetPos - transform().position()) > 1e-4f) transform().lookAt(targetPos);
    _targetPos = targetPos;
    _currentTime = 0;

    // A speed of zero or less is replaced by 1, which keeps the division for t valid.
    _velocity_h = _speed > 0 ? _speed : 1.0f;
    _moveDir_v = engine::kUp;
    // The cross product with up removes any pitch, so a bomb that looks down at its target still
    // gets a level direction.
    const engine::Vec3 h = glm::cross(transform().right(), engine::kUp);
    _moveDir_h = glm::length(h) > 1e-4f ? glm::normalize(h) : engine::kForward;
    const engine::Vec3 d = targetPos - transform().position();
    const float t = glm::dot(d, _moveDir_h) / _velocity_h;
    _acceleration = t > 1e-4f ? 2.0f * glm::dot(d, _moveDir_v) / (t * t) : 0.0f;
    // Starting speed against the acceleration, chosen so that a falling bomb first rises by
    // _dHeight. With a = -5 and _dHeight = 2.5 it is 5 * sqrt(1) = 5 upward, and 5² / (2 * 5)
    // gives back 2.5. _dHeight must not be negative, as it goes under the square root.
    _velocity_v =
        _acceleration != 0 ? -_acceleration * std::sqrt(2.0f * _dHeight / std::fabs(_acceleration)) : 0.0f;

    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, UpdaterType::Update, BreakConditionHandler(this, &PreviewDensityBombingBullet::Landed),
        engine::Action<>(this, &PreviewDensityBombingBullet::Move),
        engine::Action<>(this, &PreviewDensityBombingBullet::OnLanded));
}

// Height alone decides the landing; the level distance to the target plays no part. A bomb that is
// no longer alive also ends its listener here.
bool PreviewDensityBombingBullet::Landed() const {
    return !_alive || transform().position().y <= _targetPos.y;
}

void PreviewDensityBombingBullet::Move() {
    const float dt = engine::Time::deltaTime();
    _currentTime += dt;
    // The velocity changes before it is used: with a = -5, an upward speed of 5 and a frame of 0.1
    // s, the speed becomes 4.5 and the bomb rises 0.45.
    _velocity_v += _acceleration * dt;
    const engine::Vec3 v = _moveDir_v * _velocity_v + _moveDir_h * _velocity_h;
    transform().translate(v * dt);
    if (glm::length(v) > 1e-4f) transform().setForward(glm::normalize(v));
}

void PreviewDensityBombingBullet::OnLanded() {
    // The break condition is also true for a bomb destroyed early; without this check such a bomb
    // could be returned to the pool again and burst in mid-air.
    if (!_alive) return;
    _moveUpdater = {};
    _alive = false;
    // Read before the return to the pool, since the effect is created last and the object may no
    // longer be in place by then.
    const engine::Vec3 at = transform().position();
    returnToPool(gameObject());
    // Moved out and cleared before the call, so the callback runs once and the pooled bomb holds
    // no link to its demo.
    engine::Action<PreviewDensityBombingBullet*> callback = std::move(_endCallback);
    _endCallback = {};
    if (callback) callback(this);
    ModelCreater::CreateParticle(_hitFxPath, at, nullptr, -1);
}

// Silent removal: the end callback is not called, which lets the demo's Hide() use it while
// walking its list.
void PreviewDensityBombingBullet::DestroyModel() {
    _alive = false;
    returnToPool(gameObject());
    _moveUpdater.Destroy();
}

// Removal with notice: the owner's callback runs afterwards, so the bomb also leaves the demo's
// list.
void PreviewDensityBombingBullet::DestroyBullet() {
    DestroyModel();
    engine::Action<PreviewDensityBombingBullet*> callback = std::move(_endCallback);
    _endCallback = {};
    if (callback) callback(this);
}

// ---- The bolt

void PreviewLightning::describe(engine::Fields<PreviewLightning>& f) {
    f("_line", &PreviewLightning::_line)("_hitParticle", &PreviewLightning::_hitParticle)(
        "beamEndOffset", &PreviewLightning::beamEndOffset)("textureScrollSpeed",
                                                           &PreviewLightning::textureScrollSpeed)(
        "textureLengthScale", &PreviewLightning::textureLengthScale)("_destroyDelay",
                                                                     &PreviewLightning::_destroyDelay);
}

// The object is placed 50 units above the strike point, and Draw() spans the beam between the two.
// The listener lasts until the bolt is no longer alive, and the timer limits its life to
// _destroyDelay.
void PreviewLightning::Init(engine::Vec3 endPos, engine::Action<PreviewLightning*> callback) {
    _endPos = endPos;
    _destroyCallback = std::move(callback);
    _alive = true;
    transform().setPosition(endPos + engine::Vec3(0, 50, 0));
    if (_hitParticle) _hitParticle->play();
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update,
                                                BreakConditionHandler(*this, [this] { return !_alive; }),
                                                engine::Action<>(this, &PreviewLightning::Draw));
    _destroyTimer.ForceEnd();
    _destroyTimer = Extension::StartTimer(this, _destroyDelay, 1, {},
                                          engine::Action<>(this, &PreviewLightning::OnTimeUp));
}

void PreviewLightning::Draw() {
    const engine::Vec3 from = transform().position();
    if (engine::LineRenderer* line = _line.get()) {
        const engine::Vec3 points[] = {from, _endPos};
        line->setPositions(points);
        const float length = glm::length(_endPos - from);
        // Repeats the texture by beam length so that it is not stretched: a length of 50 with
        // textureLengthScale 5 gives 10 repeats. A scale of zero or less falls back to a single
        // one.
        line->setTextureScale(engine::Vec2(textureLengthScale > 0 ? length / textureLengthScale : 1.0f, 1));
        engine::Vec2 offset = line->textureOffset();
        offset.x -= engine::Time::deltaTime() * textureScrollSpeed;
        line->setTextureOffset(offset);
    }
    if (engine::ParticleSystem* hit = _hitParticle.get()) {
        hit->transform().setPosition(_endPos);
        // The hit effect faces back up the beam; the check avoids looking at its own position.
        if (glm::length(from - _endPos) > 1e-4f) hit->transform().lookAt(from);
    }
}

void PreviewLightning::OnTimeUp() {
    _destroyTimer = {};
    // Taken out before DestoryModel, which clears the member; otherwise the storm would not hear
    // that this bolt has ended.
    engine::Action<PreviewLightning*> callback = std::move(_destroyCallback);
    _destroyCallback = {};
    DestoryModel();
    if (callback) callback(this);
}

// Ends the bolt without notice to the storm. The timer has to stop too, or it could go off for a
// bolt already in the pool and return it a second time.
void PreviewLightning::DestoryModel() {
    _alive = false;
    _moveUpdater.Destroy();
    _destroyTimer.ForceEnd();
    _destroyCallback = {};
    returnToPool(gameObject());
}

}  // namespace Ruinfield
