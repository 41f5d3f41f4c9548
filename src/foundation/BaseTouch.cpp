/*
 * Turns a lone touch into one virtual handler call per frame, so a subclass reacts by overriding
 * the handler for the phase it needs.
 */
#include "foundation/BaseTouch.h"

#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

namespace Foundation {

void BaseTouch::start() {
    // Assignment replaces the whole list, so a handler added before start is dropped.
    onTouchBegan = {TouchEventHandler(this, &BaseTouch::OnTouchBegan)};
    onTouchMoved = {TouchEventHandler(this, &BaseTouch::OnTouchMoved)};
    onTouchEnded = {TouchEventHandler(this, &BaseTouch::OnTouchEnded)};
}

void BaseTouch::update() {
    const engine::Input& input = engine::Runtime::get().input();
    if (input.touchCount() != 1) return;
    // The pointer follows the first touch, which is the only one here.
    const engine::Vec3 p(input.touch(0).position, 0);
    // Dispatch is a direct virtual call and does not go through the three lists.
    switch (input.touch(0).phase) {
        case engine::TouchPhase::Began:
            OnTouchBegan(p);
            break;
        case engine::TouchPhase::Moved:
            OnTouchMoved(p);
            break;
        case engine::TouchPhase::Ended:
            OnTouchEnded(p);
            break;
        default:
            break;
    }
}

}  // namespace Foundation
