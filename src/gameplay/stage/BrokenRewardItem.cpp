#include "gameplay/stage/BrokenRewardItem.h"

#include "engine/scene/GameObject.h"

namespace Ruinfield {

void BrokenRewardItem::CollectPieces() {
    if (_collected) return;
    _collected = true;
    // The model is hidden when it is made, so its pieces are gathered inactive ones included.
    for (engine::Rigidbody* body : gameObject().getComponentsInChildren<engine::Rigidbody>(true))
        _rigidList.emplace_back(body);
}

void BrokenRewardItem::Show() {
    CollectPieces();
    gameObject().setActive(true);
    for (auto& ref : _rigidList)
        if (engine::Rigidbody* body = ref.get())
            body->addForce(engine::Vec3(0, -_force, 0), engine::ForceMode::Impulse);
}

void BrokenRewardItem::Hide() {
    gameObject().setActive(false);
}

}  // namespace Ruinfield
