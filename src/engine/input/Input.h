// Touches and keys of the current frame.
//
// The host (or the playtest) feeds raw events in; the frame start turns them into phases.
// On a desktop the mouse is the first finger and the wheel a pinch.
#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};  // screen pixels, origin bottom left
    Vec2 deltaPosition{0};
    TouchPhase phase = TouchPhase::Began;
};

// Keys by the names the host gives them: "Escape", "Return", "Space", "A", "F1", ...
class Input {
public:
    // Raw events, in screen pixels with the origin bottom left.
    void pointerDown(int finger, Vec2 position);
    void pointerMove(int finger, Vec2 position);
    void pointerUp(int finger, Vec2 position);
    void cancelPointers();
    // While something covers the game (an advertisement), its touches, wheel and keys are not the
    // game's: the fingers down when it comes end, and no touch or key press is taken until it goes.
    void setCovered(bool covered);
    bool covered() const { return covered_; }
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    // Positive to spread two fingers, negative to close them.
    void pinch(float amount);
    // Text typed on the keyboard, UTF-8.
    void typeText(const std::string& utf8) { pendingText_ += utf8; }

    // Turns the events since the last call into this frame's state.
    void beginFrame();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& touch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }
    // The first finger's position, kept after it lifts; on a desktop the mouse, also while no
    // button is held (where the wheel's pinch turns).
    Vec2 pointerPosition() const { return pointer_; }
    bool getKey(const std::string& key) const { return held_.count(key) != 0; }
    bool getKeyDown(const std::string& key) const { return down_.count(key) != 0; }
    bool getKeyUp(const std::string& key) const { return up_.count(key) != 0; }
    // Pinch this frame: above 0 spreads.
    float pinchDelta() const { return pinch_; }
    // Text typed since the last frame, UTF-8.
    const std::string& typedText() const { return text_; }

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 last;
        bool down;  // went down since the last frame
        bool up;    // went up since the last frame
        bool moved;
    };
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
    std::set<std::string> held_, down_, up_, pendingDown_, pendingUp_;
    Vec2 pointer_{0};
    std::optional<Vec2> hover_;  // the mouse moved with no button held, since the last frame
    bool covered_ = false;
    float pinch_ = 0;
    float pendingPinch_ = 0;
    std::string text_, pendingText_;
};

}  // namespace engine
