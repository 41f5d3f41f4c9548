// Advances the framework timers once a frame, with the frame's game time step.
//
// The framework timers move only when something ticks them; the audio manager's end timers rely
// on this system, which it adds to the running engine. Once a host (the framework bootstrap)
// ticks them, this system leaves them to it.
#pragma once

#include "engine/scene/System.h"

namespace TarnFramework {

class FrameworkTimerTicker : public engine::System {
public:
    // Adds the ticker to the running engine unless it has one.
    static void ensure();
    void update() override;

private:
    long lastFrame_ = -1;
};

}  // namespace TarnFramework
