/*
 * Loads the weapon table into one vector and answers lookups by id with a linear scan, so where
 * two rows share an id the first one wins.
 */
#include "game/config/WeaponMgr.h"

#include "game/config/Files.h"
#include "platform/TableReader.h"

#include <algorithm>

namespace Ruinfield {

void WeaponConfig::describe(engine::Fields<WeaponConfig>& f) {
    f("id", &WeaponConfig::id)("bulletPrefab", &WeaponConfig::bulletPrefab)("icon", &WeaponConfig::icon)(
        "previewBullet", &WeaponConfig::previewBullet);
}

void WeaponMgr::ReadFile() {
    TableReader::TryReadRows(Files::weaponConfig, _configList);
}

const WeaponConfig* WeaponMgr::GetWeaponConfig(int id) const {
    auto it = std::find_if(_configList.begin(), _configList.end(),
                           [id](const WeaponConfig& w) { return w.id == id; });
    // The pointer aims into _configList, so it must not be kept across another ReadFile.
    return it == _configList.end() ? nullptr : &*it;
}

int WeaponMgr::GetWeaponIndex(int id) const {
    auto it = std::find_if(_configList.begin(), _configList.end(),
                           [id](const WeaponConfig& w) { return w.id == id; });
    // A missing id gives the same 0 as the first row; GetWeaponConfig tells the two apart.
    return it == _configList.end() ? 0 : static_cast<int>(it - _configList.begin());
}

}  // namespace Ruinfield
