/*
 * Checks how PlayerMgr turns its growing stage counter into a row of the stage table and a
 * difficulty, and how upgrade levels change radius, interval and fuel time. The Stages fixture
 * loads the standard tables and then starts a player; NoStageTable leaves both to the test, which
 * first writes a stage table of its own. Wins are made with OnPassStage, which moves the counter
 * that the other stage questions are answered from. Tests that expect errors listen to the log
 * while the tables load.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "game/config/AttackData.h"
#include "game/config/SceneConfigMgr.h"
#include "game/player/PlayerMgr.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

// The tables are loaded before the player starts, so the player's first stage is looked up in a
// filled table.
class Stages : public ::testing::Test, public GameFixture {
protected:
    Stages() {
        rt->app().persistentDataPath.clear();
        loadTables();
        startPlayer();
    }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
    // Wins stages until the counter is reached. It can't go back: for a counter at or below the
    // current one it does nothing, so callers ask for rising values.
    void passTo(int counter) {
        while (pm().CurrentStageNum() < counter) pm().OnPassStage();
    }
};

// With four rows, counter 9 is row (9 - 1) % 4 + 1 = 1 after two full passes, so its difficulty is
// 1.0 × 1.2 × 1.2 = 1.44. Row 3 on the first pass would be 0.3 and is lifted to the minimum of
// 0.5.
TEST_F(Stages, TheCounterCyclesThroughTheTableEachPassHarder) {
    // Four rows; row 3 has difficulty 0.3, the others 1.0; factor 1.2 per pass, minimum 0.5.
    struct Case {
        int counter, stageId;
        const char* scene;
        float difficulty;
    };
    for (Case c : {Case{1, 1, "S1", 1.f}, Case{3, 3, "S3", 0.5f}, Case{4, 4, "S4", 1.f},
                   Case{5, 1, "S1", 1.2f}, Case{9, 1, "S1", 1.44f}}) {
        passTo(c.counter);
        EXPECT_EQ(pm().CurrentStageId(), c.stageId) << c.counter;
        ASSERT_NE(pm().CurrentSceneConfig(), nullptr);
        EXPECT_EQ(pm().CurrentSceneConfig()->sceneName, c.scene);
        EXPECT_FLOAT_EQ(pm().GetDifficultyRadio(), c.difficulty) << c.counter;
    }
}

TEST_F(Stages, ACounterSavedAtItsLargestStaysThereAtTheNextWin) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The hook changes the record as it is read, which spares the test two billion wins. It is
    // static and would outlive the test, so it is cleared right after the restart.
    PlayerMgr::OnRecordRead = [](Player& p) { p.currentStageNum = kLargest; };
    restartPlayer();
    PlayerMgr::OnRecordRead = nullptr;
    const int stageId = pm().CurrentStageId();
    EXPECT_GE(stageId, 1);
    // Adding one to the largest int would overflow, which is undefined for a signed type. The
    // counter must stay put, and with it the stage.
    pm().OnPassStage();
    EXPECT_EQ(pm().CurrentStageNum(), kLargest);
    EXPECT_EQ(pm().CurrentStageId(), stageId);
}

TEST_F(Stages, TheTableAnswersByPositionAndBySkill) {
    const StageMgr& stages = StageMgr::Instance();
    // Positions count from 1, so 0 and 5 both lie outside the four rows and answer null.
    EXPECT_EQ(stages.GetStageConfig(0), nullptr);
    EXPECT_EQ(stages.GetStageConfig(5), nullptr);
    EXPECT_EQ(stages.GetStageConfig(4)->sceneName, "S4");
    EXPECT_EQ(stages.GetStageBySkillType(SkillType::Tornado)->id, 2);
    EXPECT_EQ(stages.GetStageBySkillType(SkillType::UFO), nullptr);
    EXPECT_EQ(stages.GetMaxId(), 4);
    EXPECT_EQ(stages.GetLastIconStageId(2), 1);
    EXPECT_EQ(stages.GetNextIconStageId(2), 3);
    // The next icon after the last row is 5, one past the table; it does not wrap to stage 1.
    EXPECT_EQ(stages.GetNextIconStageId(4), 5);
    EXPECT_EQ(stages.GetSkillDicByStageLv(2), (std::map<SkillType, int>{{SkillType::Tornado, 1}}));
    EXPECT_EQ(stages.GetSkillDicByStageLv(99), (std::map<SkillType, int>{{SkillType::Tornado, 2}}));
    // Continents in the order of their first row; the reward stage is in none.
    ASSERT_EQ(stages.ContinentCitys().size(), 2u);
    EXPECT_EQ(stages.ContinentCitys()[0].continent, Continent::Europe);
    EXPECT_EQ(stages.ContinentCitys()[0].stages.size(), 2u);
    EXPECT_EQ(stages.ContinentCitys()[1].continent, Continent::Asia);
}

TEST_F(Stages, UpgradesScaleTheGunAndTheFuel) {
    // Power rows out of order (1, 3, 2); interval 0.05 then 0.25; oil 30.5 then 31.5.
    EXPECT_EQ(UpItemConfigMgr::Instance().MaxPowerLv, 3);
    EXPECT_FLOAT_EQ(UpItemConfigMgr::Instance().GetPowerConfigByLv(2)->num, 1.0f);
    EXPECT_FLOAT_EQ(pm().GetAttackRadius(2), 2.5f);
    // The level's number is taken off the base interval: 0.2 - 0.05 = 0.15. At level 2 it would be
    // 0.2 - 0.25 = -0.05, so the result is held at 0.001.
    EXPECT_FLOAT_EQ(pm().GetAttackCD(0.2f), 0.15f);
    EXPECT_EQ(pm().GetCurrentGameTime(), 30) << "halfway goes to the even second";
    pm().UpgradeItem(UpItemType::Interval);
    pm().UpgradeItem(UpItemType::Oil);
    EXPECT_FLOAT_EQ(pm().GetAttackCD(0.2f), 0.001f) << "never zero or less";
    // Level 2 gives 31.5, which rounds to the even 32, just as 30.5 gave 30. Plain rounding up
    // would have made the first one 31.
    EXPECT_EQ(pm().GetCurrentGameTime(), 32);
    EXPECT_TRUE(pm().IsMaxLv_UpgradeItem(UpItemType::Oil));
    // Oil is at its highest level already, so this upgrade changes nothing.
    pm().UpgradeItem(UpItemType::Oil);
    EXPECT_EQ(pm().OilLv(), 2);
    // 0 and 4 name no item: the upgrade is ignored and the maximum question answers false. The sum
    // below, power 1 plus interval 2, shows that no level moved.
    for (int bad : {0, 4}) {
        pm().UpgradeItem(static_cast<UpItemType>(bad));
        EXPECT_FALSE(pm().IsMaxLv_UpgradeItem(static_cast<UpItemType>(bad)));
    }
    EXPECT_EQ(pm().PowerLv() + pm().IntervalLv(), 3);

    // Power row 2 (1.0) and base 2 on the second pass (difficulty 1.2): radius 3.6.
    pm().UpgradeItem(UpItemType::Power);
    passTo(5);
    AttackData attack;
    attack.Init(*AttackPropertiesMgr::Instance().GetAttackProperties(1));
    // The power number is added before the difficulty multiplies: (2 + 1.0) × 1.2 = 3.6.
    EXPECT_FLOAT_EQ(attack.attackRadius, 3.6f);
    EXPECT_FLOAT_EQ(attack.force, 30);
    EXPECT_FLOAT_EQ(attack.speed, 40);
    EXPECT_FLOAT_EQ(attack.attackCD, 0.2f);
    EXPECT_FLOAT_EQ(attack.amplitude + attack.frequency + attack.sustainTime + attack.decayTime, 3.4f);
}

// Loads nothing by itself, because the stage table has to be written before loadTables reads it.
class NoStageTable : public ::testing::Test, public GameFixture {};

TEST_F(NoStageTable, LeavesNoCurrentStageRatherThanACrash) {
    rt->app().persistentDataPath.clear();
    writeTable("JsonData/StageConfig", "not a table");
    std::vector<std::string> errors;
    // setListener returns the listener it replaces. That one is put back right after loading,
    // since this lambda refers to the local errors list.
    auto before = engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    loadTables();
    engine::Log::setListener(before);
    // One unreadable table costs one error line; the other tables still load without complaint.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("读取配置文件JsonData/StageConfig失败：")) << errors[0];
    startPlayer();
    PlayerMgr& pm = PlayerMgr::Instance();
    EXPECT_EQ(pm.CurrentStageId(), 0);
    EXPECT_EQ(pm.CurrentStageConfig(), nullptr);
    EXPECT_FLOAT_EQ(pm.GetDifficultyRadio(), 1.f);
    // A win counts even without a stage to win, so the counter goes from 1 to 2.
    pm.OnPassStage();
    EXPECT_EQ(pm.CurrentStageNum(), 2);
    EXPECT_TRUE(pm.ContinentCitys().empty());
}

TEST_F(NoStageTable, ATableWhoseIdsSkipANumberStillHasAStageAtEveryCounter) {
    rt->app().persistentDataPath.clear();
    writeTable("JsonData/StageConfig", R"([{"id": 1, "sceneName": "S1"}, {"id": 2, "sceneName": "S2"},
        {"id": 4, "sceneName": "S4", "difficulty": 0.8}])");
    std::vector<std::string> errors;
    auto before = engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    loadTables();
    engine::Log::setListener(before);
    startPlayer();
    PlayerMgr& pm = PlayerMgr::Instance();
    // Three stages a pass: the third row is stage 3, and the fourth win begins the second pass.
    for (int counter : {2, 3, 4, 7}) {
        while (pm.CurrentStageNum() < counter) pm.OnPassStage();
        ASSERT_NE(pm.CurrentStageConfig(), nullptr) << counter;
        // For counter 7, (7 - 1) % 3 + 1 gives stage 1, and 6 / 3 = 2 finished passes give the 1.2
        // × 1.2 checked below.
        EXPECT_EQ(pm.CurrentStageId(), (counter - 1) % 3 + 1) << counter;
    }
    EXPECT_EQ(pm.CurrentSceneConfig()->sceneName, "S1");
    EXPECT_FLOAT_EQ(pm.GetDifficultyRadio(), 1.44f) << "two passes behind counter 7";
    EXPECT_EQ(StageMgr::Instance().GetStageConfig(3)->id, 3) << "the row takes its number";
    EXPECT_EQ(StageMgr::Instance().GetMaxId(), 3);
    // Keeps only the lines about row numbers, so that errors on other subjects don't disturb the
    // count.
    std::erase_if(errors,
                  [](const std::string& e) { return e.find("the row's number") == std::string::npos; });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("row 3: id 4"), std::string::npos) << errors[0];
}

}  // namespace
