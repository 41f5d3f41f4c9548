// The reward stage and the bonus flyer on the real content: the tables joined per stage, the
// crates laid out on their grid, a crate that breaks and pays once, the rig that crosses its
// track and wins, the flyer that pays once for each hit, and the coin burst of a broken crate.
#include "StageFixture.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/EventDispatcher.h"
#include "game/config/FlyerMgr.h"
#include "game/config/RewardStageMgr.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/FxAnimMoneyNode.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/RewardItem.h"
#include "gameplay/stage/RewardItemGenerator.h"
#include "gameplay/stage/RewardStageMovement.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gameplay_test {
namespace {

using namespace Ruinfield;

// Events are recorded and counted as plain integers, so the enum values are cast once here.
constexpr int kPlayAnimMoney = static_cast<int>(EnumEventType::Event_GamePage_PlayAnimMoney);
constexpr int kFlyerMoney = static_cast<int>(EnumEventType::Event_RewardFlyer_AddMoney);
constexpr int kFlyerPiece = static_cast<int>(EnumEventType::Event_RewardFlyer_AddPiece);

// A test calls playStage before it loads a scene, because the stage number decides which rows of
// the tables apply. The scene is then searched through all().
class RewardStageTest : public ::testing::Test, public StageFixture {
protected:
    // The player stands at `stage` of the stage table.
    void playStage(int stage) {
        // The order matters. The old player goes first, then the hook is set, then Init runs it on
        // the fresh record, so the stage number is in place before anything below asks for it.
        PlayerMgr::Release();
        PlayerMgr::OnRecordRead = [stage](Player& p) { p.currentStageNum = stage; };
        PlayerMgr::Instance().Init();
        // Cleared at once, so that a later Init of the player does not get this stage number
        // forced on it.
        PlayerMgr::OnRecordRead = {};
        RewardStageMgr::Instance().Init();
        FlyerMgr::Instance().Init();
    }
    // Runs after the group text test too, which never calls playStage, so both Release calls must
    // cope with a manager that was not set up. The player is not released here; the next playStage
    // does that.
    void TearDown() override {
        RewardStageMgr::Release();
        FlyerMgr::Release();
    }
    template <class T>
    std::vector<T*> all() {
        return world().findObjectsOfType<T>(false);
    }
};

TEST_F(RewardStageTest, AGroupTextReadsAsKindsAndCountsAndABadEntryIsRefused) {
    RewardArrData group;
    // Each entry is split at ':' into its kind and count; white space around a number and a
    // third field are no reason to refuse it.
    for (const char* text : {"1:8,3:2", "1:8 ,3:2:9", " 1: 8,3:2 "}) {
        SCOPED_TRACE(text);
        // The same object is filled for each text. A size of 2 on the second and third rounds
        // shows that Init replaces the old entries; appending would give 4, then 6.
        group.Init({7, text});
        ASSERT_EQ(group.itemDataArr.size(), 2u);
        EXPECT_EQ(group.id, 7);
        EXPECT_EQ(group.itemDataArr[0].count, 8);
        EXPECT_EQ(group.itemDataArr[1].id, 3);
        EXPECT_EQ(group.itemDataArr[1].count, 2);
    }
    // In turn: a kind that is no number, an entry without a count, a count with letters behind it,
    // and an empty entry after the last comma. The type of the exception is left open.
    for (const char* bad : {"1:8,x:2", "1", "1:2a", "1:2,"}) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(group.Init({1, bad}));
    }
}

// A fixture of its own, so that only the layout test is repeated per stage and the tests on
// RewardStageTest run once.
class RewardSceneTest : public RewardStageTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardSceneTest, LaysOutItsGroupsOnTheGrid) {
    {
        const int stage = GetParam();
        playStage(stage);
        const RewardStageData* data = RewardStageMgr::Instance().GetRewardStageData(stage);
        ASSERT_NE(data, nullptr);
        ASSERT_TRUE(loadScene("Scenes/" + PlayerMgr::Instance().CurrentStageConfig()->sceneName));
        EXPECT_TRUE(rt->assets().takeMissing().empty());
        auto generators = all<RewardItemGenerator>();
        ASSERT_EQ(generators.size(), data->itemDataArr.size());
        // One crate per counted item over all groups: a group "1:8,3:2" adds 8 + 2 = 10.
        std::size_t expected = 0;
        for (const RewardArrData& group : data->itemDataArr)
            for (const RewardItemData& item : group.itemDataArr)
                expected += static_cast<std::size_t>(item.count);
        auto crates = all<RewardItem>();
        EXPECT_EQ(crates.size(), expected);
        for (RewardItemGenerator* g : generators) {
            // The index runs on across kinds: crate i of a generator stands at grid place i.
            int i = 0;
            for (engine::Transform* child : g->transform().children()) {
                // Children that are no crates are skipped without using up a grid place. The check
                // relies on the crates standing among the children in the order of their index.
                if (!child->gameObject().getComponent<RewardItem>()) continue;
                const engine::Vec3 at = child->position();
                const engine::Vec3 want = g->GridPosition(i++);
                EXPECT_NEAR(at.x, want.x, 1e-4f);
                EXPECT_NEAR(at.z, want.z, 1e-4f);
            }
            EXPECT_EQ(i, g->CurrentIndex());
        }
        for (RewardItem* c : crates) {
            EXPECT_TRUE(c->Alive());
            EXPECT_EQ(c->CurrentHealth(), c->Config().health);
        }
        // Nothing touches a crate while it stands: it keeps its health.
        runUntil([] { return false; }, 1);
        for (RewardItem* c : all<RewardItem>()) EXPECT_EQ(c->CurrentHealth(), c->Config().health);
    }
}

// These are stage numbers in the stage table. The list is kept by hand: a further reward stage is
// covered only once its number is added.
INSTANTIATE_TEST_SUITE_P(EveryRewardStage, RewardSceneTest, ::testing::Values(5, 9, 13, 17));

TEST_F(RewardStageTest, ACrateBreaksAtItsLastHealthPointAndPaysOnce) {
    playStage(5);
    ASSERT_TRUE(loadScene("Scenes/Stage_RewardDocks"));
    RewardItem* tough = nullptr;
    // At least 3 health points, so that more than one hit has to land without breaking the crate.
    // If several qualify, the last one found is used.
    for (RewardItem* c : all<RewardItem>())
        if (c->Config().health >= 3) tough = c;
    ASSERT_NE(tough, nullptr);
    // Drops whatever was recorded while the scene loaded, so the counts below belong to the hits
    // alone.
    takeEvents();
    const int health = tough->Config().health;
    // One hit short of breaking: with 3 health points this loop hits twice, and the crate must
    // still stand and have paid nothing.
    for (int i = 1; i < health; ++i) tough->Hit();
    EXPECT_TRUE(tough->Alive());
    EXPECT_EQ(count(takeEvents(), kPlayAnimMoney), 0);
    // The first of these two breaks the crate and the second lands in the same frame. One payment
    // in total shows that the broken state takes effect at once, not at the next frame.
    tough->Hit();
    tough->Hit();
    EXPECT_FALSE(tough->Alive());
    EXPECT_EQ(count(takeEvents(), kPlayAnimMoney), 1);
    EXPECT_FALSE(tough->getComponent<engine::Collider>()->enabled());
    frame();
    tough->Hit();
    EXPECT_EQ(count(takeEvents(), kPlayAnimMoney), 0);
}

TEST_F(RewardStageTest, TheRigCrossesItsTrackWhileInPlayAndWinsOnce) {
    playStage(5);
    ASSERT_TRUE(loadScene("Scenes/Stage_RewardDocks"));
    RewardStageMovement* rig = all<RewardStageMovement>().at(0);
    const engine::Vec3 start = rig->transform().position();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    EXPECT_FLOAT_EQ(rig->MoveSpeed(), RewardStageMgr::Instance().GetRewardStageData(5)->camMoveSpeed);
    // Not in play: the rig stands.
    inGaming = false;
    // A condition that is never true makes runUntil simply let the given number of seconds pass.
    runUntil([] { return false; }, 1);
    EXPECT_EQ(rig->transform().position(), start);
    inGaming = true;
    runUntil([] { return false; }, 2);
    const float moved = glm::length(rig->transform().position() - start);
    // Two seconds at MoveSpeed units per second; the tolerance leaves room for the frame steps.
    EXPECT_NEAR(moved, 2 * rig->MoveSpeed(), 0.3f);
    ASSERT_TRUE(runUntil([&] { return wins > 0; }, 40));
    // One more second after the win, so that a second win would show up in the count.
    runUntil([] { return false; }, 1);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(rig->Moving());
    ASSERT_FALSE(progress.empty());
    EXPECT_GE(progress.back(), 1.0f);
    // Equal neighbours are allowed: progress may stand still but must not fall back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A track of no length is never passed: the stage goes on, and nothing wins it.
TEST_F(RewardStageTest, ARigWithoutATrackNeverEndsTheStage) {
    playStage(5);
    ASSERT_TRUE(loadScene("Scenes/Stage_RewardDocks"));
    RewardStageMovement* rig = all<RewardStageMovement>().at(0);
    engine::GameObject* end = world().find("Track End");
    engine::GameObject* start = world().find("Track Start");
    ASSERT_TRUE(end && start);
    // Moved after loading and before the start event. The length reads 0 right away, without a
    // frame in between, so it follows where the two markers stand now.
    end->transform().setPosition(start->transform().position());
    EXPECT_EQ(rig->TrackLength(), 0);
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_Game_Start));
    runUntil([] { return false; }, 5);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(rig->Moving());
}

TEST_F(RewardStageTest, AFlyerPaysOnceForEachHitAndGoesAtItsLast) {
    playStage(2);
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    for (const FlyerConfig& row : FlyerMgr::Instance().ConfigList()) {
        SCOPED_TRACE(row.id);
        // Draw until this row comes up.
        RewardFlyer* flyer = nullptr;
        // Init picks the row, so the test can only draw again. The unwanted flyer is handed back
        // before the next draw, and after 200 draws the check below the loop reports a row that
        // did not come up.
        for (int tries = 0; tries < 200 && !(flyer && flyer->Config().id == row.id); ++tries) {
            if (flyer) flyer->DestroyModel();
            flyer = ModelCreater::CreateModel<RewardFlyer>(PrefabName::rewardFlyer);
            ASSERT_TRUE(flyer && flyer->Init());
        }
        ASSERT_EQ(flyer->Config().id, row.id);
        // It starts just off the left edge and flies to the right, in front of the camera.
        const engine::Vec3 screen = engine::Camera::main()->worldToScreenPoint(flyer->transform().position());
        // A negative x lies left of the screen, and a positive z lies in front of the camera.
        EXPECT_LT(screen.x, 0);
        EXPECT_GT(screen.z, 0);
        EXPECT_GT(flyer->MoveDir().x, 0.9f);
        takeEvents();
        const Foundation::Long2 diamonds = PlayerMgr::Instance().Diamond();
        // One hit more than its health: a flyer with 3 points is hit four times and must pay three
        // times.
        for (int i = 0; i < row.health + 1; ++i) flyer->Hit();
        const auto events = takeEvents();
        // Kinds 1 and 3 announce each payment by an event, which is counted. Kind 2 goes straight
        // to the player's diamonds and is measured by the balance: 5 diamonds a hit and 3 health
        // points make 15 more.
        const int paid = row.rewardType == 1   ? count(events, kFlyerMoney)
                         : row.rewardType == 3 ? count(events, kFlyerPiece)
                                               : 0;
        if (row.rewardType == 2) {
            EXPECT_EQ(PlayerMgr::Instance().Diamond(),
                      diamonds + Foundation::Long2(row.rewardNum) * row.health);
        } else {
            EXPECT_EQ(paid, row.health);
        }
        EXPECT_FALSE(flyer->Alive());
        EXPECT_FALSE(flyer->gameObject().activeSelf());
    }
}

TEST_F(RewardStageTest, AFlyerThatIsNotShotLeavesOnTheRight) {
    playStage(2);
    ASSERT_TRUE(loadScene("Scenes/Stage_Kyoto"));
    auto* flyer = ModelCreater::CreateModel<RewardFlyer>(PrefabName::rewardFlyer);
    ASSERT_TRUE(flyer && flyer->Init());
    // No hit is made here, so the flyer has to end by its own flight within the 60 seconds.
    ASSERT_TRUE(runUntil([&] { return !flyer->Alive(); }, 60));
    EXPECT_FALSE(flyer->gameObject().activeSelf());
}

TEST_F(RewardStageTest, TheCoinBurstCreditsOnceWhenTheLastCoinArrivesAndNotWhenEndedEarly) {
    playStage(5);
    ASSERT_TRUE(loadScene("Scenes/Stage_RewardDocks"));
    auto* env = world().find("Env");
    ASSERT_NE(env, nullptr);
    int credited = 0;
    engine::Trackable ticket;
    auto* burst = ModelCreater::CreateModel<FxAnimMoneyNode>(FxPrefabPath::fx_AnimMoney, &env->transform());
    ASSERT_NE(burst, nullptr);
    burst->transform().setPosition({0, 1, 5});
    burst->Init({200, 800, 0}, engine::Action<>(ticket, [&credited] { ++credited; }));
    EXPECT_GT(burst->ActiveCount(), 0);
    ASSERT_TRUE(runUntil([&] { return credited > 0; }, 8));
    // A further second, in which a credit per coin instead of per burst would raise the count
    // above 1.
    runUntil([] { return false; }, 1);
    EXPECT_EQ(credited, 1);
    EXPECT_FALSE(burst->gameObject().activeSelf());

    auto* early = ModelCreater::CreateModel<FxAnimMoneyNode>(FxPrefabPath::fx_AnimMoney, &env->transform());
    ASSERT_NE(early, nullptr);
    // Shares the counter with the first burst, so the count must stay at the 1 already reached.
    early->Init({200, 800, 0}, engine::Action<>(ticket, [&credited] { ++credited; }));
    runUntil([] { return false; }, 0.5f);
    early->DestroyModel();
    // Long enough for the coins to have arrived had the burst gone on; ending it must drop the
    // credit, not just delay it.
    runUntil([] { return false; }, 6);
    EXPECT_EQ(credited, 1);
}

}  // namespace
}  // namespace gameplay_test
