// Random picks and positions, and conversions between world, screen and UI points.
//
// UI points are in the canvas's world space: the canvas's centre at the origin, one unit a
// logical pixel. The canvas maps them to the screen the same way for every UI camera, so the
// UI camera arguments name which camera the caller means and change nothing.
#pragma once

#include "engine/core/Math.h"

#include <span>

namespace engine {
class Camera;
}
namespace engine::ui {
class RectTransform;
}

namespace ViredoVodededod {

class CustomMathfTool {
public:
    // A whole number from vec.x inclusive to vec.y exclusive.
    static int GetRandomValue(glm::ivec2 vec);
    // A weighted pick among weightArr[startIndex..endIndex] (a negative end is the last index);
    // 0 when the range is empty or nothing qualifies. Indices outside the array are clamped.
    static int GetRandomIndex(std::span<const int> weightArr, int startIndex, int endIndex);
    // The largest (smallest) element and how often it occurs; 0 and 0 for an empty list.
    static int GetMax(std::span<const int> numList, int& sameCount);
    static int GetMin(std::span<const int> numList, int& sameCount);

    static engine::Vec3 UIToWorldPoint(const engine::Camera* uiCam, const engine::Camera& worldCam,
                                       engine::Vec3 uiWorldPos, float posZ);
    // (0, 0) when the point cannot be projected onto the rectangle's plane.
    static engine::Vec2 WorldToAnchorPosition(const engine::Camera& worldCamera,
                                              const engine::Camera* uiCamera, engine::Vec3 worldPos,
                                              const engine::ui::RectTransform& parentRect);

    static engine::Vec3 RandomInsideCirclePos(engine::Vec3 center, float radius);
    static engine::Vec3 RandomOnCirclePos(engine::Vec3 center, float radius);
    // center + (startDir turned by `angle` degrees about the world up axis) * radius.
    static engine::Vec3 GetOnCirclePos(engine::Vec3 center, float angle, float radius, engine::Vec3 startDir);
};

class VectorTranslateTool {
public:
    static engine::Vec2 WorldToAnchorPosition(const engine::Camera& worldCamera,
                                              const engine::Camera* uiCamera, engine::Vec3 worldPos,
                                              const engine::ui::RectTransform& parentRect) {
        return CustomMathfTool::WorldToAnchorPosition(worldCamera, uiCamera, worldPos, parentRect);
    }
};

}  // namespace ViredoVodededod
