// The weapon table: the bullet model each weapon shoots and its arsenal pictures.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace Ruinfield {

struct WeaponConfig {
    std::int32_t id = 0;
    std::string bulletPrefab;  // bullet model, under the model folder
    std::string icon;
    std::string previewBullet;  // bullet model of the arsenal's preview

    static void describe(engine::Fields<WeaponConfig>& f);
};

class WeaponMgr : public Singleton<WeaponMgr> {
public:
    void Init() override { ReadFile(); }
    void ReadFile();

    const std::vector<WeaponConfig>& ConfigList() const { return _configList; }
    // The first row with the id, or null.
    const WeaponConfig* GetWeaponConfig(int id) const;
    // The position of the first row with the id; 0 when there is none.
    int GetWeaponIndex(int id) const;

private:
    std::vector<WeaponConfig> _configList;
};

}  // namespace Ruinfield
