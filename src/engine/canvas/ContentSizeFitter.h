// Sizes its own rectangle to what its contents ask: their least or their preferred size.
#pragma once

#include "engine/canvas/EnumCodec.h"
#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/RectTransform.h"

namespace engine::ui {

class ContentSizeFitter : public Component, public ILayoutController {
    RF_COMPONENT(ContentSizeFitter, Component)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void describe(Fields<ContentSizeFitter>& f);

    FitMode horizontalFit() const { return horizontal_; }
    FitMode verticalFit() const { return vertical_; }
    void setHorizontalFit(FitMode m) { horizontal_ = m; }
    void setVerticalFit(FitMode m) { vertical_ = m; }

    void setLayoutHorizontal() override { fit(0); }
    void setLayoutVertical() override { fit(1); }
    bool controlsSelf() const override { return true; }

private:
    // Axis 0 is horizontal and 1 vertical; the same number indexes the size and is cast to
    // RectTransform::Axis.
    void fit(int axis);
    // Both axes start unconstrained, so a new fitter changes nothing until a mode is set.
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine::ui

// Keep the names in FitMode's order: a name's position here is cast straight to the enumerator.
RF_NAMED_ENUM(engine::ui::ContentSizeFitter::FitMode, "Unconstrained", "MinSize", "PreferredSize");
