/*
 * Gathers raw events between frames and turns them into the frame's state in `beginFrame`. Pointer
 * calls edit the finger list, while presses, releases, pinch and text wait in pending members that
 * are swapped out there. Held keys are the exception: they change as soon as the event arrives.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::pointerDown(int finger, Vec2 position) {
    if (covered_) return;
    for (auto& f : fingers_) {
        // A finger already lifted but not yet reported does not count, so a quick second press
        // gets its own entry.
        if (f.id == finger && !f.up) return;  // already down
    }
    fingers_.push_back({finger, position, position, true, false, false});
}

void Input::pointerMove(int finger, Vec2 position) {
    bool down = false;
    for (auto& f : fingers_) {
        if (f.id == finger && !f.up) {
            if (f.position != position) f.moved = true;
            f.position = position;
            down = true;
        }
    }
    // The mouse moving with no button held: where the pointer hovers, and the wheel turns.
    if (!down && finger == 0) hover_ = position;
}

void Input::pointerUp(int finger, Vec2 position) {
    for (auto& f : fingers_) {
        if (f.id == finger && !f.up) {
            f.position = position;
            f.up = true;
        }
    }
}

void Input::cancelPointers() {
    for (auto& f : fingers_) f.up = true;
}

void Input::setCovered(bool covered) {
    if (covered && !covered_) cancelPointers();
    covered_ = covered;
}

void Input::keyDown(const std::string& key) {
    if (covered_) return;
    // Only the first press counts as new; repeats while the key is held add nothing.
    if (!held_.count(key)) pendingDown_.insert(key);
    held_.insert(key);
}

void Input::keyUp(const std::string& key) {
    if (held_.erase(key)) pendingUp_.insert(key);
}

void Input::pinch(float amount) {
    if (covered_) return;
    pendingPinch_ += amount;
}

void Input::beginFrame() {
    // Fingers that ended last frame are gone now.
    touches_.clear();
    for (auto& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.last;
        // Began wins over Ended, which is why a short tap needs two frames.
        if (f.down) {
            t.phase = TouchPhase::Began;
        } else if (f.up) {
            t.phase = TouchPhase::Ended;
        } else if (f.moved) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches_.push_back(t);
    }
    // A finger that went down and up between two frames shows Began now and Ended next frame.
    std::vector<Finger> next;
    for (auto& f : fingers_) {
        const bool endedNow = f.up && !f.down;
        if (endedNow) continue;
        // `up` is kept, so a finger pressed and lifted within one frame is reported as Ended on
        // the next pass and then dropped.
        Finger g = f;
        g.last = f.position;
        g.down = false;
        g.moved = false;
        next.push_back(g);
    }
    fingers_ = std::move(next);
    // A touch takes precedence over hovering; with neither, the last position stays.
    if (!touches_.empty()) {
        pointer_ = touches_.front().position;
    } else if (hover_) {
        pointer_ = *hover_;
    }
    hover_.reset();
    down_ = std::exchange(pendingDown_, {});
    up_ = std::exchange(pendingUp_, {});
    pinch_ = std::exchange(pendingPinch_, 0.0f);
    text_ = std::exchange(pendingText_, {});
}

}  // namespace engine
