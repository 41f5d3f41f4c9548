// The reward stage tables: the kinds of crate, the groups of crates, and each reward stage's
// layout, joined per stage once at start-up.
#pragma once

#include "engine/core/Fields.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Ruinfield {

// One kind of crate.
struct RewardItemConfig {
    std::int32_t id = 0;
    std::int32_t health = 0;      // hits it takes before it breaks
    std::int32_t rewardType = 0;  // a RewardType value; every crate pays money
    std::string reward;           // the money paid, "x,y"
    std::string prefabName;       // model under PrefabPath::rewardItemPath
    float height = 0;             // height above the crate where its coins start

    static void describe(engine::Fields<RewardItemConfig>& f);
};

// A group of crates: entries "kind:count" joined by commas.
struct RewardItemArrConfig {
    std::int32_t id = 0;
    std::string array;

    static void describe(engine::Fields<RewardItemArrConfig>& f);
};

// A reward stage's layout: one group per crate generator of its scene, in generator order.
struct RewardStageConfig {
    std::int32_t stageId = 0;
    std::string rewardItemArr;  // RewardItemArrConfig keys joined by commas
    std::int32_t row = 0;       // crates per row, at least 1
    float rowOffset = 0;        // shift of the grid along the track (world z)
    float colOffset = 0;        // shift of the grid across the track (world x)
    float camMoveSpeed = 0;     // the rig's speed, world units per second

    static void describe(engine::Fields<RewardStageConfig>& f);
};

struct RewardItemData {
    int id = 0;  // crate kind
    int count = 0;
};

struct RewardArrData {
    int id = 0;
    std::vector<RewardItemData> itemDataArr;

    // Fills the group from its row; throws std::invalid_argument or std::out_of_range for an
    // entry that is not two whole numbers.
    void Init(const RewardItemArrConfig& config);
};

struct RewardStageData {
    int stageId = 0;
    std::vector<RewardArrData> itemDataArr;
    int row = 0;
    float rowOffset = 0;
    float colOffset = 0;
    float camMoveSpeed = 0;

    void Init(const RewardStageConfig& config, std::vector<RewardArrData> rewardArr);
};

class RewardStageMgr : public Singleton<RewardStageMgr> {
public:
    // Reads the three tables; a table that fails is logged and the next is still read.
    void Init() override;

    const RewardStageData* GetRewardStageData(int stageId) const;
    const RewardItemConfig* GetRewardItemConfig(int id) const;
    const RewardItemArrConfig* GetRewardItemArrConfig(int id) const;

private:
    // The crate kinds by id; a reward that is no money text is logged and pays 0.
    void ReadCrateKinds();
    void ReadStageLayouts();

    std::map<int, RewardItemConfig> _rewardItemConfigDic;
    std::map<int, RewardStageData> _rewardStageDataDic;
    std::map<int, RewardItemArrConfig> _rewardItemArrDic;
};

}  // namespace Ruinfield
