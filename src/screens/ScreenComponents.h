// Registers the component types of the game's screens.
#pragma once

#include "engine/scene/ComponentType.h"

namespace Ruinfield {

void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace Ruinfield
