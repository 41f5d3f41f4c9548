// The skill table: one row per skill, with its unlock terms, cooldown and attack.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"
#include "game/player/Player.h"

#include <map>
#include <string>
#include <vector>

namespace Ruinfield {

struct SkillConfig {
    std::int32_t id = 0;  // the analytics value of an unlock
    SkillType type = SkillType::None;
    bool needPurchase = false;      // only its shop offer unlocks it
    bool needUnlock = false;        // without it the skill is usable from the start
    std::int32_t watchAdTimes = 0;  // rewarded advertisements that unlock it
    std::string unlockCost;         // "x,y"; with needPurchase, the id of its shop offer
    std::int32_t cd = 0;            // cooldown seconds
    std::int32_t nameId = 0;
    std::int32_t stayTime = 0;  // seconds the skill stays active
    std::int32_t attackId = 0;
    std::string icon;
    std::string spineName;
    std::string tempDesc;  // the locked in-stage button's text when not empty

    static void describe(engine::Fields<SkillConfig>& f);
};

class SkillMgr : public Singleton<SkillMgr> {
public:
    // Throws TableReadError: start-up cannot go on without the skills.
    void Init() override { ReadFile(); }
    void ReadFile();

    // The row of the skill, or null.
    const SkillConfig* GetSkillConfig(SkillType type) const;
    // The rows that need unlocking, in table order.
    const std::vector<SkillConfig>& ConfigList() const { return _needUnlockConfigList; }
    // The first of them; the list must not be empty.
    const SkillConfig& GetFirstConfig() const { return _needUnlockConfigList.front(); }

private:
    std::map<SkillType, SkillConfig> _skillConfigDict;
    std::vector<SkillConfig> _needUnlockConfigList;
};

}  // namespace Ruinfield
