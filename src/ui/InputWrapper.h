// Touch and screen-rectangle questions: how many fingers, where the first is, and where a
// UI rectangle sits on the screen.
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "foundation/Singleton.h"

#include <array>

// Reads touches and measures UI rectangles in input pixels, holding no state of its own. The
// rectangle queries take the canvas beside the rectangle because an overlay canvas is mapped
// without the camera. GetCursorPosition reports in the same pixels that RectContainsScreenPoint
// expects, so its result can be passed on directly once a touch is known to exist.
class InputWrapper : public Singleton<InputWrapper> {
public:
    bool IsTouchScreen() const;
    engine::Vec3 GetCursorPosition() const;
    engine::Vec3 GetSpacePos(const engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                             const engine::Camera* camera) const;
    void GetSpaceCorners(const engine::ui::RectTransform& rect, const engine::ui::Canvas& canvas,
                         std::array<engine::Vec3, 4>& corners, const engine::Camera* camera) const;
    engine::ui::Rect GetSpaceRect(const engine::ui::Canvas& canvas, const engine::ui::RectTransform& rect,
                                  const engine::Camera* camera) const;
    bool RectContainsScreenPoint(engine::Vec3 point, const engine::ui::Canvas& canvas,
                                 const engine::ui::RectTransform& rect, const engine::Camera* camera) const;

private:
    static engine::Vec3 toScreen(engine::Vec3 world, const engine::Camera* camera);
};
