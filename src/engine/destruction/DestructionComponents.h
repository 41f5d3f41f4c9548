// The component types of the destruction package, for content.
#pragma once

#include "engine/scene/ComponentType.h"

namespace engine {

void registerDestructionComponents(ComponentRegistry& registry);

}  // namespace engine
