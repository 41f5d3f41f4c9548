/*
 * These tests pin down how the process-wide event dispatcher registers, delivers and removes
 * handlers. A raise passes its argument object to the handlers listed under that object's event
 * type, in the order they were added. Handlers are tied to a trackable receiver, and one whose
 * receiver is gone is skipped. Since the dispatcher is shared, the Bus fixture empties it before
 * and after each test.
 */
#include "foundation/EventDispatcher.h"

#include "Fixture.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace Ruinfield;

namespace {
struct Hearer : engine::Trackable {
    void On(const BaseEventArgs& e) {
        ++heard;
        // Only an int payload changes last; a plain BaseEventArgs still counts as heard but leaves
        // the earlier value.
        if (auto* one = dynamic_cast<const EventArgsOne<int>*>(&e)) last = one->param1;
    }
    void Fail(const BaseEventArgs&) { throw std::runtime_error("boom"); }
    int heard = 0;
    int last = 0;
};

class Bus : public ::testing::Test {
protected:
    // The bus reference has its initializer at the declaration, so it is already bound when this
    // body runs.
    Bus() { bus.Clear(); }
    ~Bus() override { bus.Clear(); }
    EventDispatcher& bus = EventDispatcher::Instance();
};
}  // namespace

TEST_F(Bus, NamesCoverTheWholeTable) {
    EXPECT_EQ(EventName(EnumEventType::Event_Game_Start), "Event_Game_Start");
    EXPECT_EQ(static_cast<int>(EnumEventType::Event_Handbook_GainReward), 63);
    EXPECT_EQ(static_cast<int>(EnumEventType::EventTypeEnd), 75);
    // A number without a name comes back as its decimal text.
    EXPECT_EQ(EventName(static_cast<EnumEventType>(36)), "36") << "a reserved number";
}

TEST_F(Bus, HandlersRunInOrderAndRemoveByName) {
    Hearer h;
    bus.AddListener(EnumEventType::Event_Player_Money, EventHandler(&h, &Hearer::On));
    bus.AddListener(EnumEventType::Event_Player_Money, EventHandler(&h, &Hearer::On));
    bus.TriggerEvent(EventArgsOne<int>(EnumEventType::Event_Player_Money, 7));
    EXPECT_EQ(h.heard, 2);
    EXPECT_EQ(h.last, 7);
    // Removal matches on receiver and method, not on identity, and takes one entry at a time. Of
    // the two equal entries one stays, so the next raise lifts heard from 2 to 3.
    bus.RemoveListener(EnumEventType::Event_Player_Money, EventHandler(&h, &Hearer::On));  // named anew
    bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Player_Money));
    EXPECT_EQ(h.heard, 3);
    bus.RemoveListener(EnumEventType::Event_Player_Money, EventHandler(&h, &Hearer::On));
    EXPECT_FALSE(bus.Router().contains(EnumEventType::Event_Player_Money)) << "empty entries go";
    bus.RemoveListener(EnumEventType::Event_Player_Money, EventHandler(&h, &Hearer::On));  // silent
    bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_End));                        // nobody hears
}

TEST_F(Bus, ChangesDuringARaiseTakeEffectNextTime) {
    std::vector<int> order;
    Hearer owner;
    EventHandler second(owner, [&](const BaseEventArgs&) { order.push_back(2); });
    EventHandler first(owner, [&, second](const BaseEventArgs&) {
        order.push_back(1);
        // Both changes are made while the raise is under way. Delivery keeps to the list as it
        // stood at the start, so second still runs and the new handler does not: the order is 1,
        // 2.
        bus.RemoveListener(EnumEventType::Event_Game_Start, second);
        bus.AddListener(EnumEventType::Event_Game_Start,
                        EventHandler(owner, [&](const BaseEventArgs&) { order.push_back(3); }));
    });
    bus.AddListener(EnumEventType::Event_Game_Start, first);
    bus.AddListener(EnumEventType::Event_Game_Start, second);
    bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Bus, AGoneReceiverIsNeverCalled) {
    int calls = 0;
    {
        // Destroyed at the end of the block while still registered, with no RemoveListener call.
        Hearer gone;
        bus.AddListener(EnumEventType::Event_Game_End,
                        EventHandler(gone, [&](const BaseEventArgs&) { ++calls; }));
    }
    bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_End));
    EXPECT_EQ(calls, 0);
}

TEST_F(Bus, AFailingHandlerStopsDeliveryAndReachesTheRaiser) {
    foundation::test::LogCatcher log;
    Hearer a, b, c;
    bus.AddListener(EnumEventType::Event_Game_Start, EventHandler(&a, &Hearer::On));
    bus.AddListener(EnumEventType::Event_Game_Start, EventHandler(&b, &Hearer::Fail));
    bus.AddListener(EnumEventType::Event_Game_Start, EventHandler(&c, &Hearer::On));
    // The failure is expected on standard output as well as in the log, so the output is captured
    // around the raise.
    testing::internal::CaptureStdout();
    try {
        bus.TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
        FAIL() << "no failure reached the raiser";
    } catch (const TriggerEventError& e) {
        EXPECT_STREQ(e.what(), "TriggerEvent error");
        // The raiser gets a TriggerEventError with the handler's own exception nested inside it.
        EXPECT_THROW(e.rethrow_nested(), std::runtime_error);
    }
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "TriggerEvent Event_Game_Start error: boom\n");
    EXPECT_EQ(a.heard, 1);
    EXPECT_EQ(c.heard, 0);
    EXPECT_TRUE(log.contains("TriggerEvent Event_Game_Start error: boom"));
}
