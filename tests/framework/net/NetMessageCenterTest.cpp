/*
 * Checks the queue between the network and the game: Enqueue stores messages, and Update hands a
 * limited number of them per call to OnMessage. The center is one shared instance, so the fixture
 * calls Init before each test and puts it back afterwards. Tests call Update directly, one call
 * standing for one frame.
 */
#include "framework/net/NetMessageCenter.h"

#include "../../foundation/Fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace TarnFramework::NetWork;

namespace {
class MessageCenter : public ::testing::Test {
protected:
    MessageCenter() { center.Init(); }
    ~MessageCenter() override {
        // One test changes this limit on the shared instance, so it goes back to 3, the number the
        // first test counts on.
        center.SetPerFrameHandleCnt(3);
        // Disposing also drops the handler, whose captures point into the fixture that is being
        // destroyed.
        center.Dispose();
    }
    // Both ends are included, and each message carries its own protocol number as its single
    // payload byte, so a handler can tell whether the two belong together.
    void queue(int from, int to) {
        for (int p = from; p <= to; ++p) center.Enqueue({p, {std::uint8_t(p)}});
    }
    NetMessageCenter& center = NetMessageCenter::Instance();
    std::vector<int> handled;
};
}  // namespace

TEST_F(MessageCenter, HandsABoundedNumberAFrameInArrivalOrder) {
    center.OnMessage = [this](int p, const Bytes& data) {
        EXPECT_EQ(data, Bytes{std::uint8_t(p)});
        handled.push_back(p);
    };
    queue(1, 7);
    // Seven messages at three a call need three calls: 3, 3 and 1.
    center.Update(0);
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
    center.Update(0);
    center.Update(0);
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    handled.clear();
    center.SetPerFrameHandleCnt(0);
    queue(1, 2);
    center.Update(0);
    EXPECT_EQ(handled, std::vector<int>{1}) << "at least one a frame";
}

TEST_F(MessageCenter, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    foundation::test::LogCatcher log;
    center.OnMessage = [this](int p, const Bytes&) {
        // The throwing message is the first of three, so the other two arriving in the same Update
        // shows that the exception did not end the loop.
        if (p == 1) throw std::runtime_error("bad payload");
        handled.push_back(p);
    };
    queue(1, 3);
    center.Update(0);
    EXPECT_EQ(handled, (std::vector<int>{2, 3}));
    EXPECT_TRUE(log.contains("try to handle message error!bad payload"));
}

TEST_F(MessageCenter, TheHandlerMayQueueWithoutDeadlock) {
    center.OnMessage = [this](int p, const Bytes&) {
        handled.push_back(p);
        // The handler queues from inside Update, so Update must not hold the queue's lock while
        // calling it. Message 9 still fits the limit of three and is handled in the same call.
        if (p == 1) center.Enqueue({9, {}});
    };
    queue(1, 1);
    center.Update(0);
    EXPECT_EQ(handled, (std::vector<int>{1, 9}));
}

TEST_F(MessageCenter, InitAndDisposeDropWhatWaits) {
    center.OnMessage = [this](int p, const Bytes&) { handled.push_back(p); };
    queue(1, 2);
    // A second Init empties the queue, so the next Update has nothing to hand over.
    center.Init();
    center.Update(0);
    EXPECT_TRUE(handled.empty());
    center.Dispose();
    // After Dispose the center takes nothing in until the next Init, hence the count of zero.
    queue(1, 2);
    EXPECT_EQ(center.Count(), 0u);
    center.Update(0);
    center.Init();
    queue(4, 4);
    center.Update(0);
    EXPECT_TRUE(handled.empty()) << "the handler is forgotten too";
    EXPECT_EQ(center.Count(), 0u) << "a message without a handler is dropped";
}

TEST_F(MessageCenter, AHandlerThatDisposesTheCenterFinishesItsMessage) {
    const std::string owner(64, 'x');  // kept by the handler, beyond any small-string room
    std::string seen;
    // The string is captured by value and so lives inside the handler itself. Dispose drops the
    // stored handler while it runs, so Update must keep the callable alive until it returns, or
    // the read of owner below would touch freed memory.
    center.OnMessage = [this, owner, &seen](int p, const Bytes&) {
        handled.push_back(p);
        center.Dispose();  // a logout, say: the handler goes
        seen = owner;
    };
    queue(1, 2);
    center.Update(0);
    // Message 2 was waiting when the handler disposed the center, so it is never delivered.
    EXPECT_EQ(handled, std::vector<int>{1});
    EXPECT_EQ(seen, owner);
    center.Init();
}
