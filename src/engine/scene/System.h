// A part of the engine that the runtime drives each frame: physics, drawing, sound, tweens.
#pragma once

namespace engine {

class System {
public:
    virtual ~System() = default;
    virtual void fixedUpdate() {}      // once per fixed step, after the components' own
    virtual void fixedUpdateDone() {}  // then, after every system's (and any drawing it overlaps)
    virtual void update() {}           // after the components' update
    virtual void lateUpdate() {}       // after the components' late update
    virtual void render() {}           // only when a frame is drawn
    virtual void renderRest() {}       // then, the frame's drawing that may come a step later
    virtual void endFrame() {}         // after destroyed objects are gone
};

}  // namespace engine
