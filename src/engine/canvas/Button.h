// A control that does something when clicked.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Delegate.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    RF_COMPONENT(Button, Selectable)
public:
    // Raised on a click, or a submit while selected, while the button is interactable.
    Event<> onClick;

    void onPointerClick(PointerEventData& e) override;
    void onSubmitEvent(BaseEventData& e) override;
    // Clicks it from code, as a finger would.
    void press();
};

}  // namespace engine::ui
