// The component types of the platform layer, for the application's component list.
#pragma once

#include "engine/scene/ComponentType.h"

void registerPlatformComponents(engine::ComponentRegistry& registry);
