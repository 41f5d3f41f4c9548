/*
 * Checks the frame scheduler's timers, update listeners and coroutines by stepping a test runtime
 * frame by frame. Each test registers work through Extension with a caller object, advances with
 * frame() or frames(), then compares counters that the callbacks raised. Handles returned at
 * registration are used to pause, end or query the work. Timers and listeners live in records that
 * go back to a pool when they end, so several tests check handles after that point as well as
 * counts.
 */
#include "foundation/UpdateManager.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <array>

using namespace ViredoVodededod;
using foundation::test::Fixture;

namespace {
class Scheduler : public ::testing::Test, public Fixture {};
// Stands in for the caller of the work; deriving from Trackable lets callbacks be bound to its
// lifetime.
struct Owner : engine::Trackable {};
}  // namespace

// With an interval of 0.1 and frames of 0.05, every second frame fires: 2, 4 and 6. The completion
// is a separate step, so for a moment repeats is 3 while completes is still 0.
TEST_F(Scheduler, RepeatsThenCompletesOneFrameLater) {
    Owner o;
    int repeats = 0, completes = 0;
    std::vector<int> repeatFrames;
    int frame = 0;
    TimerEvent t = Extension::StartTimer(&o, 0.1f, 3,
                                         engine::Action<>(o,
                                                          [&] {
                                                              ++repeats;
                                                              // Stores the loop index at the moment of firing,
                                                              // which pins down the exact frames and not just the
                                                              // number of repeats.
                                                              repeatFrames.push_back(frame);
                                                          }),
                                         engine::Action<>(o, [&] { ++completes; }));
    EXPECT_EQ(t.Name(), "Owner");
    // Nine frames leave three after the last repeat, enough to see the completion run and then not
    // run again.
    for (frame = 1; frame <= 9; ++frame) {
        this->frame(0.05);
        if (repeats == 3 && completes == 0) {
            EXPECT_FLOAT_EQ(t.CurrentRepeat(), 3.0f);
        }
    }
    EXPECT_EQ(repeatFrames, (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t) << "the record went back to the pool";
}

// A repeat count of 0 means no limit. ForceEnd stops such a timer without running its completion
// action, which is why completes stays 0.
TEST_F(Scheduler, LoopsUntilForcedAndFiresOncePerFrame) {
    Owner o;
    int repeats = 0, completes = 0;
    TimerEvent t = Extension::StartTimer(&o, 0.01f, 0, engine::Action<>(o, [&] { ++repeats; }),
                                         engine::Action<>(o, [&] { ++completes; }));
    frames(5, 0.1);  // each frame is ten intervals long, yet fires once
    EXPECT_EQ(repeats, 5);
    t.ForceEnd();
    frames(3);
    EXPECT_EQ(repeats, 5);
    EXPECT_EQ(completes, 0);
}

TEST_F(Scheduler, ScaledTimersStandStillAtTimeScaleZero) {
    Owner o;
    int scaled = 0, real = 0;
    Extension::StartTimer(&o, 0.05f, 0, engine::Action<>(o, [&] { ++scaled; }));
    // The trailing true makes this timer follow real time; the one above leaves it out and follows
    // scaled time. The interval equals the frame length, so four frames give four calls.
    Extension::StartTimer(&o, 0.05f, 0, engine::Action<>(o, [&] { ++real; }), {}, true);
    engine::Time::setTimeScale(0);
    frames(4, 0.05);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 4);
    // The time scale is a static setting of the engine and not part of the timers, so the test
    // puts it back.
    engine::Time::setTimeScale(1);
}

// No repeat may come from the three paused frames. Afterwards each 0.05 frame covers one whole
// interval, so two frames give two repeats.
TEST_F(Scheduler, PausedTimersWait) {
    Owner o;
    int repeats = 0;
    TimerEvent t = Extension::StartTimer(&o, 0.05f, 0, engine::Action<>(o, [&] { ++repeats; }));
    t.SetPause(true);
    frames(3, 0.05);
    EXPECT_EQ(repeats, 0);
    t.SetPause(false);
    frames(2, 0.05);
    EXPECT_EQ(repeats, 2);
}

// The condition is evaluated before the update action. ticks goes 1, 2, 3 over the first three
// frames, so the third check ends the listener: two updates, one end. The inner listener is added
// in frame 1 and ticks in frames 2, 3 and 4, which gives 3.
TEST_F(Scheduler, ListenersEndOnTheirConditionAndNewOnesWaitAFrame) {
    Owner o;
    int updates = 0, ends = 0, innerUpdates = 0;
    int ticks = 0;
    UpdateEvent inner;
    UpdateEvent outer = Extension::AddUpdateListener(
        &o, UpdaterType::Update, BreakConditionHandler(o, [&] { return ++ticks > 2; }),
        engine::Action<>(o,
                         [&] {
                             ++updates;
                             // The empty handle acts as a guard, so the second update does not add
                             // another inner listener.
                             if (!inner)
                                 inner = Extension::AddUpdateListener(
                                     &o, UpdaterType::Update, BreakConditionHandler(o, [] { return false; }),
                                     engine::Action<>(o, [&] { ++innerUpdates; }));
                         }),
        engine::Action<>(o, [&] { ++ends; }), "mover");
    EXPECT_EQ(outer.Name(), "mover");
    frame();
    EXPECT_EQ(innerUpdates, 0) << "added during the pass: ticked from the next frame";
    frames(3);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(innerUpdates, 3);
    // Destroy stops the listener although its own condition never turns true.
    inner.Destroy();
    frame();
    EXPECT_EQ(innerUpdates, 3);
}

// As the condition comes before the action, a listener whose condition holds from the start goes
// straight to its end action. Three frames still give a single end, since it has left by then.
TEST_F(Scheduler, TrueAtOnceRunsOnlyTheEndAction) {
    Owner o;
    int updates = 0, ends = 0;
    Extension::AddUpdateListener(&o, UpdaterType::Update, BreakConditionHandler(o, [] { return true; }),
                                 engine::Action<>(o, [&] { ++updates; }),
                                 engine::Action<>(o, [&] { ++ends; }));
    frames(3);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(ends, 1);
}

TEST_F(Scheduler, AStaleHandleCannotEndItsRecordsNextUser) {
    // Empties the pool first: idle records left from earlier work would keep the final idle count
    // above zero even if the reuse took place.
    ObjectPoolManager::Instance().Clear();
    Owner o;
    int firstRuns = 0, secondRuns = 0;
    UpdateEvent first =
        Extension::AddUpdateListener(&o, UpdaterType::Update, BreakConditionHandler(o, [] { return true; }),
                                     engine::Action<>(o, [&] { ++firstRuns; }));
    frame();  // ends and is pooled
    UpdateEvent second =
        Extension::AddUpdateListener(&o, UpdaterType::Update, BreakConditionHandler(o, [] { return false; }),
                                     engine::Action<>(o, [&] { ++secondRuns; }));
    first.Destroy();  // the same record now serves `second`
    frames(2);
    EXPECT_EQ(secondRuns, 2);
    EXPECT_TRUE(second.Enable());
    // Both handles point at one record, yet each must answer for its own use of it, so the older
    // handle reports disabled while the newer one reports enabled.
    EXPECT_FALSE(first.Enable());
    EXPECT_EQ(ObjectPoolManager::Instance().IdleCount<detail::UpdateRecord>(), 0u) << "the record was reused";
}

// The actions are built without an owner, so only the caller pointer given at registration can tie
// them to the object's life. After the scope closes, the work must neither run nor stay in the
// lists; the counts of 0 check the latter.
TEST_F(Scheduler, WorkOfAGoneCallerIsDropped) {
    int runs = 0;
    {
        Owner gone;
        Extension::AddUpdateListener(&gone, UpdaterType::Update, BreakConditionHandler([] { return false; }),
                                     engine::Action<>([&] { ++runs; }));
        Extension::StartTimer(&gone, 0.01f, 0, engine::Action<>([&] { ++runs; }));
    }
    frames(3);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(UpdateManager::Instance()->ListenerCount(UpdaterType::Update), 0u);
    EXPECT_EQ(UpdateManager::Instance()->TimerCount(), 0u);
}

TEST_F(Scheduler, AFailingCallbackIsSkippedAndThePassGoesOn) {
    foundation::test::LogCatcher log;
    Owner o;
    int later = 0, failures = 0;
    Extension::StartTimer(&o, 0.01f, 0, engine::Action<>(o, [&] { ++later; }));
    // The counter rises before the throw, so the failing call is included: three frames give three
    // calls and one logged error. The timer therefore stays scheduled after its failure.
    Extension::StartTimer(&o, 0.01f, 0, engine::Action<>(o, [&] {
        if (++failures == 1) throw std::runtime_error("once");
    }));
    frames(3);
    EXPECT_EQ(later, 3) << "the older timer misses nothing";
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.contains("a timer failed in")) << "named by its owner";
}

TEST_F(Scheduler, OtherPassesAndTypes) {
    Owner o;
    int fixed = 0, late = 0;
    Extension::AddUpdateListener(&o, UpdaterType::FixedUpdate, BreakConditionHandler(o, [] { return false; }),
                                 engine::Action<>(o, [&] { ++fixed; }));
    Extension::AddUpdateListener(&o, UpdaterType::LateUpdate, BreakConditionHandler(o, [] { return false; }),
                                 engine::Action<>(o, [&] { ++late; }));
    // A type value of 7 has no pass to join, so the registration returns an empty handle.
    EXPECT_FALSE(Extension::AddUpdateListener(&o, static_cast<UpdaterType>(7), {}, {}));
    frames(3, 1.0 / 60.0);
    EXPECT_EQ(late, 3);
    // Fixed updates follow their own step and need not match the frames one to one, hence a lower
    // bound here and an exact count for the late pass.
    EXPECT_GE(fixed, 2);
}

namespace {
// Counts once when started and once at each resume. The counter is held by reference, so it must
// outlive the routine, which has no end of its own.
engine::Routine countFrames(int& n) {
    for (;;) {
        ++n;
        co_await engine::NextFrame{};
    }
}
}  // namespace

TEST_F(Scheduler, RoutinesRunOnTheManager) {
    Owner o;
    int n = 0;
    EXPECT_NE(Extension::StartCoroutine(&o, countFrames(n)), 0u);
    frames(3);
    // One step at the start plus one for each of the three frames.
    EXPECT_EQ(n, 4);
}

// Work that ends itself inside its own callback keeps its closure until the callback returns:
// the closures here are too large for the delegate's inline store.
TEST_F(Scheduler, WorkEndingItselfInItsCallbackKeepsItsClosureUntilItReturns) {
    Owner o;
    // The closures copy this array by value. Its last element is read after the ending call, so a
    // closure released too early would have lost the value by then.
    std::array<int, 32> big{};
    big[31] = 7;
    int sum = 0;
    // Declared ahead of the registrations because each closure refers to its own handle; the
    // handle is assigned by the time a later frame runs the closure.
    UpdateEvent listener;
    TimerEvent repeating, completing;
    listener =
        Extension::AddUpdateListener(&o, UpdaterType::Update, BreakConditionHandler(o, [] { return false; }),
                                     engine::Action<>(o, [&listener, &sum, big] {
                                         listener.Destroy();
                                         sum += big[31];
                                     }));
    repeating = Extension::StartTimer(&o, 0.01f, 0, engine::Action<>(o, [&repeating, &sum, big] {
        repeating.ForceEnd();
        sum += big[31];
    }));
    // Takes the other route: the single repeat does nothing, and the timer is ended from inside
    // its completion action.
    completing = Extension::StartTimer(&o, 0.01f, 1, engine::Action<>(o, [] {}),
                                       engine::Action<>(o, [&completing, &sum, big] {
                                           completing.ForceEnd();
                                           sum += big[31];
                                       }));
    frames(4);
    // Three closures add 7 each. A second run of one of them would give 28.
    EXPECT_EQ(sum, 21) << "each ran once, to its end";
    EXPECT_EQ(UpdateManager::Instance()->ListenerCount(UpdaterType::Update), 0u);
    EXPECT_EQ(UpdateManager::Instance()->TimerCount(), 0u);
}
