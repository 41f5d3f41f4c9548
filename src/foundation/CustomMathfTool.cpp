/*
 * Draws weighted indices and circle positions from the engine's random source, finds extremes of a
 * list, and converts points between the UI canvas, the screen and the world. The functions keep no
 * state of their own, but a random call advances the shared engine::Random sequence, so the number
 * of draws matters to whoever replays it. Both conversions go through screen coordinates, and the
 * circle helpers lay their points out in the horizontal xz plane.
 */
#include "foundation/CustomMathfTool.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace ViredoVodededod {

int CustomMathfTool::GetRandomValue(glm::ivec2 vec) {
    return engine::Random::range(vec.x, vec.y);
}

int CustomMathfTool::GetRandomIndex(std::span<const int> weightArr, int startIndex, int endIndex) {
    const int last = static_cast<int>(weightArr.size()) - 1;
    // An empty array gives last = -1, so the range comes out empty and neither loop reads an
    // element.
    if (endIndex < 0 || endIndex > last) endIndex = last;
    startIndex = std::max(startIndex, 0);
    long long sum = 0;
    for (int i = startIndex; i <= endIndex; ++i) sum += weightArr[static_cast<std::size_t>(i)];
    // The draw is made also for an empty range, as the pick would be.
    const long long r =
        engine::Random::range(0, static_cast<int>(std::clamp<long long>(sum + 1, 0, 1 << 30)));
    // The test comes after the draw, so an empty range still uses up one random number.
    if (endIndex < startIndex) return 0;
    long long total = 0;
    for (int i = startIndex; i <= endIndex; ++i) {
        const int w = weightArr[static_cast<std::size_t>(i)];
        // Zero and negative weights cannot be picked. With weights {2, 0, 3} the sum is 5; a draw
        // of 3 passes index 0 at total 2, skips index 1 and stops at index 2 with total 5.
        if (w <= 0) continue;
        total += w;
        if (total >= r) return i;
    }
    return 0;
}

namespace {
template <class Better>
int extreme(std::span<const int> list, int& sameCount, Better better) {
    sameCount = 0;
    if (list.empty()) return 0;
    int best = list.front();
    for (int v : list) {
        // A better value restarts the count, and the equality test below then counts that value
        // itself: for the maximum of {3, 5, 5} the count goes 1, back to 0, 1, 2.
        if (better(v, best)) {
            best = v;
            sameCount = 0;
        }
        if (v == best) ++sameCount;
    }
    return best;
}
}  // namespace

int CustomMathfTool::GetMax(std::span<const int> numList, int& sameCount) {
    return extreme(numList, sameCount, [](int a, int b) { return a > b; });
}

int CustomMathfTool::GetMin(std::span<const int> numList, int& sameCount) {
    return extreme(numList, sameCount, [](int a, int b) { return a < b; });
}

engine::Vec3 CustomMathfTool::UIToWorldPoint(const engine::Camera*, const engine::Camera& worldCam,
                                             engine::Vec3 uiWorldPos, float posZ) {
    const engine::Vec2 logical = engine::ui::uiWorldToScreen(uiWorldPos);
    // The canvas works in logical pixels, while the camera is given device pixels, hence the
    // scale.
    const engine::Vec2 pixels = logical * engine::ui::Screen::pixelScale();
    // posZ is a world z, so the depth handed to the camera is its z difference from the camera.
    const float depth = posZ - worldCam.transform().position().z;
    return worldCam.screenToWorldPoint(engine::Vec3(pixels, depth));
}

engine::Vec2 CustomMathfTool::WorldToAnchorPosition(const engine::Camera& worldCamera, const engine::Camera*,
                                                    engine::Vec3 worldPos,
                                                    const engine::ui::RectTransform& parentRect) {
    const engine::Vec3 screen = worldCamera.worldToScreenPoint(worldPos);
    // The canvas looks along z: a rectangle turned edge-on has no point under the screen point.
    const engine::Vec3 normal = glm::normalize(engine::Vec3(parentRect.localToWorld()[2]));
    // Returning here also keeps a near-zero normal.z out of the projection onto the rectangle.
    if (std::abs(normal.z) <= 1e-6f) return engine::Vec2(0);
    return parentRect.screenToLocal(engine::ui::Screen::fromInput(engine::Vec2(screen)));
}

engine::Vec3 CustomMathfTool::RandomInsideCirclePos(engine::Vec3 center, float radius) {
    const engine::Vec2 p = engine::Random::insideUnitCircle();
    // The disc's y goes to world z, so the height of the centre is kept.
    return {center.x + p.x * radius, center.y, center.z + p.y * radius};
}

engine::Vec3 CustomMathfTool::RandomOnCirclePos(engine::Vec3 center, float radius) {
    return GetOnCirclePos(center, engine::Random::range(0.0f, 360.0f), radius, engine::kForward);
}

engine::Vec3 CustomMathfTool::GetOnCirclePos(engine::Vec3 center, float angle, float radius,
                                             engine::Vec3 startDir) {
    // startDir is not normalised: a length of 2 with radius 3 puts the point 6 units away.
    return center + (engine::angleAxis(angle, engine::kUp) * startDir) * radius;
}

}  // namespace ViredoVodededod
