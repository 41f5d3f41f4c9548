// The two local reminders: when they fire, which texts they carry, and once per run.
#include "../foundation/Fixture.h"
#include "GameFixture.h"
#include "foundation/DateTime.h"
#include "game/config/ConstantConfig.h"
#include "game/config/NotificationInfoMgr.h"
#include "game/notify/NotificationInfoCtrl.h"
#include "platform/AndroidNotificationSender.h"
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using namespace Ruinfield;

// Feeds the controller texts, table rows, a delay and a clock, and reads the result from the
// sender's list of kept notifications. Sender, tables, config and clock are shared by the whole
// process, so they are set before each test and put back after it.
class ReminderScheduleTest : public ::testing::Test, public GameFixture {
protected:
    ReminderScheduleTest() {
        AndroidNotificationSender::Reset();
        writeTable("JsonData/LanguageData", R"([
            {"Id":11,"English":"Come back"},{"Id":21,"English":"Offline title"},
            {"Id":12,"English":"Daily body"},{"Id":22,"English":"Daily title"}])");
        // Init comes after the table is written, because it reads the texts from there.
        UIFramework::LanguageCtrl::Instance()->Init();
        UIFramework::LanguageCtrl::Instance()->setLanguage(UIFramework::Language::English);
        // The tests write the delay through this config, so it must exist before their bodies run.
        ConstantMgr::Config = ConstantConfig{};
    }
    ~ReminderScheduleTest() override {
        AndroidNotificationSender::Reset();
        NotificationInfoMgr::Release();
        ConstantMgr::Config.reset();
        engine::Time::setWallClock(nullptr);
    }
    // The daily reminder fires at triggerTime plus 12: 8 means 20:00, and 20 means hour 32. In
    // both rows titleId picks the body text and tipsLangId the title, so row 1 reads "Offline
    // title" over "Come back".
    void table(int triggerTime) {
        writeTable("JsonData/NotificationInfoData",
                   R"([{"Id":1,"titleId":11,"tipsLangId":21,"type":1,"triggerTime":0},
                  {"Id":2,"titleId":12,"tipsLangId":22,"type":2,"triggerTime":)" +
                       std::to_string(triggerTime) + "}]");
        NotificationInfoMgr::Instance().Init();
    }
    // The device's local clock stands at that time.
    static void localNow(int hour, int minute) {
        // Taken as local time and then converted, so the controller sees the same hour in whatever
        // time zone the test runs.
        const auto t = DateTime::FromParts(2026, 12, 29, hour, minute, 0, DateTimeKind::Local)
                           .ToUniversalTime()
                           .ToTimePoint();
        // The time is captured by value: the clock stands still and does not depend on this
        // function's variables.
        engine::Time::setWallClock([t] { return t; });
    }
    NotificationInfoCtrl& ctrl() { return *NotificationInfoCtrl::Instance(); }
};

TEST_F(ReminderScheduleTest, OfflineAfterTheDelayAndDailyAtTheHourFromTomorrow) {
    // The delay is in seconds, and day counts from today, with 0 for today and 1 for tomorrow.
    struct Case {
        int hour, minute, delay;
        int day, fireHour, fireMinute;
    };
    const Case cases[] = {
        {10, 15, 86400, 1, 10, 15},  // a day later, same time of day
        {23, 30, 3600, 1, 0, 30},    // past midnight: tomorrow
        {8, 0, 600, 0, 8, 10},
    };
    table(8);
    for (const auto& c : cases) {
        // Empties the list, so the two entries checked below belong to this case.
        AndroidNotificationSender::Reset();
        localNow(c.hour, c.minute);
        ConstantMgr::Config->maxOfflineTime = c.delay;
        // A controller of its own for each case, as in a run of its own.
        auto& fresh = *world().create("Reminders")->addComponent<NotificationInfoCtrl>();
        fresh.RegisterMessage();
        const auto& sent = AndroidNotificationSender::kept();
        // Stops the test here if an entry is missing, since the lines below index both.
        ASSERT_EQ(sent.size(), 2u) << c.hour << ":" << c.minute;
        EXPECT_EQ(sent[0].title, "Offline title");
        EXPECT_EQ(sent[0].text, "Come back");
        EXPECT_EQ(sent[0].day, c.day);
        EXPECT_EQ(sent[0].hour, c.fireHour);
        EXPECT_EQ(sent[0].minute, c.fireMinute);
        EXPECT_EQ(sent[1].title, "Daily title");
        EXPECT_EQ(sent[1].text, "Daily body");
        // Tomorrow even in the 8:00 case, where today's 20:00 is still to come.
        EXPECT_EQ(sent[1].day, 1);
        EXPECT_EQ(sent[1].hour, 20);
        // Neither part can be negative, so a sum of 0 means both are 0.
        EXPECT_EQ(sent[1].minute + sent[1].second, 0);
        EXPECT_TRUE(fresh.IsInit());
    }
}

TEST_F(ReminderScheduleTest, OneSuccessfulSchedulePerRunAndAFailureTriesAgain) {
    localNow(12, 0);
    ConstantMgr::Config->maxOfflineTime = 60;
    table(8);
    auto* language = UIFramework::LanguageCtrl::Instance();
    language->setLanguage(UIFramework::Language::German);  // a column without these texts
    foundation::test::LogCatcher log;
    ctrl().RegisterMessage();
    EXPECT_TRUE(log.contains("订阅发生错误："));
    // The failed call leaves the controller not initialised, which is what lets the next call try
    // again.
    EXPECT_FALSE(ctrl().IsInit());
    // The missing text stops the call before anything is sent, so the retry does not double a
    // reminder.
    EXPECT_TRUE(AndroidNotificationSender::kept().empty());

    language->setLanguage(UIFramework::Language::English);
    ctrl().RegisterMessage();
    EXPECT_TRUE(ctrl().IsInit());
    EXPECT_EQ(AndroidNotificationSender::kept().size(), 2u);
    ctrl().RegisterMessage();
    EXPECT_EQ(AndroidNotificationSender::kept().size(), 2u) << "a second pause sends nothing";
}

TEST_F(ReminderScheduleTest, AnHourPastTheDayFailsAfterTheOfflineReminder) {
    localNow(12, 0);
    ConstantMgr::Config->maxOfflineTime = 60;
    table(20);  // 32 o'clock
    foundation::test::LogCatcher log;
    ctrl().RegisterMessage();
    EXPECT_TRUE(log.contains("订阅发生错误："));
    EXPECT_FALSE(ctrl().IsInit());
    ASSERT_EQ(AndroidNotificationSender::kept().size(), 1u) << "the offline reminder stays scheduled";
    // 12:00 plus the delay of 60 seconds is 12:01.
    EXPECT_EQ(AndroidNotificationSender::kept()[0].minute, 1);
}

TEST_F(ReminderScheduleTest, ATableWithoutADailyRowSchedulesNoDailyReminder) {
    localNow(12, 0);
    writeTable("JsonData/NotificationInfoData",
               R"([{"Id":1,"titleId":11,"tipsLangId":21,"type":1,"triggerTime":0}])");
    // The table must be read again, as the manager would otherwise go on with the rows it had.
    NotificationInfoMgr::Instance().Init();
    foundation::test::LogCatcher log;
    ctrl().RegisterMessage();
    EXPECT_TRUE(log.contains("订阅发生错误："));
    // The offline reminder goes out before the daily row is looked for, so it is kept although the
    // call as a whole fails and IsInit stays false.
    EXPECT_EQ(AndroidNotificationSender::kept().size(), 1u);
    EXPECT_FALSE(ctrl().IsInit());
}

}  // namespace
}  // namespace game_test
