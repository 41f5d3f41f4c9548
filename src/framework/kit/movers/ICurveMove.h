// Moves a transform onto a target over several frames; a target that moves meanwhile drags
// the flight along, so it always ends exactly on the target.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Transform.h"

namespace ViredoVodededod {

class ICurveMove {
public:
    virtual ~ICurveMove() = default;
    virtual void Init(engine::Transform* selfTrans) = 0;
    // One frame of the flight, on the frame's scaled time step; true in the frame of arrival.
    // A call after arrival starts a new flight.
    virtual bool MoveToTarget(engine::Vec3 targetPos) = 0;
};

}  // namespace ViredoVodededod
