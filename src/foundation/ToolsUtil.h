// Small math and text tools.
#pragma once

#include "engine/core/Math.h"

#include <string>

namespace engine {
class Transform;
}
#include <string_view>

class ToolsUtil {
public:
    // (1 - t)^2 start + 2t(1 - t) center + t^2 end, with t unclamped.
    static engine::Vec3 GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);
    // The index of the first decimal digit, or 0 when there is none.
    static int GetIndexInStringFirstNumble(std::string_view str);
    // Shortened to a display width where an ideograph counts 2, with ".." when cut.
    static std::string GetSubString(std::string_view str, int length);
    // How long the particle effects under a transform play, in seconds; -1 when one loops.
    static float ParticleSystemLength(const engine::Transform& transform);
};
