// The sweep of the tornado and the UFO: a box query through their column that draws the loose
// fragments found toward them and hits the hit objects, into a buffer each owns.
#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <cstdint>

namespace engine {
class Collider;
}

namespace Ruinfield {

using SweepResultArr = std::array<engine::Collider*, 200>;

// The layers a sweep looks at, by number, and their mask.
struct SweepLayers {
    int hit = -1, building = -1, reward = -1;
    std::uint32_t mask = 0;  // Reward | Building | Hit
    static SweepLayers Lookup();
};

struct SweepPull {
    engine::Vec3 toward{0};  // where loose fragments are drawn
    float force = 0;
    bool horizontal = false;  // the way drops its vertical part
    engine::ForceMode mode = engine::ForceMode::Force;
};

// An axis-aligned box query; a fragment whose state is dynamic gets the pull, other fragments are
// left alone, and anything else with an IHit is hit. At most the buffer's size are handled.
void SweepBox(engine::Vec3 centre, engine::Vec3 halfExtents, std::uint32_t layerMask, const SweepPull& pull,
              SweepResultArr& results);

}  // namespace Ruinfield
