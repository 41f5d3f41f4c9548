// Vector and rotation types of the engine, and the space conventions they follow.
//
// The world is left-handed: x right, y up, z forward. Euler angles are degrees, applied
// about z, then x, then y, so that a positive y turns forward toward right and a positive x
// tilts forward downward.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear RGBA in 0..1

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

// Rotation from Euler angles in degrees, applied z, then x, then y.
Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360), that give back `q` through quatFromEuler.
Vec3 eulerFromQuat(Quat q);
// Rotation that turns forward onto `forward` while keeping `up` as close as it can.
Quat lookRotation(Vec3 forward, Vec3 up = kUp);
// Rotation by `degrees` about `axis`.
Quat angleAxis(float degrees, Vec3 axis);

float lerpUnclamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
// Normalised copy, or zero for a vector too short to have a direction.
Vec3 safeNormalize(Vec3 v);

Color colorFromHex(unsigned rgba);

}  // namespace engine
