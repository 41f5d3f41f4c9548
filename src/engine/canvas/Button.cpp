/*
 * Sends clicks and submits through press(), which raises onClick only while active and
 * interactable.
 */
#include "engine/canvas/Button.h"

namespace engine::ui {

void Button::onPointerClick(PointerEventData&) {
    press();
}

void Button::onSubmitEvent(BaseEventData&) {
    press();
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick();
}

}  // namespace engine::ui
