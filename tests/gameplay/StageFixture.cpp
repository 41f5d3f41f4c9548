/*
 * Sets up and tears down the runtime that a gameplay test plays its stage in. The constructor
 * registers component types and asset loaders, then fills the config tables, starts the player and
 * the gun, and installs the fixture as the stage controller. From then on the events raised land
 * in one list, which a test empties with takeEvents and searches with count. The destructor
 * releases the singletons, so that one test's player, tables and listeners do not reach the next.
 */
#include "StageFixture.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/destruction/DestructionComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageIO.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Layers.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FoundationComponents.h"
#include "foundation/NTPDate.h"
#include "game/config/AttackPropertiesMgr.h"
#include "game/config/ConstantConfig.h"
#include "game/config/SceneConfigMgr.h"
#include "game/config/SkillMgr.h"
#include "game/config/StageMgr.h"
#include "game/config/UpItemConfigMgr.h"
#include "game/config/WeaponMgr.h"
#include "game/player/PlayerMgr.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/skills/SkillTrigger.h"
#include "gameplay/stage/GunCtrl.h"
#include "gameplay/stage/ImpulseCtrl.h"
#include "ui/SelfRotate.h"

#include <algorithm>

namespace gameplay_test {

using namespace Ruinfield;

StageFixture::StageFixture() : engine::test::RuntimeFixture(RUINFIELD_CONTENT) {
    engine::registerRenderComponents(rt->registry());
    engine::registerAnimComponents(rt->registry());
    engine::registerAudioComponents(rt->registry());
    engine::registerPhysicsComponents(rt->registry());
    engine::registerDestructionComponents(rt->registry());
    Foundation::RegisterComponents(rt->registry());
    RegisterGameplayComponents(rt->registry());
    rt->registry().add<SelfRotate>();  // the skills' models spin
    engine::registerAudioAssets(rt->assets());
    engine::registerAnimAssets(rt->assets());
    engine::registerRenderAssetLoaders(rt->assets());
    if (auto settings = rt->assets().loadJson("ProjectSettings"))
        engine::Layers::load(*settings, "ProjectSettings.json");
    rt->addSystem<engine::Physics>();
    engine::Tweens::get();
    Foundation::NTPDate::SetServer("127.0.0.1", 9);
    ConstantMgr::Init();
    AttackPropertiesMgr::Instance().Init();
    StageMgr::Instance().Init();
    UpItemConfigMgr::Instance().Init();
    SkillMgr::Instance().Init();
    SceneConfigMgr::Instance().Init();
    WeaponMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    GunCtrl::Instance().Init();
    SetStagePlay(this);
    // One recorder serves the numbers 0 to 75, the upper bound included. An event with a higher
    // number would not show up in takeEvents until this bound is raised.
    for (int type = 0; type <= 75; ++type)
        EventDispatcher::Instance().AddListener(static_cast<EnumEventType>(type),
                                                EventHandler(owner_, [this](const BaseEventArgs& e) {
                                                    events_.push_back(static_cast<int>(e.eventType));
                                                }));
}

StageFixture::~StageFixture() {
    // The controller pointer goes first: it refers to this object, which is about to end, and the
    // releases below could otherwise still reach it.
    SetStagePlay(nullptr);
    SkillTrigger::Release();
    ImpulseCtrl::Release();
    GunCtrl::Release();
    PlayerMgr::Release();
    WeaponMgr::Release();
    SceneConfigMgr::Release();
    SkillMgr::Release();
    UpItemConfigMgr::Release();
    StageMgr::Release();
    AttackPropertiesMgr::Release();
    ConstantMgr::Config.reset();
    EventDispatcher::Release();
}

// The frame runs even when the load failed; the result tells about the load alone.
bool StageFixture::loadScene(const std::string& path) {
    const bool ok = rt->scenes().load(path);
    frame();
    return ok;
}

// Gives (0, 0) when there is no main camera. The aiming loops of the tests use the same value for
// "no target found".
engine::Vec2 StageFixture::screenOf(engine::Vec3 world) const {
    engine::Camera* cam = engine::Camera::main();
    return cam ? engine::Vec2(cam->worldToScreenPoint(world)) : engine::Vec2(0);
}

// Hands the list over and leaves an empty one, so an event is seen by one take only.
std::vector<int> StageFixture::takeEvents() {
    return std::exchange(events_, {});
}

int StageFixture::count(const std::vector<int>& events, int type) const {
    return static_cast<int>(std::count(events.begin(), events.end(), type));
}

}  // namespace gameplay_test
