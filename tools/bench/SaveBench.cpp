/*
 * Fills a player record with long lists, then times storing it and syncing it through a
 * SaveFileStore. The store works in a temporary directory named after the process id, and an
 * untimed save and sync comes first, so the clock does not cover creating the file. A failed sync
 * is carried as -1 among the times and turns the whole result into -1, which the caller can tell
 * from a real duration. The directory is removed before the result is worked out.
 */
#include "SaveBench.h"

#include "game/player/Player.h"
#include "platform/SaveFileStore.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ruinfield::bench {

namespace {

using Ruinfield::Player;

// A player of many months: hundreds of stages won, everything unlocked, every list full.
Player veteran() {
    using namespace Ruinfield;
    Player p;
    p.playerName = "Player";
    p.money = Long2(9.87654e6f, std::int64_t{42});
    p.diamond = Long2(123456);
    p.currentStageNum = 480;
    p.powerLv = p.intervalLv = p.oilLv = 60;
    p.noAds = true;
    for (int id = 1; id <= 40; ++id) p.adGoodsStartTimeDic[id] = DateTime::FromParts(2027, 3, 1, 12, 0, 0);
    for (int t = 1; t <= 9; ++t)
        p.skills.push_back(
            {static_cast<SkillType>(t), DateTime::FromParts(2027, 3, 1, 12, 0, t), SkillUseState::None, 3});
    for (int id = 1; id <= 60; ++id) p.unlockWeaponList.push_back(id);
    p.currentWeaponId = 60;
    // Buildings 1 to 39 have both their flag and full progress, while the last is left half done:
    // 39 becomes {39, 939, true, 1} and 40 becomes {40, 940, false, 0.5}.
    for (int id = 1; id <= 40; ++id) p.unlockBuildingDic[id] = {id, 900 + id, id < 40, id < 40 ? 1.f : 0.5f};
    p.currentBuildingId = 40;
    p.buildingPieceCount = 12345;
    for (int g : {101, 102, 103}) p.hadGuideIds.push_back({static_cast<GuideType>(g), true});
    // The two flags vary with the id to give a mix of states: task 3 gets 21, false, true, and
    // task 6 gets 42, true, true.
    for (int id = 1; id <= 12; ++id) p.dailyTaskList.push_back({id, id * 7, id % 2 == 0, id % 3 == 0, false});
    p.hadGainTaskPros = {20, 50, 100};
    for (int id = 1; id <= 400; ++id) p.hadGainRewardCitys.push_back(id);
    p.boxProgress = 0.6f;
    return p;
}

}  // namespace

double saveP99Ms(int saves) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("ruinfield-bench-save-" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same id would otherwise bring its old save
    // file into this run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    Player p = veteran();
    std::vector<double> ms;
    {
        // Opened once, as the game opens it at the start; the first sync writes the file.
        SaveFileStore store(dir / "player.esl",
                            {SaveSettings::Encryption::AES, SaveSettings::DefaultPassword()});
        store.Save("Player", p);
        if (!store.Sync()) ms.push_back(-1);
        for (int i = 0; i < saves && ms.empty(); ++i) {
            // Changes the record before the clock starts, so the timed save does not hold the same
            // content as the one before it.
            p.leaveTime = p.leaveTime.AddTicks(10'000'000);
            const auto t0 = std::chrono::steady_clock::now();
            store.Save("Player", p);
            const bool ok = store.Sync();
            ms.push_back(
                ok ? std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count()
                   : -1);
            if (!ok) break;
        }
    }
    // The store's scope has ended by now, so it is destroyed before its directory goes.
    fs::remove_all(dir);
    if (std::find(ms.begin(), ms.end(), -1.0) != ms.end()) return -1;
    std::sort(ms.begin(), ms.end());
    // Takes 0.99 of the count, rounds up and subtracts one for the zero-based index: a single
    // value gives ceil(0.99) - 1 = 0.
    const std::size_t at = static_cast<std::size_t>(std::ceil(0.99 * double(ms.size()))) - 1;
    return ms[std::min(at, ms.size() - 1)];
}

}  // namespace ruinfield::bench
