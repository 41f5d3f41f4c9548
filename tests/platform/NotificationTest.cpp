/*
 * Follows requests from AndroidNotificationSender to the posts recorded by LocalNotifications. The
 * sender also keeps what it accepts, and posts it again when the app returns from a pause, so a
 * request has to be valid before it is kept.
 */
#include "../engine/Fixture.h"

#include "platform/AndroidNotificationSender.h"
#include "platform/LocalNotifications.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

class NotificationTest : public ::testing::Test, public engine::test::RuntimeFixture {
protected:
    NotificationTest() {
        // Sender and store both outlive a test; without the resets, numbering would not start at 1
        // and old requests could be posted again.
        AndroidNotificationSender::Reset();
        LocalNotifications::instance().reset();
    }
    const std::vector<LocalNotification>& posts() { return LocalNotifications::instance().posts(); }
};

TEST_F(NotificationTest, PostsAreNumberedAndPostedAgainOnReturnWithoutRepeat) {
    ASSERT_TRUE(AndroidNotificationSender::SendNotification("A", "a", 0, 10, 0, 0, "s", "l", false));
    EXPECT_NE(world().find("NotificationBehaviour"), nullptr);
    ASSERT_TRUE(AndroidNotificationSender::SendNotification("B", "b", 1, 20, 0, 0, "s", "l", true));
    EXPECT_EQ(world().roots().size(), 1u) << "set up once";
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[0].id, 1);
    EXPECT_EQ(posts()[1].id, 2);
    EXPECT_EQ(posts()[1].repeatInterval, std::chrono::hours(12));
    EXPECT_EQ(LocalNotifications::instance().channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::instance().channels()[0].name, "Default Channel");

    rt->app().setPaused(true);
    EXPECT_EQ(posts().size(), 2u) << "going away changes nothing";
    // Returning replaces the posts instead of adding to them: there are still 2, not 4, and
    // numbering starts at 1 again. B's interval falls from 12 hours to 0.
    rt->app().setPaused(false);
    ASSERT_EQ(posts().size(), 2u);
    EXPECT_EQ(posts()[0].id, 1);
    EXPECT_EQ(posts()[1].title, "B");
    EXPECT_EQ(posts()[1].repeatInterval, std::chrono::seconds(0));
}

TEST_F(NotificationTest, FireTimeIsTheLocalTimeOfDayDaysAhead) {
    ASSERT_TRUE(AndroidNotificationSender::SendNotification("T", "t", 1, 20, 0, 0, "s", "l", false));
    const std::time_t fire = std::chrono::system_clock::to_time_t(posts().at(0).fireTime);
    const std::time_t now = std::time(nullptr);
    std::tm f{}, n{};
    localtime_r(&fire, &f);
    localtime_r(&now, &n);
    EXPECT_EQ(f.tm_hour, 20);
    EXPECT_EQ(f.tm_min, 0);
    // mktime carries the extra day over, so 31 January becomes 32 January and then 1 February;
    // hence the month is compared too. A tm_isdst of -1 makes it work out daylight saving for the
    // new day instead of reusing today's flag.
    n.tm_mday += 1;
    n.tm_isdst = -1;
    std::mktime(&n);
    EXPECT_EQ(f.tm_mday, n.tm_mday);
    EXPECT_EQ(f.tm_mon, n.tm_mon);
}

TEST_F(NotificationTest, TimesOfDayOutOfRangeAreRefusedBeforeTheyAreKept) {
    // Each tuple spoils one field and leaves the others valid, so no check can hide behind
    // another.
    for (auto [h, m, s] : {std::tuple{24, 0, 0}, {-1, 0, 0}, {12, 60, 0}, {12, 0, 61}})
        EXPECT_FALSE(AndroidNotificationSender::SendNotification("X", "x", 0, h, m, s, "s", "l", false));
    EXPECT_TRUE(AndroidNotificationSender::kept().empty());
    EXPECT_TRUE(posts().empty());
    rt->app().setPaused(false);
    EXPECT_TRUE(posts().empty());
}

}  // namespace
