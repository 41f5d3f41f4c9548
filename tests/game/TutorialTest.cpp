// Tutorial sequencing over the player's step records and the step table.
#include "GameFixture.h"
#include "game/config/GuideMgr.h"
#include "game/guide/GameGuideCtrl.h"
#include "game/player/PlayerMgr.h"

#include <gtest/gtest.h>

namespace game_test {
namespace {

using namespace Ruinfield;

// An in-game page that notes which step it was asked to show.
class StepPage : public engine::Component, public IGamePageGuide {
    RF_COMPONENT(StepPage, engine::Component)
public:
    void PlayGuideClickBuilding_101() override { shown.push_back(101); }
    void PlayGuideUseSkill_102() override { shown.push_back(102); }
    void PlayGuideLookOil_103() override { shown.push_back(103); }
    std::vector<int> shown;
};

class TutorialTest : public ::testing::Test, public GameFixture {
protected:
    // The table has to be written before GuideMgr reads it. Events from the player's start are
    // drained so that a test sees just those it causes.
    TutorialTest() {
        writeTable("JsonData/GuideConfig", R"([{"id":101},{"id":102},{"id":103}])");
        loadTables();
        GuideMgr::Instance().Init();
        startPlayer();
        takeEvents();
    }
    // The singleton outlives the fixture, so it is released here for the next test to read its own
    // table.
    ~TutorialTest() override { GuideMgr::Release(); }
    GameGuideCtrl& guide() { return *GameGuideCtrl::Instance(); }
    // Returns a reference to the player's own list, so a test can assign to it and set up a state
    // of progress directly.
    std::vector<GuidePlayer>& records() { return PlayerMgr::Instance().HadGuideIds(); }
};

TEST_F(TutorialTest, TheCurrentStepFollowsTheRecords) {
    guide().ClearGuideData();
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::ClickBuilding_101);
    // A step whose record is not complete is still the current one. Once it is done, the next row
    // becomes current although it has no record yet.
    records() = {{GuideType::ClickBuilding_101, true}, {GuideType::UseSkill_102, false}};
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::UseSkill_102);
    records()[1].isComplete = true;
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::LookOil_103);
    records().push_back({GuideType::LookOil_103, true});
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::None) << "no row after the last step";
    EXPECT_TRUE(guide().CheckComplete(GuideType::UseSkill_102));
    EXPECT_FALSE(GameGuideCtrl::Instance()->CheckComplete(GuideType::None));
}

TEST_F(TutorialTest, PlayingAndFinishingStepsThroughThePage) {
    engine::GameObject* o = world().create("GamePage");
    auto* page = o->addComponent<StepPage>();
    guide().SetGamePageGuide(page);
    guide().ClearGuideData();

    guide().PlayGuideByType(guide().GetCurGuideType());
    guide().PlayGuideByType(GuideType::ClickBuilding_101);  // played again: still one record
    ASSERT_EQ(records().size(), 1u);
    EXPECT_FALSE(records()[0].isComplete);
    // Completing the record is what moves GetCurGuideType on: the play before this call shows 101,
    // the one after it 102.
    guide().OverGuide(GuideType::ClickBuilding_101);
    guide().PlayGuideByType(guide().GetCurGuideType());
    guide().OverGuide(GuideType::UseSkill_102);
    guide().PlayGuide(GuideType::None);
    EXPECT_EQ(page->shown, (std::vector<int>{101, 101, 102}));
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::LookOil_103);
    // Two finished steps give two events 69; the plays, the repeated one included, raise none.
    EXPECT_EQ(takeEvents(), (std::vector<int>{69, 69}));

    // A step never played is recorded done; a type outside the three only raises the event.
    guide().OverGuide(GuideType::LookOil_103);
    guide().OverGuide(GuideType::None);
    EXPECT_EQ(records().size(), 3u);
    EXPECT_TRUE(guide().CheckComplete(GuideType::LookOil_103));
    EXPECT_EQ(takeEvents(), (std::vector<int>{69, 69}));

    world().destroy(o);
    // The frame carries the destruction through, after which the controller's page reads as null
    // and does not dangle.
    frame();
    EXPECT_EQ(guide().GamePageGuide(), nullptr);
    guide().PlayGuide(GuideType::ClickBuilding_101);  // no page: nothing to show
}

TEST_F(TutorialTest, TheTableOrderIsTheStepOrder) {
    writeTable("JsonData/GuideConfig", R"([{"id":101},{"id":103},{"id":102}])");
    GuideMgr::Release();
    // Comes between Release and Init: the manager has to let go of the old table before it counts
    // as unused, and the loaded copy has to go before Init can read the new rows.
    rt->assets().releaseUnused();
    GuideMgr::Instance().Init();
    records() = {{GuideType::ClickBuilding_101, true}};
    // After 101 comes 103, though 102 is the lower id: the next step is the next row, not the next
    // number.
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::LookOil_103);
    records().push_back({GuideType::LookOil_103, true});
    EXPECT_EQ(guide().GetCurGuideType(), GuideType::UseSkill_102);
}

}  // namespace
}  // namespace game_test
