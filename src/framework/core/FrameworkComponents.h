// Registers the component types of the framework's UI layer, core and character kit, with the
// engine's extra widgets and animation components they stand on, for loading from content.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace TarnFramework {

void RegisterFrameworkUiCoreComponents(engine::ComponentRegistry& registry);

}  // namespace TarnFramework
