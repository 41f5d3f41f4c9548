/*
 * Forwards value changes from the controls on one object to the listener's own callbacks. awake
 * subscribes a private handler to each kind of control it finds, and each handler raises onEvent
 * with a fixed event name, then the typed action with the object's name and the new value.
 */
#include "framework/ui/OtherEventListenner.h"

#include "engine/canvas/Slider.h"
#include "engine/canvas/Toggle.h"
#include "engine/extra/InputField.h"
#include "engine/extra/Scrollbar.h"
#include "engine/scene/GameObject.h"

namespace TarnFramework {

// Controls are looked up only here, so one added to the object after awake is not reported.
void OtherEventListenner::awake() {
    engine::GameObject& go = gameObject();
    if (auto* input = go.getComponent<engine::ui::InputField>()) {
        input->onValueChanged.add({this, &OtherEventListenner::InputValueChanged});
        input->onEndEdit.add({this, &OtherEventListenner::InputEditEnd});
    }
    if (auto* toggle = go.getComponent<engine::ui::Toggle>())
        toggle->onValueChanged.add({this, &OtherEventListenner::ToggleChanged});
    if (auto* bar = go.getComponent<engine::ui::Scrollbar>())
        bar->onValueChanged.add({this, &OtherEventListenner::ScrollbarChanged});
    if (auto* slider = go.getComponent<engine::ui::Slider>())
        slider->onValueChanged.add({this, &OtherEventListenner::SliderChanged});
}

void OtherEventListenner::InputValueChanged(const std::string& text) {
    // The name is copied before any callback runs, so the typed action gets the old name even if
    // an onEvent listener renames the object. The other handlers do the same.
    const std::string name = gameObject().name();
    onEvent("onStrValueChange");
    inputvalueChangeAction(name, text);
}
void OtherEventListenner::InputEditEnd(const std::string& text) {
    const std::string name = gameObject().name();
    onEvent("onEditEnd");
    inputeditEndAction(name, text);
}
void OtherEventListenner::ToggleChanged(bool value) {
    const std::string name = gameObject().name();
    onEvent("onBoolValueChange");
    togglevalueChangeAction(name, value);
}
// Scroll bar and slider raise the same event name; only the separate typed actions tell them
// apart.
void OtherEventListenner::ScrollbarChanged(float value) {
    const std::string name = gameObject().name();
    onEvent("onFloatValueChange");
    scrollbarvalueChangeAction(name, value);
}
void OtherEventListenner::SliderChanged(float value) {
    const std::string name = gameObject().name();
    onEvent("onFloatValueChange");
    slidervalueChangeAction(name, value);
}

// Drops the outgoing callbacks at shutdown. The subscriptions to the controls stay, but a late
// change then finds no listeners.
void OtherEventListenner::onApplicationQuit() {
    inputvalueChangeAction.clear();
    inputeditEndAction.clear();
    togglevalueChangeAction.clear();
    scrollbarvalueChangeAction.clear();
    slidervalueChangeAction.clear();
    onEvent.clear();
}

}  // namespace TarnFramework
