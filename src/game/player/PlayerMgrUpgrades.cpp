// Upgrades: the power, interval and oil levels and the values they give the gun and the fuel.
#include "game/player/PlayerMgr.h"

#include <algorithm>
#include <cmath>

namespace Ruinfield {

namespace {

std::int32_t* levelOf(Player& p, UpItemType type) {
    switch (type) {
        case UpItemType::Power:
            return &p.powerLv;
        case UpItemType::Interval:
            return &p.intervalLv;
        case UpItemType::Oil:
            return &p.oilLv;
    }
    return nullptr;
}

// The effect of the current level; a level kept above the table's top has the top's effect,
// and 0 when the table has no row for it.
float numOf(UpItemType type, int lv) {
    const UpItemConfigMgr& table = UpItemConfigMgr::Instance();
    const UpItemConfig* row = table.GetConfigByLv(type, table.AppliedLv(type, lv));
    return row ? row->num : 0.f;
}

}  // namespace

bool PlayerMgr::IsMaxLv_UpgradeItem(UpItemType itemType) const {
    const std::int32_t* lv = levelOf(*_player, itemType);
    return lv && *lv >= UpItemConfigMgr::Instance().MaxLv(itemType);
}

void PlayerMgr::UpgradeItem(UpItemType itemType) {
    std::int32_t* lv = levelOf(*_player, itemType);
    if (!lv || IsMaxLv_UpgradeItem(itemType)) return;
    *lv += 1;
}

float PlayerMgr::GetAttackCD(float baseCD) const {
    const float interval = baseCD - numOf(UpItemType::Interval, _player->intervalLv);
    return interval <= 0 ? 0.001f : interval;
}

float PlayerMgr::GetAttackRadius(float baseRadius) const {
    return (numOf(UpItemType::Power, _player->powerLv) + baseRadius) * GetDifficultyRadio();
}

int PlayerMgr::GetCurrentGameTime() const {
    // Halfway values go to the even neighbour.
    return static_cast<int>(std::nearbyint(numOf(UpItemType::Oil, _player->oilLv)));
}

}  // namespace Ruinfield
