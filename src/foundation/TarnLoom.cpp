/*
 * Hands callbacks to the main thread through shared queues and runs others on pool threads under a
 * count. Initialize makes one dispatcher component per run; as it wakes it publishes its queues,
 * and QueueOnMainThread pushes into that published share. The update step then drains the queues
 * on the main thread, immediate callbacks first and due delayed ones after. Run state sits behind
 * g_stateMutex and the published share behind g_publishedMutex; where both are held, the state
 * mutex is taken first.
 */
#include "foundation/TarnLoom.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Runtime.h"
#include "foundation/Singleton.h"
#include "foundation/WorkerPool.h"

#include <chrono>
#include <thread>
#include <utility>

namespace TarnFramework::Foundation {

std::atomic<int> TarnLoom::numThreads{0};

namespace {
struct LoomState {
    engine::LifeToken run;
    bool initialized = false;
    engine::Ref<TarnLoom> current;
};
// The dispatcher of this run. Workers reach the dispatcher only through its own locks, once it exists.
std::mutex g_stateMutex;
// Callers hold g_stateMutex. When the run token differs from the stored one the state is replaced,
// so a dispatcher or flag of an earlier run does not count in the new one.
LoomState& loomState() {
    static LoomState s;
    engine::LifeToken now = singleton_detail::currentRun();
    if (!singleton_detail::sameRun(s.run, now)) s = LoomState{now, false, {}};
    return s;
}
// Worker threads cannot look up handles; they take a share of the queues of the dispatcher,
// which the main thread publishes while the dispatcher lives.
std::mutex g_publishedMutex;
std::shared_ptr<TarnLoom::Queues> g_published;
std::atomic<std::thread::id> g_mainThread{};
std::shared_ptr<TarnLoom::Queues> published() {
    std::lock_guard lock(g_publishedMutex);
    return g_published;
}
}  // namespace

void TarnLoom::Initialize() {
    if (!engine::Runtime::tryGet()) return;
    {
        // The lock ends with this block because awake locks the same mutex, and a std::mutex must
        // not be locked twice by one thread.
        std::lock_guard lock(g_stateMutex);
        LoomState& s = loomState();
        if (s.initialized) return;
        s.initialized = true;
        g_mainThread.store(std::this_thread::get_id());
    }
    // The component announces itself as it wakes.
    engine::World& world = engine::Runtime::get().world();
    engine::GameObject* go = world.create("TarnLoom");
    world.dontDestroyOnLoad(go);
    go->addComponent<TarnLoom>();
}

TarnLoom* TarnLoom::Current() {
    Initialize();
    if (!engine::Runtime::tryGet()) return nullptr;
    std::lock_guard lock(g_stateMutex);
    return loomState().current.get();
}

void TarnLoom::awake() {
    std::lock_guard lock(g_stateMutex);
    LoomState& s = loomState();
    s.current = this;
    s.initialized = true;
    g_mainThread.store(std::this_thread::get_id());
    std::lock_guard publishLock(g_publishedMutex);
    g_published = queues_;
}

void TarnLoom::onDestroy() {
    onDisable();
}

void TarnLoom::onDisable() {
    std::lock_guard lock(g_stateMutex);
    LoomState& s = loomState();
    if (s.current.get() == this) s.current.reset();
    std::lock_guard publishLock(g_publishedMutex);
    // Withdraws the queues only if they are still this dispatcher's own, so an older one going
    // away leaves a newer one published.
    if (g_published == queues_) g_published.reset();
}

void TarnLoom::QueueOnMainThread(engine::Action<> action, float time) {
    std::shared_ptr<Queues> q = published();
    if (!q) {
        // Only the main thread can make the dispatcher; before it exists a worker has no queue.
        const std::thread::id main = g_mainThread.load();
        if (main != std::thread::id{} && main != std::this_thread::get_id()) return;
        TarnLoom* loom = Current();
        if (!loom) return;
        q = loom->queues_;
    }
    // Zero goes to the immediate queue; other values wait, so 2 queued on the main thread at game
    // time 10 falls due at 12.
    if (time != 0) {
        std::lock_guard lock(q->delayedMutex);
        if (std::this_thread::get_id() == g_mainThread.load())
            q->_delayed.push_back({engine::Time::time() + time, std::move(action)});
        else
            q->undated.push_back({time, std::move(action)});
        return;
    }
    std::lock_guard lock(q->actionsMutex);
    q->_actions.push_back(std::move(action));
}

void TarnLoom::RunAsync(engine::Action<> a) {
    Initialize();
    while (numThreads.load() >= maxThreads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Counted before posting, so callbacks still waiting in the pool hold a slot too.
    ++numThreads;
    ::Foundation::WorkerPool::Post([a = std::move(a)] { RunAction(a); });
}

void TarnLoom::RunAction(const engine::Action<>& action) {
    try {
        action();
    } catch (...) {
        // A failing callback is dropped; the count below is restored in every case.
    }
    --numThreads;
}

void TarnLoom::update() {
    try {
        dispatch();
    } catch (const std::exception& e) {
        engine::Log::error("TarnLoom: {}", e.what());
    } catch (...) {
        engine::Log::error("TarnLoom: callback failed");
    }
}

void TarnLoom::dispatch() {
    {
        std::lock_guard lock(queues_->actionsMutex);
        _currentActions.clear();
        // Swapping under the lock and calling after it lets a callback queue more work without
        // deadlock; an immediate action it queues runs in the next dispatch.
        _currentActions.swap(queues_->_actions);
    }
    for (const auto& a : _currentActions) a();
    {
        std::lock_guard lock(queues_->delayedMutex);
        _currentDelayed.clear();
        const float now = engine::Time::time();
        auto& delayed = queues_->_delayed;
        // Delays from other threads start counting here: 2 picked up at game time 10.5 falls due
        // at 12.5.
        for (DelayedQueueItem& d : std::exchange(queues_->undated, {}))
            delayed.push_back({now + d.time, std::move(d.action)});
        for (auto it = delayed.begin(); it != delayed.end();) {
            if (it->time <= now) {
                _currentDelayed.push_back(std::move(*it));
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& d : _currentDelayed) d.action();
}

}  // namespace TarnFramework::Foundation
