// The bullet of a weapon's arsenal demo: it flies from the muzzle point to the target point,
// bursts into its hit effect, waits, and flies again, until it is given back to its pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentType.h"
#include "foundation/UpdateManager.h"

#include <string>
#include <vector>

namespace Ruinfield {

class PreviewBullet : public engine::Component {
    RF_COMPONENT(PreviewBullet, engine::Component)
public:
    static void describe(engine::Fields<PreviewBullet>& f);

    // Speed in world units a second; `delay` seconds of real time between shots.
    void Init(engine::Vec3 startPos, engine::Vec3 endPos, float speed, float delay);
    void StartMove();
    void DelayMove();
    void PlayParticle();
    void StopParticle();
    void DestroyModel();

    bool Flying() const { return _moveUpdater.Enable(); }
    bool Waiting() const { return _delayMoveTimer.Enable(); }
    const std::string& HitFxPath() const { return _hitFxPath; }

protected:
    void awake() override;

private:
    void Move();
    bool Passed() const;
    void OnArrive();

    std::string _hitFxName;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleList;
    engine::Vec3 _moveDir{0, 0, 1};
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{0};
    float _delay = 1.5f;
    float _speed = 0;
    ViredoVodededod::UpdateEvent _moveUpdater;
    ViredoVodededod::TimerEvent _delayMoveTimer;
    std::string _hitFxPath;
};

}  // namespace Ruinfield
