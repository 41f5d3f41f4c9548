/*
 * Converts between Euler angles, quaternions, directions and colours. eulerFromQuat takes apart
 * the very product that quatFromEuler builds, so the order of the axes must change in both or in
 * neither.
 */
#include "engine/core/Math.h"

#include "engine/core/ColorText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat quatFromEuler(Vec3 d) {
    return angleAxis(d.y, kUp) * angleAxis(d.x, kRight) * angleAxis(d.z, kForward);
}

Vec3 eulerFromQuat(Quat q) {
    // Rotation matrix R = Ry * Rx * Rz; read x from the forward column's y, then y and z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // In that product this element is -sin x. Rounding can push it just past 1, where asin would
    // give NaN, hence the clamp.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put all of the turn into y.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    auto wrap = [](float rad) {
        // fmod keeps the sign, so -90 becomes 270; a tiny negative angle would round up to 360 and
        // is returned as 0 to stay below the upper bound.
        float deg = std::fmod(glm::degrees(rad), 360.0f);
        if (deg < 0) deg += 360.0f;
        return deg >= 359.9999f ? 0.0f : deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = safeNormalize(forward);
    if (f == Vec3(0)) return Quat(1, 0, 0, 0);
    Vec3 r = glm::cross(up, f);
    // An `up` that is zero or parallel to f gives no sideways axis, so world up stands in, or
    // world right when f itself is nearly vertical.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float lerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float inverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero. Reversed ends work: a = 10, b = 0, v = 4 gives 0.6.
    return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f);
}

Vec3 safeNormalize(Vec3 v) {
    const float len2 = glm::dot(v, v);
    return len2 < 1e-20f ? Vec3(0) : v / std::sqrt(len2);
}

Color colorFromHex(unsigned rgba) {
    return {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
            (rgba & 0xff) / 255.0f};
}

std::optional<Color> colorFromText(std::string_view s) {
    // With the length and digits checked first, stoul cannot throw, and eight digits fit in 32
    // bits.
    const bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                    std::all_of(s.begin() + 1, s.end(),
                                [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    if (!ok) return std::nullopt;
    unsigned v = static_cast<unsigned>(std::stoul(std::string(s.substr(1)), nullptr, 16));
    // Six digits carry no alpha, so an opaque one is appended: "#FF8000" becomes 0xFF8000FF.
    if (s.size() == 7) v = (v << 8) | 0xff;
    return colorFromHex(v);
}

}  // namespace engine
