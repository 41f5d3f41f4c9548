// The bonus flyer table: one row per kind of drone, drawn at random when a flyer is due.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ruinfield {

struct FlyerConfig {
    std::int32_t id = 0;
    float speed = 0;              // world units per second
    std::int32_t health = 0;      // hits it takes; each pays once
    std::int32_t rewardType = 0;  // RewardType: 1 money, 2 diamonds, 3 building pieces
    std::string rewardNum;        // per hit: "x,y" for money and diamonds, a whole number for pieces

    static void describe(engine::Fields<FlyerConfig>& f);
};

class FlyerMgr : public Singleton<FlyerMgr> {
public:
    // Reads the table; a failed read is logged and keeps the rows as they were.
    void Init() override;

    const std::vector<FlyerConfig>& ConfigList() const { return _configList; }
    // A row drawn uniformly; null when the table has none.
    const FlyerConfig* GetRandomConfig() const;

private:
    std::vector<FlyerConfig> _configList;
};

}  // namespace Ruinfield
