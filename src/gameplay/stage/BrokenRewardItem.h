// A crate's broken model: hidden until the crate breaks, then shown with its pieces knocked
// down onto the ground.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"

#include <vector>

namespace Ruinfield {

class BrokenRewardItem : public engine::Component {
    RF_COMPONENT(BrokenRewardItem, engine::Component)
public:
    static void describe(engine::Fields<BrokenRewardItem>& f) { f("force", &BrokenRewardItem::_force); }

    // Shows the pieces and gives each an impulse of `force` straight down.
    void Show();
    // Back to the hidden model, pieces where the template put them.
    void Hide();

private:
    void CollectPieces();

    float _force = 10;
    std::vector<engine::Ref<engine::Rigidbody>> _rigidList;
    bool _collected = false;
};

}  // namespace Ruinfield
