/*
 * All draws come from one shared generator, so the number and order of calls decide every later
 * result.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {
std::mt19937_64& engine64() {
    static std::mt19937_64 e{20261229};
    return e;
}
}  // namespace

void Random::seed(std::uint64_t seed) {
    engine64().seed(seed);
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine64());
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(engine64());
}

Vec3 Random::onUnitSphere() {
    const float z = range(-1.0f, 1.0f);
    const float a = range(0.0f, 6.2831853f);
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vec3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, so the cube root spreads points evenly: 0.125
    // gives radius 0.5.
    return onUnitSphere() * std::cbrt(value());
}

Vec2 Random::insideUnitCircle() {
    const float a = range(0.0f, 6.2831853f);
    const float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

}  // namespace engine
