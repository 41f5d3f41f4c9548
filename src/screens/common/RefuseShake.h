// The wobble and hop of a control that refuses a press (not enough money): it tips to either
// side twice while it rises and settles, about 0.6 seconds in all.
#pragma once

#include "engine/anim/Tweens.h"
#include "engine/scene/Transform.h"

namespace Ruinfield {

inline engine::Sequence RefuseShake(engine::Transform& t) {
    constexpr float kAngle = 5;  // degrees
    constexpr float kLift = 20;  // reference pixels
    const auto tip = [&t](float z) { return engine::Tweens::localRotate(t, {0, 0, z}, 0.1f); };
    const float y0 = t.localPosition().y;
    engine::Sequence s = engine::Tweens::sequence();
    s.append(tip(-kAngle))
        .join(engine::Tweens::localMoveY(t, y0 + kLift, 0.15f))
        .append(tip(kAngle))
        .join(engine::Tweens::localMoveY(t, y0, 0.15f))
        .append(tip(-kAngle))
        .append(tip(kAngle))
        .append(tip(0));
    return s;
}

}  // namespace Ruinfield
