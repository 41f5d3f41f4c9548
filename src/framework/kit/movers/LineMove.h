// A straight flight at a constant speed.
#pragma once

#include "framework/kit/movers/ICurveMove.h"

namespace ViredoVodededod {

class LineMove : public ICurveMove {
public:
    void Init(engine::Transform* selfTrans) override;
    bool MoveToTarget(engine::Vec3 targetPos) override;
    // Steps by `dt` seconds; MoveToTarget uses the frame's time step.
    bool MoveToTarget(engine::Vec3 targetPos, float dt);

    float _speed = 10;  // units a second

private:
    void ResetVelocity(engine::Vec3 target);
    engine::Ref<engine::Transform> _selfTrans;
    engine::Vec3 _lastTargetPos{0};
    bool _move = false;
    engine::Vec3 _velocity{0};
    float _totalTime = 0;
    float _currentTime = 0;
};

}  // namespace ViredoVodededod
