// Moving work between threads: any thread may queue a callback for the main thread, now or
// after a delay in game time, and callbacks may run on pool threads, at most eight at once.
#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/ComponentType.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace TarnFramework::Foundation {

struct DelayedQueueItem {
    float time = 0;
    engine::Action<> action;
};

class TarnLoom : public engine::Component {
    RF_COMPONENT(TarnLoom, engine::Component)
public:
    static constexpr int maxThreads = 8;

    static TarnLoom* Current();
    static void Initialize();
    static void QueueOnMainThread(engine::Action<> action) { QueueOnMainThread(std::move(action), 0); }
    static void QueueOnMainThread(engine::Action<> action, float time);
    // Runs `a` on a pool thread; blocks the caller while eight such callbacks are running.
    static void RunAsync(engine::Action<> a);
    static int RunningCount() { return numThreads.load(); }

    // What other threads queue into. Workers hold it by a share of their own, so a queue
    // outlives a dispatcher that goes while they still post to it.
    struct Queues {
        std::mutex actionsMutex;
        std::vector<engine::Action<>> _actions;
        std::mutex delayedMutex;
        std::vector<DelayedQueueItem> _delayed;
        // Delays queued by other threads, in seconds from now: the game clock is read on the
        // main thread only, which dates them as it dispatches.
        std::vector<DelayedQueueItem> undated;
    };

protected:
    void awake() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

private:
    void dispatch();
    static void RunAction(const engine::Action<>& action);
    static std::atomic<int> numThreads;

    int _count = 0;
    std::vector<engine::Action<>> _currentActions;
    std::vector<DelayedQueueItem> _currentDelayed;
    std::shared_ptr<Queues> queues_ = std::make_shared<Queues>();
};

}  // namespace TarnFramework::Foundation
