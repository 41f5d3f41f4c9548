/*
 * Reads the building rows and finds one by id with a linear search, which GetNextBuildingConfig
 * relies on too.
 */
#include "game/config/BuildingMgr.h"

#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

void BuildingConfig::describe(engine::Fields<BuildingConfig>& f) {
    f("id", &BuildingConfig::id)("nameId", &BuildingConfig::nameId)("icon", &BuildingConfig::icon)(
        "sceneName", &BuildingConfig::sceneName)("reward", &BuildingConfig::reward);
}

void BuildingMgr::ReadFile() {
    // Rewards are checked only after a successful read; an unreadable one is overwritten with
    // "0,0" in the stored row.
    if (TableReader::TryReadRows(Files::buildingConfig, _buildingList))
        CheckMoneyTexts(Files::buildingConfig, _buildingList, {{"reward", &BuildingConfig::reward}});
}

const BuildingConfig* BuildingMgr::GetBuildingConfig(int id) const {
    auto it = std::find_if(_buildingList.begin(), _buildingList.end(),
                           [id](const BuildingConfig& b) { return b.id == id; });
    // Points into _buildingList, so reading the table again can invalidate it.
    return it == _buildingList.end() ? nullptr : &*it;
}

}  // namespace Ruinfield
