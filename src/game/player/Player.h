// The one saved record of the game: wallet, stage counter, upgrades, unlocks, tutorial and
// daily records, settings and counters. PlayerMgr owns it and applies every rule to it.
#pragma once

#include "foundation/DateTime.h"
#include "foundation/Long2.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Ruinfield {

using Foundation::Long2;

// A saved count moved by `by`, held within what its field holds: a count that a damaged or edited
// save left at the top stays there instead of overflowing.
inline std::int32_t CountPlus(std::int32_t count, std::int64_t by) {
    using Limits = std::numeric_limits<std::int32_t>;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count + by, Limits::min(), Limits::max()));
}

// Whole pieces of `times` x `count`, held within what a count holds: a large row multiplied at
// the result's wheel stays at the top instead of wrapping to a negative count, which would pay
// nothing.
inline std::int32_t PiecesTimes(float times, std::int32_t count) {
    const float v = std::floor(times * float(count));
    if (!(v > 0)) return 0;
    if (v >= float(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    return std::int32_t(v);
}

enum class SkillType : std::int32_t {
    None = 0,
    Meteorite = 1,
    Nuclear = 2,
    PendulumBob = 3,
    Tornado = 4,
    LightningStorm = 5,
    UFO = 6,
    DensityBombing = 7,
    Skill_4 = 8,
    Skill_5 = 9,
};

// None is ready, Using cooling down, Lock locked.
enum class SkillUseState : std::int32_t { None = 0, Using = 1, Lock = 2 };

enum class GuideType : std::int32_t {
    None = 0,
    ClickBuilding_101 = 101,
    UseSkill_102 = 102,
    LookOil_103 = 103
};

struct SkillUse {
    SkillType typeId = SkillType::None;
    DateTime useTime;  // when last fired; the cooldown counts from it
    SkillUseState state = SkillUseState::None;
    std::int32_t watchAdTimes = 0;  // rewarded advertisements toward unlocking it

    static void describe(engine::Fields<SkillUse>& f);
};

struct BuildingPlayer {
    std::int32_t id = 0;
    std::int32_t unlockPieceCount = 0;  // pieces placed so far
    bool complete = false;
    float process = 0;  // pieces placed over the building's total, 0 to 1

    static void describe(engine::Fields<BuildingPlayer>& f);
};

struct GuidePlayer {
    GuideType guideType = GuideType::None;
    bool isComplete = false;

    static void describe(engine::Fields<GuidePlayer>& f);
};

struct DailyTaskData {
    std::int32_t taskConfigId = 0;
    std::int32_t curNum = 0;  // progress toward the row's goal
    bool isFinish = false;
    bool isReward = false;
    bool isAgainReward = false;  // taken doubled, after a rewarded advertisement

    static void describe(engine::Fields<DailyTaskData>& f);
};

struct Player {
    std::string playerName;
    std::int32_t language = 3;  // language setting index 0 to 4
    std::int32_t country = 10;
    Long2 money;
    Long2 diamond;
    DateTime firstLoginTime;
    DateTime loginTime;
    DateTime leaveTime;  // latest save; the daily reset compares against it
    DateTime showInterAdsTime;
    std::int32_t currentStageNum = 1;  // won stages plus 1
    std::int32_t powerLv = 1;
    std::int32_t intervalLv = 1;
    std::int32_t oilLv = 1;
    bool vibrate = true;
    bool volumePlay = true;
    bool noAds = false;     // interstitials and the banner removed
    bool noAllAds = false;  // every advertisement removed; rewarded ones grant at once
    std::map<std::int32_t, DateTime> adGoodsStartTimeDic;  // goods id -> last watched
    std::vector<SkillUse> skills;
    std::int32_t currentWeaponId = 0;
    std::vector<std::int32_t> unlockWeaponList;
    std::map<std::int32_t, BuildingPlayer> unlockBuildingDic;
    std::int32_t buildingPieceCount = 0;
    std::int32_t currentBuildingId = -1;
    std::int32_t enterBuildingPageCount = 0;
    std::vector<GuidePlayer> hadGuideIds;
    std::vector<DailyTaskData> dailyTaskList;
    std::int32_t taskProNum_daily = 0;
    std::vector<std::int32_t> hadGainTaskPros;  // chest thresholds opened today
    std::int32_t attackBoom_daily = 0;
    std::int32_t finishGame_daily = 0;
    std::int32_t useProp_daily = 0;
    std::int32_t building_daily = 0;
    float boxProgress = 0;  // random box fill, 1 is full
    std::vector<std::int32_t> hadGainRewardCitys;
    bool isShowComment = false;
    std::int32_t showCommentTimes = 0;
    std::int32_t todayUpgradeTimes = 0;  // rating prompts opened today
    float pm_camDistance = 0;
    float pm_camAngleX = 0;
    bool pm_showUI = true;
    DateTime lastAdsTime;
    std::int32_t adjust_dailyWatchAd = 0;
    // The start that ran the latest daily reset check; the zero date in saves from before it,
    // which compare with `leaveTime` instead.
    DateTime dailyResetTime;

    static void describe(engine::Fields<Player>& f);
};

}  // namespace Ruinfield
