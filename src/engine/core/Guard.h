// The one guard around every call the engine makes into the game: a component's callback, a
// routine's step, a timer, a tween's callback, a UI event, a message. An exception that leaves
// the call is logged as an error naming whom it called and what, the call is skipped, and the
// frame goes on: nothing is thrown across the engine.
#pragma once

#include "engine/core/Trackable.h"

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Logs a call that failed with the exception's type and text; `who` may be null.
void logFailedCall(const Trackable* who, std::string_view what, const std::exception* why) noexcept;

// Runs `f` as the call `what` of `who`; false when it failed.
template <class F>
bool guardedCall(const Trackable* who, std::string_view what, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        logFailedCall(who, what, &e);
    } catch (...) {
        logFailedCall(who, what, nullptr);
    }
    return false;
}

}  // namespace engine
