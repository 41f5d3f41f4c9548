/*
 * Answers touch queries from the running engine's input and turns UI world points into input
 * pixels. The position, corner and rectangle queries share one mapping, which gets a null camera
 * when the canvas draws as an overlay. Nothing is cached, so each call sees the current touches
 * and transforms.
 */
#include "ui/InputWrapper.h"

#include "engine/scene/Runtime.h"

using engine::Vec2;
using engine::Vec3;

// Two or more fingers also give false, as does a call while no runtime exists.
bool InputWrapper::IsTouchScreen() const {
    engine::Runtime* rt = engine::Runtime::tryGet();
    return rt && rt->input().touchCount() == 1;
}

// With no runtime or no touch the result is the zero vector, the same as for a touch at the
// origin.
Vec3 InputWrapper::GetCursorPosition() const {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (!rt || rt->input().touchCount() == 0) return Vec3(0);
    return Vec3(rt->input().touch(0).position, 0);
}

// A UI world point on the screen, in input pixels: through a camera when one draws the
// canvas, else by the UI camera's own mapping.
Vec3 InputWrapper::toScreen(Vec3 world, const engine::Camera* camera) {
    if (camera) return camera->worldToScreenPoint(world);
    return Vec3(engine::ui::uiWorldToScreen(world) * engine::ui::Screen::pixelScale(), 0);
}

Vec3 InputWrapper::GetSpacePos(const engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                               const engine::Camera* camera) const {
    // An overlay canvas's world is centred on the screen here, so it too is mapped to pixels.
    return toScreen(rect.position(), canvas.drawsAsOverlay() ? nullptr : camera);
}

void InputWrapper::GetSpaceCorners(const engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                                   std::array<Vec3, 4>& corners, const engine::Camera* camera) const {
    // Unlike GetSpacePos, a null camera here becomes the main camera; on an overlay canvas the
    // choice has no effect.
    if (!camera) camera = engine::Camera::main();
    corners = rect.worldCorners();
    for (Vec3& c : corners) c = toScreen(c, canvas.drawsAsOverlay() ? nullptr : camera);
}

engine::ui::Rect InputWrapper::GetSpaceRect(const engine::ui::Canvas& canvas,
                                            const engine::ui::RectTransform& rect,
                                            const engine::Camera* camera) const {
    const engine::ui::Rect r = rect.rect();
    const Vec3 p = GetSpacePos(rect, canvas, camera);
    const Vec3 s = rect.lossyScale() * (canvas.drawsAsOverlay() ? engine::ui::Screen::pixelScale() : 1.0f);
    // The rectangle's offsets are scaled and added to the mapped position. On an overlay at pixel
    // scale 2 and unit lossy scale, position (100, 100) with local rect (-50, -20, 100, 40) gives
    // (0, 60, 200, 80). Rotation is not taken into account.
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

bool InputWrapper::RectContainsScreenPoint(Vec3 point, const engine::ui::Canvas& canvas,
                                           const engine::ui::RectTransform& rect,
                                           const engine::Camera* camera) const {
    if (!canvas.drawsAsOverlay()) return rect.containsScreenPoint(engine::ui::Screen::fromInput(Vec2(point)));
    return GetSpaceRect(canvas, rect, camera).contains(Vec2(point));
}
