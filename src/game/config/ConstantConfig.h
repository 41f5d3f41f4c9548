// The tuning record: the game's global constants, loaded from "GameData/ConstantConfig".
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "game/player/Player.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ruinfield {

// Cubes per build step up to a build time.
struct BuildCDConfig {
    float maxTime = 0;  // seconds of build time
    int count = 0;      // cubes per step

    static void describe(engine::Fields<BuildCDConfig>& f);
};

struct ConstantConfig {
    int normalAttackId = 0;       // attack row of the gun's normal shot
    std::string trunRewardTimes;  // the result wheel's multipliers, comma-separated
    SkillType defaultUnlockSkillType = SkillType::Meteorite;
    float oilPercent = 0;  // fuel share below which the warning plays
    int addOilNum = 0;     // fuel seconds of the add-fuel advertisement
    int newAdsTime = 0;
    int interAdsTime = 0;
    int interAdsTimeBuild = 0;                 // seconds between interstitials on the build page
    int gameEndDelay = 0;                      // seconds from a win to the end screen
    engine::Vec2 createFlyerDelayRange{0, 0};  // seconds before the bonus flyer
    float buildBaseCD = 0;                     // seconds between build steps
    std::vector<BuildCDConfig> buildCDList;
    float buildDefaultDistance = 0;  // city camera distance on a focused building
    float loadingMinTime = 0;        // seconds the in-game loading page stays at least
    int shopAdCD = 0;                // seconds an advertisement-paid offer waits
    int defaultWeaponId = 0;
    int boxMaxNum = 0;                  // random box size in steps
    int boxAddNum = 0;                  // steps a win adds
    std::string boxMoneyNum;            // money of the random box, "x,y"
    bool isNetwork = false;             // the start-up loading page starts the connectivity watch
    float networkTime = 0;              // seconds between connectivity checks
    int maxOfflineTime = 0;             // seconds after leaving until the offline reminder
    int showCommentTimes = 0;           // rating prompts in all
    int todayShowCommentTimes = 0;      // rating prompts per day
    float difficultyPerStageCycle = 1;  // difficulty factor per completed pass of the stage table
    float minStageDifficulty = 0;
    int unlockAllSkillGoodsId = 0;
    int pieceAdGoodsId = 0;

    static void describe(engine::Fields<ConstantConfig>& f);
};

// Holds the loaded tuning record.
class ConstantMgr {
public:
    // Loads the record; throws TableReadError when it is missing or does not decode, since
    // nothing can run without it.
    static void Init();
    static std::optional<ConstantConfig> Config;
    // The loaded record, or its defaults before it is loaded.
    static const ConstantConfig& Current();
    // Given the record as it was read, before anything uses it. Tools that tune a run set it.
    static inline std::function<void(ConstantConfig&)> OnConfigRead;
};

}  // namespace Ruinfield
