// Reports value changes of the controls on its object (text input field, toggle, scroll bar,
// slider) as named callbacks, each after the event-name callback.
#pragma once

#include "engine/scene/ComponentType.h"
#include "framework/ui/VuxiCallbacks.h"

namespace TarnFramework {

class OtherEventListenner : public engine::Component {
    RF_COMPONENT(OtherEventListenner, Component)
public:
    StrValueChangeAction inputvalueChangeAction;
    StrValueChangeAction inputeditEndAction;
    BoolValueChangeAction togglevalueChangeAction;
    FloatValueChangeAction scrollbarvalueChangeAction;
    FloatValueChangeAction slidervalueChangeAction;
    EventNameHandler onEvent;

    void onApplicationQuit() override;

protected:
    void awake() override;

private:
    void InputValueChanged(const std::string& text);
    void InputEditEnd(const std::string& text);
    void ToggleChanged(bool value);
    void ScrollbarChanged(float value);
    void SliderChanged(float value);
};

}  // namespace TarnFramework
