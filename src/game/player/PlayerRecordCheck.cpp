#include "game/player/PlayerRecordCheck.h"

#include "engine/core/Log.h"
#include "game/config/BuildingMgr.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"

#include <algorithm>
#include <set>

namespace Ruinfield {

namespace {

class Mender {
public:
    void note(const std::string& what) {
        engine::Log::warning("the save {}; mended", what);
        ++count;
    }
    // Raises `value` to `low` when below.
    template <class T>
    void atLeast(T& value, T low, const char* name) {
        if (value >= low) return;
        note(fmt::format("held {} {}", name, value));
        value = low;
    }
    // Drops the elements that `keep` refuses and the repeats of a key.
    template <class T, class Key, class Keep>
    void keepValid(std::vector<T>& list, Key key, Keep keep, const char* name) {
        std::set<long long> seen;
        const auto removed = std::erase_if(list, [&](const T& e) {
            const long long k = static_cast<long long>(key(e));
            return !keep(e) || !seen.insert(k).second;
        });
        if (removed > 0)
            note(fmt::format("held {} {} that the tables lack or that stand twice", removed, name));
    }
    int count = 0;
};

void fitLevel(Mender& m, std::int32_t& lv, UpItemType type, const char* name) {
    const int maxLv = UpItemConfigMgr::Instance().MaxLv(type);
    m.atLeast(lv, 1, name);
    if (maxLv >= 1 && lv > maxLv) {
        m.note(fmt::format("held {} {} beyond the table's {}", name, lv, maxLv));
        lv = maxLv;
    }
}

}  // namespace

int FitRecordToTables(Player& p, const DateTime& now) {
    Mender m;
    m.atLeast(p.currentStageNum, 1, "stage number");
    fitLevel(m, p.powerLv, UpItemType::Power, "power level");
    fitLevel(m, p.intervalLv, UpItemType::Interval, "interval level");
    fitLevel(m, p.oilLv, UpItemType::Oil, "oil level");
    if (p.money < Long2::zero) m.note("held negative money"), p.money = Long2::zero;
    if (p.diamond < Long2::zero) m.note("held negative diamonds"), p.diamond = Long2::zero;
    m.atLeast(p.buildingPieceCount, 0, "building pieces");
    for (std::int32_t* counter :
         {&p.taskProNum_daily, &p.attackBoom_daily, &p.finishGame_daily, &p.useProp_daily, &p.building_daily,
          &p.enterBuildingPageCount, &p.showCommentTimes, &p.todayUpgradeTimes, &p.adjust_dailyWatchAd})
        m.atLeast(*counter, 0, "a counter");
    if (p.boxProgress < 0 || p.boxProgress > 1) {
        m.note("held a random box fill out of range");
        p.boxProgress = std::clamp(p.boxProgress, 0.f, 1.f);
    }
    if (p.firstLoginTime.ticks <= 0) {
        m.note("held no first login");
        p.firstLoginTime = now;
    }

    // Weapons: only ids of the table; a selection that is not owned is dropped, and the load
    // then selects the default weapon.
    const auto& weapons = WeaponMgr::Instance().ConfigList();
    if (!weapons.empty()) {
        m.keepValid(
            p.unlockWeaponList, [](int id) { return id; },
            [](int id) { return WeaponMgr::Instance().GetWeaponConfig(id) != nullptr; }, "weapons");
        if (p.currentWeaponId != 0 && std::find(p.unlockWeaponList.begin(), p.unlockWeaponList.end(),
                                                p.currentWeaponId) == p.unlockWeaponList.end()) {
            m.note(fmt::format("selected weapon {}, which is not owned", p.currentWeaponId));
            p.currentWeaponId = 0;
        }
    }

    // Buildings: only rows of the table, each true to its key and in range.
    const BuildingMgr& buildings = BuildingMgr::Instance();
    if (!buildings.BuildingList().empty()) {
        for (auto it = p.unlockBuildingDic.begin(); it != p.unlockBuildingDic.end();) {
            if (buildings.GetBuildingConfig(it->first)) {
                ++it;
                continue;
            }
            m.note(fmt::format("held building {}, which the tables lack", it->first));
            it = p.unlockBuildingDic.erase(it);
        }
        const bool currentKnown =
            p.currentBuildingId <= 0 || p.unlockBuildingDic.contains(p.currentBuildingId);
        if (!currentKnown) {
            m.note(fmt::format("was building {}, which is not unlocked", p.currentBuildingId));
            // The first unfinished building, else the last one, else the first use decides.
            p.currentBuildingId = -1;
            for (const auto& [id, b] : p.unlockBuildingDic) {
                p.currentBuildingId = id;
                if (!b.complete) break;
            }
        }
    }
    for (auto& [id, b] : p.unlockBuildingDic) {
        if (b.id != id) m.note(fmt::format("filed building {} under {}", b.id, id)), b.id = id;
        m.atLeast(b.unlockPieceCount, 0, "placed pieces");
        if (!(b.process >= 0 && b.process <= 1)) {
            m.note("held a building progress out of range");
            b.process = std::clamp(b.process, 0.f, 1.f);
        }
    }

    // Daily tasks: only rows of the quest table, one record each.
    if (!QuestConfigTaskMgr::Instance().DailyQuestConfigs().empty()) {
        m.keepValid(
            p.dailyTaskList, [](const DailyTaskData& t) { return t.taskConfigId; },
            [](const DailyTaskData& t) {
                return QuestConfigTaskMgr::Instance().GetDailyConfigById(t.taskConfigId) != nullptr;
            },
            "daily tasks");
    }
    for (DailyTaskData& t : p.dailyTaskList) m.atLeast(t.curNum, 0, "task progress");

    // Skills: one record per skill, in a known state; records of skills the table lacks are
    // dropped by the skill list's own build.
    m.keepValid(
        p.skills, [](const SkillUse& s) { return s.typeId; }, [](const SkillUse&) { return true; }, "skills");
    for (SkillUse& s : p.skills) {
        if (s.state == SkillUseState::None || s.state == SkillUseState::Using ||
            s.state == SkillUseState::Lock)
            continue;
        m.note("held a skill in an unknown state");
        s.state = SkillUseState::Lock;
    }

    // Handbook rewards: stages of the table, once each.
    if (StageMgr::Instance().GetMaxId() > 0) {
        m.keepValid(
            p.hadGainRewardCitys, [](int id) { return id; },
            [](int id) { return StageMgr::Instance().GetStageConfig(id) != nullptr; }, "handbook rewards");
    }
    m.keepValid(
        p.hadGuideIds, [](const GuidePlayer& g) { return g.guideType; },
        [](const GuidePlayer& g) {
            return g.guideType == GuideType::ClickBuilding_101 || g.guideType == GuideType::UseSkill_102 ||
                   g.guideType == GuideType::LookOil_103;
        },
        "tutorial steps");
    return m.count;
}

}  // namespace Ruinfield
