// A ballistic arc whose top lies `_dHeight` above the higher of start and target.
#pragma once

#include "framework/kit/movers/ICurveMove.h"

namespace ViredoVodededod {

class ParabolaMove : public ICurveMove {
public:
    void Init(engine::Transform* selfTrans) override;
    bool MoveToTarget(engine::Vec3 targetPos) override;
    // Steps by `dt` seconds; MoveToTarget uses the frame's time step.
    bool MoveToTarget(engine::Vec3 targetPos, float dt);

    float _dHeight = 1;
    float _gravity = -10;  // along the world up axis

    float TotalMoveTime() const { return _totalMoveTime; }
    engine::Vec3 Velocity() const { return _velocity; }

private:
    void ResetVelocity(engine::Vec3 target);
    engine::Vec3 _startPos{0};
    engine::Vec3 _endPos{0};
    engine::Vec3 _velocity_V{0};
    engine::Vec3 _velocity_H{0};
    engine::Vec3 _velocity{0};
    engine::Vec3 _lastTargetPos{0};
    bool _move = false;
    float _totalMoveTime = 0;
    float _currentTime = 0;
    engine::Ref<engine::Transform> _selfTrans;
};

}  // namespace ViredoVodededod
