// The scene components of the framework's kit and utilities, for content that carries them.
#pragma once

#include "engine/scene/ComponentType.h"

namespace ViredoVodededod {

void RegisterKitComponents(engine::ComponentRegistry& registry);

}  // namespace ViredoVodededod
