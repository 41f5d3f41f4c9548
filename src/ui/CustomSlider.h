// A slider whose value cannot pass a movable upper limit.
#pragma once

#include "engine/canvas/Slider.h"

class CustomSlider : public engine::ui::Slider {
    RF_COMPONENT(CustomSlider, engine::ui::Slider)
public:
    static void describe(engine::Fields<CustomSlider>& f) {
        f("enableMaxValue", &CustomSlider::enableMaxValue);
    }

    float EnableMaxValue() const { return enableMaxValue; }
    // Raised on every write, changed or not; the current value is not clamped again.
    void SetEnableMaxValue(float v) {
        enableMaxValue = v;
        onEnableMaxValueChange(v);
    }

    float enableMaxValue = 0;
    engine::Event<float> onEnableMaxValueChange;

protected:
    void set(float input, bool sendCallback) override {
        engine::ui::Slider::set(input < enableMaxValue ? input : enableMaxValue, sendCallback);
    }
};
