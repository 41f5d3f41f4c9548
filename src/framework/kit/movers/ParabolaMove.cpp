/*
 * ResetVelocity solves the arc once, at the first call of a flight: the times up and down give the
 * duration, which in turn gives the constant horizontal speed. After that MoveToTarget integrates
 * gravity frame by frame and adds the target's own movement, until the time is spent and the
 * object is set onto the target.
 */
#include "framework/kit/movers/ParabolaMove.h"

#include "engine/core/Time.h"

#include <cmath>

namespace ViredoVodededod {

void ParabolaMove::Init(engine::Transform* selfTrans) {
    _selfTrans = selfTrans;
    _move = false;
    _totalMoveTime = 0;
    _currentTime = 0;
}

bool ParabolaMove::MoveToTarget(engine::Vec3 targetPos) {
    return MoveToTarget(targetPos, engine::Time::deltaTime());
}

void ParabolaMove::ResetVelocity(engine::Vec3 target) {
    _startPos = _selfTrans->position();
    _endPos = target;
    const float dy = target.y - _startPos.y;
    // Time to fall a height from rest, from h = g * t * t / 2. Gravity is negative, hence the -2:
    // a height of 1.25 at -10 gives sqrt(0.25) = 0.5 s. A negative result under the root counts as
    // no time.
    auto fallTime = [this](float height) {
        const float v = height * -2.0f / _gravity;
        return v > 0 ? std::sqrt(v) : 0.0f;
    };
    // The climb covers the rise to a higher target plus _dHeight, and the fall covers the rest.
    // With _dHeight 1.25, gravity -10 and a target 3.75 higher, the climb is 5 units in 1 s,
    // launched at 10 units a second, and the fall is 1.25 units in 0.5 s, 1.5 s in all.
    const float tUp = fallTime(dy > 0 ? _dHeight + dy : _dHeight);
    _velocity_V = engine::kUp * (-_gravity * tUp);
    const float tDown = fallTime(dy > 0 ? _dHeight : _dHeight - dy);
    _totalMoveTime = tUp + tDown;
    _lastTargetPos = target;
    // A flight of no time has no horizontal speed: it arrives in its first frame.
    _velocity_H = _totalMoveTime > 0 ? engine::Vec3((target.x - _startPos.x) / _totalMoveTime, 0,
                                                    (target.z - _startPos.z) / _totalMoveTime)
                                     : engine::Vec3(0);
    _velocity = _velocity_H + _velocity_V;
    _currentTime = 0;
}

bool ParabolaMove::MoveToTarget(engine::Vec3 targetPos, float dt) {
    if (!_selfTrans) return false;
    if (!_move) {
        ResetVelocity(targetPos);
        _move = true;
    }
    if (_currentTime + dt > _totalMoveTime) dt = _totalMoveTime - _currentTime;
    _currentTime += dt;
    if (_totalMoveTime <= _currentTime) {
        _selfTrans->setPosition(targetPos);
        _move = false;
        return true;
    }
    // Velocity changes before the position does, so the path runs slightly below the exact arc,
    // more so with long frames; setting the position on arrival removes the difference.
    _velocity_V += dt * engine::kUp * _gravity;
    _velocity = _velocity_V + _velocity_H;
    _selfTrans->translate(dt * _velocity + (targetPos - _lastTargetPos));
    _lastTargetPos = targetPos;
    return false;
}

}  // namespace ViredoVodededod
