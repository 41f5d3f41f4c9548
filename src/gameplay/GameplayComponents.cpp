/*
 * Adds the component types of build mode, the weapon and skill previews, the skills and stage play
 * to the registry that the caller passes in. Each type takes one call, and nothing is created or
 * kept here. The includes supply the type arguments of those calls, so a new component needs both
 * its header above and its line below.
 */
#include "gameplay/GameplayComponents.h"

#include "gameplay/build/BuildingAnimGroup.h"
#include "gameplay/build/BuildingShowTest.h"
#include "gameplay/build/CameraMove.h"
#include "gameplay/build/CameraMoveTest.h"
#include "gameplay/build/VoxelBuilding.h"
#include "gameplay/build/VoxelCubeCreater.h"
#include "gameplay/preview/PreviewBullet.h"
#include "gameplay/preview/SkillPreviews.h"
#include "gameplay/preview/UISpineFx.h"
#include "gameplay/preview/WeaponPreviewCtrl.h"
#include "gameplay/skills/DensityBombingSkill.h"
#include "gameplay/skills/LightningStormSkill.h"
#include "gameplay/skills/MeteoriteSkill.h"
#include "gameplay/skills/NuclearSkill.h"
#include "gameplay/skills/PendulumBobSkill.h"
#include "gameplay/skills/TornadoSkill.h"
#include "gameplay/skills/UFOSkill.h"
#include "gameplay/stage/Building.h"
#include "gameplay/stage/Bullet.h"
#include "gameplay/stage/CameraFunc.h"
#include "gameplay/stage/Explosive.h"
#include "gameplay/stage/FxAnimMoneyNode.h"
#include "gameplay/stage/ParticleFx.h"
#include "gameplay/stage/PlayerInputManager.h"
#include "gameplay/stage/RewardFlyer.h"
#include "gameplay/stage/RewardItem.h"
#include "gameplay/stage/RewardItemGenerator.h"
#include "gameplay/stage/RewardStageMovement.h"

namespace Ruinfield {

// Works on the caller's registry alone and keeps no state between calls. It has no check for types
// that were added before, so what a second call on the same registry does is up to the registry.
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
    // One header can bring in several types, so there are fewer includes than calls; a class that
    // shares a header still needs its own line here.
    registry.add<PendulumBobBall>();
    registry.add<Tornado>();
    registry.add<UFO>();
    registry.add<Lightning>();
    registry.add<DensityBombingBullet>();
    registry.add<WeaponPreviewCtrl>();
    registry.add<WeaponPreview>();
    registry.add<PreviewBullet>();
    registry.add<UISpineFx>();
    registry.add<UIWeapinWindowSkillSpine>();
    registry.add<SkillPreview_Meteorite>();
    registry.add<SkillPreview_PendulumBob>();
    registry.add<SkillPreview_Tornado>();
    registry.add<SkillPreview_LightningStorm>();
    registry.add<SkillPreview_UFO>();
    registry.add<SkillPreview_DensityBombing>();
    registry.add<PreviewDensityBombingBullet>();
    registry.add<PreviewLightning>();
    registry.add<VoxelCubeCreater>();
    registry.add<BuildingAnimGroup>();
    registry.add<VoxelBuilding>();
    registry.add<CameraMove>();
    // The test components are added without any condition, in the same way as those of the real
    // game.
    registry.add<CameraMoveTest>();
    registry.add<BuildingShowTest>();
    registry.add<RewardItem>();
    registry.add<BrokenRewardItem>();
    registry.add<RewardItemGenerator>();
    registry.add<RewardStageMovement>();
    registry.add<RewardFlyer>();
    registry.add<FxAnimMoneyNode>();
    registry.add<FxAnimMoney>();
}

}  // namespace Ruinfield
