// Weapons: the owned list and the selection, saved, and the weapons still locked, derived.
#include "engine/core/Random.h"
#include "foundation/EventDispatcher.h"
#include "game/config/ConstantConfig.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"

#include <algorithm>

namespace Ruinfield {

void PlayerMgr::InitWeaponData() {
    const int d = ConstantMgr::Current().defaultWeaponId;
    // A weapon kept without a row stays owned but cannot be fired: the default is selected.
    const WeaponMgr& table = WeaponMgr::Instance();
    // An empty table does not count against the selection; otherwise a table without rows would
    // reset the player's choice.
    const bool rowless = !table.ConfigList().empty() && !table.GetWeaponConfig(_player->currentWeaponId);
    if (_player->currentWeaponId < 1 || rowless || !IsWeaponUnlock(d)) {
        // The default is owned once, even when only the selection was missing.
        if (!IsWeaponUnlock(d)) _player->unlockWeaponList.push_back(d);
        // Also reached when the default was not owned, so a valid selection of another weapon
        // gives way to the default in that case.
        _player->currentWeaponId = d;
    }
    // Comes after the default has been added to the owned list, or the default would be listed as
    // locked.
    InitLockWeaponId();
}

// Walks the table, not the owned list, so an owned weapon without a row never appears here.
void PlayerMgr::InitLockWeaponId() {
    for (const WeaponConfig& row : WeaponMgr::Instance().ConfigList())
        if (!IsWeaponUnlock(row.id)) _lockWeaponIdList.push_back(row.id);
}

bool PlayerMgr::IsWeaponUnlock(int id) const {
    const auto& owned = _player->unlockWeaponList;
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Both lists are updated before the event, so listeners see the weapon as owned and out of the
// random draw. A repeated unlock does nothing.
void PlayerMgr::UnlockWeapon(int id) {
    if (IsWeaponUnlock(id)) return;
    _player->unlockWeaponList.push_back(id);
    std::erase(_lockWeaponIdList, id);
    EventDispatcher::Instance().TriggerEvent(EventArgsOne<int>(EnumEventType::Event_Weapon_Unlock, id));
}

// Does not check ownership; choosing the current weapon again raises no event.
void PlayerMgr::SelectWeapon(int id) {
    if (_player->currentWeaponId == id) return;
    _player->currentWeaponId = id;
    EventDispatcher::Instance().TriggerEvent(
        EventArgsOne<int>(EnumEventType::Event_WeaponWindow_SelectWeapon, id));
}

// Gives -1 when no weapon is locked; otherwise draws from the locked list without unlocking
// anything.
int PlayerMgr::GetRandomLockWeapon() const {
    if (_lockWeaponIdList.empty()) return -1;
    const int i = engine::Random::range(0, static_cast<int>(_lockWeaponIdList.size()));
    return _lockWeaponIdList[static_cast<std::size_t>(i)];
}

// Appends up to `count` locked ids, none of them already in `result`. Ids that were there
// beforehand are skipped but do not reduce `count`.
void PlayerMgr::SetUnlockAnimWeapon(std::vector<int>& result, int count) const {
    const int n = static_cast<int>(_lockWeaponIdList.size());
    const auto held = [&](int id) { return std::find(result.begin(), result.end(), id) != result.end(); };
    for (int pushed = 0; pushed < std::min(count, n); ++pushed) {
        // A random start with a wrapping walk needs no redraws. With locked ids 2, 5, 6, 9, start
        // 3 and 9 already held, the next index is (3 + 1) % 4 = 0, so 2 is added.
        const int start = engine::Random::range(0, n);
        for (int step = 0; step < n; ++step) {
            const int id = _lockWeaponIdList[static_cast<std::size_t>((start + step) % n)];
            if (held(id)) continue;
            result.push_back(id);
            break;
        }
    }
}

}  // namespace Ruinfield
