/*
 * Loads the flyer rows, makes their money rewards readable and draws one row at random.
 */
#include "game/config/FlyerMgr.h"

#include "engine/core/Random.h"
#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "game/config/QuestConfigTaskMgr.h"
#include "platform/TableReader.h"

namespace Ruinfield {

void FlyerConfig::describe(engine::Fields<FlyerConfig>& f) {
    f("id", &FlyerConfig::id)("speed", &FlyerConfig::speed)("health", &FlyerConfig::health)(
        "rewardType", &FlyerConfig::rewardType)("rewardNum", &FlyerConfig::rewardNum);
}

void FlyerMgr::Init() {
    if (!TableReader::TryReadRows(Files::flyerConfig, _configList)) return;
    // Money and diamonds are paid as money texts, read once here: one that cannot be read pays 0.
    for (std::size_t i = 0; i < _configList.size(); ++i) {
        // A reference, not a copy, since CheckMoneyText may replace the text in the stored row.
        FlyerConfig& row = _configList[i];
        const auto type = static_cast<RewardType>(row.rewardType);
        // Building pieces are left out: their reward is a plain whole number, not an "x,y" text.
        // The row number in the log counts from 1, so index 0 is reported as row 1.
        if (type == RewardType::money || type == RewardType::diamond)
            CheckMoneyText(Files::flyerConfig, i + 1, "rewardNum", row.rewardNum);
    }
}

const FlyerConfig* FlyerMgr::GetRandomConfig() const {
    // Has to come before the draw, which would otherwise index into an empty vector.
    if (_configList.empty()) return nullptr;
    return &_configList[static_cast<std::size_t>(
        engine::Random::range(0, static_cast<int>(_configList.size())))];
}

}  // namespace Ruinfield
