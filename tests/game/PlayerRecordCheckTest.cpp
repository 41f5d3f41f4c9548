#include "GameFixture.h"

#include "game/player/PlayerMgr.h"
#include "platform/SaveFileStore.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;

// A save written by an older, a newer or a damaged game: rows that the tables lack, counters out
// of range, a member of the wrong kind, an unknown one, and some members missing.
struct OddRecord {
    std::int32_t currentStageNum = 0;
    std::int32_t powerLv = 99;
    std::int32_t intervalLv = -2;
    std::int32_t oilLv = 2;
    std::string money = "lots";
    Long2 diamond = Long2(1234);
    bool volumePlay = false;
    std::int32_t buildingPieceCount = -3;
    std::vector<std::int32_t> unlockWeaponList = {1, 42, 3, 3};
    std::int32_t currentWeaponId = 42;
    std::map<std::int32_t, BuildingPlayer> unlockBuildingDic = {{1, {1, 10, true, 1.f}},
                                                                {9, {9, 1, false, 0.1f}}};
    std::int32_t currentBuildingId = 9;
    std::vector<DailyTaskData> dailyTaskList = {
        {1, 2, false, false, false}, {77, 9, true, false, false}, {2, -5, false, false, false}};
    std::vector<SkillUse> skills = {{SkillType::Tornado, {}, SkillUseState::Lock, 2},
                                    {SkillType::Tornado, {}, SkillUseState::None, 0},
                                    {SkillType::Skill_5, {}, SkillUseState::Lock, 0},
                                    {SkillType::UFO, {}, static_cast<SkillUseState>(7), 0}};
    std::vector<std::int32_t> hadGainRewardCitys = {1, 99, 1};
    int somethingNew = 5;
    DateTime leaveTime = DateTime::FromParts(2026, 12, 29, 9, 0, 0, DateTimeKind::Utc);  // today: no reset

    static void describe(engine::Fields<OddRecord>& f) {
        using O = OddRecord;
        f("currentStageNum", &O::currentStageNum)("powerLv", &O::powerLv)("intervalLv", &O::intervalLv)(
            "oilLv", &O::oilLv)("money", &O::money)("diamond", &O::diamond)("volumePlay", &O::volumePlay)(
            "buildingPieceCount", &O::buildingPieceCount)("unlockWeaponList", &O::unlockWeaponList)(
            "currentWeaponId", &O::currentWeaponId)("unlockBuildingDic", &O::unlockBuildingDic)(
            "currentBuildingId", &O::currentBuildingId)("dailyTaskList", &O::dailyTaskList)(
            "skills", &O::skills)("hadGainRewardCitys", &O::hadGainRewardCitys)(
            "somethingNew", &O::somethingNew)("leaveTime", &O::leaveTime);
    }
};

class RecordCheck : public ::testing::Test, public GameFixture {
protected:
    RecordCheck() {
        loadTables();
        SaveFileStore store(data / "player.esl",
                            {SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()});
        store.Save("Player", OddRecord{});
        EXPECT_TRUE(store.Sync());
    }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
};

TEST_F(RecordCheck, ARecordThatOutgrewTheTablesIsKeptAndCountersComeIntoRange) {
    startPlayer();
    const Player& p = *pm().GetPlayer();
    EXPECT_FALSE(pm().IsNewPlayer());
    // Counters come into range; a level above the table's top is kept and acts as the top.
    EXPECT_EQ(p.currentStageNum, 1);
    EXPECT_EQ(pm().CurrentStageId(), 1);
    EXPECT_EQ(p.powerLv, 99);
    EXPECT_TRUE(pm().IsMaxLv_UpgradeItem(UpItemType::Power));
    const float topRadius = pm().GetAttackRadius(1);
    EXPECT_GT(topRadius, 1.0f * pm().GetDifficultyRadio());
    EXPECT_EQ(p.intervalLv, 1);
    EXPECT_EQ(p.oilLv, 2);
    EXPECT_EQ(pm().BuildingPieceCount(), 0);
    // What fits is kept; a member of the wrong kind or missing keeps the new player's value.
    EXPECT_EQ(pm().Diamond(), Long2(1234));
    EXPECT_FALSE(pm().IsVolumePlay());
    EXPECT_TRUE(pm().IsVibrate());
    EXPECT_EQ(pm().Money(), Long2::zero);
    // A weapon without a row stays owned, once; being unable to fire, it is not the selection.
    EXPECT_EQ(p.unlockWeaponList, (std::vector<std::int32_t>{1, 42, 3}));
    EXPECT_EQ(pm().CurrentWeaponId(), 1);
    EXPECT_EQ(pm().LockWeaponIdList(), (std::vector<int>{2, 4, 5}));
    // A building without a row stays unlocked and the record's choice stays; a building of the
    // table is the one shown.
    EXPECT_TRUE(pm().IsBuildingComplete(1));
    EXPECT_TRUE(pm().IsBuildingUnlock(9));
    EXPECT_EQ(p.currentBuildingId, 9);
    EXPECT_EQ(pm().GetCurrentBuildingId(), 1);
    // A task whose row left the table is kept, after every task that can be shown.
    ASSERT_EQ(pm().DailyTaskList().size(), 3u);
    EXPECT_EQ(pm().DailyTaskList().back().taskConfigId, 77);
    for (const DailyTaskData& t : pm().DailyTaskList())
        EXPECT_EQ(t.curNum, t.taskConfigId == 1 ? 2 : t.taskConfigId == 77 ? 9 : 0);
    // One record per skill of the table, in a known state.
    const auto& skills = pm().Skills();
    EXPECT_EQ(std::count_if(skills.begin(), skills.end(),
                            [](const SkillUse& s) { return s.typeId == SkillType::Tornado; }),
              1);
    EXPECT_EQ(pm().GetSkillWatchAdTimes(SkillType::Tornado), 2);
    EXPECT_FALSE(pm().IsSkillUnlock(SkillType::UFO));
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Meteorite));
    EXPECT_EQ(skills.size(), 4u);
    EXPECT_EQ(p.hadGainRewardCitys, (std::vector<std::int32_t>{1, 99}));

    // The next start finds the same, and a content update that restores the rows finds them.
    restartPlayer();
    EXPECT_EQ(pm().GetPlayer()->unlockWeaponList, (std::vector<std::int32_t>{1, 42, 3}));
    EXPECT_EQ(pm().GetPlayer()->powerLv, 99);
    EXPECT_TRUE(pm().IsBuildingUnlock(9));
    EXPECT_EQ(pm().Diamond(), Long2(1234));
}

}  // namespace
