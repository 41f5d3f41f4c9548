/*
 * Loads the tutorial steps and finds the successor of a step by row position, not by id
 * arithmetic.
 */
#include "game/config/GuideMgr.h"

#include "game/config/Files.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void GuideConfig::describe(engine::Fields<GuideConfig>& f) {
    f("id", &GuideConfig::id)("descId", &GuideConfig::descId);
}

void GuideMgr::Init() {
    _guideConfigs = TableReader::ReadRows<GuideConfig>(Files::guideConfig);
}

int GuideMgr::GetNextGuideId(int id) const {
    // With ids 3, 7, 5, step 3 leads to 7 and step 5 to -1. Writing i + 1 < size avoids the
    // unsigned wrap of size - 1 on an empty table.
    for (std::size_t i = 0; i + 1 < _guideConfigs.size(); ++i)
        if (_guideConfigs[i].id == id) return _guideConfigs[i + 1].id;
    return -1;
}

}  // namespace Ruinfield
