// The component list: every type that scenes, templates and layouts may name, and the
// systems and asset loaders the game runs with.
#include "app/lib/Game.h"
#include "engine/anim/AnimComponents.h"
#include "engine/anim/Tweens.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
#include "platform/Components.h"
#include "platform/DesktopSdk.h"

namespace ruinfield {

void registerComponents(engine::ComponentRegistry& registry) {
    engine::registerRenderComponents(registry);
    engine::registerAnimComponents(registry);
    engine::registerAudioComponents(registry);
    registerPlatformComponents(registry);
}

void installSystems(engine::Runtime& runtime) {
    engine::registerAudioAssets(runtime.assets());
    engine::registerAnimAssets(runtime.assets());
    runtime.addSystem<DesktopSdk::Pump>();
    engine::Tweens::get();
    engine::Audio::get();
}

}  // namespace ruinfield
