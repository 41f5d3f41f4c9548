/*
 * Sets off the barrel's bomb with the configured range and strength, swaps the model for an effect
 * and a sound, and counts the hit toward the AttackBoom quest.
 */
#include "gameplay/stage/Explosive.h"

#include "engine/scene/GameObject.h"
#include "game/player/PlayerMgr.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ModelCreater.h"
#include "gameplay/stage/StageSounds.h"

namespace Ruinfield {

void Explosive::Hit() {
    if (!_alive) return;
    // Cleared before the bomb goes off, so a hit that the blast brings back to this barrel is
    // ignored.
    _alive = false;
    const engine::Vec3 here = transform().position();
    if (engine::Bomb* bomb = _bomb.get()) {
        bomb->setRange(_radius);
        bomb->setStrength(_force);
        bomb->explode(0);
    }
    gameObject().setActive(false);
    ModelCreater::CreateParticle(FxPrefabPath::fx_explosiveHit, here, nullptr, -1);
    StageSounds::PlayNormalBulletHit();
    PlayerMgr::Instance().OnTaskDataChanged(QuestType::AttackBoom, 1);
}

}  // namespace Ruinfield
