/*
 * Fills a grid with the crates of one layout group. On awake it looks up the current stage's
 * layout, takes the group at _arrIndex and creates each entry's count of crates under its own
 * transform. GridPosition() turns a running index into a place and relies on the start point, row
 * width and offsets that Generate() stores beforehand. The index runs on across entries, so a new
 * kind continues in the row where the last one stopped.
 */
#include "gameplay/stage/RewardItemGenerator.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/RewardItem.h"

#include <string>

namespace Ruinfield {

void RewardItemGenerator::awake() {
    Generate();
}

// The remainder gives the place along x, the quotient the row along z. With _row 3, a spacing of 3
// by 3 and no offsets, index 4 stands 3 right of the start and 3 along the track.
engine::Vec3 RewardItemGenerator::GridPosition(int index) const {
    const int r = _row;
    return {_startPos.x + _itemSafeArea.y * static_cast<float>(index % r) + _colOffset, _startPos.y,
            _startPos.z + _itemSafeArea.x * static_cast<float>(index / r) + _rowOffset};
}

// A missing layout, group or crate kind is logged and that part is left empty: the rest of the
// field still plays.
void RewardItemGenerator::Generate() {
    _startPos = _startPosTrans ? _startPosTrans->position() : transform().position();
    const int stageId = PlayerMgr::Instance().CurrentStageId();
    const RewardStageData* data = RewardStageMgr::Instance().GetRewardStageData(stageId);
    if (!data) {
        engine::Log::error("RewardItemGenerator: no crate layout for stage {}", stageId);
        return;
    }
    _config = *data;
    // GridPosition() divides by this value, so a zero or negative entry becomes 1.
    _row = std::max(1, _config->row);
    _rowOffset = _config->rowOffset;
    _colOffset = _config->colOffset;
    if (_arrIndex < 0 || static_cast<std::size_t>(_arrIndex) >= _config->itemDataArr.size()) {
        engine::Log::error("RewardItemGenerator: the layout of stage {} has no group {}", stageId, _arrIndex);
        return;
    }
    for (const RewardItemData& item : _config->itemDataArr[static_cast<std::size_t>(_arrIndex)].itemDataArr) {
        const RewardItemConfig* kind = RewardStageMgr::Instance().GetRewardItemConfig(item.id);
        if (!kind) {
            engine::Log::error("RewardItemGenerator: no crate kind {}", item.id);
            continue;
        }
        const std::string path = std::string(PrefabPath::rewardItemPath) + kind->prefabName;
        for (int n = 0; n < item.count; ++n) {
            engine::GameObject* go = ModelCreater::CreateObject(path, &transform());
            RewardItem* crate = go ? go->getComponent<RewardItem>() : nullptr;
            if (!crate) {
                engine::Log::error("RewardItemGenerator: {} is no crate", path);
                if (go) ModelCreater::DestroyModel(go);
                // Further copies would use the same path, so the entry is given up. The index has
                // not advanced, so the next kind leaves no gap.
                break;
            }
            go->transform().setPosition(GridPosition(_currentIndex++));
            crate->Init(*kind);
        }
    }
}

}  // namespace Ruinfield
