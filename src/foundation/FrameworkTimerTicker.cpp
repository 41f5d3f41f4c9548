/*
 * Forwards the engine's per-frame update to the framework timers, at most once for each frame
 * number.
 */
#include "foundation/FrameworkTimerTicker.h"

#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "foundation/FrameworkTimer.h"

namespace TarnFramework {

void FrameworkTimerTicker::ensure() {
    engine::Runtime* rt = engine::Runtime::tryGet();
    if (rt && !rt->system<FrameworkTimerTicker>()) rt->addSystem<FrameworkTimerTicker>();
}

void FrameworkTimerTicker::update() {
    const long frame = engine::Time::frameCount();
    // A second update in the same frame would add the same time step to the timers again.
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    TimerManager::Instance().EngineTick(engine::Time::deltaTime());
}

}  // namespace TarnFramework
