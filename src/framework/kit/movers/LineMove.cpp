/*
 * The first call of a flight fixes its velocity and duration from the distance at that moment, and
 * later calls only spend that time. Movement of the target is added on top of each step, so it
 * changes neither the duration nor the stored velocity.
 */
#include "framework/kit/movers/LineMove.h"

#include "engine/core/Time.h"

namespace ViredoVodededod {

void LineMove::Init(engine::Transform* selfTrans) {
    _selfTrans = selfTrans;
    _move = false;
}

bool LineMove::MoveToTarget(engine::Vec3 targetPos) {
    return MoveToTarget(targetPos, engine::Time::deltaTime());
}

void LineMove::ResetVelocity(engine::Vec3 target) {
    _totalTime = 0;
    _currentTime = 0;
    _lastTargetPos = target;
    const engine::Vec3 to = target - _selfTrans->position();
    const float distance = glm::length(to);
    // Guards the division when the object is already on the target; the time is then 0 and the
    // flight ends in its first call.
    _velocity = distance > 0 ? to / distance * _speed : engine::Vec3(0);
    const float speed = glm::length(_velocity);
    // A distance of 20 at speed 10 takes 2 seconds.
    _totalTime = speed > 0 ? distance / speed : 0;
}

bool LineMove::MoveToTarget(engine::Vec3 targetPos, float dt) {
    if (!_selfTrans) return false;
    if (!_move) {
        ResetVelocity(targetPos);
        _move = true;
    }
    // Cuts the last step down to the time that is left, so the clock does not run past the end.
    if (_currentTime + dt > _totalTime) dt = _totalTime - _currentTime;
    _currentTime += dt;
    if (_totalTime <= _currentTime) {
        _selfTrans->setPosition(targetPos);
        _move = false;
        return true;
    }
    // The step along the line plus whatever the target moved since the previous call.
    _selfTrans->translate(dt * _velocity + (targetPos - _lastTargetPos));
    _lastTargetPos = targetPos;
    return false;
}

}  // namespace ViredoVodededod
