// Scales a root canvas so that a layout made for one screen fits every other.
//
// Scaling with the screen, the scale is taken between the ratios of width and of height to
// the reference, leaning toward the height as `matchWidthOrHeight` goes from 0 to 1.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"

namespace engine::ui {

class CanvasScaler : public Component {
    RF_COMPONENT(CanvasScaler, Component)
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    static void describe(Fields<CanvasScaler>& f);

    ScaleMode uiScaleMode() const { return mode_; }
    void setUiScaleMode(ScaleMode m) { mode_ = m; }
    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r) { reference_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = m; }
    float scaleFactor() const { return scaleFactor_; }
    void setScaleFactor(float s) { scaleFactor_ = s; }

    // The scale for the current screen.
    float computeScaleFactor() const;

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_{1080, 1920};
    float match_ = 0;
    float scaleFactor_ = 1;
};

}  // namespace engine::ui

RF_NAMED_ENUM(engine::ui::CanvasScaler::ScaleMode, "ConstantPixelSize", "ScaleWithScreenSize");
