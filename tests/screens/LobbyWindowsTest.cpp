// The lobby's windows: settings, the rating prompt and the handbook's rewards, paid exactly
// once; and every one of them drawn in all eight languages.
#include "ScreenFixture.h"

#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerMgr.h"
#include "game/player/RewardPayouts.h"
#include "screens/handbook/UIHandbookWindow.h"
#include "screens/lobby/UICommentWindow.h"
#include "screens/lobby/UISettingWindow.h"
#include "screens/shop/UIShopPopup.h"
#include "screens/tasks/UITaskWindow.h"
#include "ui/LanguageCtrl.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using UIFramework::UIController;
using UIFramework::UIPrefabPath;

// Tests of behaviour run without drawing. The derived class for the pictures passes true and
// shares the same helpers.
class LobbyWindowsTest : public ScreenFixture {
protected:
    explicit LobbyWindowsTest(bool draw = false) : ScreenFixture(draw) {}
    template <class W>
    W* open(const std::string& path) {
        W* w = UIController::Instance()->OpenWindow<W>(path, {}, false, true);
        // Lets the opening play out before the test touches the window. The result may be null, so
        // callers check it.
        wait(0.5);
        return w;
    }
    PlayerMgr& player() { return PlayerMgr::Instance(); }
};

TEST(RewardPayouts, EachIsPaidOnceWhetherItLandsOrIsSettled) {
    RewardPayouts payouts;
    int paid = 0;
    // Just the addresses matter, as the owners under which the payouts are filed. The values are
    // not read.
    const int a = 1, b = 2;  // two screens
    const int landed = payouts.add(&a, [&] { ++paid; });
    const int cut = payouts.add(&a, [&] { paid += 10; });
    const int other = payouts.add(&b, [&] { paid += 100; });
    payouts.pay(landed);
    // The second payment of the same reward does nothing, so the total stays at 1.
    payouts.pay(landed);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(payouts.replace(cut, [&] { paid += 20; }));  // a multiplied claim
    // Pays what this owner still has open. The replaced reward brings 20 in place of its first 10,
    // so 1 + 20 = 21, while the other screen's 100 waits.
    EXPECT_TRUE(payouts.settle(&a));
    EXPECT_EQ(paid, 21) << "only the screen's own";
    payouts.pay(cut);  // the coins of a settled reward land late
    // A reward that has been paid can't be replaced any more, and the refused action is not run.
    EXPECT_FALSE(payouts.replace(cut, [&] { paid += 1000; }));
    EXPECT_TRUE(payouts.pending(other));
    // Without an owner it settles whatever is left: 21 + 100 = 121. The call after it finds
    // nothing open and returns false.
    EXPECT_TRUE(payouts.settle());
    EXPECT_FALSE(payouts.settle());
    EXPECT_EQ(paid, 121);
}

TEST_F(LobbyWindowsTest, SettingsChangeWhatIsTouchedAtOnceAndNothingElse) {
    // Read before the window opens, to show that filling the controls does not write a language to
    // the record.
    const int language = player().Language();
    auto* w = open<UISettingWindow>(UIPrefabPath::UI_SettingWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(player().IsVolumePlay());
    EXPECT_EQ(player().Language(), language);

    w->_soundOnBtn->setIsOn(false);
    EXPECT_FALSE(player().IsVolumePlay());
    EXPECT_EQ(engine::Audio::get().volume(), 0.0f);
    w->_soundOnBtn->setIsOn(true);
    EXPECT_EQ(engine::Audio::get().volume(), 1.0f);
    w->_vibrateOnBtn->setIsOn(false);
    EXPECT_FALSE(player().IsVibrate());

    // The list's index is the saved one; those without a language of their own are English.
    const std::pair<int, UIFramework::Language> choices[] = {{3, UIFramework::Language::Japanese},
                                                             {2, UIFramework::Language::English},
                                                             {4, UIFramework::Language::Korean},
                                                             {0, UIFramework::Language::Chinese}};
    for (const auto& [index, lang] : choices) {
        w->_languageDrop->setValue(index);
        // The record keeps the index as chosen, even where the language shown is English. Index 2
        // is saved as 2 and not changed to the index of English.
        EXPECT_EQ(player().Language(), index);
        EXPECT_EQ(UIFramework::LanguageCtrl::Instance()->language(), lang) << index;
    }
    // Calls the player directly with an index the loop did not cover, and the language falls back
    // to English.
    player().OnPlayerLanguageChanged(7);
    EXPECT_EQ(UIFramework::LanguageCtrl::Instance()->language(), UIFramework::Language::English);

    // Reopened, the controls show the record and change nothing by showing it.
    pressKey("Escape");
    // Reads the window after it was closed, so this relies on the closed object still being there.
    EXPECT_FALSE(w->IsActive);
    w = open<UISettingWindow>(UIPrefabPath::UI_SettingWindow);
    EXPECT_FALSE(w->_vibrateOnBtn->isOn());
    EXPECT_FALSE(player().IsVibrate());
    EXPECT_TRUE(player().IsVolumePlay());
}

TEST_F(LobbyWindowsTest, TheRatingPromptCountsEveryOpeningAndConfirmingEndsIt) {
    ASSERT_TRUE(player().IsShouldShowComment());
    auto* w = open<UICommentWindow>(UIPrefabPath::UI_CommentWindow);
    ASSERT_NE(w, nullptr);
    // Opening the window is what counts, both in the total and for the day. Leaving it without an
    // answer takes nothing back.
    EXPECT_EQ(player().ShowCommentTimes(), 1);
    EXPECT_EQ(player().TodayUpgradeTimes(), 1);
    pressKey("Escape");
    EXPECT_FALSE(w->IsActive);
    // The day's one prompt is used up.
    EXPECT_FALSE(player().IsShouldShowComment());

    player().SetTodayUpgradeTimes(0);
    w = open<UICommentWindow>(UIPrefabPath::UI_CommentWindow);
    w->OnConfirmBtnClick();
    EXPECT_TRUE(player().IsShowComment());
    // Both counters go back to 0, so that nothing but the confirmation can hold the prompt back in
    // the check below.
    player().SetTodayUpgradeTimes(0);
    player().SetShowCommentTimes(0);
    EXPECT_FALSE(player().IsShouldShowComment());
}

TEST_F(LobbyWindowsTest, ClaimsInFlightArePaidWhenTheWindowGoes) {
    // Two passed stages put the first city behind the player's current stage, which makes its
    // reward claimable.
    player().OnPassStage();
    player().OnPassStage();
    player().InitContinentCitys();
    auto* w = open<UIHandbookWindow>(UIPrefabPath::UI_HandbookWindow);
    ASSERT_NE(w, nullptr);
    const double before = player().Money().x;
    ASSERT_FALSE(w->CurCities().empty());
    const StageConfig* city = StageMgr::Instance().GetStageConfig(w->CurCities()[0]);
    ASSERT_TRUE(city && city->id < player().CurrentStageNum());
    engine::Transform* at = w->transform().find("Panel/Cities/Viewport/Content/Row/City0");
    ASSERT_NE(at, nullptr);
    auto* cell = at->gameObject().getComponent<UIHandbookItem>();
    ASSERT_TRUE(cell && cell->IsReward());
    cell->OnRewardBtnClick();
    // A second press while the coins fly must not add a second payment.
    cell->OnRewardBtnClick();
    EXPECT_DOUBLE_EQ(player().Money().x, before);  // the coins are still flying
    // Destroys the window directly instead of closing it, so the claim has to be paid by the
    // window's going and not by its animation.
    rt_->world().destroy(&w->gameObject());
    frame();
    EXPECT_DOUBLE_EQ(player().Money().x, before + Long2(city->handbookReward).x);
    // Time enough for the flying coins to have landed. The amount must be the same as before the
    // wait, since the reward was already paid.
    wait(3);
    EXPECT_DOUBLE_EQ(player().Money().x, before + Long2(city->handbookReward).x);
}

class LobbyWindowsShotTest : public LobbyWindowsTest {
protected:
    LobbyWindowsShotTest() : LobbyWindowsTest(true) {}
    // Opens one window, checks its assets and texts, takes the picture and closes it again, so the
    // next starts without it on screen. A window that fails to open ends this call alone, and the
    // remaining ones are still checked.
    template <class W>
    void check(const std::string& path, const std::string& name) {
        W* w = open<W>(path);
        ASSERT_NE(w, nullptr) << path;
        // Together with the wait in open, the window has had 1.5 s to settle before its texts are
        // measured and drawn.
        wait(1);
        EXPECT_TRUE(rt_->assets().takeMissing().empty()) << path;
        expectTextsFit(&w->gameObject());
        EXPECT_TRUE(shot(name));
        pressKey("Escape");
        wait(0.5);
    }
};

TEST_F(LobbyWindowsShotTest, EveryWindowDrawnInEveryLanguage) {
    check<UISettingWindow>(UIPrefabPath::UI_SettingWindow, "lobby-settings.png");
    check<UICommentWindow>(UIPrefabPath::UI_CommentWindow, "lobby-rating.png");
    check<UIShopPopup>(UIPrefabPath::UI_ShopPopup, "lobby-shop.png");
    check<UIShopPopup_Min>(UIPrefabPath::UI_ShopPopup_Min, "lobby-offer.png");
    check<UITaskWindow>(UIPrefabPath::UI_TaskWindow, "lobby-tasks.png");
    check<UIHandbookWindow>(UIPrefabPath::UI_HandbookWindow, "lobby-handbook.png");
}

}  // namespace screens_test
