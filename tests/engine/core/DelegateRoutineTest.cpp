/*
 * Checks events and coroutine routines by what their callbacks leave behind: counters, call lists
 * and string logs. The event tests add listeners, raise the event by hand and compare the totals
 * after each raise. The routine tests start a coroutine on the runtime, move time on with frames
 * and read the log between steps. In both, a Trackable receiver or owner may die first, and what
 * was bound to it must not run again.
 */
#include "../Fixture.h"

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Listener : Trackable {
    int hits = 0;
    void onHit() { ++hits; }
    // Adds 100 where onHit adds 1, so one counter tells which method ran.
    void onOther() { hits += 100; }
};

TEST(DelegateTest, ComparesByReceiverAndMethodAndDropsDeadReceivers) {
    Event<> ev;
    auto a = std::make_unique<Listener>();
    Listener b;
    ev.add({a.get(), &Listener::onHit});
    ev.add({&b, &Listener::onHit});
    ev.add({&b, &Listener::onOther});
    EXPECT_TRUE(ev.remove({&b, &Listener::onOther})) << "named again, found";
    EXPECT_FALSE(ev.remove({&b, &Listener::onOther}));
    ev();
    EXPECT_EQ(a->hits, 1);
    EXPECT_EQ(b.hits, 1);
    // The lambda changes b but is tied to the life of a, so b.hits would jump by 10 if a's death
    // did not silence it.
    Action<> owned(*a, [&b] { b.hits += 10; });
    ev.add(owned);
    a.reset();  // the receiver of two listeners is gone: neither runs
    ev();
    EXPECT_EQ(b.hits, 2);
    EXPECT_EQ(ev.count(), 1u);
}

TEST(DelegateTest, ListenersAddedWhileRaisingWaitForTheNextRaise) {
    Event<> ev;
    int calls = 0;
    Listener keep;
    ev.add(Action<>(keep, [&] {
        ++calls;
        // Each run of the outer listener adds one more inner one. The first raise gives 1; the
        // second gives 2, then 12 from the inner listener added before, while the newest stays
        // silent, or the total would be 22.
        ev.add(Action<>(keep, [&] { calls += 10; }));
    }));
    ev();
    EXPECT_EQ(calls, 1);
    ev();
    EXPECT_EQ(calls, 12);
}

class RoutineTest : public ::testing::Test, public test::RuntimeFixture {};

Routine waits(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await NextFrame{};
    log.push_back("frame");
    co_await WaitSeconds{1.0f};
    log.push_back("game");
    co_await WaitRealSeconds{1.0f};
    log.push_back("real");
}

Routine outer(std::vector<std::string>& log) {
    // Control comes back here only when waits has run to its end, so "after" must follow "real".
    co_await waits(log);
    log.push_back("after");
}

TEST_F(RoutineTest, RunsAtOnceThenResumesAsItsWaitsEnd) {
    std::vector<std::string> log;
    rt->routines().start(nullptr, "", outer(log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    frame();
    EXPECT_EQ(log.back(), "frame");
    Time::setTimeScale(0);
    frames(60, 0.05);  // three real seconds at a frozen game clock
    EXPECT_EQ(log.back(), "frame");
    Time::setTimeScale(1);
    // Eleven frames of 0.1 make 1.1 seconds, a margin over the one-second wait that absorbs
    // rounding in the summed steps.
    frames(11, 0.1);
    EXPECT_EQ(log.back(), "game");
    frames(11, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "game", "real", "after"}));
    EXPECT_EQ(rt->routines().size(), 0u);
}

TEST_F(RoutineTest, OwnedRoutineStopsWithItsOwnerAndByName) {
    std::vector<std::string> log;
    auto owner = std::make_unique<Listener>();
    rt->routines().start(owner.get(), "w", waits(log));
    rt->routines().start(owner.get(), "x", waits(log));
    // Both routines share an owner, so the name alone decides which one stops, and "x" is left.
    rt->routines().stop(owner->lifeToken(), "w");
    EXPECT_EQ(rt->routines().size(), 1u);
    owner.reset();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "begin"})) << "a dead owner's routine never resumes";
    EXPECT_EQ(rt->routines().size(), 0u);
}

// Routines that wait on a capturing predicate after awaiting another: the awaiting one must let go
// of the finished child before its next wait.
struct Waiter {
    bool ready = false;
    std::string name = "a name long enough to live on the heap, not in the string itself";
    std::vector<std::string> log;
    Routine inner() {
        // The closure owns a heap string, so a predicate copied or destroyed wrongly on its way
        // through the wait has real memory to corrupt.
        auto readyAndNamed = [this, copy = name] { return ready && !copy.empty(); };
        co_await WaitUntil{readyAndNamed};
        log.push_back("inner");
    }
    Routine outer() {
        co_await inner();
        // Waits for the opposite of what inner waited for, so ready must be true and then false
        // again for both entries to appear.
        co_await WaitUntil{[this] { return !ready; }};
        log.push_back("outer");
    }
};

TEST_F(RoutineTest, MemberRoutinesAwaitPredicatesAndEachOther) {
    Waiter w;
    rt->routines().start(nullptr, "", w.outer());
    frames(3, 0.1);
    EXPECT_TRUE(w.log.empty());
    w.ready = true;
    frames(2, 0.1);
    EXPECT_EQ(w.log, std::vector<std::string>{"inner"});
    w.ready = false;
    frames(2, 0.1);
    EXPECT_EQ(w.log, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_EQ(rt->routines().size(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EventRaiseTest, WalksTheListAsItStoodAndSurvivesItsOwnEnd) {
    struct Owner {
        Event<> ev;
    };
    auto owner = std::make_unique<Owner>();
    std::vector<int> calls;
    Listener keep;
    // Kept as a named Action so that the same one can be passed to both add and remove.
    Action<> second(keep, [&] { calls.push_back(2); });
    owner->ev.add(Action<>(keep, [&] {
        calls.push_back(1);
        owner->ev.remove(second);  // removed during the raise: still called this once
    }));
    owner->ev.add(second);
    owner->ev.add(Action<>(keep, [&] {
        calls.push_back(3);
        owner.reset();  // the event itself goes away inside its raise
    }));
    owner->ev.add(Action<>(keep, [&] { calls.push_back(4); }));
    owner->ev();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace engine
