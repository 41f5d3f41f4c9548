/*
 * Hit() and the trigger callback both end in TakeHit(), and the health it counts down leads to
 * Die() at zero. _alive guards both entries, so a crate breaks and sends its money event once per
 * Init(), which has to run before anything can hurt the crate.
 */
#include "gameplay/stage/RewardItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "foundation/EventDispatcher.h"
#include "game/res/ResourcePaths.h"

#include <string>

namespace Ruinfield {

void RewardItem::Init(const RewardItemConfig& config) {
    _alive = true;
    _config = config;
    InitHealth();
    // A copy from the pool shows whole whatever its last use left.
    if (engine::GameObject* normal = _normalGo.get()) normal->setActive(true);
    if (BrokenRewardItem* broken = _brokenRewardItem.get()) broken->Hide();
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(true);
}

void RewardItem::Hit() {
    if (_alive) TakeHit();
}

void RewardItem::onTriggerEnter(engine::Collider& other) {
    if (!_alive) return;
    TakeHit();
    // The hit is already counted at this point: whatever enters costs a point, but only a collider
    // on the Bullet layer is searched for a component to destroy.
    if (other.layer() != engine::Layers::nameToLayer(Layers::Bullet)) return;
    for (const auto& c : other.gameObject().components())
        if (auto* bullet = dynamic_cast<IBulletDestroy*>(c.get())) {
            bullet->DestroyBullet();
            break;
        }
}

void RewardItem::TakeHit() {
    --_currentHealth;
    if (_currentHealth <= 0) Die();
}

void RewardItem::Die() {
    // Cleared first, so a hit that arrives while the steps below run is ignored.
    _alive = false;
    if (engine::GameObject* normal = _normalGo.get()) normal->setActive(false);
    if (auto* own = getComponent<engine::Collider>()) own->setEnabled(false);
    if (BrokenRewardItem* broken = _brokenRewardItem.get()) broken->Show();
    const engine::Vec3 from = transform().position() + engine::Vec3(0, _config.height, 0);
    EventDispatcher::Instance().TriggerEvent(EventArgsTwo<engine::Vec3, std::string>(
        EnumEventType::Event_GamePage_PlayAnimMoney, from, _config.reward));
}

}  // namespace Ruinfield
