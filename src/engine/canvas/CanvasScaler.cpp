/*
 * Turns the screen size and the stored settings into one scale factor, worked out afresh on every
 * call.
 */
#include "engine/canvas/CanvasScaler.h"

#include "engine/canvas/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void CanvasScaler::describe(Fields<CanvasScaler>& f) {
    f("uiScaleMode", &CanvasScaler::mode_)("referenceResolution", &CanvasScaler::reference_)(
        "matchWidthOrHeight", &CanvasScaler::match_)("scaleFactor", &CanvasScaler::scaleFactor_);
}

float CanvasScaler::computeScaleFactor() const {
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0)
        return scaleFactor_ > 0 ? scaleFactor_ : 1;
    const float m = std::clamp(match_, 0.0f, 1.0f);
    // Mixing the logarithms makes opposite ratios cancel: twice the reference width with half the
    // height at a match of 0.5 gives 1, where a plain average would give 1.25.
    const float lw = std::log2(Screen::width() / reference_.x);
    const float lh = std::log2(Screen::height() / reference_.y);
    return std::exp2(lw + (lh - lw) * m);
}

}  // namespace engine::ui
