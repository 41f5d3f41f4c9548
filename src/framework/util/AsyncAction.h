// Hands work to pool threads (at most eight at a time) and brings work back to the main
// thread, at once or after a delay in milliseconds of real time, running it from its update.
#pragma once

#include "engine/core/Delegate.h"
#include "foundation/Singleton.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct DelayedQueueItem {
    std::int64_t time = 0;  // due, in milliseconds since start
    engine::Action<> action;
};

class AsyncAction : public DDOLSingleton<AsyncAction> {
    RF_COMPONENT(AsyncAction, DDOLSingleton<AsyncAction>)
public:
    static constexpr int maxThreads = 8;

    void Init() override;
    // Any thread. Runs in the next update, or the first update at least `time` ms later.
    void QueueOnMainThread(engine::Action<> action) { QueueOnMainThread(std::move(action), 0); }
    void QueueOnMainThread(engine::Action<> action, std::int64_t time);
    // Runs `a` on a pool thread; waits while eight such actions run.
    void RunAsync(engine::Action<> a);
    int RunningCount() const { return numThreads->load(); }

protected:
    void update() override;

private:
    static void RunAction(const engine::Action<>& action, std::atomic<int>& count);
    std::int64_t now();

    // Shared with the actions it counts, which may outlive the scheduler.
    std::shared_ptr<std::atomic<int>> numThreads = std::make_shared<std::atomic<int>>(0);
    std::mutex actionsMutex_;
    std::vector<engine::Action<>> _actions;
    std::vector<engine::Action<>> _currentActions;
    std::mutex delayedMutex_;
    std::vector<DelayedQueueItem> _delayed;
    std::vector<DelayedQueueItem> _currentDelayed;
    std::thread::id mainThread_;
    std::atomic<std::int64_t> lastReading_{0};  // the main thread's latest look at the clock
};
