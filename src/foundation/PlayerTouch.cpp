/*
 * Filters raw touches into InputManager events, with _begin as the gate: a touch that starts on
 * the UI leaves it false, and the moves and end that follow are dropped.
 */
#include "foundation/PlayerTouch.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Screen.h"
#include "foundation/InputManager.h"

namespace ViredoVodededod {

void PlayerTouch::start() {
    BaseTouch::start();
    _inputManager = InputManager::Instance();
}

InputManager* PlayerTouch::inputManager() const {
    // The manager is a singleton of the run; once it is gone there is nothing to report to.
    return _inputManager.get();
}

bool PlayerTouch::PointerOverUI(engine::Vec3 mousePosition) {
    const engine::Vec2 screen(mousePosition);
    _eventData.position = engine::ui::Screen::fromInput(screen);
    const std::vector<engine::ui::RaycastResult> results = engine::ui::EventSystem::raycastAll(screen);
    return !results.empty();
}

void PlayerTouch::OnTouchBegan(engine::Vec3 p) {
    if (PointerOverUI(p)) {
        // Also ends the tracking of an earlier touch, without an end event.
        _begin = false;
        return;
    }
    _center = p;
    _begin = true;
    if (InputManager* m = inputManager()) m->OnPlayerTouchBegin().Trigger({p.x, p.y});
}

void PlayerTouch::OnTouchMoved(engine::Vec3 p) {
    if (!_turnArround || !_begin) return;
    // Measured from where the touch began, not from the last move: from (100, 100) to (130, 90)
    // gives (30, -10).
    _dir = p - _center;
    InputManager* m = inputManager();
    if (!m) return;
    m->OnPlayerTouchMove().Trigger({_dir.x, _dir.y});
    m->OnPlayerTouchMovePos().Trigger({p.x, p.y});
}

void PlayerTouch::OnTouchEnded(engine::Vec3 p) {
    if (!_begin) return;
    // Cleared before the event, so a handler that asks tracking() gets false.
    _begin = false;
    if (InputManager* m = inputManager()) m->OnPlayerTouchEnd().Trigger({p.x, p.y});
}

}  // namespace ViredoVodededod
