/*
 * Keeps one process-wide log state behind a mutex. A write prints under the lock, then hands the
 * same line to the listener after the lock is released.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool forced = false;
    Log::Listener listener;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

}  // namespace

void Log::write(LogLevel level, std::string_view message) {
    auto& s = state();
    // The listener is copied under the lock and called outside it, so it may log or change the
    // listener itself without deadlocking on the non-recursive mutex.
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        if (s.enabled || s.forced) {
            // A string_view need not end in a zero byte, so its length is passed along.
            std::fprintf(stderr, "%s%.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
        }
        listener = s.listener;
    }
    if (listener) listener(level, message);
}

void Log::setEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().enabled = enabled;
}

void Log::forceEnabled() {
    std::lock_guard lock(state().mutex);
    state().forced = true;
}

bool Log::enabled() {
    std::lock_guard lock(state().mutex);
    return state().enabled || state().forced;
}

Log::Listener Log::setListener(Listener listener) {
    std::lock_guard lock(state().mutex);
    // After the swap the parameter holds the previous listener, which is what goes back to the
    // caller.
    std::swap(state().listener, listener);
    return listener;
}

}  // namespace engine
