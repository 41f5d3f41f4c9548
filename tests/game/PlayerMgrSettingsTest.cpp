/*
 * Checks the manager's rules for language, rating prompt, advertisement counts, login days and
 * camera values, with the clock moved in days from 1 December 2026. Tests drain reports or events
 * after the start, so the expected lists hold what their own calls raised. A new day is noticed in
 * two ways: the prompt and login rules go through restartPlayer, while the advertisement count
 * turns over at the next callback without a restart.
 */
#include "GameFixture.h"

#include "game/player/PlayerMgr.h"
#include "ui/LanguageCtrl.h"

#include <gtest/gtest.h>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;
using UIFramework::Language;
using UIFramework::LanguageCtrl;

// Counts on from 1 December in seconds, so day(2, 0) is midnight on the 2nd and day(8) is 10:00 on
// the 8th.
DateTime day(int d, int h = 10) {
    return DateTime::FromParts(2026, 12, 1, h, 0, 0, DateTimeKind::Utc).AddSeconds(86400.0 * (d - 1));
}

class Settings : public ::testing::Test, public GameFixture {
protected:
    Settings() {
        loadTables();
        setNow(day(1));
    }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
};

TEST_F(Settings, ANewPlayerTakesTheDeviceLanguageAsASettingIndex) {
    struct Case {
        Language device;
        int index;
    };
    for (Case c :
         {Case{Language::Korean, 4}, Case{Language::German, 2}, Case{Language::ChineseTraditional, 1}}) {
        LanguageCtrl::Instance()->setLanguage(c.device);
        // Without dropping the manager and clearing the path, the next case would meet the last
        // case's player, who is no longer new.
        PlayerMgr::Release();
        rt->app().persistentDataPath.clear();
        startPlayer();
        EXPECT_EQ(pm().Language(), c.index);
        EXPECT_EQ(LanguageCtrl::Existing()->language(), c.device) << "the first run keeps the device's texts";
    }
}

TEST_F(Settings, PickingALanguageIndexSetsTheTexts) {
    startPlayer();
    int changes = 0;
    engine::Trackable owner;
    LanguageCtrl::Instance()->CurrentLanguageChageEvent.add(engine::Action<>(owner, [&] { ++changes; }));
    pm().OnPlayerLanguageChanged(1);
    EXPECT_EQ(LanguageCtrl::Existing()->language(), Language::ChineseTraditional);
    EXPECT_EQ(changes, 1);
    // Index 9 has no language: the texts go to English, but the record keeps the 9 as given.
    pm().OnPlayerLanguageChanged(9);
    EXPECT_EQ(LanguageCtrl::Existing()->language(), Language::English);
    EXPECT_EQ(pm().Language(), 9);

    // A returning player's saved index is applied at load.
    pm().OnPlayerLanguageChanged(3);
    pm().RecordPlayer();
    // Changes the texts behind the record's back, so Japanese after the restart can come only from
    // the saved index 3.
    LanguageCtrl::Existing()->setLanguage(Language::German);
    restartPlayer();
    EXPECT_EQ(LanguageCtrl::Existing()->language(), Language::Japanese);
}

TEST_F(Settings, TheRatingPromptOpensOnceADayThreeTimesInAllAndNotAfterAcceptance) {
    startPlayer();
    int shown = 0;
    for (int d = 1; d <= 5; ++d) {
        // Saves before the clock moves on, so the next start sees a save from the day before and
        // clears the daily count.
        pm().RecordPlayer();
        setNow(day(d));
        restartPlayer();
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!pm().IsShouldShowComment()) continue;
            ++shown;
            // The daily count stops the second attempt on days 1 to 3, and the total, then at 3,
            // stops days 4 and 5: ten attempts, three prompts.
            pm().SetShowCommentTimes(pm().ShowCommentTimes() + 1);
            pm().SetTodayUpgradeTimes(pm().TodayUpgradeTimes() + 1);
        }
    }
    EXPECT_EQ(shown, 3);
    // With both counts back at 0, the refusal below can come only from the acceptance flag.
    pm().SetShowCommentTimes(0);
    pm().SetTodayUpgradeTimes(0);
    pm().SetIsShowComment(true);
    EXPECT_FALSE(pm().IsShouldShowComment());
}

TEST_F(Settings, AdvertisementsAreCountedPerDayAndReportedOnTheFirstTwoDays) {
    startPlayer();
    takeReports();
    // Counts first and checks second, since the check reports on the count just raised.
    auto callback = [&] {
        pm().UpdateAdjustWatchAd();
        pm().CheckWatchAdAdjust();
    };
    for (int i = 0; i < 3; ++i) callback();
    // The first two callbacks report nothing; the third brings the day's count to 3.
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"adjust ad1st3"}));
    EXPECT_EQ(pm().GetPlayer()->adjust_dailyWatchAd, 3);
    // Midnight itself already belongs to the second day, so the count goes from 3 to 1 and not to
    // 4.
    setNow(day(2, 0));
    callback();
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"adjust ad2nd1"}));
    EXPECT_EQ(pm().GetPlayer()->adjust_dailyWatchAd, 1);
    setNow(day(3));
    for (int i = 0; i < 3; ++i) callback();
    EXPECT_TRUE(takeReports().empty());
    // A clock set back to the second day counts that day afresh.
    setNow(day(2, 12));
    callback();
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"adjust ad2nd1"}));
    EXPECT_EQ(pm().GetPlayer()->adjust_dailyWatchAd, 1);
}

TEST_F(Settings, LoginDaysTwoFourAndEightAreReported) {
    startPlayer();
    takeReports();
    // The number in a report is not always the login day: day 4 sends "day3" and day 8 sends
    // "day7", while day 2 sends "day2".
    const std::pair<int, std::vector<std::string>> cases[] = {
        {2, {"adjust day2"}}, {3, {}}, {4, {"adjust day3"}}, {8, {"adjust day7"}}};
    for (const auto& [d, expected] : cases) {
        setNow(day(d));
        restartPlayer();
        EXPECT_EQ(takeReports(), expected) << "day " << d;
    }
}

TEST_F(Settings, RemovingAllAdvertisementsRemovesTheForcedOnesAndTellsTheGate) {
    startPlayer();
    std::vector<bool> told;
    PlayerMgr::NotifyAllAds = [&](bool ready) { told.push_back(ready); };
    takeEvents();
    pm().SetIAPNoAllAd();
    EXPECT_TRUE(pm().GetIAPNoAd());
    EXPECT_TRUE(pm().GetIAPNoAllAd());
    EXPECT_EQ(told, std::vector<bool>{true});
    pm().SetIAPNoAd();
    // Read after both setters, so the list covers the two calls together: 54, then 53, and neither
    // twice.
    EXPECT_EQ(takeEvents(), (std::vector<int>{54, 53}));
}

TEST_F(Settings, WinningTheTenthStageReportsTenPassedLevels) {
    startPlayer();
    takeReports();
    for (int i = 0; i < 10; ++i) pm().OnPassStage();
    // The stage number starts at 1 and stands at 11 after ten wins, so the reports go by stages
    // won, not by the stage reached.
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"adjust pass1", "adjust pass10"}));
}

TEST_F(Settings, CameraTuningRaisesItsEvents) {
    startPlayer();
    takeEvents();
    pm().SetCamDistance(0.5f);
    pm().SetCamAngleX(-4);
    pm().SetShowUI(false);
    EXPECT_EQ(pm().PM_CamDistance(), 0.5f);
    EXPECT_EQ(pm().PM_CamAngleX(), -4.f);
    EXPECT_FALSE(pm().PM_ShowUI());
    // Three setters ran but two events came, so a changed value does not always raise one.
    EXPECT_EQ(takeEvents(), (std::vector<int>{70, 71}));
}

}  // namespace
