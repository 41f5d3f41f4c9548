/*
 * Tests the player record as plain data, without the manager: its defaults, its trip through a
 * save file and the times it refuses. The round trip fills a record with values that are easy to
 * lose, writes it with one store and reads it with another. The time check feeds JSON straight to
 * the record's field table and counts the errors.
 */
#include "game/player/Player.h"
#include "platform/SaveFileStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Ruinfield;

TEST(PlayerRecord, TheConstructorGivesTheDocumentedDefaults) {
    const Player p;
    EXPECT_EQ(p.language, 3);
    EXPECT_EQ(p.country, 10);
    EXPECT_EQ(p.currentStageNum, 1);
    EXPECT_EQ(p.powerLv + p.intervalLv + p.oilLv, 3);
    EXPECT_TRUE(p.vibrate && p.volumePlay && p.pm_showUI);
    EXPECT_EQ(p.currentBuildingId, -1);
    EXPECT_TRUE(p.skills.empty() && p.unlockBuildingDic.empty() && p.adGoodsStartTimeDic.empty());
    EXPECT_EQ(p.lastAdsTime.ticks, 0);
}

TEST(PlayerRecord, EveryFieldSurvivesTheSaveFileExactly) {
    // The process id keeps runs side by side out of each other's folder; the removal below clears
    // what an earlier run with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("ruinfield-player-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    Player p;
    p.playerName = "Player";
    p.money = Long2(1.5f, std::int64_t{40});
    p.diamond = Long2(1234567.f, std::int64_t{9});
    p.firstLoginTime = DateTime::FromParts(2026, 12, 29, 7, 15, 3, DateTimeKind::Utc, 250);
    // One tick is 100 nanoseconds, so a time stored in milliseconds would come back changed here.
    p.leaveTime = p.firstLoginTime.AddTicks(1);
    p.adGoodsStartTimeDic[4] = p.firstLoginTime;
    p.skills.push_back({SkillType::UFO, p.firstLoginTime, SkillUseState::Lock, 2});
    p.unlockWeaponList = {1, 3};
    p.unlockBuildingDic[1] = {1, 17, false, 0.25f};
    p.hadGuideIds.push_back({GuideType::LookOil_103, true});
    p.dailyTaskList.push_back({7, 2, true, true, false});
    // 0.1 has no exact binary form, so this shows whether a float returns with the same bits; 0.25
    // above would survive a rougher format.
    p.boxProgress = 0.1f;
    p.pm_camAngleX = -3.5f;
    {
        // The inner scope ends the writing store before a second one opens the file, so q is
        // filled from disk.
        SaveFileStore store(dir / "player.esl", {});
        store.Save("Player", p);
        ASSERT_TRUE(store.Sync());
    }
    SaveFileStore store(dir / "player.esl", {});
    Player q;
    ASSERT_TRUE(store.Load("Player", q));
    EXPECT_EQ(q.money.x, p.money.x);  // normalised: a seven-digit mantissa
    EXPECT_EQ(q.money.y, p.money.y);
    // Normalising stores the exponent 40 as 33 with a larger mantissa, which is why the checks
    // compare with p's fields and not with the numbers passed in.
    EXPECT_EQ(q.money.y, 33);
    EXPECT_EQ(q.diamond.x, p.diamond.x);
    EXPECT_EQ(q.diamond.y, p.diamond.y);
    EXPECT_EQ(q.firstLoginTime.ticks, p.firstLoginTime.ticks);
    EXPECT_EQ(q.firstLoginTime.kind, DateTimeKind::Utc);
    EXPECT_EQ(q.leaveTime.ticks, p.leaveTime.ticks);
    EXPECT_EQ(q.lastAdsTime.ticks, 0);
    // at() throws when the key is missing, whereas operator[] would quietly add a zero date.
    EXPECT_EQ(q.adGoodsStartTimeDic.at(4).ticks, p.firstLoginTime.ticks);
    ASSERT_EQ(q.skills.size(), 1u);
    EXPECT_EQ(q.skills[0].typeId, SkillType::UFO);
    EXPECT_EQ(q.skills[0].state, SkillUseState::Lock);
    EXPECT_EQ(q.skills[0].watchAdTimes, 2);
    EXPECT_EQ(q.unlockWeaponList, p.unlockWeaponList);
    EXPECT_EQ(q.unlockBuildingDic.at(1).unlockPieceCount, 17);
    EXPECT_EQ(q.unlockBuildingDic.at(1).process, 0.25f);
    EXPECT_EQ(q.hadGuideIds.at(0).guideType, GuideType::LookOil_103);
    EXPECT_TRUE(q.dailyTaskList.at(0).isReward);
    EXPECT_EQ(q.boxProgress, 0.1f);
    EXPECT_EQ(q.pm_camAngleX, -3.5f);
    fs::remove_all(dir);
}

// A time is read only within the calendar's years 1 to 9999; outside it the field keeps its value,
// so no rule counts days or seconds from a date past what the clock arithmetic holds.
TEST(PlayerRecord, ATimeOutsideTheCalendarIsRefused) {
    const long long last = DateTime::kMaxTicks;
    struct Case {
        std::string ticks;
        bool read;
    };
    // Both ends of the range are read, and one step beyond either end is refused. The last two are
    // the smallest signed 64-bit number and the largest unsigned one, which would turn into -1 if
    // forced into a signed value.
    const Case cases[] = {
        {"0", true},
        {std::to_string(last), true},
        {"-1", false},
        {std::to_string(last + 1), false},
        {"-9223372036854775808", false},
        {"18446744073709551615", false},
    };
    for (const Case& c : cases) {
        Player p;
        p.leaveTime = DateTime::FromParts(2026, 12, 31, 23, 59, 0, DateTimeKind::Utc);
        const DateTime kept = p.leaveTime;
        engine::FieldContext ctx;
        ctx.ignoreUnknownFields = true;
        // The JSON holds leaveTime alone, and the good cases still expect 0 errors, so missing
        // members do not count as errors.
        engine::fieldsOf<Player>().read(
            engine::Json::parse(R"({"leaveTime": {"ticks": )" + c.ticks + R"(, "kind": 1}})"), &p, ctx);
        EXPECT_EQ(ctx.errors, c.read ? 0 : 1) << c.ticks;
        // stoll runs only for the cases that are read; on the largest unsigned number it would
        // throw.
        EXPECT_EQ(p.leaveTime.ticks, c.read ? std::stoll(c.ticks) : kept.ticks) << c.ticks;
    }
}

}  // namespace
