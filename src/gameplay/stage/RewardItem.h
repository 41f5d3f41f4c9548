// A reward crate of a reward stage. Each hit of a blast, and each collider that enters its
// trigger, costs it one health point; at none it breaks into its broken model and its money
// flies to the counter. A projectile that enters it is taken out of the air without a blast.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handles.h"
#include "engine/scene/Template.h"
#include "game/config/RewardStageMgr.h"
#include "gameplay/stage/BrokenRewardItem.h"
#include "gameplay/stage/HitInterfaces.h"

namespace Ruinfield {

class RewardItem : public engine::Component, public IHit {
    RF_COMPONENT(RewardItem, engine::Component)
public:
    static void describe(engine::Fields<RewardItem>& f) {
        f("normalGo", &RewardItem::_normalGo)("brokenRewardItem", &RewardItem::_brokenRewardItem);
    }

    // Alive and whole, with the health of its kind.
    void Init(const RewardItemConfig& config);
    void InitHealth() { _currentHealth = _config.health; }
    void Hit() override;

    bool Alive() const { return _alive; }
    int CurrentHealth() const { return _currentHealth; }
    const RewardItemConfig& Config() const { return _config; }

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    // One health point less; breaks at none.
    void TakeHit();
    void Die();

    engine::ObjectRef _normalGo;
    engine::Ref<BrokenRewardItem> _brokenRewardItem;
    bool _alive = false;
    RewardItemConfig _config;
    int _currentHealth = 0;
};

}  // namespace Ruinfield
