/*
 * Reads the first touch once per update and passes the pointer position to the listeners of its
 * phase. _beginTouch links the phases: a begin off the UI sets it, and moves and the end are
 * passed on only while it is set.
 */
#include "gameplay/stage/PlayerInputManager.h"

#include "engine/canvas/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"

#include <utility>

namespace Ruinfield {

bool PlayerInputManager::PointerOverUI(engine::Vec2 mousePosition) const {
    return !engine::ui::EventSystem::raycastAll(mousePosition).empty();
}

void PlayerInputManager::Dispose() {
    _onPlayerTouchBegin.Clear();
    _onPlayerTouchMove.Clear();
    _onPlayerTouchEnd.Clear();
}

void PlayerInputManager::update() {
    const engine::Input& input = engine::Runtime::get().input();
    if (input.touchCount() == 0) return;
    const engine::Touch& touch = input.touch(0);
    const engine::Vec2 pointer = input.pointerPosition();
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (PointerOverUI(pointer)) {
                // Cleared here so that this touch's later moves and end stay unheard, even when
                // the finger slides off the UI.
                _beginTouch = false;
                return;
            }
            _beginTouch = true;
            _onPlayerTouchBegin.Trigger(pointer);
            break;
        case engine::TouchPhase::Moved:
            if (_beginTouch) _onPlayerTouchMove.Trigger(pointer);
            break;
        case engine::TouchPhase::Ended:
            // The touch is over: a second finger still down, which becomes the first without
            // a beginning of its own, moves and lifts unheard.
            if (std::exchange(_beginTouch, false)) _onPlayerTouchEnd.Trigger(pointer);
            break;
        // Other phases raise nothing and leave _beginTouch alone, so a touch that was begun can
        // still move or end later.
        default:
            break;
    }
}

}  // namespace Ruinfield
