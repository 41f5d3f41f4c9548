// The component types of the physics, for content.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
