/*
 * Answers each red dot by querying PlayerMgr at the moment it is asked, so a dot follows the
 * player's state without being told of changes. RegisterRedDotRules ties each rule class to its
 * dot type through a maker function, and has to run before the registry's Init builds the rules.
 */
#include "game/reddot/RedDotRules.h"

#include "game/player/PlayerMgr.h"

namespace Ruinfield {

bool Build_RedDot::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    return PlayerMgr::Instance().IsHaveBuild();
}

// The chests are asked about only when no task reward is waiting.
bool Task_RedDot::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    PlayerMgr& pm = PlayerMgr::Instance();
    return pm.IsHaveDailyTaskReward() || pm.IsHaveTaskProReward();
}

bool Handbook_RedDot::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    return PlayerMgr::Instance().IsHaveHandbookReward();
}

bool Weapon_RedDot::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    return !PlayerMgr::Instance().IsAllWeaponUnlock();
}

bool Skill_RedDot::ShowRedDot(const RedDotArgs&, const RedDotArgs&) {
    return PlayerMgr::Instance().IsHaveLockSkill();
}

void RegisterRedDotRules() {
    using UIFramework::RedDotCtrl;
    using UIFramework::RedDotType;
    // A maker is stored, not a rule: each call of it builds a new object owned by the caller.
    RedDotCtrl::SetRuleMaker(RedDotType::Build, [] { return std::make_unique<Build_RedDot>(); });
    RedDotCtrl::SetRuleMaker(RedDotType::Task, [] { return std::make_unique<Task_RedDot>(); });
    RedDotCtrl::SetRuleMaker(RedDotType::Handbook, [] { return std::make_unique<Handbook_RedDot>(); });
    RedDotCtrl::SetRuleMaker(RedDotType::Weapon, [] { return std::make_unique<Weapon_RedDot>(); });
    RedDotCtrl::SetRuleMaker(RedDotType::Skill, [] { return std::make_unique<Skill_RedDot>(); });
}

}  // namespace Ruinfield
