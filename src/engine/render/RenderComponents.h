// The component types of the render folder, for the application's registry.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

void registerRenderComponents(ComponentRegistry& registry);

}  // namespace engine
