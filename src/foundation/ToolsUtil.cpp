/*
 * Bézier points, text scanning and cutting, and particle timing, as functions that keep no state;
 * text is decoded first so that no character is split.
 */
#include "foundation/ToolsUtil.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

#include "foundation/Utf.h"

engine::Vec3 ToolsUtil::GetBezierPoint(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
    const float u = 1 - t;
    return u * u * start + 2 * t * u * center + t * t * end;
}

int ToolsUtil::GetIndexInStringFirstNumble(std::string_view str) {
    const std::u16string s = Foundation::ToUtf16(str);
    // Counts UTF-16 units, not bytes, and 0 can also mean a digit in first place.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] >= u'0' && s[i] <= u'9') return static_cast<int>(i);
    return 0;
}

std::string ToolsUtil::GetSubString(std::string_view str, int length) {
    const std::u32string s = Foundation::ToCodePoints(str);
    int sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // With length 3, "ab" and one ideograph sum to 1, 2, 4, so the result is "ab.."; the dots
        // are not counted.
        sum += (s[i] >= 0x4E00 && s[i] <= 0x9FA5) ? 2 : 1;
        if (sum > length) return Foundation::FromCodePoints(s.substr(0, i)) + "..";
    }
    return std::string(str);
}

float ToolsUtil::ParticleSystemLength(const engine::Transform& transform) {
    float longest = 0;
    for (const engine::ParticleSystem* ps :
         transform.gameObject().getComponentsInChildren<engine::ParticleSystem>()) {
        if (!ps->emissionEnabled) continue;
        if (ps->looping) return -1;
        const float lifetime = ps->startLifetime.max;
        // Delay 0.5, duration 2 and lifetime 3 give 3.5; without a rate the duration is ignored.
        const float length =
            ps->startDelay + (ps->rateOverTime <= 0 ? lifetime : std::max(ps->duration, lifetime));
        longest = std::max(longest, length);
    }
    return longest;
}
