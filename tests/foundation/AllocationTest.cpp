// Warm timers, listeners and pools allocate nothing per frame. Allocations are counted by
// replacing the global operator new in this program, on the test's own thread only.
#include "foundation/EventDispatcher.h"
#include "foundation/ResourceManager.h"
#include "foundation/Timer.h"
#include "foundation/UpdateManager.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
// Both flags have constant initial values, so operator new can read them at any time, even during
// start-up, without causing an allocation itself.
thread_local bool t_counting = false;
thread_local long t_allocations = 0;

// Counts from zero for as long as it lives. Scopes must not be nested, as an inner one would reset
// the number and end the counting for the outer one. The tests copy the count into a plain
// variable and check it after the scope, so the checks themselves are not counted.
struct Counting {
    Counting() {
        t_allocations = 0;
        t_counting = true;
    }
    ~Counting() { t_counting = false; }
    long count() const { return t_allocations; }
};
}  // namespace

void* operator new(std::size_t n) {
    if (t_counting) ++t_allocations;
    // malloc(0) may return null, which would look like running out of memory, so a request for 0
    // bytes asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Forwards to the single form, so an array is counted once.
    return operator new(n);
}
// The non-throwing forms too (a stable sort asks for its buffer with them), so that every
// block this program frees with free() came from malloc().
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (t_counting) ++t_allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept {
    return operator new(n, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// The sized forms are replaced as well, since the compiler may choose them, and they too must end
// in free.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {
using foundation::test::Fixture;
// Counts calls, so that a test can show the work really ran and that zero allocations does not
// come from idleness.
struct Owner : engine::Trackable {
    void tick() { ++ticks; }
    void heard(const Ruinfield::BaseEventArgs&) { ++ticks; }
    int ticks = 0;
};
}  // namespace

TEST(Allocation, WarmSchedulerAndTimersTickWithoutAllocating) {
    Fixture f;
    Owner o;
    using namespace ViredoVodededod;
    // The break condition stays false, so this listener runs in every measured frame.
    Extension::AddUpdateListener(&o, UpdaterType::Update, BreakConditionHandler(o, [] { return false; }),
                                 engine::Action<>(&o, &Owner::tick));
    // A count of 0 here and of -1 below both leave the timer without an end: the 90 ticks expected
    // later need all three sources running throughout.
    Extension::StartTimer(&o, 0.05f, 0, engine::Action<>(&o, &Owner::tick));
    Foundation::Timer::Register(
        0.05f, -1, Foundation::TimerCallBack(o, [&o](const Foundation::TimerArgs&) { o.tick(); }));
    // Frames of 0.05 s match both timer intervals, so each timer is due once a frame.
    f.frames(5, 0.05);  // warm
    const int before = o.ticks;
    long during = 0;
    {
        Counting c;
        for (int i = 0; i < 30; ++i) f.frame(0.05);
        during = c.count();
    }
    // Three sources over 30 frames make 90 ticks.
    EXPECT_EQ(o.ticks - before, 90);
    EXPECT_EQ(during, 0);
}

TEST(Allocation, StartingWorkOnWarmRecordsAndRaisingEventsAllocateNothing) {
    Fixture f;
    Owner o;
    // Callbacks small enough to live inside the delegate: starting work copies them freely.
    static int s_ends = 0;
    // The counter is static, so this lambda captures nothing and stays small.
    engine::Action<> end(o, [] { ++s_ends; });
    // True at the first check, so the listener ends almost at once and its end callback runs.
    ViredoVodededod::BreakConditionHandler stop(o, [] { return true; });
    auto start = [&] {
        ViredoVodededod::Extension::AddUpdateListener(&o, ViredoVodededod::UpdaterType::Update, stop, {},
                                                      end);
        ViredoVodededod::Extension::StartTimer(&o, 0.01f, 1, {}, end);
    };
    for (int i = 0; i < 3; ++i) {  // warm: records go back to their pools
        start();
        f.frames(3);
    }
    auto& bus = Ruinfield::EventDispatcher::Instance();
    bus.AddListener(Ruinfield::EnumEventType::Event_Player_Money, Ruinfield::EventHandler(&o, &Owner::heard));
    // The warm-up rounds have already called the end callbacks, so the count starts again here.
    s_ends = 0;
    long during = 0;
    {
        Counting c;
        for (int i = 0; i < 20; ++i) {
            start();
            bus.TriggerEvent(Ruinfield::BaseEventArgs(Ruinfield::EnumEventType::Event_Player_Money));
            f.frames(3);
        }
        during = c.count();
    }
    // The dispatcher is shared by the whole program and its handler points to the local owner, so
    // it is emptied before that owner goes out of scope.
    bus.Clear();
    EXPECT_EQ(during, 0);
    EXPECT_EQ(o.ticks, 20);
    // Each of the 20 rounds ends one listener and one single-shot timer, which makes 40; the 20
    // ticks come from the events alone.
    EXPECT_EQ(s_ends, 40);
}

TEST(Allocation, AWarmPoolMakesNoObjects) {
    Fixture f;
    ResourceManager* rm = ResourceManager::Instance();
    engine::GameObject* first = rm->GetObjectFromPool("Prefabs/Effect/Spark", true, 1);
    // Leaves one object in the pool. The loop borrows one at a time and returns it before the next
    // request, so that object can serve all 50 rounds and the world's count must not move.
    rm->ReturnObjectToPool(first);
    f.frame();
    const std::size_t objects = f.world().objectCount();
    for (int i = 0; i < 50; ++i) {
        engine::GameObject* g = rm->GetObjectFromPool("Prefabs/Effect/Spark", true, 1);
        ASSERT_NE(g, nullptr);
        rm->ReturnObjectToPool(g);
        f.frame();
    }
    EXPECT_EQ(f.world().objectCount(), objects);
}
