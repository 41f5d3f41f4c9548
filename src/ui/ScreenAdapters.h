// Components that fit a layout to the device: safe-area insets, a background that covers
// the canvas, and containers that size themselves to their children.
#pragma once

#include "engine/canvas/LayoutElementInterface.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

// Moves the top edge down by the top inset and the bottom edge up by the bottom inset.
class ViewAdapter : public engine::Component {
    RF_COMPONENT(ViewAdapter, engine::Component)
public:
    static void describe(engine::Fields<ViewAdapter>& f) {
        f("_isTopAdapter", &ViewAdapter::_isTopAdapter)("_isDownAdapter", &ViewAdapter::_isDownAdapter);
    }
    // The height of the screen the layouts are made for.
    static constexpr float kFixScreenHeight = 1920;

    bool _isTopAdapter = false;
    bool _isDownAdapter = false;
    engine::Ref<engine::ui::RectTransform> _rectTransform;

protected:
    void awake() override;
};

namespace UIFramework {

// Scales its object so that the canvas's reference rectangle covers the whole canvas.
class BackgroundAdapter : public engine::Component {
    RF_COMPONENT(BackgroundAdapter, engine::Component)
protected:
    void start() override;
};

}  // namespace UIFramework

// Sizes its rectangle to the sum of its active children, and tells the AutoSize above it.
class AutoSize : public engine::Component, public engine::ui::ILayoutController {
    RF_COMPONENT(AutoSize, engine::Component)
public:
    static void describe(engine::Fields<AutoSize>& f) {
        f("autoVertical", &AutoSize::autoVertical)("autoHorizontal", &AutoSize::autoHorizontal)(
            "rectTransform", &AutoSize::rectTransform)("layoutGrop", &AutoSize::layoutGrop);
    }
    void Init();
    void UpdateSize();
    void setLayoutHorizontal() override {
        if (init) UpdateSize();
    }
    void setLayoutVertical() override {
        if (init) UpdateSize();
    }

    bool autoVertical = true;
    bool autoHorizontal = true;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::LayoutGroup> layoutGrop;
    engine::Ref<AutoSize> parentAutoSize;
    bool init = false;

protected:
    void start() override {
        if (!init) {
            Init();
            UpdateSize();
        }
    }
};
