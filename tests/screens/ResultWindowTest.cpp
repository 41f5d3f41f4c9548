// The result window: rewards by share, the pointer's sectors, the box, and one claim per opening
// whatever mix of buttons, back key and advertisement answers arrives.
#include "ScreenFixture.h"

#include "engine/canvas/Button.h"
#include "engine/core/Time.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/DesktopSdk.h"
#include "screens/end/UIGameResultWindow.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using Foundation::Long2;
using UIFramework::UIController;

// The fixture is built anew for each test, with an empty data folder and its own player, so
// amounts can be compared as plain numbers. Nothing is drawn: the runtime is stepped without a
// window.
class ResultWindowTest : public ScreenFixture {
protected:
    // Opens the window as the stage controller does, after a stage at `progress`.
    UIGameResultWindow* open(float progress) {
        GameCtrl::Instance().CurrentProcess().SetValue(progress);
        auto* w = UIController::Instance()->OpenWindow<UIGameResultWindow>(
            UIFramework::UIPrefabPath::UI_GameResultWindow, {}, false, true);
        wait(0.5);  // the open animations
        return w;
    }
    engine::GameObject* button(UIGameResultWindow* w, const char* path) {
        return &w->transform().find(path)->gameObject();
    }
    Long2 money() const { return PlayerMgr::Instance().Money(); }
};

TEST_F(ResultWindowTest, ALossPaysTheShareAndLeavesTheBox) {
    // The box starts above empty, so that a loss which emptied it would be seen as well as one
    // which filled it.
    PlayerMgr::Instance().SetBoxProgress(0.2f);
    UIGameResultWindow* w = open(0.4f);
    ASSERT_NE(w, nullptr);
    // Stage 1 pays 1000 money and 30 pieces.
    EXPECT_EQ(w->RewardMoney(), Long2(400, 0));
    // The share scales both rewards: 0.4 of 1000 is 400, and 0.4 of 30 is 12.
    EXPECT_EQ(w->RewardBuildPiece(), 12);
    EXPECT_FLOAT_EQ(PlayerMgr::Instance().BoxProgress(), 0.2f);
}

TEST_F(ResultWindowTest, AWinPaysTheWholeRowAndFillsTheBox) {
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->RewardMoney(), Long2(1000, 0));
    EXPECT_EQ(w->RewardBuildPiece(), 30);
    // One win takes a new player's box to 0.2.
    EXPECT_FLOAT_EQ(PlayerMgr::Instance().BoxProgress(), 0.2f);
}

TEST_F(ResultWindowTest, SectorsFollowThePointerAngle) {
    // Angles a full turn apart must agree: -30 and 330 both give 2, 360 and 0 both give 0. Other
    // pairs stand on either side of a border, such as 39 and 50, or 321 and 330.
    const std::pair<float, int> cases[] = {{330, 2}, {300, 3}, {290, 3}, {321, 3}, {0, 0},   {100, 0},
                                           {50, 0},  {70, 0},  {20, 1},  {39, 1},  {-30, 2}, {360, 0}};
    for (auto [z, sector] : cases) EXPECT_EQ(UIGameResultWindow::SectorOf(z), sector) << z;
}

TEST_F(ResultWindowTest, GainThenBackThenGainClaimsOnce) {
    // Read before the window opens, so that money paid by the opening itself would also show in
    // the final sum.
    const Long2 before = money();
    UIGameResultWindow* w = open(0.5f);
    ASSERT_NE(w, nullptr);
    const Long2 reward = w->RewardMoney();
    w->OnGainBtnClick();
    pressKey("Escape");
    w->OnGainBtnClick();
    // The wait leaves room for a late second payment to arrive before the balance is read.
    wait(3);
    EXPECT_EQ(money(), before + reward);
}

TEST_F(ResultWindowTest, TheBackKeyClaimsBeforeTheGainButtonShows) {
    const Long2 before = money();
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    const Long2 reward = w->RewardMoney();
    // The gain button is still hidden at this point, so the claim can only come from the key.
    EXPECT_FALSE(button(w, "Down/GainButton")->activeSelf());
    pressKey("Escape");
    EXPECT_TRUE(w->IsCloseWin());
    wait(3);
    EXPECT_EQ(money(), before + reward);
}

TEST_F(ResultWindowTest, ALateVideoAnswerAfterAPlainClaimPaysNothingMore) {
    const Long2 before = money();
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    const Long2 reward = w->RewardMoney();
    w->OnVedioBtnClick();  // the desktop SDK answers in half a second
    // No frame runs between the two calls, so the plain claim is made while the video's answer is
    // still due. The answer then comes during the wait and must find the reward already claimed.
    w->OnGainBtnClick();
    wait(3);
    EXPECT_EQ(money(), before + reward);
}

TEST_F(ResultWindowTest, TheVideoPaysTheSectorUnderThePointerOnce) {
    const Long2 before = money();
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    // The pointer stopped at 330 degrees: the third multiplier.
    w->Pointer()->setLocalEulerAngles(engine::Vec3(0, 0, -30));
    // An angle of -30 lies in sector 2, so the multiplier at index 2 is the one expected.
    const Long2 reward = w->RewardMoney() * w->TrunTableTimes().at(2);
    // The pointer swings until the video is asked for, so no frame may run between setting its
    // angle and this call.
    w->OnVedioBtnClick();
    w->OnVedioBtnClick();
    wait(1);
    pressKey("Escape");
    w->OnGainBtnClick();
    wait(3);
    EXPECT_EQ(money(), before + reward);
    // The video multiplies the pieces too, and the cast cuts off any fraction of the product.
    EXPECT_EQ(PlayerMgr::Instance().BuildingPieceCount(), int(30 * w->TrunTableTimes().at(2)));
}

TEST_F(ResultWindowTest, TheVideoTappedAgainBeforeItsAnswerAsksOnce) {
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    // Counts the reward videos asked for since the last count. Taking the calls empties the
    // record, which is why both checks below expect 1 and why the first call, its result unused,
    // only clears what came before.
    auto asked = [] {
        int n = 0;
        for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) n += c.method == "showKzRewardAd";
        return n;
    };
    asked();
    // A failed video claims nothing, so the window stays open and can ask a second time.
    DesktopSdk::setAds(DesktopSdk::Ads::Fail);
    w->OnVedioBtnClick();
    w->OnVedioBtnClick();
    wait(1);  // it fails
    EXPECT_EQ(asked(), 1);
    // Once it has answered, the video can be asked for again.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    w->OnVedioBtnClick();
    wait(1);
    EXPECT_EQ(asked(), 1);
    EXPECT_TRUE(w->IsCloseWin());
}

TEST_F(ResultWindowTest, ReturnClaimsAlsoWithTheVideoButtonSelected) {
    const Long2 before = money();
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    const Long2 reward = w->RewardMoney();
    // The video tapped and failed: its button stays selected.
    DesktopSdk::setAds(DesktopSdk::Ads::Fail);
    // The tap goes through the event system, which also selects the button; calling the handler
    // directly would not.
    tap(button(w, "Down/VideoButton"));
    wait(1);
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    ASSERT_FALSE(w->IsCloseWin());
    // Clears the record, so that the loop below sees only what the Return key caused.
    DesktopSdk::takeCalls();
    pressKey("Return");
    for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) EXPECT_NE(c.method, "showKzRewardAd");
    EXPECT_TRUE(w->IsCloseWin());
    wait(3);
    EXPECT_EQ(money(), before + reward);
}

}  // namespace screens_test

namespace screens_test {

TEST_F(ResultWindowTest, ThePointerSwingsUntilTheVideoIsAsked) {
    UIGameResultWindow* w = open(1.0f);
    ASSERT_NE(w, nullptr);
    const float a = w->Pointer()->localEulerAngles().z;
    wait(0.3);
    const float b = w->Pointer()->localEulerAngles().z;
    // The absolute difference lets the pointer be on either half of its swing.
    EXPECT_GT(std::abs(b - a), 5.0f);
    w->OnVedioBtnClick();
    const float c = w->Pointer()->localEulerAngles().z;
    // Shorter than the half second the SDK takes to answer, so the pointer is watched while the
    // video is still pending.
    wait(0.2);
    EXPECT_FLOAT_EQ(w->Pointer()->localEulerAngles().z, c);
}

}  // namespace screens_test
