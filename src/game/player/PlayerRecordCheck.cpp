#include "game/player/PlayerRecordCheck.h"

#include "engine/core/Log.h"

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
    // Drops the elements that `keep` refuses and the repeats of a key, keeping the first.
    template <class T, class Key, class Keep>
    void keepValid(std::vector<T>& list, Key key, Keep keep, const char* name) {
        std::set<long long> seen;
        const auto removed = std::erase_if(list, [&](const T& e) {
            return !keep(e) || !seen.insert(static_cast<long long>(key(e))).second;
        });
        if (removed > 0) note(fmt::format("held {} {} that are unknown or stand twice", removed, name));
    }
    template <class T, class Key>
    void once(std::vector<T>& list, Key key, const char* name) {
        keepValid(
            list, key, [](const T&) { return true; }, name);
    }
    int count = 0;
};

}  // namespace

int FitRecordToTables(Player& p, const DateTime& now) {
    Mender m;
    m.atLeast(p.currentStageNum, 1, "stage number");
    // A level above a table's top is kept: a later table may reach it again.
    m.atLeast(p.powerLv, 1, "power level");
    m.atLeast(p.intervalLv, 1, "interval level");
    m.atLeast(p.oilLv, 1, "oil level");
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

    // Weapons, buildings, tasks and handbook claims that the tables lack are kept as saved: a
    // content update may bring their rows back. The rules pass over what has no row.
    m.once(
        p.unlockWeaponList, [](int id) { return id; }, "weapons");
    if (p.currentWeaponId != 0 && std::find(p.unlockWeaponList.begin(), p.unlockWeaponList.end(),
                                            p.currentWeaponId) == p.unlockWeaponList.end()) {
        // The load then selects the default weapon.
        m.note(fmt::format("selected weapon {}, which is not owned", p.currentWeaponId));
        p.currentWeaponId = 0;
    }
    if (p.currentBuildingId > 0 && !p.unlockBuildingDic.contains(p.currentBuildingId)) {
        m.note(fmt::format("was building {}, which is not unlocked", p.currentBuildingId));
        // The first unfinished building, else the last one, else the first use decides.
        p.currentBuildingId = -1;
        for (const auto& [id, b] : p.unlockBuildingDic) {
            p.currentBuildingId = id;
            if (!b.complete) break;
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

    m.once(
        p.dailyTaskList, [](const DailyTaskData& t) { return t.taskConfigId; }, "daily tasks");
    for (DailyTaskData& t : p.dailyTaskList) m.atLeast(t.curNum, 0, "task progress");

    // Skills: one record per skill, in a known state; records of skills the table lacks are
    // dropped by the skill list's own build.
    m.once(
        p.skills, [](const SkillUse& s) { return s.typeId; }, "skills");
    for (SkillUse& s : p.skills) {
        if (s.state == SkillUseState::None || s.state == SkillUseState::Using ||
            s.state == SkillUseState::Lock)
            continue;
        m.note("held a skill in an unknown state");
        s.state = SkillUseState::Lock;
    }

    m.once(
        p.hadGainRewardCitys, [](int id) { return id; }, "handbook rewards");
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
