/*
 * Work for the main thread waits in two lists, one for the next update and one with due times,
 * each under its own mutex. The update moves what is ready into lists of its own and runs it with
 * no lock held. Work for the pool is counted in a shared atomic. Init has to run on the main
 * thread, because it records the calling thread as such.
 */
#include "framework/util/AsyncAction.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/WorkerPool.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

void AsyncAction::Init() {
    mainThread_ = std::this_thread::get_id();
    now();
}

// The real clock belongs to the main thread; other threads count from its latest reading.
std::int64_t AsyncAction::now() {
    if (std::this_thread::get_id() != mainThread_) return lastReading_.load();
    const auto ms = static_cast<std::int64_t>(std::floor(engine::Time::realtimeSeconds() * 1000.0));
    lastReading_.store(ms);
    return ms;
}

void AsyncAction::QueueOnMainThread(engine::Action<> action, std::int64_t time) {
    if (time != 0) {
        // With a reading of 1000 and a `time` of 250, the item is due at 1250.
        const std::int64_t due = now() + time;
        std::lock_guard lock(delayedMutex_);
        _delayed.push_back({due, std::move(action)});
        return;
    }
    std::lock_guard lock(actionsMutex_);
    _actions.push_back(std::move(action));
}

void AsyncAction::RunAsync(engine::Action<> a) {
    while (numThreads->load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Counted before posting, so an action still waiting for a pool thread takes up a place too.
    ++*numThreads;
    ::Foundation::WorkerPool::Post([a = std::move(a), count = numThreads] { RunAction(a, *count); });
}

// Catches everything so that the count is sure to go down; a lost decrement would use up a place
// for good and in the end leave RunAsync waiting forever.
void AsyncAction::RunAction(const engine::Action<>& action, std::atomic<int>& count) {
    try {
        action();
    } catch (const std::exception& e) {
        std::fprintf(stdout, "%s\n", e.what());
    } catch (...) {
        std::fprintf(stdout, "a background action failed\n");
    }
    --count;
}

namespace {
// A failing action is logged; the others of its frame still run.
void runLogged(const engine::Action<>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::error("AsyncAction: {}", e.what());
    } catch (...) {
        engine::Log::error("AsyncAction: an action failed");
    }
}
}  // namespace

void AsyncAction::update() {
    {
        std::lock_guard lock(actionsMutex_);
        _currentActions.clear();
        // An action may call QueueOnMainThread, which takes this mutex, so the list is swapped out
        // first. What it queues without delay runs in the next update.
        _currentActions.swap(_actions);
    }
    for (const auto& a : _currentActions) runLogged(a);
    _currentActions.clear();

    const std::int64_t t = now();
    {
        std::lock_guard lock(delayedMutex_);
        _currentDelayed.clear();
        // Due items keep the order of queuing, not of due time: at 310, an item due at 300 but
        // queued first runs before one due at 200.
        for (auto it = _delayed.begin(); it != _delayed.end();) {
            if (it->time <= t) {
                _currentDelayed.push_back(std::move(*it));
                it = _delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& d : _currentDelayed) runLogged(d.action);
    _currentDelayed.clear();
}
