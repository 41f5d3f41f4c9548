/*
 * Maps a skill type to one long-lived skill object and triggers it. TriggerSkill asks GetSkill,
 * which checks the lock, looks in the cache and falls back to CreateSkill. Dispose ends what the
 * skills have running but leaves the objects in the map, so a later trigger uses the same ones.
 */
#include "gameplay/skills/SkillTrigger.h"

#include "game/config/SkillMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/skills/DensityBombingSkill.h"
#include "gameplay/skills/LightningStormSkill.h"
#include "gameplay/skills/MeteoriteSkill.h"
#include "gameplay/skills/NuclearSkill.h"
#include "gameplay/skills/PendulumBobSkill.h"
#include "gameplay/skills/TornadoSkill.h"
#include "gameplay/skills/UFOSkill.h"

namespace Ruinfield {

SkillBase* SkillTrigger::GetSkill(SkillType type) {
    // The lock is tested before the cache, so a skill made earlier is still refused while it
    // counts as locked. A locked type passes when its row does not ask for unlocking or when it
    // has no row.
    if (!PlayerMgr::Instance().IsSkillUnlock(type)) {
        const SkillConfig* row = SkillMgr::Instance().GetSkillConfig(type);
        if (row && row->needUnlock) return nullptr;
    }
    if (auto it = _skillDic.find(type); it != _skillDic.end()) return it->second.get();
    std::unique_ptr<SkillBase> skill = CreateSkill(type);
    // A null result is not cached, so the map holds no empty pointers and Dispose can call through
    // each entry unchecked.
    if (!skill) return nullptr;
    SkillBase* made = skill.get();
    _skillDic.emplace(type, std::move(skill));
    return made;
}

std::unique_ptr<SkillBase> SkillTrigger::CreateSkill(SkillType type) {
    std::unique_ptr<SkillBase> skill;
    switch (type) {
        case SkillType::Meteorite:
            skill = std::make_unique<MeteoriteSkill>();
            break;
        case SkillType::Nuclear:
            skill = std::make_unique<NuclearSkill>();
            break;
        case SkillType::PendulumBob:
            skill = std::make_unique<PendulumBobSkill>();
            break;
        case SkillType::Tornado:
            skill = std::make_unique<TornadoSkill>();
            break;
        case SkillType::LightningStorm:
            skill = std::make_unique<LightningStormSkill>();
            break;
        case SkillType::UFO:
            skill = std::make_unique<UFOSkill>();
            break;
        case SkillType::DensityBombing:
            skill = std::make_unique<DensityBombingSkill>();
            break;
        default:
            return nullptr;
    }
    // Init runs before the skill is handed out, because it sets the Type by which ReadConfig finds
    // the table row.
    skill->Init();
    return skill;
}

void SkillTrigger::TriggerSkill(SkillType skillType) {
    if (SkillBase* skill = GetSkill(skillType)) skill->Trigger();
}

void SkillTrigger::Dispose() {
    for (auto& [type, skill] : _skillDic) skill->Dispose();
}

}  // namespace Ruinfield
