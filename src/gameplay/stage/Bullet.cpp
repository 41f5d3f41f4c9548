/*
 * Moves a pooled bullet along a fixed direction and ends it at its first contact. Init resets the
 * state left by the previous flight and registers a per-frame updater, which runs Move until Ended
 * reports the bullet dead. A trigger contact or a call to DestroyBullet shows the hit and goes on
 * to Finish, which tells the shooter's callback and then gives the model back to the pool. Both
 * ways in test _alive first, so one flight yields one hit.
 */
#include "gameplay/stage/Bullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "foundation/AudioCtrl.h"
#include "foundation/EventDispatcher.h"
#include "game/res/GameAudio.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ImpulseCtrl.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/ParticleFx.h"
#include "gameplay/stage/StageSounds.h"

namespace Ruinfield {

using ViredoVodededod::Extension;
using ViredoVodededod::UpdaterType;

void Bullet::Init(engine::Vec3 target, const AttackData& attackData,
                  engine::Action<Bullet*> destroyCallback) {
    _shootFxPath = std::string(PrefabPath::fxPath) + _shootFx;
    _hitFxPath = std::string(PrefabPath::fxPath) + _hitFx;
    _groundLayer = engine::Layers::nameToLayer(Layers::Ground);
    _hitLayer = engine::Layers::nameToLayer(Layers::Hit);
    _attackData = attackData;
    _destroyCallback = std::move(destroyCallback);
    const engine::Vec3 way = target - transform().position();
    // A target right at the bullet's position leaves no direction, and normalizing a zero vector
    // would give NaN. Below a length of 1e-6 the bullet flies along the world's forward axis
    // instead.
    _moveDir = glm::length(way) > 1e-6f ? glm::normalize(way) : engine::kForward;
    transform().setForward(_moveDir);
    // Must be set before StartMove: the updater registered there stops as soon as Ended sees
    // _alive false.
    _alive = true;
    StartMove();
    // Created at the first Init and kept for later flights; each hit passes it fresh data before
    // attacking.
    if (!_attackWay) _attackWay = std::make_unique<NormalAttack>();
}

void Bullet::StartMove() {
    TarnFramework::AudioCtrl::Instance().PlayMultipleSound(GameAudio::normalBulletShoot, false, 1);
    PlayParticle();
    // The bare name is tested because _shootFxPath carries the folder prefix even when no effect
    // is named.
    if (!_shootFx.empty())
        if (ParticleFx* fx = ModelCreater::CreateParticle(_shootFxPath, transform().position(), nullptr, -1))
            fx->transform().setForward(transform().forward());
    _moveUpdater.Destroy();
    _moveUpdater = Extension::AddUpdateListener(this, UpdaterType::Update,
                                                ViredoVodededod::BreakConditionHandler(this, &Bullet::Ended),
                                                engine::Action<>(this, &Bullet::Move));
}

void Bullet::Move() {
    // Speed is in units per second: at speed 40, a frame of 0.02 s moves the bullet 0.8 units.
    if (_alive) transform().translate(_moveDir * engine::Time::deltaTime() * _attackData.speed);
}

void Bullet::onTriggerEnter(engine::Collider& other) {
    // Further contacts reported after Finish end here, so a bullet touching two colliders blasts
    // once.
    if (!_alive) return;
    StageSounds::PlayNormalBulletHit();
    const engine::Vec3 here = transform().position();
    if (other.layer() == _groundLayer) {
        ModelCreater::CreateParticle(_hitFxPath, here, nullptr, -1);
    } else {
        EventDispatcher::Instance().TriggerEvent(
            BaseEventArgs(EnumEventType::Event_Guide_BulletAimAtBuilding));
        _attackWay->Init(_attackData, _hitFxPath);
        _attackWay->Attack(here, transform().forward());
        ImpulseCtrl::Instance().GenerateImpulse(_attackData, here);
    }
    // Runs for ground hits too, and before Finish, while the bullet still stands at the point of
    // impact.
    CheckHitObject();
    Finish();
}

void Bullet::DestroyBullet() {
    if (!_alive) return;
    StageSounds::PlayNormalBulletHit();
    const engine::Vec3 here = transform().position();
    ModelCreater::CreateParticle(_hitFxPath, here, nullptr, -1);
    ImpulseCtrl::Instance().GenerateImpulse(_attackData, here);
    Finish();
}

void Bullet::Finish() {
    // The member is emptied before the call, so the callback cannot be run a second time from
    // inside itself.
    engine::Action<Bullet*> callback = std::move(_destroyCallback);
    _destroyCallback = {};
    if (callback) callback(this);
    DestroyModel();
}

void Bullet::CheckHitObject() {
    CheckHitObjects(transform().position(), _attackData.attackRadius, _hitResultArr);
}

void Bullet::PlayParticle() {
    // The search runs once per instance and the list serves all later flights. It takes in direct
    // children that are active at that moment.
    if (!_particlesGathered) {
        _particlesGathered = true;
        for (engine::Transform* c : transform().children())
            if (c->gameObject().activeSelf())
                if (auto* ps = c->gameObject().getComponent<engine::ParticleSystem>())
                    _particleList.emplace_back(ps);
    }
    for (auto& ref : _particleList)
        if (engine::ParticleSystem* ps = ref.get()) ps->play();
}

void Bullet::StopParticle() {
    for (auto& ref : _particleList)
        if (engine::ParticleSystem* ps = ref.get()) ps->stop(true);
}

void Bullet::DestroyModel() {
    StopParticle();
    _alive = false;
    // Ended at once, so that a copy taken again in the same frame does not move twice.
    _moveUpdater.Destroy();
    _destroyCallback = {};
    ModelCreater::DestroyModel(&gameObject());
}

}  // namespace Ruinfield
