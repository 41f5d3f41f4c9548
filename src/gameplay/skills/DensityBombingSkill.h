// The density bombing: four volleys half a second apart from the camera's position, each a row
// of four bombs that fly on arcs to a random spot of the building area and blast where they
// touch anything.
#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "foundation/UpdateManager.h"
#include "gameplay/skills/SkillBase.h"
#include "gameplay/skills/SkillProjectile.h"
#include "gameplay/stage/HitInterfaces.h"
#include "gameplay/stage/NormalAttack.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ruinfield {

class DensityBombingBullet : public SkillProjectile<DensityBombingBullet>, public IBulletDestroy {
    RF_COMPONENT(DensityBombingBullet, SkillProjectile<DensityBombingBullet>)
public:
    static void describe(engine::Fields<DensityBombingBullet>& f) {
        f("hitFxName", &DensityBombingBullet::_hitFxName)("dHeight", &DensityBombingBullet::_dHeight);
    }

    void Init(const AttackData& data, engine::Vec3 targetPos,
              engine::Action<DensityBombingBullet*> endCallback);
    void StartMove();
    // The arc: a fixed horizontal speed, rising _dHeight above the start before it falls.
    void InitMoveProperties();
    void OnBulletDeath();
    // A reward crate took it: the hit effect, no blast. Nothing once it has ended.
    void DestroyBullet() override;

    engine::Vec3 TargetPos() const { return _targetPos; }
    float Acceleration() const { return _acceleration; }
    float VelocityV() const { return _velocity_v; }
    float VelocityH() const { return _velocity_h; }

protected:
    void awake() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Fly() override;

private:
    std::string _hitFxName;  // under "Prefabs/Effect/"
    float _dHeight = 3;      // the arc's rise above the start
    std::unique_ptr<NormalAttack> _attackWay;
    engine::Vec3 _moveDir_h{0, 0, 1}, _moveDir_v{0, 1, 0};  // unit
    float _velocity_h = 1, _velocity_v = 0, _acceleration = 0;
    engine::Vec3 _targetPos{0};
    std::string _hitFxPath;
};

class DensityBombingSkill : public SkillBase {
public:
    void Init() override { Type = SkillType::DensityBombing; }
    void InitData() override;
    bool Enable() override;
    void ReleaseSkill() override;
    void Dispose() override;

    void StartShoot();
    void Shoot(float targetHeight);
    void CreateBullet(engine::Vec3 position, engine::Vec3 targetPos, const AttackData& data);
    void OnBulletDestroy(DensityBombingBullet* obj);

    const std::vector<engine::Ref<DensityBombingBullet>>& AliveBullets() const { return _aliveBulletList; }
    int RestCount() const { return _restCount; }

private:
    float _attackInterval = 0.5f;  // seconds between volleys
    std::optional<AttackProperties> _properties;
    int _bulletCountPerAttack = 4;
    int _bulletCount = 16;
    float _bulletDistance = 2;  // spacing in a row
    int _attackCount = 4;
    engine::Ref<engine::Transform> _camTrans;
    std::vector<engine::Ref<DensityBombingBullet>> _aliveBulletList;
    ViredoVodededod::TimerEvent _shootTimer;  // the volleys of the latest release
    int _restCount = 0;
    // The volleys still due from earlier releases: they go on, and end with the teardown.
    std::vector<ViredoVodededod::TimerEvent> _earlierShootTimers;
    int _release = 0;  // counts releases, so an earlier timer's end leaves `_shootTimer` alone
};

}  // namespace Ruinfield
