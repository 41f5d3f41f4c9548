/*
 * Loads the three upgrade tables through one template and serves their rows by level. Each table
 * has its own row vector and largest level, and the functions taking an UpItemType choose between
 * them. AppliedLv turns a saved level into one to look up, and GetConfigByLv then gives its row.
 */
#include "game/config/UpItemConfigMgr.h"

#include "game/config/Files.h"
#include "game/config/MoneyTexts.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

namespace {

// Reads one table, guarded, and gives its largest level.
template <class Row>
void readTable(const char* path, std::vector<Row>& rows, int& maxLv) {
    // On a failed read the largest level keeps its value, 0 at first, which AppliedLv takes as no
    // table.
    if (!TableReader::TryReadRows(path, rows)) return;
    CheckMoneyTexts<Row>(path, rows, {{"price", &Row::price}});
    maxLv = 0;
    for (const Row& row : rows) maxLv = std::max(maxLv, row.lv);
}

template <class Row>
const Row* byLv(const std::vector<Row>& rows, int lv) {
    // Compares the level itself, so rows may stand in any order and levels may have gaps; a
    // missing level gives null.
    auto it = std::find_if(rows.begin(), rows.end(), [lv](const Row& r) { return r.lv == lv; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

void UpItemConfigMgr::ReadFile() {
    readTable(Files::powerUpConfig, _powerConfigs, MaxPowerLv);
    readTable(Files::intervalUpConfig, _intervalConfigs, MaxIntervalLv);
    readTable(Files::oilUpConfig, _oilConfigs, MaxOilLv);
}

const PowerUpConfig* UpItemConfigMgr::GetPowerConfigByLv(int lv) const {
    return byLv(_powerConfigs, lv);
}

const IntervalUpConfig* UpItemConfigMgr::GetIntervalConfigByLv(int lv) const {
    return byLv(_intervalConfigs, lv);
}

const OilUpConfig* UpItemConfigMgr::GetOilConfigByLv(int lv) const {
    return byLv(_oilConfigs, lv);
}

const UpItemConfig* UpItemConfigMgr::GetConfigByLv(UpItemType type, int lv) const {
    switch (type) {
        case UpItemType::Power:
            return GetPowerConfigByLv(lv);
        case UpItemType::Interval:
            return GetIntervalConfigByLv(lv);
        case UpItemType::Oil:
            return GetOilConfigByLv(lv);
    }
    // Reached when the number behind the type matches none of the three enumerators.
    return nullptr;
}

int UpItemConfigMgr::MaxLv(UpItemType type) const {
    switch (type) {
        case UpItemType::Power:
            return MaxPowerLv;
        case UpItemType::Interval:
            return MaxIntervalLv;
        case UpItemType::Oil:
            return MaxOilLv;
    }
    return 0;
}

int UpItemConfigMgr::AppliedLv(UpItemType type, int lv) const {
    const int top = MaxLv(type);
    // With a top of 10, level 12 becomes 10 and level 4 stays 4. With a top of 0 the level passes
    // unchanged, as the minimum would turn it into 0.
    return top >= 1 ? std::min(lv, top) : lv;
}

}  // namespace Ruinfield
