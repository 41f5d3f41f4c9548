// The bonus flyer: a drone that crosses the screen once from the left edge to the right, between
// the camera and the building. Every blast that reaches it pays one reward of its row; after its
// last hit, or past the right edge, it goes back to its pool.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "foundation/UpdateManager.h"
#include "game/config/FlyerMgr.h"
#include "gameplay/stage/HitInterfaces.h"

namespace Ruinfield {

class RewardFlyer : public engine::Component, public IHit {
    RF_COMPONENT(RewardFlyer, engine::Component)
public:
    static void describe(engine::Fields<RewardFlyer>&) {}

    // Draws a row and starts the crossing; false (and back to the pool) when the table has no row
    // or there is no camera to fly in front of.
    bool Init();
    void Hit() override;
    // Back to the pool, once.
    void DestroyModel();

    bool Alive() const { return _alive; }
    int Health() const { return _health; }
    const FlyerConfig& Config() const { return _config; }
    engine::Vec3 MoveDir() const { return _moveDir; }

private:
    bool Ended();
    void Move();
    void Pay();

    bool _alive = false;
    FlyerConfig _config;
    int _health = 0;
    engine::Vec3 _startPos{0}, _endPos{0}, _moveDir{1, 0, 0};
    ViredoVodededod::UpdateEvent _moveUpdater;
    float _distanceOffset = 20;
};

}  // namespace Ruinfield
