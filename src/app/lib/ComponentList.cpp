// The component list: every type that scenes, templates and layouts may name.
#include "app/lib/Game.h"
#include "engine/render/RenderComponents.h"
#include "platform/Components.h"
#include "platform/DesktopSdk.h"

namespace ruinfield {

void registerComponents(engine::ComponentRegistry& registry) {
    engine::registerRenderComponents(registry);
    registerPlatformComponents(registry);
}

void installSystems(engine::Runtime& runtime) {
    runtime.addSystem<DesktopSdk::Pump>();
}

}  // namespace ruinfield
