// Skills: one saved record per skill that needs unlocking, kept sorted by state, and the ways
// to unlock them.
#include "engine/core/Random.h"
#include "foundation/EventDispatcher.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SkillMgr.h"
#include "game/player/PlayerMgr.h"
#include "platform/PlatformFactory.h"

#include <algorithm>

namespace Ruinfield {

namespace {

// A null row is reported as skill 0.
void reportUnlock(const SkillConfig* row) {
    PlatformFactory::Instance().TAEventPropertie("unlock",
                                                 Properties{{"skill", std::to_string(row ? row->id : 0)}});
}

// A type without a row counts as not purchase-only, so a caller that needs the row to exist must
// test that itself, as IsHaveLockSkill does.
bool purchaseOnly(SkillType type) {
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
    return row && row->needPurchase;
}

}  // namespace

// The result points into the skill vector: adding, erasing or sorting records can leave it
// dangling or standing for another skill. Null when the type has no record.
SkillUse* PlayerMgr::FindSkill(SkillType type) {
    auto& skills = _player->skills;
    auto it =
        std::find_if(skills.begin(), skills.end(), [type](const SkillUse& s) { return s.typeId == type; });
    return it == skills.end() ? nullptr : &*it;
}

const SkillUse* PlayerMgr::FindSkill(SkillType type) const {
    // The search changes nothing, so casting const away only lets both overloads share one body;
    // the result is const again for the caller.
    return const_cast<PlayerMgr*>(this)->FindSkill(type);
}

void PlayerMgr::SortSkills() {
    // Order follows the numeric values of the states. The stable sort keeps skills of equal state
    // in their previous order, so repeated sorting does not shuffle them.
    std::stable_sort(_player->skills.begin(), _player->skills.end(),
                     [](const SkillUse& a, const SkillUse& b) { return a.state < b.state; });
}

// Brings the records in line with the table: missing skills are added locked, those without a row
// are dropped, and existing ones keep their state. Running it again adds no duplicates, which lets
// the list refreshes call it freely.
void PlayerMgr::InitSkillList() {
    const SkillMgr& table = SkillMgr::Instance();
    for (const SkillConfig& row : table.ConfigList()) {
        if (row.type == SkillType::None || FindSkill(row.type)) continue;
        _player->skills.push_back({row.type, Now(), SkillUseState::Lock, 0});
    }
    std::erase_if(_player->skills, [&](const SkillUse& s) { return !table.GetSkillConfig(s.typeId); });
    SortSkills();
    // Comes last because UnlockSkill needs the record to exist; on later runs the skill is already
    // unlocked and nothing is reported or raised.
    UnlockSkill(ConstantMgr::Current().defaultUnlockSkillType);
}

void PlayerMgr::UnlockSkill(SkillType type) {
    SkillUse* use = FindSkill(type);
    if (!use || use->state != SkillUseState::Lock) return;
    reportUnlock(SkillMgr::Instance().GetSkillConfig(type));
    // Last use of the pointer: after the sort it may stand for a different skill, so the events
    // carry the type instead. They are raised once the list is in its new order.
    use->state = SkillUseState::None;
    SortSkills();
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<SkillType>(EnumEventType::Event_MainPage_UnlockSkill, type));
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<SkillType>(EnumEventType::Event_Skill_Unlock, type));
}

void PlayerMgr::UnlockAllSkill() {
    // Walks the table rather than the records, since every unlock sorts the record list and would
    // disturb a loop over it.
    for (const SkillConfig& row : SkillMgr::Instance().ConfigList()) UnlockSkill(row.type);
}

void PlayerMgr::BuyAllSkill() {
    for (const SkillConfig& row : SkillMgr::Instance().ConfigList()) {
        SkillUse* use = FindSkill(row.type);
        if (!use || use->state != SkillUseState::Lock) continue;
        reportUnlock(&row);
        // Changed directly instead of through UnlockSkill, so the window's own animation event is
        // raised for each skill and the list is sorted just once, after the loop.
        use->state = SkillUseState::None;
        EventDispatcher::Instance().TriggerEvent(
            EventArgsOne<SkillType>(EnumEventType::Event_WeaponWindow_PlayUnlockSkillAnim, row.type));
    }
    SortSkills();
    EventDispatcher::Instance().TriggerEvent(BaseEventArgs(EnumEventType::Event_WeaponWindow_UnlockAllSkill));
}

bool PlayerMgr::IsSkillUnlock(SkillType type) const {
    const SkillUse* use = FindSkill(type);
    return use && use->state != SkillUseState::Lock;
}

bool PlayerMgr::IsUnlockAllSkill() const {
    const auto& rows = SkillMgr::Instance().ConfigList();
    // True for an empty table, as no row is left to fail the test.
    return std::all_of(rows.begin(), rows.end(),
                       [this](const SkillConfig& r) { return IsSkillUnlock(r.type); });
}

void PlayerMgr::ResetSkillCD() {
    for (SkillUse& s : _player->skills)
        if (s.state == SkillUseState::Using) s.state = SkillUseState::None;
}

int PlayerMgr::GetSkillWatchAdTimes(SkillType type) const {
    const SkillUse* use = FindSkill(type);
    return use ? use->watchAdTimes : 0;
}

void PlayerMgr::OnWatchSkillAd(SkillType type) {
    SkillUse* use = FindSkill(type);
    if (!use) return;
    // The count is kept in a local for the event below. With 3 views required, the third raises it
    // from 2 to 3 and unlocks the skill, and the event then carries 3. Views after the unlock
    // still count.
    const int count = use->watchAdTimes = CountPlus(use->watchAdTimes, 1);
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
    if (row && count >= row->watchAdTimes) UnlockSkill(type);  // sorting may move the record
    EventDispatcher::Instance().TriggerEvent(
        EventArgsTwo<SkillType, int>(EnumEventType::Event_Skill_WatchAdTimes, type, count));
}

void PlayerMgr::OnBuySkill(SkillType type) {
    if (IsSkillUnlock(type)) return;
    const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
    if (!row) return;
    const Long2 cost(std::string_view(row->unlockCost));
    // A balance equal to the cost is enough. The checks all come before the money is taken, so a
    // refused purchase leaves the record as it was.
    if (cost > _player->money) return;
    CutMoney(cost);
    UnlockSkill(type);
}

SkillUse* PlayerMgr::GetRandomLockSkillUse() {
    std::vector<SkillUse*> prizes;
    for (SkillUse& s : _player->skills)
        if (s.state == SkillUseState::Lock && !purchaseOnly(s.typeId)) prizes.push_back(&s);
    // Purchase-only skills were left out above, so null can be returned while locked skills
    // remain.
    if (prizes.empty()) return nullptr;
    return prizes[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(prizes.size())))];
}

bool PlayerMgr::IsHaveLockSkill() const {
    return std::any_of(_player->skills.begin(), _player->skills.end(), [](const SkillUse& s) {
        return s.state == SkillUseState::Lock && SkillMgr::Instance().GetSkillConfig(s.typeId) &&
               !purchaseOnly(s.typeId);
    });
}

// Rebuilds the list for the stages passed: the default skill first, then those the stage table
// names, then the rest in their old order. At stage 6 the table is asked for 5. Locked skills it
// gives a positive count are unlocked without a report or event.
void PlayerMgr::UpdateSkillToStage() {
    const SkillType defaultType = ConstantMgr::Current().defaultUnlockSkillType;
    std::vector<SkillUse> old = std::move(_player->skills);
    std::vector<SkillUse> rebuilt;
    auto take = [&](SkillType type) -> SkillUse* {
        auto it =
            std::find_if(old.begin(), old.end(), [type](const SkillUse& s) { return s.typeId == type; });
        if (it == old.end()) return nullptr;
        // A copy keeps type, state and use time, not the advertisement count.
        rebuilt.push_back({it->typeId, it->useTime, it->state, 0});
        // Erased so that the closing loop does not add the skill a second time. The returned
        // pointer holds only until the next push into `rebuilt`.
        old.erase(it);
        return &rebuilt.back();
    };
    take(defaultType);
    for (const auto& [type, count] :
         StageMgr::Instance().GetSkillDicByStageLv(_player->currentStageNum - 1)) {
        // The default skill has already been taken from `old`; looking for it again would fail and
        // add a second, locked record.
        if (type == defaultType) continue;
        SkillUse* use = take(type);
        if (!use) {
            rebuilt.push_back({type, Now(), SkillUseState::Lock, 0});
            use = &rebuilt.back();
        }
        if (use->state == SkillUseState::Lock && count > 0) use->state = SkillUseState::None;
    }
    // What is still in `old` was named by neither the default nor the stage table; it keeps its
    // state and use time, and its advertisement count starts again at 0.
    for (const SkillUse& s : old) rebuilt.push_back({s.typeId, s.useTime, s.state, 0});
    _player->skills = std::move(rebuilt);
}

}  // namespace Ruinfield
