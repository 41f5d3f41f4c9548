/*
 * Steps frames by hand to check when queued actions, pool actions and coroutine tasks run.
 * Main-thread work waits for a frame even when another thread queued it, while RunAsync hands work
 * to pool threads, at most eight at once. Many of the lambdas capture locals by reference, so a
 * test has to wait for them before those locals go.
 */
#include "framework/util/AsyncAction.h"
#include "framework/util/CoroutineTask.h"

#include "../../foundation/Fixture.h"
#include "foundation/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using namespace std::chrono_literals;

namespace {
class Async : public ::testing::Test, public foundation::test::Fixture {
protected:
    // Base classes are constructed before members, so the fixture's run is already up when this
    // asks for the instance.
    AsyncAction& async = *AsyncAction::Instance();
    std::vector<int> ran;
};
}  // namespace

TEST_F(Async, QueuedWorkRunsOnTheMainThreadNowOrWhenDue) {
    std::thread::id ranOn;
    std::thread worker([&] { async.QueueOnMainThread([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the action is surely queued, so the empty id below shows that it waits
    // for a frame.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id{});
    frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());

    // Delays are in milliseconds. The frames add up to 1.0, 1.45 and 1.55 seconds, so 1500 is
    // passed only in the third. The undelayed action runs in the first frame although it was
    // queued last.
    async.QueueOnMainThread([&] { ran.push_back(1); }, 1500);
    async.QueueOnMainThread([&] { ran.push_back(2); }, 1500);
    async.QueueOnMainThread([&] { ran.push_back(0); });
    frame(1.0);
    EXPECT_EQ(ran, std::vector<int>{0});
    frame(0.45);
    EXPECT_EQ(ran, std::vector<int>{0});
    frame(0.1);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2})) << "due ones in the order they were queued";
}

TEST_F(Async, AFailingActionDoesNotDropTheOthers) {
    foundation::test::LogCatcher log;
    async.QueueOnMainThread([&] { ran.push_back(1); });
    async.QueueOnMainThread([] { throw std::runtime_error("broken"); });
    async.QueueOnMainThread([&] { ran.push_back(3); });
    frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.contains("broken"));
}

TEST_F(Async, AtMostEightRunOnPoolThreads) {
    std::atomic<bool> release{false};
    std::atomic<int> started{0};
    for (int i = 0; i < 8; ++i)
        async.RunAsync([&] {
            ++started;
            while (!release) std::this_thread::sleep_for(1ms);
        });
    std::atomic<bool> ninthQueued{false};
    // The ninth call blocks its caller until a place is free. Made on the test's own thread it
    // would never return, since `release` is set further down.
    std::thread caller([&] {
        async.RunAsync([&] { ++started; });
        ninthQueued = true;
    });
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(ninthQueued);
    release = true;
    caller.join();
    async.RunAsync([] { throw std::runtime_error("to standard output"); });
    // Polls up to 1000 times, a millisecond or more each. Ten actions were given, but the throwing
    // one does not count itself, so `started` stops at 9.
    for (int i = 0; i < 1000 && (started < 9 || async.RunningCount() > 0); ++i)
        std::this_thread::sleep_for(1ms);
    EXPECT_EQ(started, 9);
    EXPECT_EQ(async.RunningCount(), 0) << "a failure still gives its place back";
}

// The scheduler ends with its run; an action it gave the pool may still be running then.
TEST(AsyncAcrossRuns, AnActionThatOutlivesItsSchedulerEndsSafely) {
    // Both flags live outside the block because the action uses them after the run has ended.
    std::atomic<bool> release{false};
    std::atomic<bool> finished{false};
    {
        foundation::test::Fixture run;
        AsyncAction::Instance()->RunAsync([&] {
            while (!release) std::this_thread::sleep_for(1ms);
            finished = true;
        });
    }
    release = true;
    // Waits for the pool's work, so `finished` is settled before it is read and before the locals
    // go.
    Foundation::WorkerPool::Drain();
    EXPECT_TRUE(finished);
}

namespace {
// Counts one a step; its wait is always over, so each step of the task resumes it.
engine::Routine counting(int& steps, int limit) {
    for (;;) {
        ++steps;
        if (steps == limit) co_return;
        co_await engine::WaitUntil{[] { return true; }};
    }
}
}  // namespace

TEST_F(Async, ATaskStartsPausesAndEndsTellingHow) {
    int steps = 0;
    std::vector<bool> finished;
    // With false the task waits for Start; the other tests leave the argument out and their tasks
    // run at once.
    CoroutineTask task(counting(steps, 5), false);
    task.Finished.add([&](bool manual) { finished.push_back(manual); });
    frames(3);
    EXPECT_EQ(steps, 0) << "nothing before Start";
    task.Start();
    frames(3);
    EXPECT_EQ(steps, 3);
    task.Pause();
    frames(3);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(task.Paused());
    task.Resume();
    // Two steps remain of five, so ten frames are ample. Finished then reports false, meaning the
    // routine ended by itself.
    frames(10);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(finished, std::vector<bool>{false});
    EXPECT_FALSE(task.Running());
}

TEST_F(Async, AStoppedTaskCanBeStartedAgainAndRunsOnce) {
    int steps = 0;
    std::vector<bool> finished;
    CoroutineTask task(counting(steps, 100));
    task.Finished.add([&](bool manual) { finished.push_back(manual); });
    frames(2);
    EXPECT_EQ(steps, 2);
    task.Stop();
    // Restarted with no frame in between: the stop must still be reported, and the same routine
    // goes on from 2 to 4.
    task.Start();
    task.Start();  // while running: nothing
    frames(2);
    EXPECT_EQ(finished, std::vector<bool>{true}) << "the stop is told";
    EXPECT_EQ(steps, 4) << "one wrapper steps the routine, not two";
    task.Stop();
    frames(2);
    EXPECT_EQ(finished, (std::vector<bool>{true, true}));
    EXPECT_EQ(steps, 4);

    int never = 0;
    std::vector<bool> early;
    CoroutineTask stoppedAtOnce(counting(never, 100));
    stoppedAtOnce.Finished.add([&](bool manual) { early.push_back(manual); });
    // Stopped before any frame, the task takes no step yet still reports a manual end.
    stoppedAtOnce.Stop();
    frames(2);
    EXPECT_EQ(never, 0);
    EXPECT_EQ(early, std::vector<bool>{true});
}
