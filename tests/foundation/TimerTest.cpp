/*
 * Checks timers that are registered under a key, or under a generated one, and driven by the frame
 * loop. Tests register callbacks, step frames of mostly 0.05 seconds and compare call counts. The
 * Timer instance finds, resets and destroys timers by key or by handle, and ended records are kept
 * idle for reuse. A handle must therefore stop having effect once its own timer has ended.
 */
#include "foundation/Timer.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <array>

using Foundation::Timer;
using Foundation::TimerArgs;
using Foundation::TimerCallBack;
using Foundation::TimerEvent;
using foundation::test::Fixture;

namespace {
class KeyedTimers : public ::testing::Test, public Fixture {
protected:
    struct Owner : engine::Trackable {};
    Owner owner;
    // Makes a callback tied to the fixture's owner. The counter is held by reference and must
    // outlive the timer's last call.
    TimerCallBack count(int& n) {
        return TimerCallBack(owner, [&n](const TimerArgs&) { ++n; });
    }
};
}  // namespace

TEST_F(KeyedTimers, OnceNTimesAndForEver) {
    int once = 0, thrice = 0, ever = 0;
    // Without a repeat count a timer fires once; 3 limits it to three calls and -1 removes the
    // limit. Twenty frames make one second, so the endless timer fires 1 / 0.1 = 10 times.
    TimerEvent a = Timer::Register(0.1f, count(once));
    Timer::Register("three", 0.1f, 3, count(thrice));
    TimerEvent c = Timer::Register(0.1f, -1, count(ever));
    EXPECT_FALSE(a.Key().empty()) << "a timer without key gets one of its own";
    frames(20, 0.05);  // one second
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(ever, 10);
    EXPECT_FALSE(a) << "ended timers leave";
    EXPECT_TRUE(c);
    Timer::Instance()->DestroyTimer(c);
    frames(4, 0.05);
    EXPECT_EQ(ever, 10);
}

TEST_F(KeyedTimers, ArgumentsReachTheCallback) {
    std::string seen;
    Timer::Register(
        "k", 0.05f,
        TimerCallBack(owner, [&](const TimerArgs& a) { seen = std::any_cast<std::string>(a.at(0)); }),
        {std::string("hello")});
    frames(2, 0.05);
    EXPECT_EQ(seen, "hello");
}

TEST_F(KeyedTimers, ScaledTimeStopsAtZeroRealTimeRunsOn) {
    int scaled = 0, real = 0;
    Timer::Register(0.05f, -1, count(scaled));
    // Here true selects real time and is not a repeat count. The timer still fires once, so three
    // frames give 1.
    Timer::Register(0.05f, true, count(real));
    engine::Time::setTimeScale(0);
    frames(3, 0.05);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(real, 1);
}

TEST_F(KeyedTimers, AnOwnerOrReceiverGoneEndsTheTimerSilently) {
    int calls = 0;
    engine::GameObject* go = world().create("Window");
    // The callback's owner outlives this test body, so only the link made by AddTo can end the
    // timer when the window goes.
    Timer::Register(0.1f, -1, count(calls)).AddTo(go);
    frames(2, 0.05);
    EXPECT_EQ(calls, 1);
    world().destroy(go);
    frames(4, 0.05);
    EXPECT_EQ(calls, 1);
    {
        // The second way to end: the timer has no linked object, but the receiver its callback is
        // bound to is gone.
        Owner gone;
        Timer::Register(0.05f, -1, TimerCallBack(gone, [&](const TimerArgs&) { ++calls; }));
    }
    frames(3, 0.05);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Timer::Instance()->LiveCount(), 0u);
}

// The delay of 10 seconds is never reached, so the one call comes from DestroyTimer itself. The
// repeated request finds the timer already ended and calls nothing.
TEST_F(KeyedTimers, DestroyWithCallbackCallsOnceMore) {
    int calls = 0;
    TimerEvent t = Timer::Register(10.0f, count(calls));
    Timer::Instance()->DestroyTimer(t, true);
    Timer::Instance()->DestroyTimer(t, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(KeyedTimers, AFailingCallbackIsLoggedAndKeepsItsSchedule) {
    foundation::test::LogCatcher log;
    int calls = 0;
    // A throwing call still uses up one of the three repeats. Five frames leave room for two more
    // calls, which must not come.
    Timer::Register(0.05f, 3, TimerCallBack(owner, [&](const TimerArgs&) {
                        ++calls;
                        throw std::runtime_error("bad");
                    }));
    frames(5, 0.05);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 3);
    EXPECT_TRUE(log.contains("std::runtime_error: bad"));
}

TEST_F(KeyedTimers, KeysFindUnregisterAndReset) {
    foundation::test::LogCatcher log;
    int a = 0, b = 0;
    Timer::Register("NetworkWindow", 0.1f, -1, count(a));
    // A key may be shared. The second registration does not replace the first, and the calls by
    // key below act on both timers.
    TimerEvent newest = Timer::Register("NetworkWindow", 0.1f, -1, count(b));
    EXPECT_TRUE(Timer::Instance()->GetIsExistTimer("NetworkWindow"));
    EXPECT_EQ(Timer::Instance()->GetTimer("NetworkWindow").Interval(), newest.Interval());
    frames(1, 0.05);
    // Each timer stands at 0.05 of 0.1 here. Without the reset the next frame would complete both
    // intervals and make a + b equal 2.
    Timer::Instance()->ResetTimer("NetworkWindow");
    frames(1, 0.05);
    EXPECT_EQ(a + b, 0) << "reset restarted both counts";
    Timer::Instance()->UnRegister("NetworkWindow");
    EXPECT_FALSE(Timer::Instance()->GetIsExistTimer("NetworkWindow"));
    // The handle's timer was removed by key just before, so the reset only logs a message.
    Timer::Instance()->ResetTimer(newest);
    EXPECT_TRUE(log.contains("Dont exist timer:"));
    int all = 0;
    Timer::Register(5.0f, count(all));
    Timer::Register(5.0f, count(all));
    // The flag asks for a last call of each timer, so both fire long before their 5 seconds are
    // over.
    Timer::Instance()->UnRegister(true);
    EXPECT_EQ(all, 2);
    EXPECT_EQ(Timer::Instance()->LiveCount(), 0u);
}

// Callbacks that add and remove other timers make none of the rest tick twice or skip a frame.
TEST_F(KeyedTimers, ChangesDuringTheWalkDisturbNoOtherTimer) {
    int steady1 = 0, steady2 = 0, added = 0;
    Timer::Register(0.05f, -1, count(steady1));
    // Registered between the two steady timers, so its removal during the walk shifts the entries
    // around them.
    TimerEvent victim = Timer::Register(0.05f, -1, TimerCallBack(owner, [](const TimerArgs&) {}));
    Timer::Register(0.05f, -1, TimerCallBack(owner, [&](const TimerArgs&) {
                        // Runs in each of the four frames; from the second on, the victim has
                        // already ended and the call must do nothing.
                        Timer::Instance()->DestroyTimer(victim);
                        // A repeat count of 0 gives one call in all, so four additions add up to
                        // 4.
                        Timer::Register(0.05f, 0, count(added));
                    }));
    Timer::Register(0.05f, -1, count(steady2));
    frames(4, 0.05);
    EXPECT_EQ(steady1, 4);
    EXPECT_EQ(steady2, 4);
    EXPECT_EQ(added, 4) << "each timer added by a callback fires in the frame it was added";
}

TEST_F(KeyedTimers, AStaleRecordDoesNotTouchItsNextUser) {
    int first = 0, second = 0;
    TimerEvent old = Timer::Register(0.05f, count(first));
    frames(1, 0.05);
    EXPECT_EQ(first, 1);
    // Taken as a baseline, since the test needs the change in the count and not its absolute
    // value.
    const std::size_t idle = Timer::Instance()->IdleCount();
    TimerEvent fresh = Timer::Register(0.05f, -1, count(second));
    EXPECT_EQ(Timer::Instance()->IdleCount(), idle - 1) << "the old record was reused";
    Timer::Instance()->DestroyTimer(old);
    // Goes through the handle's own methods as well, which must leave the record's new timer
    // alone.
    old.AddTo(nullptr).ResetTimer();
    frames(2, 0.05);
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(fresh);
}

// A callback that destroys its own timer keeps its closure (too large for the delegate's
// inline store) until it returns, and a timer it registers then is a record of its own: the
// ending call does not count the new timer's calls.
TEST_F(KeyedTimers, ACallbackEndingItsOwnTimerAndRegisteringAnother) {
    std::array<int, 32> big{};
    big[31] = 1;
    int ran = 0, once = 0, thrice = 0;
    TimerEvent first, second;
    // key, repeats and the array are copied because the callback runs after this function has
    // returned. self and n refer to variables of the test, so the handle is read when the timer
    // fires, by which time it has been assigned.
    auto endAndRegister = [&](TimerEvent& self, const char* key, int repeats, int& n) {
        return TimerCallBack(owner, [&, key, repeats, big](const TimerArgs&) {
            Timer::Instance()->DestroyTimer(self);
            // Reads the copied array after the timer was destroyed, so the closure must still be
            // intact here.
            ran += big[31];
            Timer::Register(key, 0.05f, repeats, count(n));
        });
    };
    first = Timer::Register(0.05f, -1, endAndRegister(first, "once", 1, once));
    second = Timer::Register(0.05f, -1, endAndRegister(second, "three", 3, thrice));
    frames(60, 0.05);  // three seconds
    EXPECT_EQ(ran, 2);
    // If the ending call were counted against the new timer, its single repeat would already be
    // used up and this would stay 0.
    EXPECT_EQ(once, 1);
    EXPECT_EQ(thrice, 3);
    EXPECT_EQ(Timer::Instance()->LiveCount(), 0u);
}
