// Fires skills by type: makes each skill object on its first use, keeps it for the rest of the
// run, and disposes them all at every stage teardown.
#pragma once

#include "foundation/Singleton.h"
#include "game/player/Player.h"
#include "gameplay/skills/SkillBase.h"

#include <map>
#include <memory>

namespace Ruinfield {

class SkillTrigger : public Singleton<SkillTrigger> {
public:
    void TriggerSkill(SkillType skillType);
    // The cached or newly made skill; null for a locked skill that must be unlocked, or a type
    // without a skill.
    SkillBase* GetSkill(SkillType type);
    // A new skill of the type, or null.
    static std::unique_ptr<SkillBase> CreateSkill(SkillType type);
    void Dispose();

    std::size_t CachedCount() const { return _skillDic.size(); }

private:
    std::map<SkillType, std::unique_ptr<SkillBase>> _skillDic;
};

}  // namespace Ruinfield
