// Lays out one group of a reward stage's crates when the scene starts: a grid of rows along the
// track (world z) from its start point, the group's crates in the order of their table entry.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "game/config/RewardStageMgr.h"

#include <optional>

namespace Ruinfield {

class RewardItemGenerator : public engine::Component {
    RF_COMPONENT(RewardItemGenerator, engine::Component)
public:
    static void describe(engine::Fields<RewardItemGenerator>& f) {
        f("arrIndex", &RewardItemGenerator::_arrIndex)("startPosTrans", &RewardItemGenerator::_startPosTrans)(
            "itemSafeArea", &RewardItemGenerator::_itemSafeArea);
    }

    // Where the crate with this running index stands.
    engine::Vec3 GridPosition(int index) const;
    int CurrentIndex() const { return _currentIndex; }

protected:
    void awake() override;

private:
    void Generate();

    int _arrIndex = 0;
    engine::Ref<engine::Transform> _startPosTrans;
    engine::Vec2 _itemSafeArea{3, 3};  // x: between rows, y: between crates of a row
    std::optional<RewardStageData> _config;
    int _currentIndex = 0;
    engine::Vec3 _startPos{0};
    int _row = 1;
    float _rowOffset = 0;
    float _colOffset = 0;
};

}  // namespace Ruinfield
