/*
 * Checks the player manager's daily quests, point chests, buildings and handbook cities against
 * small config tables. The tests drive PlayerMgr and compare its state, along with two queues that
 * takeEvents and takeReports empty as they return them, so a drain before a step decides what the
 * next check sees. The player starts in memory; tests that carry a save across a restart first set
 * persistentDataPath. Config managers hold the rows they read, so after a table is rewritten they
 * are released and initialised again before the player restarts.
 */
#include "GameFixture.h"

#include "game/config/BuildingMgr.h"
#include "game/player/PlayerMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

// Quests of the fixture: 1 wins three stages, 2 uses five skills; chests at 30, 60 and 100.
// Buildings 1 and 2; stages 1 and 3 in Europe, 2 in Asia, 4 in no continent.
class TasksBuildings : public ::testing::Test, public GameFixture {
protected:
    TasksBuildings() { startNewPlayerInMemory(); }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
    std::vector<int> taskOrder() {
        std::vector<int> ids;
        for (const DailyTaskData& t : pm().DailyTaskList()) ids.push_back(t.taskConfigId);
        return ids;
    }
};

TEST_F(TasksBuildings, ATaskFinishesOnceAndTheListShowsClaimableFirst) {
    EXPECT_EQ(taskOrder(), (std::vector<int>{1, 2}));
    pm().OnTaskDataChanged(QuestType::UseSkill, 5);
    EXPECT_EQ(taskOrder(), (std::vector<int>{2, 1})) << "the finished task comes first";
    takeEvents();
    takeReports();
    // Four wins against a goal of 3: the third finishes quest 1 and brings the single report and
    // event 61, while the fourth adds to the count and raises nothing more.
    for (int win = 0; win < 4; ++win) pm().OnTaskDataChanged(QuestType::FinishGame, 1);
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"quest daily=1"}));
    EXPECT_EQ(takeEvents(), (std::vector<int>{61}));
    EXPECT_EQ(pm().DailyTaskList()[0].curNum, 4) << "progress runs on past the goal";
    EXPECT_EQ(taskOrder(), (std::vector<int>{1, 2})) << "finished, then by quest type";
    EXPECT_TRUE(pm().IsHaveDailyTaskReward());

    // With quest 1, at index 0, marked as claimed, quest 2 moves to the front, so index 0 means a
    // different quest a few lines below.
    pm().DailyTaskList()[0].isReward = true;
    pm().OnTaskGainReward_Daily();
    EXPECT_EQ(taskOrder(), (std::vector<int>{2, 1}));
    pm().DailyTaskList()[0].isAgainReward = true;
    EXPECT_FALSE(pm().IsHaveDailyTaskReward());
    EXPECT_TRUE(pm().IsHaveTaskReward()) << "a doubled claim has no plain claim";
    pm().OnTaskDataChanged(QuestType::None, 1);
    EXPECT_TRUE(takeEvents().empty());
}

TEST_F(TasksBuildings, AFinishedTaskWhoseRowLeftTheTableOffersNoReward) {
    // Kept from an older quest table, finished and unclaimed; the task window does not show it.
    pm().DailyTaskList().push_back({77, 9, true, false, false});
    EXPECT_FALSE(pm().IsHaveDailyTaskReward());
    EXPECT_FALSE(pm().IsHaveTaskReward());
    // Quest 2 finishes while entry 77 is still in the list, so a stale entry has to be passed over
    // and must not hide the rewards of others.
    pm().OnTaskDataChanged(QuestType::UseSkill, 5);
    EXPECT_TRUE(pm().IsHaveDailyTaskReward()) << "a task of the table still offers its reward";
}

TEST_F(TasksBuildings, ChestsOpenAtTheirPointsOnce) {
    pm().AddTaskPro(40);
    // 40 points pass the chest at 30 but not the one at 60, so this claim leaves nothing to open.
    // The next 20 make exactly 60, and reaching a chest's threshold is enough to open it.
    pm().GainTaskProReward(30);
    EXPECT_FALSE(pm().IsHaveTaskProReward());
    pm().AddTaskPro(20);
    EXPECT_TRUE(pm().IsHaveTaskProReward());
    EXPECT_EQ(takeEvents(), (std::vector<int>{59, 62, 59}));
    EXPECT_EQ(QuestConfigTaskMgr::Instance().GetMaxProNum(), 100);
}

TEST_F(TasksBuildings, AQuestRowAddedBetweenTwoRunsOfADayJoinsTheList) {
    // With a data folder set, RecordPlayer has somewhere to save and the restart something to
    // read. The in-memory player is released so that the new one starts under this path.
    rt->app().persistentDataPath = data;
    PlayerMgr::Release();
    startPlayer();
    pm().OnTaskDataChanged(QuestType::FinishGame, 1);
    pm().RecordPlayer();
    rewriteTable("JsonData/DailyQuestConfig", R"([
        {"id": 1, "questType": 2, "questNum": 3, "rewardType": 1, "rewardNum": 100, "rewardPro": 30},
        {"id": 2, "questType": 3, "questNum": 5, "rewardType": 3, "rewardNum": 10, "rewardPro": 30},
        {"id": 3, "questType": 1, "questNum": 9, "rewardType": 1, "rewardNum": 10, "rewardPro": 10}])");
    QuestConfigTaskMgr::Release();
    QuestConfigTaskMgr::Instance().Init();
    restartPlayer();
    // Nothing is finished, so quest type decides: types 1, 2 and 3 belong to ids 3, 1 and 2. Quest
    // 1 therefore sits at index 1.
    EXPECT_EQ(taskOrder(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(pm().DailyTaskList()[1].curNum, 1) << "today's progress stays";
}

TEST_F(TasksBuildings, TheQuestTableHandsOutRowsByTypeHighestFirst) {
    const auto& quests = QuestConfigTaskMgr::Instance();
    EXPECT_TRUE(quests.GetDailyTaskList(5).empty());
    EXPECT_TRUE(quests.GetDailyTaskList(0).empty());
    // Passing -1 returns both rows, while 0 and 5 above match none and give an empty list. The
    // size is asserted because the next line indexes the result.
    ASSERT_EQ(quests.GetDailyTaskList(-1).size(), 2u);
    EXPECT_EQ(quests.GetDailyTaskList(-1)[0].id, 2);
    EXPECT_EQ(quests.GetDailyTaskList(1).size(), 1u);
    EXPECT_EQ(quests.GetDailyConfigById(2)->rewardPro, 30);
    EXPECT_EQ(quests.GetDailyConfigById(3), nullptr);
}

TEST_F(TasksBuildings, BuildingsFillUpAndCompletingOneUnlocksTheNext) {
    EXPECT_EQ(pm().GetCurrentBuildingId(), 1);
    EXPECT_EQ(pm().CurrentSelectBuildingId(), 1);
    EXPECT_TRUE(takeReports().empty()) << "building 1 was unlocked with the new player";
    // Pieces add up and stop at the total: 30, then 30 + 30 = 60, then 60 + 50 = 110 cut to 100. A
    // full building is not yet a complete one; that takes the CompleteBuild call below.
    for (auto [pieces, expected, process] : {std::tuple{30, 30, 0.3f}, {30, 60, 0.6f}, {50, 100, 1.f}}) {
        pm().Build(1, pieces, 100);
        EXPECT_EQ(pm().GetBuildingUnlockPiece(1), expected);
        EXPECT_FLOAT_EQ(pm().GetPlayerBuilding(1)->process, process);
    }
    EXPECT_EQ(takeEvents(), (std::vector<int>{8, 8, 8}));
    pm().Build(7, 1, 10);
    EXPECT_TRUE(takeEvents().empty());

    pm().CompleteBuild(1);
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"build finish=1", "build start=2"}));
    EXPECT_EQ(pm().GetPlayer()->building_daily, 1);
    EXPECT_EQ(takeEvents(), (std::vector<int>{9}));
    EXPECT_EQ(pm().GetCurrentBuildingId(), 2);
    EXPECT_EQ(pm().CurrentSelectBuildingId(), 2);
    pm().CompleteBuild(1);
    EXPECT_TRUE(takeReports().empty());

    pm().AddBuildingPiece(1);
    EXPECT_TRUE(pm().IsHaveBuild());
    // No piece was ever placed in building 2: CompleteBuild goes by the call and does not check
    // the count.
    pm().CompleteBuild(2);
    EXPECT_EQ(pm().GetCurrentBuildingId(), 2) << "after the last building the current one stays";
    EXPECT_FALSE(pm().IsHaveBuild());
    EXPECT_EQ(BuildingMgr::Instance().GetLastBuildingId(), 2);

    pm().EnterBuildPage();
    pm().EnterBuildPage();
    // The finish report is still queued from CompleteBuild(2) above, and no start report follows
    // it because no building is left. The number after join goes up with the visits.
    EXPECT_EQ(takeReports(),
              (std::vector<std::string>{"build finish=2", "buildpage join=1", "buildpage join=2"}));
}

TEST_F(TasksBuildings, ABuildingAddedAfterTheLastWasFinishedIsTakenUpAtTheNextStart) {
    rewriteTable("JsonData/BuildingConfig", R"([{"id": 1, "sceneName": "B1", "reward": "500,0"}])");
    BuildingMgr::Release();
    BuildingMgr::Instance().Init();
    rt->app().persistentDataPath = data;
    restartPlayer();
    pm().CompleteBuild(1);
    EXPECT_EQ(pm().GetCurrentBuildingId(), 1);
    pm().RecordPlayer();

    rewriteTable("JsonData/BuildingConfig", R"([{"id": 1, "sceneName": "B1", "reward": "500,0"},
        {"id": 2, "sceneName": "B2", "reward": "900,0"}])");
    BuildingMgr::Release();
    BuildingMgr::Instance().Init();
    restartPlayer();
    // Drained after the restart, so the start report and event 9 expected below come from the
    // getters: asking for the current building unlocks it, and the repeated queries do not unlock
    // it again.
    takeReports();
    takeEvents();
    EXPECT_EQ(pm().GetCurrentBuildingId(), 2);
    EXPECT_EQ(pm().CurrentSelectBuildingId(), 2);
    EXPECT_TRUE(pm().IsBuildingUnlock(2));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"build start=2"}));
    EXPECT_EQ(takeEvents(), (std::vector<int>{9}));
    pm().AddBuildingPiece(1);
    EXPECT_TRUE(pm().IsHaveBuild());
}

TEST_F(TasksBuildings, AStandInForABuildingWithoutARowIsUnlockedSoItsPiecesCount) {
    // The record holds only a building that the table has lost.
    PlayerMgr::OnRecordRead = [](Player& record) {
        record.unlockBuildingDic = {{9, {9, 5, false, 0.5f}}};
        record.currentBuildingId = 9;
    };
    restartPlayer();
    // The hook is static and would go on rewriting the records that later tests read.
    PlayerMgr::OnRecordRead = nullptr;
    const Player& p = *pm().GetPlayer();
    takeReports();
    EXPECT_EQ(pm().GetCurrentBuildingId(), 1);
    EXPECT_TRUE(pm().IsBuildingUnlock(1));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"build start=1"}));
    pm().Build(1, 30, 100);
    EXPECT_EQ(pm().GetBuildingUnlockPiece(1), 30);
    EXPECT_EQ(p.currentBuildingId, 9) << "the record keeps its own choice";
    EXPECT_EQ(pm().GetCurrentBuildingId(), 1);
    EXPECT_TRUE(takeReports().empty()) << "unlocked once";
}

TEST_F(TasksBuildings, TheHandbookListsPassedCitiesFirstAndPaysEachOnce) {
    ASSERT_EQ(pm().ContinentCitys().size(), 2u);
    EXPECT_EQ(pm().ContinentCitys()[0].continent, Continent::Europe);
    EXPECT_FALSE(pm().IsHaveHandbookReward());
    pm().OnPassStage();
    pm().OnPassStage();  // stages 1 and 2 won
    EXPECT_EQ(pm().ContinentCitys()[0].stageIds, (std::vector<int>{1, 3}));
    EXPECT_EQ(pm().GetUnlockCitysCountByContinent(Continent::Europe), 1);
    EXPECT_EQ(pm().GetUnlockCitysCountByContinent(Continent::Asia), 1);
    EXPECT_TRUE(pm().IsHaveCityReward(Continent::Europe));
    // The second claim adds no second entry. City 2 in Asia is passed too, so the handbook as a
    // whole still has a reward until that one is claimed.
    pm().GainCityReward(1);
    pm().GainCityReward(1);
    EXPECT_EQ(pm().HadGainRewardCitys(), (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(pm().IsHaveCityReward(Continent::Europe));
    EXPECT_TRUE(pm().IsHaveHandbookReward());
    pm().GainCityReward(2);
    EXPECT_FALSE(pm().IsHaveHandbookReward());
}

}  // namespace
