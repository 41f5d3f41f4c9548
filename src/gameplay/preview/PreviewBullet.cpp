/*
 * Repeats one shot for as long as the bullet is in use. Init fixes the path and starts a flight;
 * an update listener moves the bullet until it is past the end point, then a timer holds the pause
 * and starts the next flight. The object is inactive during the pause, so the loop hangs on the
 * timer alone.
 */
#include "gameplay/preview/PreviewBullet.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "foundation/ResourceManager.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ModelCreater.h"

namespace Ruinfield {

using ViredoVodededod::Extension;
using ViredoVodededod::UpdaterType;

void PreviewBullet::describe(engine::Fields<PreviewBullet>& f) {
    f("_hitFxName", &PreviewBullet::_hitFxName)("_delay", &PreviewBullet::_delay);
}

void PreviewBullet::awake() {
    _hitFxPath = std::string(PrefabPath::fxPath) + _hitFxName;
}

void PreviewBullet::Init(engine::Vec3 startPos, engine::Vec3 endPos, float speed, float delay) {
    _startPos = startPos;
    _endPos = endPos;
    _speed = speed;
    _delay = delay;
    const engine::Vec3 d = endPos - startPos;
    // Equal start and end points have no direction to normalize, so the bullet then faces along
    // +z.
    _moveDir = glm::length(d) > 0 ? glm::normalize(d) : engine::Vec3(0, 0, 1);
    transform().setRotation(engine::lookRotation(_moveDir));
    StartMove();
}

void PreviewBullet::StartMove() {
    gameObject().setActive(true);
    transform().setPosition(_startPos);
    PlayParticle();
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(
        this, UpdaterType::Update, ViredoVodededod::BreakConditionHandler(this, &PreviewBullet::Passed),
        engine::Action<>(this, &PreviewBullet::Move), engine::Action<>(this, &PreviewBullet::OnArrive));
}

void PreviewBullet::Move() {
    transform().setPosition(transform().position() + _moveDir * (engine::Time::deltaTime() * _speed));
}

// Tests the side of the end point, not the distance to it, so a long frame cannot jump over the
// target. With the end 10 units ahead, 9.8 units flown leaves 0.2 and 10.3 gives -0.3, which ends
// the flight.
bool PreviewBullet::Passed() const {
    return glm::dot(_endPos - transform().position(), _moveDir) < 0;
}

void PreviewBullet::OnArrive() {
    _moveUpdater = {};
    ModelCreater::CreateParticle(_hitFxPath, transform().position(), nullptr, -1);
    StopParticle();
    gameObject().setActive(false);
    DelayMove();
}

void PreviewBullet::DelayMove() {
    _delayMoveTimer.ForceEnd();
    _delayMoveTimer = Extension::StartTimer(this, _delay, 1, {},
                                            engine::Action<>(*this,
                                                             [this] {
                                                                 _delayMoveTimer = {};
                                                                 StartMove();
                                                             }),
                                            true);
}

void PreviewBullet::PlayParticle() {
    // The child systems are collected on the first play and kept for later flights.
    if (_particleList.empty())
        for (engine::ParticleSystem* p : gameObject().getComponentsInChildren<engine::ParticleSystem>(false))
            _particleList.emplace_back(p);
    for (auto& p : _particleList)
        if (p) p->play();
}

void PreviewBullet::StopParticle() {
    for (auto& p : _particleList)
        if (p) p->stop();
}

// Both handles are dropped before the object goes back to the pool; a timer left waiting would
// call StartMove and switch on a pooled bullet.
void PreviewBullet::DestroyModel() {
    _moveUpdater.Destroy();
    _moveUpdater = {};
    _delayMoveTimer.ForceEnd();
    _delayMoveTimer = {};
    if (ResourceManager* pools = ResourceManager::Instance()) pools->ReturnObjectToPool(&gameObject());
}

}  // namespace Ruinfield
