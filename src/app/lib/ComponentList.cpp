// The component list: every type that scenes, templates and layouts may name, and the
// systems and asset loaders the game runs with.
#include "app/lib/Game.h"
#include "app/lib/GameLauncher.h"
#include "app/lib/TowerDemo.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/destruction/DestructionComponents.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "foundation/FoundationComponents.h"
#include "framework/core/FrameworkComponents.h"
#include "framework/kit/KitComponents.h"
#include "game/ServiceComponents.h"
#include "gameplay/GameplayComponents.h"
#include "platform/Components.h"
#include "platform/DesktopSdk.h"
#include "screens/ScreenComponents.h"
#include "ui/UICoreComponents.h"
#include "ui/UiWidgets.h"

namespace ruinfield {

void registerComponents(engine::ComponentRegistry& registry) {
    engine::registerRenderComponents(registry);
    engine::registerAnimComponents(registry);
    engine::registerAudioComponents(registry);
    engine::ui::registerCanvasComponents(registry);
    engine::registerPhysicsComponents(registry);
    engine::registerDestructionComponents(registry);
    registerPlatformComponents(registry);
    Foundation::RegisterComponents(registry);
    UIFramework::RegisterUICoreComponents(registry);
    ruinfield::ui::registerWidgetComponents(registry);
    Ruinfield::RegisterServiceComponents(registry);
    Ruinfield::RegisterGameplayComponents(registry);
    Ruinfield::RegisterScreenComponents(registry);
    // The client framework's components, for scenes and layouts that carry them; the game
    // never starts the framework's bootstrap.
    TarnFramework::RegisterFrameworkUiCoreComponents(registry);
    ViredoVodededod::RegisterKitComponents(registry);
    registry.add<GameLauncher>();
    registry.add<TowerDemo>();
}

void installSystems(engine::Runtime& runtime) {
    engine::registerAudioAssets(runtime.assets());
    engine::registerAnimAssets(runtime.assets());
    runtime.addSystem<engine::Physics>();
    runtime.addSystem<DesktopSdk::Pump>();
    engine::Tweens::get();
    engine::Audio::get();
}

}  // namespace ruinfield
