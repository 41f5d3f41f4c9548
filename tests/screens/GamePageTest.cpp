// The in-stage page: progress and fuel follow the stage controller, the skill row and its
// cool-downs, the three tutorial steps of the first stage, and leaving.
#include "ScreenFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/World.h"
#include "foundation/EventDispatcher.h"
#include "foundation/NTPDate.h"
#include "foundation/TimeUtils.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/guide/GameGuideCtrl.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/stage/GameCtrl.h"
#include "platform/DesktopSdk.h"
#include "screens/end/UIUnlockSkillWindow.h"
#include "screens/stage/UIGamePage.h"
#include "screens/stage/UIGuideWindow.h"
#include "screens/stage/UISkillPanelSkillItem.h"
#include "ui/UIController.h"

namespace screens_test {

using namespace Ruinfield;
using engine::Vec3;
using UIFramework::UIController;

// Drives the in-stage page against the live singletons: a test sets values on GameCtrl, raises
// events on EventDispatcher, moves the clock or presses keys, then reads what the page shows and
// what PlayerMgr holds. open() keeps the page in page_, which cells() and text() dereference, so
// it has to run before them. Tests that need a running stage call startStage() before open(); the
// others feed the controller or the event bus directly. The class at the end reuses the same
// helpers with drawing switched on and keeps pictures.
class GamePageTest : public ScreenFixture {
protected:
    explicit GamePageTest(bool draw = false) : ScreenFixture(draw) {}
    // Runs one frame after opening, so callers see the page after its first update. The pointer
    // may be null, hence the ASSERT_NE around each call.
    UIGamePage* open() {
        page_ = UIController::Instance()->OpenPage<UIGamePage>(UIFramework::UIPrefabPath::UI_GamePage);
        frame();
        return page_;
    }
    // Children without the skill component are passed over, so the size of the result can be
    // compared with the number of the player's skills.
    std::vector<UISkillPanelSkillItem*> cells() {
        std::vector<UISkillPanelSkillItem*> out;
        for (engine::Transform* c : page_->SkillContent()->children())
            if (auto* cell = c->gameObject().getComponent<UISkillPanelSkillItem>()) out.push_back(cell);
        return out;
    }
    // The path is relative to the page and nothing is checked on the way: it must name an existing
    // node that carries a Text.
    std::string text(const char* path) {
        return page_->transform().find(path)->gameObject().getComponent<engine::ui::Text>()->text();
    }
    // Raises the shot as an event alone, with no aiming and no projectile; this is what completes
    // tutorial step 101.
    void shoot() {
        EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Guide_ShooterFire));
    }
    UIGamePage* page_ = nullptr;
};

// No frame runs between SetValue and the reads, so the page has to refresh within the SetValue
// call itself.
TEST_F(GamePageTest, ProgressAndFuelFollowTheStage) {
    ASSERT_NE(open(), nullptr);
    GameCtrl& game = GameCtrl::Instance();
    // 0.375 becomes "37.5%", and a full bar still carries its decimal as "100.0%".
    game.CurrentProcess().SetValue(0.375f);
    EXPECT_EQ(text("Top/Normal/Bar/BreakBar/Percent"), "37.5%");
    game.CurrentProcess().SetValue(1.0f);
    EXPECT_EQ(text("Top/Normal/Bar/BreakBar/Percent"), "100.0%");
    // Fuel exactly at the warning share is not low; below it the warning and the refuel show.
    const float warn = 0.25f;
    game.RestOilValue().SetValue(warn);
    EXPECT_FALSE(page_->transform().find("FuelRow/AddFuelButton")->gameObject().activeSelf());
    game.RestOilValue().SetValue(warn - 0.01f);
    EXPECT_TRUE(page_->transform().find("FuelRow/AddFuelButton")->gameObject().activeSelf());
    EXPECT_TRUE(page_->transform().find("FuelRow/Fuel/Warning")->gameObject().activeSelf());
    // The warning has to go out again when fuel rises, not only come on when it falls.
    game.RestOilValue().SetValue(0.9f);
    EXPECT_FALSE(page_->transform().find("FuelRow/Fuel/Warning")->gameObject().activeSelf());
}

TEST_F(GamePageTest, ASkillCoolsDownOnTheNetworkClock) {
    startStage();
    ASSERT_NE(open(), nullptr);
    auto row = cells();
    ASSERT_EQ(row.size(), PlayerMgr::Instance().Skills().size());
    UISkillPanelSkillItem* ready = nullptr;
    for (UISkillPanelSkillItem* c : row) {
        SkillUse* s = nullptr;
        // Bound by reference, so the state checked after the tap is the player's live record and
        // not a copy.
        for (SkillUse& u : PlayerMgr::Instance().Skills())
            if (u.typeId == c->GetSkillType()) s = &u;
        ASSERT_NE(s, nullptr);
        if (s->state == SkillUseState::Lock) {
            // A locked cell shows the lock and a full overlay, and ignores taps.
            c->OnSelfBtnClick();
            EXPECT_EQ(s->state, SkillUseState::Lock);
            EXPECT_FLOAT_EQ(c->CdImg()->fillAmount(), 1.0f);
        } else if (!ready) {
            // The first unlocked cell serves for the cool-down checks; the loop goes on so that
            // the locked cells after it are tapped too.
            ready = c;
        }
    }
    ASSERT_NE(ready, nullptr);
    const SkillConfig* config = SkillMgr::Instance().GetSkillConfig(ready->GetSkillType());
    ASSERT_NE(config, nullptr);
    // The label is later expected to show cd - 1, which for a cool-down of one second would be
    // zero and prove nothing.
    ASSERT_GT(config->cd, 2);
    // Read before the tap and from the network clock, so each setNow below is measured from the
    // moment of use.
    const auto t0 = Foundation::NTPDate::Instance()->Date();
    ready->OnSelfBtnClick();
    ready->OnSelfBtnClick();  // cooling down: nothing
    frame();
    // With a cool-down of 10, about 9.6 seconds remain and the label reads 9: the rest is cut to
    // whole seconds, not rounded. The overlay is then still about 0.96 full.
    setNow(t0 + std::chrono::milliseconds(400));
    frame(0.1);
    EXPECT_EQ(ready->NameText()->text(), TimeUtils::secondsToString(config->cd - 1));
    EXPECT_GT(ready->CdImg()->fillAmount(), 0.9f);
    setNow(t0 + std::chrono::seconds(config->cd));
    frame(0.1);
    EXPECT_EQ(ready->NameText()->text(), "Ready");
    EXPECT_FLOAT_EQ(ready->CdImg()->fillAmount(), 0.0f);
    // Used again, then the clock is set back an hour: the skill waits one cool-down from there.
    ready->OnSelfBtnClick();
    // The use now lies more than an hour in the future. Plain subtraction would give a cool-down
    // of 10 over 3600 seconds to wait and an overlay far above 1; the label must show 10 and the
    // overlay stay within 1.
    const auto back = t0 - std::chrono::hours(1);
    setNow(back);
    frame(0.1);
    EXPECT_EQ(ready->NameText()->text(), TimeUtils::secondsToString(config->cd));
    EXPECT_LE(ready->CdImg()->fillAmount(), 1.0f);
    // The recorded use is still ahead of this clock, so reaching Ready here shows that the wait
    // was counted anew from the set-back time.
    setNow(back + std::chrono::seconds(config->cd));
    frame(0.1);
    EXPECT_EQ(ready->NameText()->text(), "Ready");
    // A use dated centuries ahead (the clock was, or the save is damaged) waits one cool-down
    // from now as well.
    ready->OnSelfBtnClick();
    // Writes the date straight into the live record, over the one the tap has just stored.
    for (SkillUse& u : PlayerMgr::Instance().Skills())
        if (u.typeId == ready->GetSkillType())
            u.useTime = DateTime::FromParts(2300, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    frame(0.1);
    EXPECT_EQ(ready->NameText()->text(), TimeUtils::secondsToString(config->cd));
}

TEST_F(GamePageTest, TheTutorialRunsItsThreeStepsInTheFirstStage) {
    startStage();  // raises the stage start: step 101 opens
    ASSERT_NE(open(), nullptr);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    frame();
    GameGuideCtrl* guide = GameGuideCtrl::Instance();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->GetCurGuideType(), GuideType::ClickBuilding_101);
    // The game stands still while the step waits for the player's shot.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_NE(page_->GuideWindow(), nullptr);
    EXPECT_TRUE(page_->Finger()->activeSelf());
    // Back does nothing during the tutorial.
    pressKey("Escape");
    EXPECT_FALSE(page_->IsCloseWin());

    shoot();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(guide->CheckComplete(GuideType::ClickBuilding_101));
    EXPECT_FALSE(page_->Finger()->activeSelf());
    wait(5.2);  // then step 102, frozen for two seconds of real time
    EXPECT_EQ(guide->GetCurGuideType(), GuideType::UseSkill_102);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The time scale is zero here, so a timer counting scaled time would never end; the step must
    // count unscaled time. The extra tenth is margin over the two seconds.
    wait(2.1);
    EXPECT_TRUE(guide->CheckComplete(GuideType::UseSkill_102));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    wait(5.2);  // five seconds of play, then step 103
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    wait(2.1);
    EXPECT_TRUE(guide->CheckComplete(GuideType::LookOil_103));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(page_->GuideWindow(), nullptr);

    // Now the back key leaves, once.
    pressKey("Escape");
    EXPECT_TRUE(page_->IsCloseWin());
    // Leaves time for a second page change to be logged, so that the count of one means something.
    wait(1);
    EXPECT_EQ(std::count(stageLog_.begin(), stageLog_.end(), "loading page"), 1);
}

TEST_F(GamePageTest, TheRefuelTappedAgainBeforeItsAnswerAsksOnceAndFillsOnce) {
    startStage();
    ASSERT_NE(open(), nullptr);
    GameCtrl& game = GameCtrl::Instance();
    const int add = ConstantMgr::Current().addOilNum;
    while (game.RestTime() > 2) frame(0.1);
    // At most two seconds are left, which makes room for the whole refill.
    const int rest = game.RestTime();
    // A single fill must not reach the cap. With 2 left, 30 added and a limit of 60, one fill
    // gives 32, while a second would give 60 or more, so the two cannot be confused.
    ASSERT_LT(rest + add, game.GameTime());
    // Empties the recorded platform calls, so that the count below covers the two taps alone.
    DesktopSdk::takeCalls();
    page_->OnAddOilBtnClick();
    page_->OnAddOilBtnClick();
    wait(0.8);  // the answer comes after half a second; the next tick is a second away
    int asked = 0;
    for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) asked += c.method == "showKzRewardAd";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(game.RestTime(), rest + add);
}

TEST_F(GamePageTest, ReturnLeavesAlsoWithTheRefuelButtonSelected) {
    startStage();
    ASSERT_NE(open(), nullptr);
    // The back key is ignored during the tutorial, so its last step is marked done first.
    GameGuideCtrl::Instance()->OverGuide(GuideType::LookOil_103);
    ASSERT_TRUE(GameGuideCtrl::Instance()->CheckComplete(GuideType::LookOil_103));
    GameCtrl::Instance().RestOilValue().SetValue(0.1f);  // the refuel shows
    // A failed advertisement brings no fuel, so the refuel button stays on show and keeps the
    // selection from the tap.
    DesktopSdk::setAds(DesktopSdk::Ads::Fail);
    tap(&page_->transform().find("FuelRow/AddFuelButton")->gameObject());
    wait(1);  // its advertisement fails; the button stays, selected
    // Advertisements work again and the record is emptied: if Return pressed the selected button,
    // a new request would appear in the calls.
    DesktopSdk::setAds(DesktopSdk::Ads::Succeed);
    DesktopSdk::takeCalls();
    pressKey("Return");
    for (const DesktopSdk::Call& c : DesktopSdk::takeCalls()) EXPECT_NE(c.method, "showKzRewardAd");
    EXPECT_TRUE(page_->IsCloseWin());
}

TEST_F(GamePageTest, ReturnLeavesAlsoWithTheSettingsButtonSelected) {
    startStage();
    ASSERT_NE(open(), nullptr);
    GameGuideCtrl::Instance()->OverGuide(GuideType::LookOil_103);
    tap(&page_->transform().find("Top/SettingButton")->gameObject());
    wait(1);
    ASSERT_TRUE(page_->HasAnyActiveWindow());
    pressKey("Escape");  // the settings close; their button stays selected
    wait(1);
    ASSERT_FALSE(page_->HasAnyActiveWindow());
    pressKey("Return");
    EXPECT_TRUE(page_->IsCloseWin());
    // Had Return reached the selected settings button, the settings would be open again here.
    EXPECT_FALSE(page_->HasAnyActiveWindow());
}

TEST_F(GamePageTest, FlyerRewardsCreditWhenTheirCoinsLandAndNotAfterThePageHasGone) {
    // No stage is started in this test, so it supplies the main camera itself. The rewards start
    // at (0, 10, 0), level with the camera and 40 units from it.
    engine::GameObject* cam = rt_->world().create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    cam->transform().setPosition(Vec3(0, 10, -40));
    ASSERT_NE(open(), nullptr);
    const Foundation::Long2 before = PlayerMgr::Instance().Money();
    const int pieces = PlayerMgr::Instance().BuildingPieceCount();
    auto& bus = EventDispatcher::Instance();
    // The text "250,0" holds the two parts of a Long2 and is credited below as Long2(250, 0).
    bus.TriggerEvent(
        EventArgsTwo<Vec3, std::string>(EnumEventType::Event_RewardFlyer_AddMoney, Vec3(0, 10, 0), "250,0"));
    bus.TriggerEvent(
        EventArgsTwo<Vec3, std::string>(EnumEventType::Event_RewardFlyer_AddPiece, Vec3(0, 10, 0), "5"));
    // A payload of another record type is ignored.
    bus.TriggerEvent(EventArgsOne<int>(EnumEventType::Event_RewardFlyer_AddPiece, 5));
    EXPECT_EQ(PlayerMgr::Instance().Money(), before);  // nothing before the coins land
    wait(3);
    EXPECT_EQ(PlayerMgr::Instance().Money(), before + Foundation::Long2(250, 0));
    EXPECT_EQ(PlayerMgr::Instance().BuildingPieceCount(), pieces + 5);

    bus.TriggerEvent(
        EventArgsTwo<Vec3, std::string>(EnumEventType::Event_RewardFlyer_AddPiece, Vec3(0, 10, 0), "5"));
    // Closed while the coins are still in flight: the second five pieces are lost with the page,
    // and the total stays at plus 5.
    UIController::Instance()->ClosePage<UIGamePage>();
    wait(3);
    EXPECT_EQ(PlayerMgr::Instance().BuildingPieceCount(), pieces + 5);
}

TEST_F(GamePageTest, TheSkillOfTheStageBeforeIsCelebratedOnceAndUnlocked) {
    // The fourth stage gives the skill of its row; the player stands at the fifth.
    PlayerMgr::Release();
    // The hook edits the record while Init reads it, so it is set after Release and before Init,
    // then cleared to keep it out of later reads.
    PlayerMgr::OnRecordRead = [](Player& p) { p.currentStageNum = 5; };
    PlayerMgr::Instance().Init();
    PlayerMgr::OnRecordRead = nullptr;
    const StageConfig* before = StageMgr::Instance().GetStageConfig(4);
    ASSERT_TRUE(before && SkillMgr::Instance().GetSkillConfig(before->skillType));
    // The skill must start locked, or the celebration would rightly not appear.
    ASSERT_FALSE(PlayerMgr::Instance().IsSkillUnlock(before->skillType));
    ASSERT_NE(open(), nullptr);
    // The player stands at stage 5, so the skill in question is that of stage 4.
    page_->UnlockSkill();
    frame();
    EXPECT_TRUE(PlayerMgr::Instance().IsSkillUnlock(before->skillType));
    auto* window = engine::Runtime::get().world().findObjectOfType<UIUnlockSkillWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IsCloseWin());
    wait(4);  // it closes itself
    EXPECT_TRUE(window->IsCloseWin());
    // Unlocked already: no second celebration.
    page_->UnlockSkill();
    frame();
    EXPECT_TRUE(window->IsCloseWin());
}

class GamePageShotTest : public GamePageTest {
protected:
    GamePageShotTest() : GamePageTest(true) {}
};

TEST_F(GamePageShotTest, PlayingAndTheFirstTutorialStep) {
    startStage();
    ASSERT_NE(open(), nullptr);
    // Checked straight after opening, so a missing asset is reported before any picture is taken.
    EXPECT_TRUE(rt_->assets().takeMissing().empty());
    GameCtrl::Instance().CurrentProcess().SetValue(0.42f);
    // Below the warning share of 0.25, so the picture includes the warning and the refuel button.
    GameCtrl::Instance().RestOilValue().SetValue(0.2f);
    wait(1.2);
    expectTextsFit(&page_->gameObject());
    EXPECT_TRUE(shot("hud-stage.png"));
    // Raised after the first picture, so that one shows the page without the guide window.
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    wait(0.6);
    ASSERT_NE(page_->GuideWindow(), nullptr);
    expectTextsFit(&page_->GuideWindow()->gameObject());
    EXPECT_TRUE(shot("hud-tutorial-101.png"));
}

}  // namespace screens_test
