/*
 * Lets other threads hand work to the thread that runs this component's update. RunAsync and
 * RunUntilFinish put routines into one mutex-guarded queue, and update starts them in order of
 * arrival until it is empty. Init records the calling thread as the main one and creates the
 * component.
 */
#include "foundation/MainThreadTask.h"

#include "engine/scene/Runtime.h"

#include <chrono>
#include <deque>
#include <mutex>

namespace TarnFramework::Foundation {
namespace {
std::atomic<std::thread::id> g_mainThreadId{};
std::mutex g_queueMutex;
std::deque<engine::Routine> g_taskQueue;
std::atomic<bool> g_stopped{false};

// The action is taken by value so that it lives in the coroutine frame until it has run.
engine::Routine once(engine::Action<> action) {
    action();
    co_return;
}

// Sets the flag however the wrapped routine ends: done, failed or abandoned.
engine::Routine wrapped(engine::Routine inner, std::shared_ptr<MainThreadTask::Flag> finished) {
    struct SetOnExit {
        std::shared_ptr<MainThreadTask::Flag> flag;
        ~SetOnExit() { flag->Set(); }
    } guard{std::move(finished)};
    co_await std::move(inner);
}

void enqueue(engine::Routine r) {
    std::lock_guard lock(g_queueMutex);
    g_taskQueue.push_back(std::move(r));
}
}  // namespace

void MainThreadTask::Init() {
    g_mainThreadId.store(std::this_thread::get_id());
    engine::Runtime::get().world().create("MainThreadTask")->addComponent<MainThreadTask>();
}

std::thread::id MainThreadTask::MainThreadId() {
    return g_mainThreadId.load();
}

bool MainThreadTask::Stopped() {
    return g_stopped.load();
}

void MainThreadTask::RunAsync(engine::Action<> action) {
    enqueue(once(std::move(action)));
}

void MainThreadTask::RunAsync(engine::Routine routine) {
    enqueue(std::move(routine));
}

void MainThreadTask::RunUntilFinish(engine::Action<> action, const std::shared_ptr<Flag>& cancelFlag) {
    RunUntilFinish(once(std::move(action)), cancelFlag);
}

void MainThreadTask::RunUntilFinish(engine::Routine routine, const std::shared_ptr<Flag>& cancelFlag) {
    auto finished = std::make_shared<Flag>();
    enqueue(wrapped(std::move(routine), finished));
    // Called on the thread that runs update, this loop would keep the queue from being drained,
    // and only the cancel flag or g_stopped could end it. Cancelling ends the wait alone; the
    // routine is not withdrawn from the queue.
    for (;;) {
        if (cancelFlag && cancelFlag->IsSet()) return;
        if (finished->IsSet()) return;
        if (g_stopped.load()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void MainThreadTask::update() {
    for (;;) {
        engine::Routine r;
        {
            std::lock_guard lock(g_queueMutex);
            if (g_taskQueue.empty()) return;
            r = std::move(g_taskQueue.front());
            g_taskQueue.pop_front();
        }
        // Started after the lock is released, so that the routine can itself queue work without
        // deadlocking; this same loop picks up whatever was added meanwhile.
        startRoutine(std::move(r));
    }
}

void MainThreadTask::onEnable() {
    g_stopped.store(false);
}

void MainThreadTask::onDisable() {
    g_stopped.store(true);
}

}  // namespace TarnFramework::Foundation
