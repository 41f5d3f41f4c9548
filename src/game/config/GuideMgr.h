// The tutorial's step table: its row order is the order of the steps.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <vector>

namespace Ruinfield {

struct GuideConfig {
    int id = 0;      // a GuideType value
    int descId = 0;  // read by nothing

    static void describe(engine::Fields<GuideConfig>& f);
};

class GuideMgr : public Singleton<GuideMgr> {
public:
    // Reads the table; throws TableReadError when it is missing or does not decode.
    void Init() override;
    const std::vector<GuideConfig>& GuideConfigs() const { return _guideConfigs; }
    // The id of the row after the first row of `id` that is not the last; -1 when there is none.
    int GetNextGuideId(int id) const;

private:
    std::vector<GuideConfig> _guideConfigs;
};

}  // namespace Ruinfield
