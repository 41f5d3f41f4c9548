// The one source of randomness. Seeded once; the same seed gives the same game.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t seed);
    // Uniform in [0, 1].
    static float value();
    // Uniform in [min, max].
    static float range(float min, float max);
    // Whole number in [min, max), or min when the range is empty.
    static int range(int min, int max);
    static Vec3 insideUnitSphere();
    static Vec3 onUnitSphere();
    static Vec2 insideUnitCircle();
};

}  // namespace engine
