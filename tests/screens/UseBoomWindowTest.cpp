// The fuel-out offer: the game stands still while it is open; declining ends the stage as
// lost once, by button or back key; taking the strike closes it at once and goes on.
#include "ScreenFixture.h"

#include "engine/core/Time.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/DesktopSdk.h"
#include "screens/end/UIUseBoomWindow.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using UIFramework::UIController;

class UseBoomWindowTest : public ScreenFixture {
protected:
    explicit UseBoomWindowTest(bool draw = false) : ScreenFixture(draw) {}
    UIUseBoomWindow* open() {
        startStage();
        stageLog_.clear();
        auto* w = UIController::Instance()->OpenWindow<UIUseBoomWindow>(
            UIFramework::UIPrefabPath::UI_UseBoomWindow, {}, false, true);
        wait(0.5);
        return w;
    }
    int count(const std::string& entry) const {
        return int(std::count(stageLog_.begin(), stageLog_.end(), entry));
    }
    bool adShown(const std::string& pos) {
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls())
            if (c.method == "TAEventPropertie" && c.args.size() == 2 &&
                c.args[1].find(pos) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(UseBoomWindowTest, TheGameStandsStillUntilTheBackKeyDeclinesOnce) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The close button waits three seconds of real time; the back key does not.
    EXPECT_FALSE(w->transform().find("CloseButton")->gameObject().activeSelf());
    pressKey("Escape");
    pressKey("Escape");
    w->OnCloseBtnClick();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameCtrl::Instance().InGaming());
    wait(2);  // the end-of-stage interstitial answers
    EXPECT_EQ(count("result window"), 1);
}

TEST_F(UseBoomWindowTest, TheCloseButtonShowsAfterThreeSecondsOfRealTime) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    wait(3);
    EXPECT_TRUE(w->transform().find("CloseButton")->gameObject().activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(UseBoomWindowTest, TakingTheStrikeClosesAtOnceAndTheStageGoesOn) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    DesktopSdk::takeCalls();
    w->OnVedioBtnClick();
    EXPECT_TRUE(w->IsCloseWin());
    pressKey("Escape");  // after the strike was taken: nothing
    wait(2);
    EXPECT_TRUE(adShown("nuke"));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(GameCtrl::Instance().InGaming());
    EXPECT_EQ(count("result window"), 0);
    EXPECT_FALSE(w->IsActive);
}

TEST_F(UseBoomWindowTest, ReturnDeclinesAlsoWithTheVideoButtonSelected) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    // A tap on the video with nothing loaded does nothing, and leaves its button selected.
    DesktopSdk::setAds(DesktopSdk::Ads::None);
    tap(&w->transform().find("Panel/VideoButton")->gameObject());
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    ASSERT_TRUE(GameCtrl::Instance().InGaming());
    DesktopSdk::takeCalls();
    pressKey("Return");
    for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) EXPECT_NE(c.method, "showKzRewardAd");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameCtrl::Instance().InGaming());
    wait(1);
    EXPECT_EQ(count("result window"), 1);
}

// The building's check can reach the target in the frame the fuel runs out, after the offer
// opened: the stage is won under it, and the offer goes with the game running again.
TEST_F(UseBoomWindowTest, AStageWonUnderTheOfferTakesItAwayAndRunsTheGame) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    GameCtrl::Instance().SetCurrentPercent(1);
    ASSERT_FALSE(GameCtrl::Instance().InGaming());
    frame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(w->IsActive);
    pressKey("Escape");  // nothing is declined: the stage was won
    wait(4);             // the delay after the win, and the interstitial
    EXPECT_EQ(count("result window"), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

class UseBoomWindowShotTest : public UseBoomWindowTest {
protected:
    UseBoomWindowShotTest() : UseBoomWindowTest(true) {}
};

TEST_F(UseBoomWindowShotTest, DrawnInEveryLanguage) {
    UIUseBoomWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rt_->assets().takeMissing().empty());
    wait(3.2);
    expectTextsFit(&w->gameObject());
    EXPECT_TRUE(shot("hud-fuel-out.png"));
}

}  // namespace screens_test
