/*
 * Drives the player manager through starts, restarts and clock moves, and checks its record in
 * memory and on disk. A start loads or creates the record and saves it; later changes reach the
 * file through RecordPlayer, so a test calls that before a restart that must find them. Time
 * stands where setNow puts it, so days turn when a test says so. takeReports empties the list it
 * returns, so a second call shows what came after the first.
 */
#include "GameFixture.h"

#include "game/player/PlayerMgr.h"
#include "platform/SaveFileStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace Ruinfield;
using game_test::GameFixture;
namespace fs = std::filesystem;

DateTime utc(int y, int mo, int d, int h = 10, int mi = 0) {
    return DateTime::FromParts(y, mo, d, h, mi, 0, DateTimeKind::Utc);
}

class PlayerMgrCore : public ::testing::Test, public GameFixture {
protected:
    PlayerMgrCore() { loadTables(); }
    PlayerMgr& pm() { return PlayerMgr::Instance(); }
    // Asks the manager at each use, so a check after restartPlayer reads the new start's record
    // and not a reference kept from before.
    const Player& record() { return *pm().GetPlayer(); }
};

TEST_F(PlayerMgrCore, ANewPlayerIsMadeOnceAndSavedAtTheEndOfTheLoad) {
    startPlayer();
    EXPECT_TRUE(pm().IsNewPlayer());
    EXPECT_EQ(record().playerName, "Player");
    EXPECT_EQ(pm().Diamond(), Long2(20));
    EXPECT_EQ(pm().Money(), Long2::zero);
    EXPECT_TRUE(pm().IsBuildingUnlock(1));
    EXPECT_EQ(record().firstLoginTime, utc(2026, 12, 29));
    EXPECT_EQ(record().loginTime, utc(2026, 12, 29));
    EXPECT_EQ(pm().CurrentWeaponId(), 1);
    EXPECT_EQ(pm().DailyTaskList().size(), 2u);
    EXPECT_TRUE(pm().IsSkillUnlock(SkillType::Meteorite));
    EXPECT_EQ(takeReports(), (std::vector<std::string>{"build start=1", "unlock skill=11"}));
    // No RecordPlayer has run yet, so this file can only come from the start itself.
    EXPECT_TRUE(fs::exists(data / "player.esl"));

    restartPlayer();
    EXPECT_FALSE(pm().IsNewPlayer());
    EXPECT_EQ(pm().Diamond(), Long2(20));
    EXPECT_TRUE(takeReports().empty()) << "building 1 and the default skill are reported once";
}

TEST_F(PlayerMgrCore, TheDailyResetComesWithTheFirstStartOfANewUtcDay) {
    startPlayer();
    // These calls touch a quest counter, the task progress, the claimed rewards and the upgrade
    // count, which must all go back at the reset; the comment total must survive it.
    pm().OnTaskDataChanged(QuestType::FinishGame, 3);
    pm().AddTaskPro(30);
    pm().GainTaskProReward(30);
    pm().SetTodayUpgradeTimes(1);
    pm().SetShowCommentTimes(2);
    pm().RecordPlayer();

    setNow(utc(2026, 12, 29, 23, 59));
    restartPlayer();
    EXPECT_EQ(record().finishGame_daily, 3) << "the same day keeps its counters";
    EXPECT_EQ(pm().TaskProNum_daily(), 30);

    // A resume on the next day moves the login time and resets nothing.
    setNow(utc(2026, 12, 30, 0, 1));
    pm().UpdateLoginTime();
    EXPECT_EQ(record().loginTime, utc(2026, 12, 30, 0, 1));
    EXPECT_EQ(pm().TodayUpgradeTimes(), 1);

    pm().RecordPlayer();
    // The last save was made on the 30th at 00:01 and this start is on the 31st, so a UTC midnight
    // lies between them.
    setNow(utc(2026, 12, 31, 8));
    restartPlayer();
    EXPECT_EQ(record().finishGame_daily, 0);
    EXPECT_EQ(pm().TaskProNum_daily(), 0);
    EXPECT_TRUE(pm().HadGainTaskPros().empty());
    EXPECT_EQ(pm().TodayUpgradeTimes(), 0);
    EXPECT_EQ(pm().ShowCommentTimes(), 2) << "totals are not daily";
    ASSERT_EQ(pm().DailyTaskList().size(), 2u);
    for (const DailyTaskData& t : pm().DailyTaskList()) EXPECT_FALSE(t.isFinish || t.curNum);
}

TEST_F(PlayerMgrCore, DaysToNowCountsCalendarDays) {
    startPlayer();
    setNow(utc(2026, 12, 30, 0, 1));
    // Two minutes apart, yet the answer is 1, because midnight was crossed; counting full 24-hour
    // spans would give 0.
    EXPECT_EQ(pm().DaysToNow(utc(2026, 12, 29, 23, 59)), 1);
    EXPECT_EQ(pm().DaysToNow(utc(2026, 12, 30, 0, 1)), 0);
    EXPECT_EQ(pm().DaysToNow(utc(2026, 12, 31, 0, 0)), -1);
    // From year 1 to the end of 2026 is about 740,000 days.
    EXPECT_GT(pm().DaysToNow(DateTime{}), 700000) << "the zero date lies far behind";
}

TEST_F(PlayerMgrCore, RecordPlayerWritesTheRecordWithItsLeaveTime) {
    startPlayer();
    pm().AddMoney(Long2(1.5f, std::int64_t{40}));
    setNow(utc(2026, 12, 29, 11));
    pm().RecordPlayer();
    setNow(utc(2026, 12, 29, 12));
    pm().RecordPlayer();
    // A separate store with the same encryption and password reads the file itself, so the
    // manager's memory cannot hide a failed write. The second save must win: 12:00, not 11:00.
    SaveFileStore store(data / "player.esl",
                        {SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()});
    Player saved;
    ASSERT_TRUE(store.Load("Player", saved));
    EXPECT_EQ(saved.leaveTime, utc(2026, 12, 29, 12));
    EXPECT_EQ(saved.money.x, record().money.x);
    EXPECT_EQ(saved.money.y, record().money.y);
}

TEST_F(PlayerMgrCore, WithoutADataFolderTheRecordLivesInMemory) {
    // Must come before startPlayer, which would otherwise write the save into the data folder.
    rt->app().persistentDataPath.clear();
    startPlayer();
    pm().AddBuildingPiece(3);
    pm().RecordPlayer();
    EXPECT_EQ(pm().BuildingPieceCount(), 3);
    EXPECT_TRUE(fs::is_empty(data));
}

TEST_F(PlayerMgrCore, ADamagedSaveStartsFromThePreviousGoodOne) {
    startPlayer();
    pm().OnPassStage();
    pm().RecordPlayer();  // the save before this one becomes the previous good save
    pm().OnPassStage();
    pm().RecordPlayer();
    std::ofstream(data / "player.esl", std::ios::binary | std::ios::trunc) << "not a save";
    restartPlayer();
    EXPECT_FALSE(pm().IsNewPlayer());
    // The first save held stage 2 and the second stage 3. With the newer file ruined, the start
    // falls back to stage 2.
    EXPECT_EQ(pm().CurrentStageNum(), 2);

    // With neither file readable the game starts as a new player, and nothing is deleted.
    std::ofstream(data / "player.esl", std::ios::binary | std::ios::trunc) << "not a save";
    std::ofstream(data / "player.esl.previous", std::ios::binary | std::ios::trunc) << "nor this";
    restartPlayer();
    EXPECT_TRUE(pm().IsNewPlayer());
    int setAside = 0;
    for (const auto& e : fs::directory_iterator(data))
        setAside += e.path().filename().string().starts_with("player.esl.unreadable");
    EXPECT_EQ(setAside, 2);
}

}  // namespace
