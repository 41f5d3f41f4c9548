#include "gameplay/GameplayComponents.h"

#include "gameplay/build/BuildingAnimGroup.h"
#include "gameplay/build/CameraMove.h"
#include "gameplay/build/VoxelBuilding.h"
#include "gameplay/build/VoxelCubeCreater.h"
#include "gameplay/skills/MeteoriteSkill.h"
#include "gameplay/skills/NuclearSkill.h"
#include "gameplay/skills/PendulumBobSkill.h"
#include "gameplay/stage/Building.h"
#include "gameplay/stage/Bullet.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/Explosive.h"
#include "gameplay/stage/ParticleFx.h"
#include "gameplay/stage/PlayerInputManager.h"

namespace Ruinfield {

void RegisterGameplayComponents(engine::ComponentRegistry& registry) {
    registry.add<ParticleFx>();
    registry.add<Bullet>();
    registry.add<Explosive>();
    registry.add<Building>();
    registry.add<CameraFunc>();
    registry.add<PlayerInputManager>();
    registry.add<Meteorite>();
    registry.add<Nuclear>();
    registry.add<PendulumBob>();
    registry.add<PendulumBobBall>();
    registry.add<VoxelCubeCreater>();
    registry.add<BuildingAnimGroup>();
    registry.add<VoxelBuilding>();
    registry.add<CameraMove>();
}

}  // namespace Ruinfield
