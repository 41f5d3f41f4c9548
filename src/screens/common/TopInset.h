// A page's top bar steps down below the part of the screen that the safe area leaves out (a
// notch or a status bar). The canvas already works in logical pixels, so the offset needs no
// scaling to a reference height.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Screen.h"

namespace Ruinfield {

inline void StepBelowTopInset(engine::ui::RectTransform& top) {
    const engine::ui::Rect safe = engine::ui::Screen::safeArea();
    top.setOffsetMax({0, safe.height + safe.y - engine::ui::Screen::height()});
}

}  // namespace Ruinfield
