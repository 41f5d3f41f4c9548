// The push that the impact gun and the bomb share: fragments within a radius are knocked loose
// and thrown, loose bodies nearby are pushed, and whatever then lost its way to the ground falls.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Fragment;

struct BlastSpec {
    Vec3 centre{0};
    float radius = 1;
    // Speed given to a fragment at the centre, less toward the edge.
    float strength = 10;
    // The way the blast throws, blended with the way out of its centre; zero throws outward.
    Vec3 direction{0};
    // A fragment that is knocked whatever the radius (the one a shot hit).
    Fragment* hit = nullptr;
};

// Returns how many fragments the blast reached.
int blast(const BlastSpec& spec);

}  // namespace engine
