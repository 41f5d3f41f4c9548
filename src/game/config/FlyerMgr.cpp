#include "game/config/FlyerMgr.h"

#include "engine/core/Random.h"
#include "game/config/Files.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void FlyerConfig::describe(engine::Fields<FlyerConfig>& f) {
    f("id", &FlyerConfig::id)("speed", &FlyerConfig::speed)("health", &FlyerConfig::health)(
        "rewardType", &FlyerConfig::rewardType)("rewardNum", &FlyerConfig::rewardNum);
}

void FlyerMgr::Init() {
    TableReader::TryReadRows(Files::flyerConfig, _configList);
}

const FlyerConfig* FlyerMgr::GetRandomConfig() const {
    if (_configList.empty()) return nullptr;
    return &_configList[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(_configList.size())))];
}

}  // namespace Ruinfield
