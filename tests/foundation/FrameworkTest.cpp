/*
 * These tests cover a message manager that routes events to handlers by category, and a timer
 * service driven once a frame. Both are process-wide singletons, so what a test leaves behind
 * would reach the next one. The timer fixture therefore brackets each test with two marker timers
 * and cancels everything between them. Timer tests advance engine time and the service together
 * through tick().
 */
#include "foundation/FrameworkTimer.h"
#include "foundation/FrameworkTimerTicker.h"
#include "foundation/GameEventMgr.h"

#include "Fixture.h"

#include <gtest/gtest.h>

using namespace TarnFramework;
using foundation::test::Fixture;
using foundation::test::LogCatcher;

namespace {
struct Handler : IEventHandler, engine::Trackable {
    bool answer = true;
    bool fail = false;
    int calls = 0;
    std::string lastCmd;
    bool HandleMessage(const GameEvent& evt) override {
        // Counted before the throw, so a failing call still shows up in calls.
        ++calls;
        if (auto* d = std::any_cast<EventData>(&evt.Para)) lastCmd = d->Cmd;
        if (fail) throw std::runtime_error("handler failed");
        return answer;
    }
    bool IsHasHandler(const GameEvent&) override { return true; }
};
}  // namespace

TEST(GameEvents, DeliveryRegistrationAndUnhandledMessages) {
    LogCatcher log;
    GameEventMgr& mgr = GameEventMgr::GetInstance();
    Handler a, b;
    a.fail = true;
    b.answer = false;
    mgr.RegisterHandler(&a, {EventType::UIMsg, EventType::UIMsg});
    mgr.RegisterHandler(&b, {EventType::UIMsg});
    // The first handler throws and the second answers false. The exception is logged without
    // ending delivery, and as no handler accepted the message, it is also reported as unhandled.
    mgr.DispatchEvent("open", EventType::UIMsg, {1, std::string("x")});
    EXPECT_EQ(a.calls, 1) << "registered once per category";
    EXPECT_EQ(b.calls, 1) << "called after a failing handler";
    EXPECT_EQ(b.lastCmd, "open");
    EXPECT_TRUE(log.contains("handler failed"));
    EXPECT_TRUE(log.contains("消息未处理，类型：UIMsg"));

    log.clear();
    // Without a category list the handler leaves every category; the next line removes only from
    // the one named.
    mgr.UnRegisterHandler(&a);
    mgr.UnRegisterHandler(&b, {EventType::UIMsg});
    mgr.DispatchEvent("x", EventType::UIMsg);
    EXPECT_TRUE(log.contains("消息未处理，类型：UIMsg")) << "an emptied category still reports";
    log.clear();
    mgr.DispatchEvent("x", EventType::SystemMsg);  // never registered
    // A null event is accepted and ignored without a log line.
    mgr.DispatchEvent(nullptr);
    EXPECT_TRUE(log.lines().empty());
    {
        Handler gone;
        mgr.RegisterHandler(&gone, {EventType::ServerMsg});
    }
    mgr.DispatchEvent("x", EventType::ServerMsg);  // a gone handler is skipped, no report for ServerMsg
    EXPECT_EQ(mgr.HandlerCount(EventType::ServerMsg), 0u);
    EXPECT_TRUE(log.lines().empty());
}

namespace {
class FrameworkTimers : public ::testing::Test, public Fixture {
protected:
    // The timer service outlives the test: whatever a test leaves running is cancelled and
    // pooled again here, so that no later test ticks it.
    void SetUp() override { firstId_ = Timer::Wait(0, {}); }
    // Ids rise by one, so the two markers enclose every timer the test made. With markers 5 and 9,
    // ids 5 to 9 are looked up, and those already finished are simply not found. RemoveTimer then
    // clears out the cancelled ones.
    void TearDown() override {
        const std::int64_t lastId = Timer::Wait(0, {});
        std::shared_ptr<Timer> t;
        for (std::int64_t id = firstId_; id <= lastId; ++id)
            if (TimerManager::Instance().TryGet(id, t)) t->CancelSelf();
        TimerManager::Instance().RemoveTimer();
    }
    struct Owner : engine::Trackable {
    } owner;
    // The bootstrap's part: advance the service once a frame with the frame's delta.
    void tick(int n, double dt) {
        for (int i = 0; i < n; ++i) {
            // The engine frame comes first, so the service is updated after the clock has moved
            // on.
            frame(dt);
            TimerManager::Instance().Update(static_cast<float>(dt));
        }
    }

private:
    std::int64_t firstId_ = 0;
};
}  // namespace

TEST_F(FrameworkTimers, IdsRiseAndWaitCompletesOnTime) {
    const std::int64_t first = Timer::Wait(0.2f, {});
    const std::int64_t second = Timer::Wait(0.2f, {});
    EXPECT_EQ(second, first + 1);
    // SetUp has already taken an id for its marker, so a test's first timer cannot be number 1.
    EXPECT_GE(first, 2);
    int done = 0;
    Timer::Wait(0.25f, engine::Action<>(owner, [&] { ++done; }));
    // Steps of 0.1 reach 0.2 after two ticks, short of 0.25, and 0.3 on the third, where the wait
    // completes once.
    tick(2, 0.1);
    EXPECT_EQ(done, 0);
    tick(1, 0.1);
    EXPECT_EQ(done, 1);
    tick(3, 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(TimerManager::Instance().Count(), 0u) << "all removed, pooled again";
}

TEST_F(FrameworkTimers, CountDownAndCancel) {
    std::vector<float> counts;
    int done = 0;
    Timer::CountDown(3.0f, engine::Action<>(owner, [&] { ++done; }),
                     engine::Action<float>(owner, [&](float left) { counts.push_back(left); }));
    // One tick more than 3 seconds needs, which leaves room for rounding when 0.1 is summed. The
    // counts are 2 and 1: neither the starting 3 nor the final 0 is reported.
    tick(31, 0.1);
    EXPECT_EQ(counts, (std::vector<float>{2, 1}));
    EXPECT_EQ(done, 1);
    // Ids that name no timer, including zero and negative ones, must pass without effect.
    Timer::Cancel(0);
    Timer::Cancel(-5);
    Timer::Cancel(999999);
}

TEST_F(FrameworkTimers, LoopsUntilTheOwnerIsGone) {
    int calls = 0;
    engine::GameObject* go = world().create("Pinger");
    // The callback is bound to owner, which outlives the loop, so it is the destroyed object go
    // that stops it. Ten ticks make 1.0 second, giving calls near 0.3, 0.6 and 0.9.
    Timer::RunBySeconds(0.3f, engine::Action<>(owner, [&] { ++calls; }), go);
    tick(10, 0.1);
    EXPECT_EQ(calls, 3);
    world().destroy(go);
    tick(10, 0.1);
    EXPECT_EQ(calls, 3);
}

TEST_F(FrameworkTimers, CancelledInsideAnotherCallbackIsNotAdvanced) {
    int frames = 0;
    std::int64_t victim = Timer::RunPerFrame(engine::Action<float>(owner, [&](float) { ++frames; }));
    Timer::RunPerFrame(engine::Action<float>(owner, [&](float) { Timer::Cancel(victim); }));
    tick(3, 0.1);
    EXPECT_EQ(frames, 0) << "the newer timer runs first and cancels it";
    int seconds = 0;
    // After 25 ticks, or 2.5 seconds, the last whole second reported is 2. The null owner means no
    // object limits the timer's life.
    Timer::RunPerSecond(engine::Action<float>(owner, [&](float s) { seconds = static_cast<int>(s); }),
                        nullptr);
    tick(25, 0.1);
    EXPECT_EQ(seconds, 2);
}

// The engine's ticker and a host that ticks the timers as well advance them once a frame
// between them, whichever comes first in the frame.
TEST_F(FrameworkTimers, AHostBesideTheEngineTickerAdvancesThemOnce) {
    TarnFramework::FrameworkTimerTicker::ensure();
    int frames = 0;
    Timer::RunPerFrame(engine::Action<float>(owner, [&](float) { ++frames; }));
    // The local counter hides the fixture's frames(), hence the explicit this.
    this->frames(3, 0.1);
    EXPECT_EQ(frames, 3) << "the engine's ticker alone";
    // Each tick offers two advances, the ticker's in the frame and the host's Update. Only one may
    // count, so the total is 3 + 4 = 7 and not 11.
    tick(4, 0.1);
    EXPECT_EQ(frames, 7) << "the host took over in a frame the ticker had already served";
}
