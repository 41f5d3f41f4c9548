/*
 * Keeps every clock in one state that beginFrame() advances. Game and unscaled time therefore
 * stand still between frames, while the realtime functions ask the real clock at each call.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

struct TimeState {
    std::function<double()> real = steadySeconds;
    std::function<Time::WallClock::time_point()> wall = [] { return Time::WallClock::now(); };
    // lastReal copies this value, so it must stay declared after it; the two being equal makes the
    // first step count from the creation of the state.
    double startReal = steadySeconds();
    double lastReal = startReal;
    double time = 0;
    double unscaledTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 1.0f / 60.0f;
    long frames = 0;
};

TimeState& state() {
    // Created on first use, so real time since start-up counts from the first call that needs the
    // state.
    static TimeState s;
    return s;
}

}  // namespace

float Time::time() {
    return static_cast<float>(state().time);
}
float Time::deltaTime() {
    return state().delta;
}
float Time::unscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return state().unscaledDelta;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(state().real() - state().startReal);
}
double Time::realtimeSeconds() {
    return state().real() - state().startReal;
}
long Time::frameCount() {
    return state().frames;
}
float Time::timeScale() {
    return state().scale;
}
void Time::setTimeScale(float scale) {
    state().scale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return state().fixedDelta;
}
Time::WallClock::time_point Time::now() {
    return state().wall();
}

void Time::setRealClock(std::function<double()> seconds) {
    auto& s = state();
    s.real = std::move(seconds);
    // The new clock may count from another origin, so both marks are taken from it again;
    // otherwise the next step would measure the gap between two clocks.
    s.startReal = s.lastReal = s.real();
}

void Time::setWallClock(std::function<WallClock::time_point()> now) {
    state().wall = std::move(now);
}

void Time::beginFrame() {
    auto& s = state();
    const double now = s.real();
    // A stall of 2 seconds gives a step of 0.1; at scale 0.5, game time then grows by 0.05 and
    // unscaled time by 0.1. A clock that runs backwards gives 0.
    const float step = std::clamp(static_cast<float>(now - s.lastReal), 0.0f, kMaxDeltaTime);
    // The mark moves to the full current time, so what the cap cut off is dropped and not made up
    // in later frames.
    s.lastReal = now;
    s.unscaledDelta = step;
    s.delta = step * s.scale;
    s.unscaledTime += step;
    s.time += s.delta;
    ++s.frames;
}

void Time::skipElapsed() {
    auto& s = state();
    s.lastReal = s.real();
}

void Time::reset() {
    state() = TimeState{};
}

}  // namespace engine
