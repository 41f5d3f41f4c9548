// The three upgrade tables, power, interval and oil: per level the effect and the price of
// the next level.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"
#include "game/config/CoinType.h"

#include <string>
#include <vector>

namespace Ruinfield {

enum class UpItemType : std::int32_t { Power = 1, Interval = 2, Oil = 3 };

struct UpItemConfig {
    std::int32_t lv = 0;  // from 1
    float num = 0;        // the effect at this level; the unit is the table's
    CoinType coinType = CoinType::money;
    std::string price;  // of the next level, "x,y"

    // The one field list of the row and of the three row types below.
    template <class T>
    static void describeRow(engine::Fields<T>& f) {
        f.template field<std::int32_t>("lv", &T::lv)
            .template field<float>("num", &T::num)
            .template field<CoinType>("coinType", &T::coinType)
            .template field<std::string>("price", &T::price);
    }
    static void describe(engine::Fields<UpItemConfig>& f) { describeRow(f); }
};

// Added to the base blast radius.
struct PowerUpConfig : UpItemConfig {
    static void describe(engine::Fields<PowerUpConfig>& f) { describeRow(f); }
};
// Seconds taken off the base shot interval.
struct IntervalUpConfig : UpItemConfig {
    static void describe(engine::Fields<IntervalUpConfig>& f) { describeRow(f); }
};
// Fuel seconds of a stage, rounded to whole seconds.
struct OilUpConfig : UpItemConfig {
    static void describe(engine::Fields<OilUpConfig>& f) { describeRow(f); }
};

class UpItemConfigMgr : public Singleton<UpItemConfigMgr> {
public:
    void Init() override { ReadFile(); }
    void ReadFile();

    // The first row of the level, or null.
    const PowerUpConfig* GetPowerConfigByLv(int lv) const;
    const IntervalUpConfig* GetIntervalConfigByLv(int lv) const;
    const OilUpConfig* GetOilConfigByLv(int lv) const;
    // The row of the level in the table of `type`, or null (also for another type).
    const UpItemConfig* GetConfigByLv(UpItemType type, int lv) const;
    // The largest level of the table of `type`; 0 for another type.
    int MaxLv(UpItemType type) const;
    // The level whose row gives `lv` its effect: `lv` itself, or the table's top for a saved
    // level above it (a later table may have dropped rows).
    int AppliedLv(UpItemType type, int lv) const;

    int MaxPowerLv = 0;
    int MaxIntervalLv = 0;
    int MaxOilLv = 0;

private:
    std::vector<PowerUpConfig> _powerConfigs;
    std::vector<IntervalUpConfig> _intervalConfigs;
    std::vector<OilUpConfig> _oilConfigs;
};

}  // namespace Ruinfield
