/*
 * Turns touches into timed shots. Init() comes first: it loads the prefab path, attack row and
 * interval, then subscribes to the touch events that drive StartShoot(), StopShoot() and Shoot().
 * The repeating timer and the lifted finger both go through Shoot(), whose check of _lastShootTime
 * keeps the interval whoever calls it. Fired bullets stay in _aliveBulletList until
 * OnBulletDestroy() takes them out or Dispose() ends them all.
 */
#include "gameplay/stage/Shooter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/config/AttackData.h"
#include "game/config/ConstantConfig.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/Bullet.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/PlayerInputManager.h"
#include "gameplay/stage/StageLinks.h"
#include "gameplay/stage/StageUiHooks.h"

#include <algorithm>

namespace Ruinfield {

using ViredoVodededod::Extension;
using ViredoVodededod::OnPlayerInputEventHandle;

void Shooter::Init() {
    _weaponConfig = WeaponMgr::Instance().GetWeaponConfig(PlayerMgr::Instance().CurrentWeaponId());
    // A missing weapon row is tolerated by falling back to the "Bullet" prefab, whereas a missing
    // attack row below ends Init() before it subscribes.
    _bulletPrefabPath =
        std::string(PrefabPath::modelPath) + (_weaponConfig ? _weaponConfig->bulletPrefab : "Bullet");
    // A negative time means no shot yet, so the first one passes the interval check even at game
    // time 0.
    _lastShootTime = -1;
    const int attackId = ConstantMgr::Current().normalAttackId;
    const AttackProperties* row = AttackPropertiesMgr::Instance().GetAttackProperties(attackId);
    if (!row) {
        // Without its row the gun has no speed or interval: it stays unarmed rather than stack
        // bullets that never leave the muzzle, one a frame.
        engine::Log::error("Shooter: no attack row {}", attackId);
        return;
    }
    _properties = *row;
    _attackCD = PlayerMgr::Instance().GetAttackCD(_properties.attackCD);
    if (PlayerInputManager* input = PlayerInputManager::Instance()) {
        input->OnPlayerTouchBegin().AddListener(OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchBegin));
        input->OnPlayerTouchMove().AddListener(OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchMove));
        input->OnPlayerTouchEnd().AddListener(OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchEnd));
    }
}

void Shooter::OnPlayerTouchBegin(engine::Vec2 pos) {
    _currentTouchPos = pos;
    StartShoot();
}

void Shooter::OnPlayerTouchMove(engine::Vec2 pos) {
    _currentTouchPos = pos;
}

void Shooter::OnPlayerTouchEnd(engine::Vec2 pos) {
    StopShoot();
    // Stored before the last shot, because Shoot() puts the aim mark at this position.
    _currentTouchPos = pos;
    Shoot();
}

void Shooter::StartShoot() {
    // Ends the timer of an earlier touch, so two timers never fire side by side.
    _shootTimer.ForceEnd();
    _shootTimer = Extension::StartTimer(this, _attackCD, -1, engine::Action<>(this, &Shooter::Shoot));
}

void Shooter::StopShoot() {
    _shootTimer.ForceEnd();
    _shootTimer = {};
}

void Shooter::Shoot() {
    const float now = engine::Time::time();
    // A call that comes too early is dropped before any event or bullet. With an interval of 0.5
    // and the last shot at 10.0, a call at 10.3 returns and one at 10.5 fires.
    if (_lastShootTime >= 0 && now - _lastShootTime < _attackCD) return;
    _lastShootTime = now;
    // This event and the shoot event below go out even when the prefab yields no bullet.
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Guide_ShooterFire));
    Bullet* bullet = ModelCreater::CreateModel<Bullet>(_bulletPrefabPath);
    const engine::Vec3 target = GetTargetPos(_currentTouchPos);
    const engine::Vec3 way = target - StagePlay().GunPos();
    // A target at the gun itself has no direction to normalize, so the forward axis stands in.
    // Only the event uses this direction: the bullet gets the target point and starts from
    // ShootPos(), not GunPos().
    const engine::Vec3 dir = glm::length(way) > 1e-6f ? glm::normalize(way) : engine::kForward;
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<engine::Vec3>(EnumEventType::Event_Player_Shoot, dir));
    if (bullet) {
        bullet->transform().setPosition(StagePlay().ShootPos());
        AttackData data;
        data.Init(_properties);
        bullet->Init(target, data, engine::Action<Bullet*>(this, &Shooter::OnBulletDestroy));
        _aliveBulletList.emplace_back(bullet);
    } else {
        engine::Log::error("Shooter: no bullet in {}", _bulletPrefabPath);
    }
    ClickAimAtGo(_currentTouchPos);
}

engine::Vec3 Shooter::GetTargetPos(engine::Vec2) const {
    // The pointer of the engine, which follows the first finger; not the stored position.
    engine::Camera* cam = engine::Camera::main();
    engine::Physics* physics = engine::Physics::instance();
    // Without a main camera or physics the target is the world origin, the same as for a ray that
    // meets nothing.
    if (!cam || !physics) return engine::Vec3(0);
    const engine::Ray ray = cam->screenPointToRay(engine::Runtime::get().input().pointerPosition());
    engine::RaycastHit hit;
    return physics->raycast(ray, hit) ? hit.point : engine::Vec3(0);
}

void Shooter::PlaceAimMark(engine::Vec2 vec, bool animate) {
    const std::vector<std::any> args{vec};
    // The effect is played only when no live mark is left. The mark, new or old, then goes through
    // AimAt. Either hook may be unset, and its step is then skipped.
    if (!_currentTouchAimModel.get() && StageUiHooks::PlayTouchAim)
        _currentTouchAimModel = StageUiHooks::PlayTouchAim(FxPrefabPath::fxUI_TouchAim, args);
    if (engine::GameObject* mark = _currentTouchAimModel.get(); mark && StageUiHooks::AimAt)
        StageUiHooks::AimAt(*mark, args, animate);
}

void Shooter::ClickAimAtGo(engine::Vec2 vec) {
    PlaceAimMark(vec, true);
}
void Shooter::MovingAitAtGo(engine::Vec2 vec) {
    PlaceAimMark(vec, false);
}

void Shooter::OnBulletDestroy(Bullet* obj) {
    // Handles that have gone empty are swept out along with obj, so bullets that vanished without
    // a callback do not pile up.
    std::erase_if(_aliveBulletList, [obj](const engine::Ref<Bullet>& b) { return b.get() == obj || !b; });
}

void Shooter::Dispose() {
    // Without an input manager there is nothing to unsubscribe from, but the timer and the bullets
    // below are still ended.
    if (PlayerInputManager* input = PlayerInputManager::Instance()) {
        input->OnPlayerTouchBegin().RemoveLisener(
            OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchBegin));
        input->OnPlayerTouchMove().RemoveLisener(OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchMove));
        input->OnPlayerTouchEnd().RemoveLisener(OnPlayerInputEventHandle(this, &Shooter::OnPlayerTouchEnd));
    }
    StopShoot();
    // The bullets are moved to a local list first, so a change to the member while they end cannot
    // disturb the loop.
    std::vector<engine::Ref<Bullet>> alive = std::move(_aliveBulletList);
    _aliveBulletList.clear();
    for (auto& ref : alive)
        if (Bullet* b = ref.get()) b->Dispose();
}

}  // namespace Ruinfield
