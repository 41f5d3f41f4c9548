// Game time, real time and the wall clock, each from one source that tests replace.
#pragma once

#include <chrono>
#include <functional>

namespace engine {

class Time {
public:
    using WallClock = std::chrono::system_clock;

    // Seconds since start of the game clock, which follows the time scale.
    static float time();
    static float deltaTime();
    // Seconds of real time, whatever the time scale.
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    // The same in double precision, for clocks that run for days.
    static double realtimeSeconds();
    static long frameCount();

    static float timeScale();
    static void setTimeScale(float scale);  // negative values are taken as 0

    // Step of the fixed update (physics), seconds of game time.
    static float fixedDeltaTime();

    // The wall clock: the device's date and time.
    static WallClock::time_point now();

    // Sources. The real clock gives monotonic seconds; the wall clock the date.
    static void setRealClock(std::function<double()> seconds);
    static void setWallClock(std::function<WallClock::time_point()> now);

    // Advances one frame from the real clock. The step is capped so that a stall does not
    // throw the game forward.
    static void beginFrame();
    // Takes the real time since the last frame as not the game's: the next frame's step counts
    // from now. The return from the background calls it, so no step holds the time away.
    static void skipElapsed();
    // Back to zero, with the system clocks.
    static void reset();

    static constexpr float kMaxDeltaTime = 1.0f / 10.0f;
};

}  // namespace engine
