// The hit query around a blast: every hit object on the layer "Hit" within the radius is told
// it was hit. Results go into a buffer that each projectile owns, so a query allocates nothing.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {
class Collider;
}

namespace Ruinfield {

using HitResultArr = std::array<engine::Collider*, 50>;

void CheckHitObjects(engine::Vec3 center, float radius, HitResultArr& results);

}  // namespace Ruinfield
