/*
 * Checks the passing of work between worker threads and the main thread. Workers queue actions
 * that a dispatcher component runs during a frame, RunAsync starts background work with a limit on
 * how much runs at once, and RunUntilFinish blocks a worker until the main thread has run its
 * action. The test thread acts as the main thread, so queued work proceeds only when a test calls
 * frame().
 */
#include "foundation/MainThreadTask.h"
#include "foundation/TarnLoom.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace TarnFramework::Foundation;
using foundation::test::Fixture;
using namespace std::chrono_literals;

namespace {
class Threads : public ::testing::Test, public Fixture {
protected:
    struct Owner : engine::Trackable {
    } owner;
};
}  // namespace

TEST_F(Threads, QueuedFromAWorkerRunsOnTheMainThreadNextFrame) {
    ASSERT_NE(TarnLoom::Current(), nullptr);
    std::thread::id ranOn;
    std::thread worker([&] {
        TarnLoom::QueueOnMainThread(engine::Action<>(owner, [&] { ranOn = std::this_thread::get_id(); }));
    });
    worker.join();
    // A default id stands for no thread: after the join the action is queued but has not run, not
    // even on the worker.
    EXPECT_EQ(ranOn, std::thread::id{});
    frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(Threads, DelayedCallbacksWaitForGameTime) {
    ASSERT_NE(TarnLoom::Current(), nullptr);
    int runs = 0;
    // One action is queued twice, so removing finished items must not confuse equal entries.
    engine::Action<> twice(owner, [&] { ++runs; });
    TarnLoom::QueueOnMainThread(twice, 0.5f);
    TarnLoom::QueueOnMainThread(twice, 0.5f);
    engine::Time::setTimeScale(0);
    frames(30);
    EXPECT_EQ(runs, 0) << "game time stands still";
    engine::Time::setTimeScale(1);
    // Fourteen frames stay short of the 0.5 delay and two more pass it. The thirty frames at scale
    // 0 added nothing to it.
    frames(14);
    EXPECT_EQ(runs, 0);
    frames(2);
    EXPECT_EQ(runs, 2) << "both identical items run and leave";
    frames(20);
    EXPECT_EQ(runs, 2);
}

// Workers that queue while dispatchers come and go never reach one that is gone; what they
// queue for a later dispatcher runs, a delay counted from the frame that takes it.
TEST_F(Threads, WorkersQueueingWhileTheDispatcherGoes) {
    ASSERT_NE(TarnLoom::Current(), nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int> queued{0}, ran{0};
    std::thread worker([&] {
        while (!stop.load()) {
            TarnLoom::QueueOnMainThread(engine::Action<>([&] { ++ran; }));
            TarnLoom::QueueOnMainThread(engine::Action<>([&] { ++ran; }), 0.01f);
            ++queued;
        }
    });
    while (queued.load() == 0) std::this_thread::sleep_for(1ms);
    // Each round removes the dispatchers, runs a frame without one, then adds a new one and lets
    // it take work, all while the worker keeps queueing. The inner loop runs no frame, so find
    // must stop returning a destroyed object at once.
    for (int i = 0; i < 40; ++i) {
        while (engine::GameObject* go = world().find("TarnLoom")) world().destroy(go);
        frame();
        world().create("TarnLoom")->addComponent<TarnLoom>();
        frames(2);
        std::this_thread::sleep_for(1ms);
    }
    // The worker is joined before the last frames so that nothing is queued behind them.
    stop = true;
    worker.join();
    frames(2);
    // How many actions run depends on thread timing, so only a lower bound is checked.
    EXPECT_GT(ran.load(), 0);
}

TEST_F(Threads, AtMostEightRunAtOnce) {
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    for (int i = 0; i < 8; ++i)
        TarnLoom::RunAsync(engine::Action<>([&] {
            ++started;
            while (!release) std::this_thread::sleep_for(1ms);
        }));
    // Set after RunAsync returns, so it shows that the call itself blocks. That is why the ninth
    // call needs a thread of its own: made here, it would never reach the release below.
    std::atomic<bool> ninthQueued{false};
    std::thread caller([&] {
        TarnLoom::RunAsync(engine::Action<>([&] { ++started; }));
        ninthQueued = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ninthQueued) << "the ninth call waits while eight run";
    release = true;
    caller.join();
    // Polls a bounded number of times, so a lost start fails the check instead of hanging the
    // test.
    for (int i = 0; i < 500 && started < 9; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(started, 9);
    for (int i = 0; i < 500 && TarnLoom::RunningCount() > 0; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(TarnLoom::RunningCount(), 0);
    TarnLoom::RunAsync(engine::Action<>([] { throw std::runtime_error("dropped"); }));
    for (int i = 0; i < 500 && TarnLoom::RunningCount() > 0; ++i) std::this_thread::sleep_for(1ms);
    EXPECT_EQ(TarnLoom::RunningCount(), 0) << "a failure restores the count";
}

TEST_F(Threads, AWorkerWaitsForItsRoutineOrItsCancelFlag) {
    MainThreadTask::Init();
    frame();
    std::atomic<bool> workerDone{false};
    std::atomic<int> steps{0};
    std::thread worker([&] {
        MainThreadTask::RunUntilFinish(engine::Action<>([&] { ++steps; }));
        workerDone = true;
    });
    // Frames must run before the join: the worker waits for the main thread, and joining first
    // would leave each waiting for the other.
    for (int i = 0; i < 200 && !workerDone; ++i) {
        frame();
        std::this_thread::sleep_for(2ms);
    }
    worker.join();
    EXPECT_TRUE(workerDone);
    EXPECT_EQ(steps, 1);

    auto cancel = std::make_shared<MainThreadTask::Flag>();
    const auto start = std::chrono::steady_clock::now();
    std::thread waiter([&] { MainThreadTask::RunUntilFinish(engine::Action<>([] {}), cancel); });
    // This may happen before the waiter has begun to wait, so the flag has to keep its state and
    // not merely wake a current waiter.
    cancel->Set();  // no frame runs meanwhile: only the flag can end the wait
    waiter.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
    frame();  // the queued routine still runs, harmlessly
}
