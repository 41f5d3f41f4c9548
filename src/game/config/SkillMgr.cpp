/*
 * Reads the skill table once and keeps it in two forms: a map by skill type over the whole table,
 * and a list of the rows that need unlocking.
 */
#include "game/config/SkillMgr.h"

#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

void SkillConfig::describe(engine::Fields<SkillConfig>& f) {
    using S = SkillConfig;
    f("id", &S::id)("type", &S::type)("needPurchase", &S::needPurchase)("needUnlock", &S::needUnlock)(
        "watchAdTimes", &S::watchAdTimes)("unlockCost", &S::unlockCost)("cd", &S::cd)("nameId", &S::nameId)(
        "stayTime", &S::stayTime)("attackId", &S::attackId)("icon", &S::icon)("spineName", &S::spineName)(
        "tempDesc", &S::tempDesc);
}

void SkillMgr::ReadFile() {
    // Nothing here catches a failed read, so it reaches the caller. Both members are assigned
    // further down and keep their contents in that case.
    std::vector<SkillConfig> rows = TableReader::ReadRows<SkillConfig>(Files::skillConfig);
    // A skill bought with money has its price there; one sold in the shop names its goods row.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i].needPurchase)
            CheckMoneyText(Files::skillConfig, i + 1, "unlockCost", rows[i].unlockCost);
    // Keyed by type, not by id. This has to precede the filter below, or skills usable from the
    // start would be missing from the map.
    _skillConfigDict = TableReader::KeyRows(Files::skillConfig, rows, &SkillConfig::type);
    // Erasing keeps the order of the remaining rows, which ConfigList and GetFirstConfig rely on.
    std::erase_if(rows, [](const SkillConfig& r) { return !r.needUnlock; });
    _needUnlockConfigList = std::move(rows);
}

const SkillConfig* SkillMgr::GetSkillConfig(SkillType type) const {
    auto it = _skillConfigDict.find(type);
    return it == _skillConfigDict.end() ? nullptr : &it->second;
}

}  // namespace Ruinfield
