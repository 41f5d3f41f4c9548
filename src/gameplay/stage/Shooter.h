// The player's gun during a stage: a held finger fires at the attack interval, lifting it fires
// once more unless a shot was fired less than an interval before; each shot flies from the
// rig's muzzle to the point of the scene under the finger.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Trackable.h"
#include "engine/scene/Handles.h"
#include "foundation/UpdateManager.h"
#include "game/config/AttackPropertiesMgr.h"

#include <string>
#include <vector>

namespace Ruinfield {

class Bullet;
struct WeaponConfig;

class Shooter : public engine::Trackable {
public:
    Shooter() = default;
    // Reads the current weapon and the gun's attack row and starts listening to touches.
    void Init();
    // Stops listening and firing and ends every bullet in flight without its callback.
    void Dispose();

    void OnPlayerTouchBegin(engine::Vec2 pos);
    void OnPlayerTouchMove(engine::Vec2 pos);
    void OnPlayerTouchEnd(engine::Vec2 pos);

    void StartShoot();
    void StopShoot();
    void Shoot();
    // The scene point under the pointer, or the world origin when the ray meets nothing.
    engine::Vec3 GetTargetPos(engine::Vec2 touchPos) const;
    void ClickAimAtGo(engine::Vec2 vec);
    void MovingAitAtGo(engine::Vec2 vec);
    void OnBulletDestroy(Bullet* obj);

    const std::vector<engine::Ref<Bullet>>& AliveBullets() const { return _aliveBulletList; }
    float AttackCD() const { return _attackCD; }
    const std::string& BulletPrefabPath() const { return _bulletPrefabPath; }

private:
    void PlaceAimMark(engine::Vec2 vec, bool animate);

    AttackProperties _properties;
    float _lastShootTime = -1;  // seconds of game time
    ViredoVodededod::TimerEvent _shootTimer;
    engine::Vec2 _currentTouchPos{0};
    std::vector<engine::Ref<Bullet>> _aliveBulletList;
    float _attackCD = 0;
    engine::ObjectRef _currentTouchAimModel;
    const WeaponConfig* _weaponConfig = nullptr;
    std::string _bulletPrefabPath;
};

}  // namespace Ruinfield
