/*
 * Takes the gun from its pool on the first Init; after a failed attempt it stays null, so a later
 * Init tries again.
 */
#include "gameplay/stage/GunCtrl.h"

#include "engine/core/Log.h"
#include "game/res/ResourcePaths.h"
#include "gameplay/stage/ModelCreater.h"

namespace Ruinfield {

void GunCtrl::Init() {
    if (_gun) return;
    _gun = ModelCreater::CreateModel<engine::ImpactGun>(PrefabName::gun);
    if (!_gun) engine::Log::error("GunCtrl: no impact gun in {}", PrefabName::gun);
}

}  // namespace Ruinfield
