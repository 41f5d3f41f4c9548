/*
 * Feeds broken tables to the configuration managers and checks which of two ways each one fails.
 * Guarded tables log one error that names the table and leave the manager empty; required tables
 * throw a TableReadError that carries the path. A test writes its bad files over the fixture's
 * tables, calls Init, and then looks at the log lines and at what the manager still answers. The
 * managers are singletons and keep their rows between calls, so the reward and flyer tests release
 * theirs at the end.
 */
#include "GameFixture.h"

#include "engine/core/Log.h"
#include "game/config/BuildingMgr.h"
#include "game/config/Files.h"
#include "game/config/FlyerMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/RewardStageMgr.h"
#include "game/config/ShopGoodsMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "platform/TableReader.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

// Leaves the loading to the tests, which must write their bad tables before a manager's Init reads
// them.
class TableManagers : public ::testing::Test, public GameFixture {
protected:
    // The error lines logged while `run` runs.
    std::vector<std::string> errorsOf(const std::function<void()>& run) {
        std::vector<std::string> errors;
        // The listener writes into a local list, so the earlier one has to be back in place before
        // this function returns. Lines below the error level are ignored.
        auto before = engine::Log::setListener([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        run();
        engine::Log::setListener(before);
        return errors;
    }
};

// Four kinds of damage: text that breaks off, an id that is a word, a number where a list belongs,
// and a key that stands twice. The last is readable JSON and is logged in other words.
TEST_F(TableManagers, GuardedTablesLogTheirFailureAndStayEmpty) {
    struct Case {
        const char* path;
        const char* bad;
        std::function<void()> init;
        std::function<bool()> empty;
        std::string logged;
    };
    const Case cases[] = {
        {Files::weaponConfig, "{", [] { WeaponMgr::Instance().Init(); },
         [] { return WeaponMgr::Instance().ConfigList().empty(); },
         "读取配置文件JsonData/WeaponConfig失败："},
        {Files::buildingConfig, "[{\"id\": \"one\"}]", [] { BuildingMgr::Instance().Init(); },
         [] { return BuildingMgr::Instance().GetLastBuildingId() == 0; },
         "读取配置文件JsonData/BuildingConfig失败："},
        {Files::oilUpConfig, "7", [] { UpItemConfigMgr::Instance().Init(); },
         [] {
             // The manager reads more than one table. A bad oil table must empty the oil levels
             // only, so the three power levels have to be there still.
             return UpItemConfigMgr::Instance().MaxOilLv == 0 && UpItemConfigMgr::Instance().MaxPowerLv == 3;
         },
         "读取配置文件JsonData/OilUpConfig失败："},
        {Files::shopGoodsConfig, R"([{"id": 1, "content": "1:5"}, {"id": 1, "content": "2:5"}])",
         [] { ShopGoodsMgr::Instance().Init(); }, [] { return !ShopGoodsMgr::Instance().GetShopGoods(1); },
         "读取配置文件：JsonData/ShopGoodsConfig错误：the key 1 stands twice"},
    };
    for (const Case& c : cases) writeTable(c.path, c.bad);
    for (const Case& c : cases) {
        const auto errors = errorsOf(c.init);
        ASSERT_EQ(errors.size(), 1u) << c.path;
        // Only the start of the line is compared, because the reader's own description of the
        // fault may follow it.
        EXPECT_TRUE(errors[0].starts_with(c.logged)) << errors[0];
        EXPECT_TRUE(c.empty()) << c.path;
    }
}

TEST_F(TableManagers, RequiredTablesThrowAnErrorThatNamesThem) {
    // The ids differ and the type repeats, so what clashes is the skill type and not the row id.
    writeTable(Files::skillConfig, R"([{"id": 1, "type": 4}, {"id": 2, "type": 4}])");
    std::filesystem::remove(content / (std::string(Files::dailyQuestConfig) + ".json"));
    try {
        SkillMgr::Instance().Init();
        // Reached only if Init returned normally; without it a table that was wrongly accepted
        // would pass the test.
        ADD_FAILURE() << "two rows of one skill";
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.path(), Files::skillConfig);
    }
    try {
        QuestConfigTaskMgr::Instance().Init();
        ADD_FAILURE() << "a missing quest table";
    } catch (const TableReadError& e) {
        EXPECT_EQ(e.path(), Files::dailyQuestConfig);
    }
}

// The reward tables are read in three guarded steps: a failed step is logged and the next still
// runs; a stage layout that names a missing group stops the layouts there, keeping those before.
// A crate's or a drone's money text that cannot be read is reported once, as the table loads,
// and pays 0; it is never met again where a crate breaks or the drone is hit.
TEST_F(TableManagers, BadMoneyTextsOfCratesAndDronesCountAsZero) {
    // A failed ASSERT returns from the test at once. Doing the release in a destructor covers that
    // way out too, so the bad rows never reach the next test.
    struct Release {
        ~Release() {
            RewardStageMgr::Release();
            FlyerMgr::Release();
        }
    } release;
    writeTable(
        Files::rewardItemConfig,
        R"([{"id": 1, "health": 1, "rewardType": 1, "reward": "100,0", "prefabName": "CrateWood", "height": 1},
                   {"id": 2, "health": 3, "rewardType": 1, "reward": "400,x", "prefabName": "CrateIron", "height": 1}])");
    // Empty lists are valid tables, so these two steps log nothing and the two errors counted
    // below come from the money texts alone.
    writeTable(Files::rewardItemArrConfig, "[]");
    writeTable(Files::rewardStageConfig, "[]");
    writeTable(Files::flyerConfig,
               R"([{"id": 1, "speed": 3, "health": 3, "rewardType": 1, "rewardNum": "500,q"},
                   {"id": 2, "speed": 3, "health": 2, "rewardType": 2, "rewardNum": "5,0"},
                   {"id": 3, "speed": 3, "health": 3, "rewardType": 3, "rewardNum": "8"}])");
    const auto errors = errorsOf([] {
        RewardStageMgr::Instance().Init();
        FlyerMgr::Instance().Init();
    });
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("the table JsonData/RewardItemConfig, row 2: reward \"400,x\""))
        << errors[0];
    EXPECT_TRUE(errors[1].starts_with("the table JsonData/FlyerConfig, row 1: rewardNum \"500,q\""))
        << errors[1];
    auto& crates = RewardStageMgr::Instance();
    ASSERT_NE(crates.GetRewardItemConfig(1), nullptr);
    ASSERT_NE(crates.GetRewardItemConfig(2), nullptr);
    EXPECT_EQ(crates.GetRewardItemConfig(1)->reward, "100,0");
    // The whole text is replaced, not just the unreadable half: "400,x" becomes "0,0" and does not
    // keep its 400.
    EXPECT_EQ(crates.GetRewardItemConfig(2)->reward, "0,0");
    const auto& drones = FlyerMgr::Instance().ConfigList();
    ASSERT_EQ(drones.size(), 3u);
    EXPECT_EQ(drones[0].rewardNum, "0,0");
    EXPECT_EQ(drones[1].rewardNum, "5,0");
    // A reward of type 3 is written as a plain number. It has no second part, yet it is neither
    // reported nor changed.
    EXPECT_EQ(drones[2].rewardNum, "8");
}

// The item table repeats id 1 and fails; the groups load; the layout of stage 9 names group 8,
// which does not exist. With the broken flyer table that makes three errors, in the order in which
// the steps run.
TEST_F(TableManagers, RewardTablesFailStepByStep) {
    writeTable(
        Files::rewardItemConfig,
        R"([{"id": 1, "health": 1, "rewardType": 1, "reward": "100,0", "prefabName": "CrateWood", "height": 1},
                   {"id": 1, "health": 2, "rewardType": 1, "reward": "200,0", "prefabName": "CrateWood", "height": 1}])");
    writeTable(Files::rewardItemArrConfig, R"([{"id": 3, "array": "1:2"}, {"id": 5, "array": "1:1,1:4"}])");
    writeTable(
        Files::rewardStageConfig,
        R"([{"stageId": 5, "rewardItemArr": "5,3", "row": 4, "rowOffset": 0, "colOffset": -4.5, "camMoveSpeed": 3},
                   {"stageId": 9, "rewardItemArr": "3,8", "row": 4, "rowOffset": 0, "colOffset": 0, "camMoveSpeed": 3},
                   {"stageId": 13, "rewardItemArr": "3", "row": 4, "rowOffset": 0, "colOffset": 0, "camMoveSpeed": 3}])");
    writeTable(Files::flyerConfig, "{");
    const auto errors = errorsOf([] {
        RewardStageMgr::Instance().Init();
        FlyerMgr::Instance().Init();
    });
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].starts_with("读取配置文件JsonData/RewardItemConfig失败：")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("读取配置文件JsonData/RewardStageConfig失败：")) << errors[1];
    EXPECT_TRUE(errors[2].starts_with("读取配置文件JsonData/FlyerConfig失败：")) << errors[2];
    auto& mgr = RewardStageMgr::Instance();
    // The first of the two equal rows is not kept either: a failed item table answers null for id
    // 1.
    EXPECT_EQ(mgr.GetRewardItemConfig(1), nullptr);
    // Group 5 names item 1, which was lost with the item table, and loads all the same. Groups are
    // not checked against the items.
    ASSERT_NE(mgr.GetRewardItemArrConfig(5), nullptr);
    // Groups in the order the layout names them.
    const RewardStageData* first = mgr.GetRewardStageData(5);
    ASSERT_NE(first, nullptr);
    // The layout says "5,3", so group 5 comes first although its id is the larger one. Its text
    // "1:1,1:4" gives the two entries checked below.
    ASSERT_EQ(first->itemDataArr.size(), 2u);
    EXPECT_EQ(first->itemDataArr[0].id, 5);
    EXPECT_EQ(first->itemDataArr[0].itemDataArr.size(), 2u);
    EXPECT_EQ(first->itemDataArr[1].id, 3);
    EXPECT_FLOAT_EQ(first->colOffset, -4.5f);
    const RewardStageData* failed = mgr.GetRewardStageData(9);
    ASSERT_NE(failed, nullptr);
    // Stage 9 has a record, but without groups: group 3, named before the missing 8, is not kept
    // as a half-built layout. Code that reads a layout must therefore expect an empty list.
    EXPECT_TRUE(failed->itemDataArr.empty());
    // Reading stopped at stage 9, so stage 13 has no record at all, though its own row is sound.
    EXPECT_EQ(mgr.GetRewardStageData(13), nullptr);
    // A draw from an empty list answers null, so a caller has to test the result.
    EXPECT_EQ(FlyerMgr::Instance().GetRandomConfig(), nullptr);
    RewardStageMgr::Release();
    FlyerMgr::Release();
}

}  // namespace
